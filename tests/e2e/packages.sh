#!/usr/bin/env bash
# Builds the packages of this build with cpack into OUT_DIR and checks them: a Debian package
# and an RPM of the module and of the stand-in, each with the files and dependencies intended,
# its own summary, a maintainer with an address, its copyright file and changelog, folders of
# its own below /opt/korvat but not /opt, and hardened binaries; where lintian is installed,
# the Debian packages must pass it with no tag but those their overrides explain.
#   packages.sh BUILD_DIR OUT_DIR
set -euo pipefail
. "$(dirname "$0")/../support/stop_trap.sh"
# A pipeline's status is its last failing part's, so no pipeline here ends in a reader that may
# close early (head, grep -q): the producer would die of SIGPIPE and fail it. Output is captured
# first, then tested.
build_dir=$(cd "$1" && pwd)
out=$2
for tool in dpkg-deb rpmbuild rpm; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
rm -rf "$out"
mkdir -p "$out"
cd "$out"
# rpmbuild and rpm open their database under the home folder (~/.rpmdb), even to read a package
# file: the test gives them a home of its own, so that nothing is written into the user's.
export HOME=$PWD/home
mkdir -p "$HOME"
cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >cpack.log 2>&1 || { cat cpack.log; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build_dir/CPackConfig.cmake")
module_deb=zyph-system-module_${version}-1_amd64.deb
standin_deb=zyph-system-standin_${version}-1_amd64.deb
module_rpm=zyph-system-module-${version}-1.x86_64.rpm
standin_rpm=zyph-system-standin-${version}-1.x86_64.rpm
for package in "$module_deb" "$standin_deb" "$module_rpm" "$standin_rpm"; do
    [ -f "$package" ] || fail "no $package among: $(ls)"
done
[ $failures -eq 0 ] || exit 1

deb_files() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./|/|; s|/$||; /^$/d' | sort; }
rpm_files() { rpm -qpl "$1" 2>/dev/null | sort; }

# The module's package: the module in /opt/korvat/lib, its MOF, registration files and README.
module_files="/opt/korvat/lib/libZYPH_System_Module.so
/opt/korvat/sbin/zyph-cimom-register
/opt/korvat/share/zyph/README
/opt/korvat/share/zyph/ZYPH_System.mof
/opt/korvat/share/zyph/ZYPH_System.sfcb.reg
/opt/korvat/share/zyph/ZYPH_System_Registration.mof"
module_folders="/opt/korvat
/opt/korvat/lib
/opt/korvat/sbin
/opt/korvat/share
/opt/korvat/share/zyph"
got=$(deb_files "$module_deb" | sed -n '\|^/opt/|p')
[ "$got" = "$(sort <<<"$module_files
$module_folders")" ] || fail "$module_deb holds:
$got"
got=$(rpm_files "$module_rpm" | sed -n '\|^/opt/|p')
[ "$got" = "$(sort <<<"$module_files
$module_folders")" ] || fail "$module_rpm holds:
$got"

# Its dependencies: the system libraries it links, never the stand-in or a runtime package, and
# neither Boost.Regex, ICU nor TinyXML, which are linked into the module.
depends=$(dpkg-deb -f "$module_deb" Depends)
for needed in libc6 libstdc++6 libboost-filesystem1.74.0; do
    grep -q "\(^\|, \)$needed" <<<"$depends" || fail "$module_deb does not depend on $needed: $depends"
done
grep -qi 'zyph\|cimple' <<<"$depends" && fail "$module_deb depends on the runtime or the stand-in: $depends"
grep -qi 'regex\|icu\|tinyxml' <<<"$depends" && fail "$module_deb depends on Boost.Regex, ICU or TinyXML: $depends"
requires=$(rpm -qp --requires "$module_rpm" 2>/dev/null)
grep -q '^libboost_filesystem' <<<"$requires" || fail "$module_rpm does not require Boost.Filesystem: $requires"
grep -qi 'regex\|icu\|tinyxml' <<<"$requires" && fail "$module_rpm requires Boost.Regex, ICU or TinyXML: $requires"
grep -qi 'zyph\|cimple' <<<"$requires" && fail "$module_rpm requires the runtime or the stand-in: $requires"

# The files in it are the build's: the module keeps the appliance's search path, and the MOF and
# registration files are those the build wrote.
mkdir -p root
dpkg-deb -x "$module_deb" root
paths=$(readelf -d root/opt/korvat/lib/libZYPH_System_Module.so | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')
[ "$paths" = /lib64:/usr/lib64:/lib:/usr/lib:/opt/korvat/lib ] || fail "packaged module's search path: $paths"
for file in ZYPH_System.mof ZYPH_System_Registration.mof ZYPH_System.sfcb.reg; do
    cmp -s "root/opt/korvat/share/zyph/$file" "$build_dir/services/system/provider/registration/$file" ||
        fail "packaged $file differs from the build's"
done

# The stand-in's package: runtime, object manager library, tool and headers; the module's
# package is not among its dependencies.
standin_deb_files=$(deb_files "$standin_deb")
standin_rpm_files=$(rpm_files "$standin_rpm")
for file in /opt/korvat/bin/cimom /opt/korvat/lib/libcimple.so /opt/korvat/lib/libcimplecmpiadap.so \
    /opt/korvat/lib/libcimom.so /opt/korvat/include/cimple/cimple.h /opt/korvat/include/cimom/module.h; do
    grep -qx "$file" <<<"$standin_deb_files" || fail "$standin_deb lacks $file"
    grep -qx "$file" <<<"$standin_rpm_files" || fail "$standin_rpm lacks $file"
done
depends=$(dpkg-deb -f "$standin_deb" Depends)
grep -q zyph <<<"$depends" && fail "$standin_deb depends on a package of ours: $depends"
requires=$(rpm -qp --requires "$standin_rpm" 2>/dev/null)
grep -q zyph <<<"$requires" && fail "$standin_rpm requires a package of ours: $requires"

# Every package: its own folders below /opt/korvat but not /opt, the system's (dpkg would
# remove it with the last package that owns it), nothing outside /opt/korvat but its documents.
for package in "$module_deb" "$standin_deb" "$module_rpm" "$standin_rpm"; do
    case "$package" in *.deb) files=$(deb_files "$package") ;; *) files=$(rpm_files "$package") ;; esac
    name=${package%%[_-][0-9]*}
    grep -qx /opt <<<"$files" && fail "$package owns /opt"
    grep -qx /opt/korvat <<<"$files" || fail "$package does not own /opt/korvat"
    grep -qx "/usr/share/doc/$name/copyright" <<<"$files" || fail "$package has no copyright file"
    outside=$(awk -v doc="/usr/share/doc/$name" -v overrides="/usr/share/lintian/overrides/$name" '
        $0 ~ /^\/opt\/korvat(\/|$)/ || $0 == doc || index($0, doc "/") == 1 || $0 == overrides { next }
        $0 ~ /^\/usr(\/share(\/doc|\/lintian(\/overrides)?)?)?$/ { next }
        { print }' <<<"$files")
    [ -z "$outside" ] || fail "$package installs outside /opt/korvat: $outside"
done

# The Debian packages: a maintainer with an address, a summary of each package's own, no
# description line over 80 characters, a copyright file in Debian's format and a changelog of
# this version, signed by the maintainer and compressed as Debian wants (gzip -9n: the highest
# compression, no file name, no time stamp).
summaries=""
for package in "$module_deb" "$standin_deb"; do
    name=$(dpkg-deb -f "$package" Package)
    maintainer=$(dpkg-deb -f "$package" Maintainer)
    grep -Eqx '[^<>]+ <[^<>@ ]+@[^<>@ ]+>' <<<"$maintainer" || fail "$package: maintainer without an address: $maintainer"
    description=$(dpkg-deb -f "$package" Description)
    summaries+="$(head -n 1 <<<"$description")"$'\n'
    long=$(awk 'length > 80' <<<"$description")
    [ -z "$long" ] || fail "$package: description lines over 80 characters: $long"
    rm -rf doc && mkdir doc && dpkg-deb -x "$package" doc
    copyright=doc/usr/share/doc/$name/copyright
    [ -f "$copyright" ] && [ "$(head -n 1 "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] &&
        grep -q '^Copyright: ' "$copyright" && grep -q '^License: ' "$copyright" ||
        fail "$package: no copyright file in Debian's format"
    changelog=doc/usr/share/doc/$name/changelog.Debian.gz
    header=$(od -An -tx1 -N9 "$changelog" 2>/dev/null | tr -d ' \n')
    # ID 1f8b, method 08, no flags (so no name), time 0, extra flags 02 (the best compression).
    [ "$header" = 1f8b08000000000002 ] || fail "$package: changelog.Debian.gz is not gzip -9n: $header"
    entries=$(gzip -dc "$changelog" 2>/dev/null || true)
    top=$(head -n 1 <<<"$entries")
    [ "$top" = "$name ($(dpkg-deb -f "$package" Version)) stable; urgency=medium" ] ||
        fail "$package: the changelog's last entry is not this version: $top"
    grep -q "^ -- $maintainer  " <<<"$entries" || fail "$package: the changelog is not signed by $maintainer"
done
[ "$(sort -u <<<"$summaries" | grep -c .)" -eq 2 ] || fail "the two packages share a summary: $summaries"
for package in "$module_rpm" "$standin_rpm"; do
    entries=$(rpm -qp --changelog "$package" 2>/dev/null || true)
    grep -q "^\* .* - ${version}-1$" <<<"$entries" || fail "$package: no changelog entry for ${version}-1"
done

# Every binary hardened: full RELRO (read-only relocations, bound at load), the stack
# protector; the module and the tool, which use fortifiable calls, use their checked forms,
# except in a sanitizer build, which leaves them out so as not to hide faults from the sanitizer
# (its packages are for the tests only: scripts/package makes the real ones).
sanitized=0
grep -Eq '^ZYPH_(SANITIZE|TSAN):BOOL=ON$' "$build_dir/CMakeCache.txt" && sanitized=1
rm -rf hardening && mkdir hardening && dpkg-deb -x "$module_deb" hardening && dpkg-deb -x "$standin_deb" hardening
for binary in hardening/opt/korvat/lib/*.so hardening/opt/korvat/bin/*; do
    headers=$(readelf -lW "$binary")
    dynamic=$(readelf -dW "$binary")
    symbols=$(readelf --dyn-syms -W "$binary")
    grep -q GNU_RELRO <<<"$headers" && grep -Eq 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" ||
        fail "${binary#hardening}: no full RELRO"
    grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "${binary#hardening}: no stack protector"
    case "$binary" in
        */libZYPH_System_Module.so | */cimom)
            [ $sanitized -eq 1 ] ||
                grep -Eq ' __[a-z_]+_chk@' <<<"$symbols" || fail "${binary#hardening}: no fortified calls" ;;
    esac
done

# Lintian, where it is installed (scripts/setup does not install it): no tag at any level but
# those the packages' overrides explain.
if command -v lintian >/dev/null; then
    set +e
    report=$(lintian --pedantic --display-info --fail-on none "$module_deb" "$standin_deb" 2>lintian.err)
    rc=$?
    set -e
    tags=$(grep -v '^N: ' <<<"$report" || true)
    [ $sanitized -eq 0 ] || tags=$(grep -v ' hardening-no-fortify-functions ' <<<"$tags" || true)
    if [ $rc -ne 0 ]; then
        fail "lintian could not check the packages: $(cat lintian.err)"
    elif [ -n "$tags" ]; then
        fail "lintian:
$tags"
    else
        echo "lintian: no tags beyond the overrides"
    fi
else
    echo "lintian is not installed: the checks above stand in for it"
fi

[ $failures -eq 0 ] && echo "PASS: $(ls ./*.deb ./*.rpm | tr '\n' ' ')" && exit 0
exit 1
