#!/usr/bin/env bash
# Builds the module alone against an installed provider runtime, the way an appliance build does
# (-DZYPH_CIMPLE_ROOT), with our stand-in installed as that runtime: the module's sources must
# compile against the runtime's headers alone, without tests, benchmarks or the stand-in's build,
# and its MOF and registration files come out as in this build. Then installs it as an appliance
# does and, in the host sandbox, lays module and runtime side by side in /opt/korvat/lib and opens
# the module from there with nothing to help the loader: no LD_LIBRARY_PATH, no loader-cache entry.
# The runtime's headers are not warning-clean, so the stand-in's get one that warns under -Wextra:
# the build (with -Werror) must still pass and print no warning. A runtime whose libraries are in
# lib64 alone is refused at configure, with a message that says what to do.
#   appliance_build.sh SOURCE_DIR BUILD_DIR OPEN_PROBE
# Exit status 77 (SKIP) when the sandbox cannot be made.
set -eu
. "$(dirname "$0")/../support/stop_trap.sh"
source_dir=$1
build_dir=$2
probe=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --component stand-in --prefix "$work/runtime" >/dev/null
# The installed stand-in is shaped as the real runtime is where the loader can tell: no soname,
# and an adapter that needs libcimple.so by name with no search path of its own.
for library in libcimple.so libcimplecmpiadap.so; do
    ! readelf -d "$work/runtime/lib/$library" | grep -q '(SONAME)' ||
        { echo "the installed runtime's $library has a soname; the real one has none"; exit 1; }
done
adapter=$(readelf -d "$work/runtime/lib/libcimplecmpiadap.so")
printf '%s\n' "$adapter" | grep -q '(NEEDED).*\[libcimple\.so\]' ||
    { echo "the installed adapter does not need libcimple.so by that name"; exit 1; }
! printf '%s\n' "$adapter" | grep -qE '\((RUNPATH|RPATH)\)' ||
    { echo "the installed adapter has a search path of its own"; exit 1; }

# A runtime installed by its own configure's default on x86-64, its libraries in lib64: refused.
cp -R "$work/runtime" "$work/runtime64"
mv "$work/runtime64/lib" "$work/runtime64/lib64"
if cmake -S "$source_dir" -B "$work/build64" -DZYPH_CIMPLE_ROOT="$work/runtime64" \
    >"$work/configure64.log" 2>&1; then
    echo "a runtime with its libraries in lib64 only was accepted:"; cat "$work/configure64.log"; exit 1
fi
# CMake wraps the message's lines.
case $(tr -s ' \n' '  ' <"$work/configure64.log") in
    *"libcimple.so is in $work/runtime64/lib64,"*"would not load"*"--libdir=$work/runtime64/lib "*) ;;
    *) echo "refusing a runtime in lib64 does not say why and what to do:"
       cat "$work/configure64.log"; exit 1 ;;
esac

# A header of the runtime's that warns, as the real runtime's do (an unused parameter).
printf '#pragma once\ninline int zyph_probe_unused(int unused) { return 0; }\n' \
    >"$work/runtime/include/cimple/warning_probe.h"
sed -i '1a #include "cimple/warning_probe.h"' "$work/runtime/include/cimple/cimple.h"
cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYPH_WERROR=ON \
    -DZYPH_CIMPLE_ROOT="$work/runtime" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
for option in ZYPH_BUILD_TESTS ZYPH_BENCHMARKS; do
    grep -qx "$option:BOOL=OFF" "$work/build/CMakeCache.txt" ||
        { echo "the appliance build's cache does not show $option off"; exit 1; }
done
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
! grep -q 'warning' "$work/build.log" || { echo "the appliance build warned:"; cat "$work/build.log"; exit 1; }
module=$work/build/services/system/provider/libZYPH_System_Module.so
[ -f "$module" ] || { echo "no module built"; exit 1; }
nm -D "$module" | grep -q ' U __cimple_version_1_1_0$' || { echo "module does not refer to the runtime version"; exit 1; }

# Installed as an appliance installs it, with the same MOF and registration files as this build's.
cmake --install "$work/build" --component module --prefix "$work/appliance" >/dev/null
installed=$work/appliance/lib/libZYPH_System_Module.so
[ -f "$installed" ] || { echo "module not installed in lib/"; exit 1; }
for file in ZYPH_System.mof ZYPH_System_Registration.mof ZYPH_System.sfcb.reg README; do
    built=$build_dir/services/system/provider/registration/$file
    [ "$file" = README ] && built=$source_dir/services/system/provider/registration/README
    cmp -s "$work/appliance/share/zyph/$file" "$built" || { echo "share/zyph/$file differs from $built"; exit 1; }
done

# The runtime's libraries have no soname, so the module must name them bare to find them through
# its search path on the appliance.
needed=$(readelf -d "$installed" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
for library in libcimple.so libcimplecmpiadap.so; do
    printf '%s\n' "$needed" | grep -qx "$library" || {
        echo "the installed module does not need $library by that name; it needs:"; printf '%s\n' "$needed"; exit 1; }
done
case "$needed" in */*) echo "the installed module needs a library by path:"; printf '%s\n' "$needed"; exit 1 ;; esac

cp "$installed" "$work/runtime/lib/libcimple.so" "$work/runtime/lib/libcimplecmpiadap.so" "$work/"
set +e
opened=$("$source_dir/tests/sandbox/run" sh -c '
    set -eu
    ! ldconfig -p 2>/dev/null | grep -q libcimple || { echo "the loader cache knows a libcimple"; exit 1; }
    "$3/examples/appliance/install.sh" / >/dev/null
    mkdir -p /opt/korvat/lib
    cp "$1/libZYPH_System_Module.so" "$1/libcimple.so" "$1/libcimplecmpiadap.so" /opt/korvat/lib/
    exec env -u LD_LIBRARY_PATH "$2" /opt/korvat/lib/libZYPH_System_Module.so' \
    sh "$work" "$probe" "$source_dir" 2>"$work/open.log")
rc=$?
set -e
[ $rc -eq 77 ] && { cat "$work/open.log"; exit 77; }
expected="runtime: /opt/korvat/lib/libcimple.so
runtime: /opt/korvat/lib/libcimplecmpiadap.so
enumerated 1"
if [ $rc -ne 0 ] || [ "$opened" != "$expected" ]; then
    echo "the module did not open from /opt/korvat/lib on its own (exit $rc):"
    printf '%s\n' "$opened"
    cat "$work/open.log"
    exit 1
fi
echo "module built against the installed runtime, and opened from /opt/korvat/lib"
