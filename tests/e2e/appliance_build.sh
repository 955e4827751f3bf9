#!/bin/sh
# Builds the module alone against an installed provider runtime, the way an appliance build does
# (-DZYPH_CIMPLE_ROOT), with our stand-in installed as that runtime: the module's sources must
# compile against the runtime's headers alone, without tests, benchmarks or the stand-in's build,
# and its MOF and registration files come out as in this build.
#   appliance_build.sh SOURCE_DIR BUILD_DIR
set -eu
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --component stand-in --prefix "$work/runtime" >/dev/null
cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYPH_WERROR=ON \
    -DZYPH_CIMPLE_ROOT="$work/runtime" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
module=$work/build/services/system/provider/libZYPH_System_Module.so
[ -f "$module" ] || { echo "no module built"; exit 1; }
nm -D "$module" | grep -q ' U __cimple_version_1_1_0$' || { echo "module does not refer to the runtime version"; exit 1; }
# Installed as an appliance installs it, with the same MOF and registration files as this build's.
cmake --install "$work/build" --component module --prefix "$work/appliance" >/dev/null
[ -f "$work/appliance/lib/libZYPH_System_Module.so" ] || { echo "module not installed in lib/"; exit 1; }
for file in ZYPH_System.mof ZYPH_System_Registration.mof ZYPH_System.sfcb.reg README; do
    built=$build_dir/services/system/provider/registration/$file
    [ "$file" = README ] && built=$source_dir/services/system/provider/registration/README
    cmp -s "$work/appliance/share/zyph/$file" "$built" || { echo "share/zyph/$file differs from $built"; exit 1; }
done
echo "module built against the installed runtime"
