#!/usr/bin/env bash
# Builds the packages of this build with cpack into OUT_DIR and checks them: a Debian package
# and an RPM of the module and of the stand-in, each with the files and dependencies intended.
#   packages.sh BUILD_DIR OUT_DIR
set -euo pipefail
build_dir=$(cd "$1" && pwd)
out=$2
for tool in dpkg-deb rpmbuild rpm; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
rm -rf "$out"
mkdir -p "$out"
cd "$out"
cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >cpack.log 2>&1 || { cat cpack.log; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build_dir/CPackConfig.cmake")
module_deb=zyph-system-module_${version}_amd64.deb
standin_deb=zyph-system-standin_${version}_amd64.deb
module_rpm=zyph-system-module-${version}-1.x86_64.rpm
standin_rpm=zyph-system-standin-${version}-1.x86_64.rpm
for package in "$module_deb" "$standin_deb" "$module_rpm" "$standin_rpm"; do
    [ -f "$package" ] || fail "no $package among: $(ls)"
done
[ $failures -eq 0 ] || exit 1

deb_files() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | grep -v '^$' | sort; }
rpm_files() { rpm -qpl "$1" 2>/dev/null | sort; }

# The module's package: the module in /opt/korvat/lib, its MOF, registration files and README.
module_files="/opt/korvat/lib/libZYPH_System_Module.so
/opt/korvat/share/zyph/README
/opt/korvat/share/zyph/ZYPH_System.mof
/opt/korvat/share/zyph/ZYPH_System.sfcb.reg
/opt/korvat/share/zyph/ZYPH_System_Registration.mof"
got=$(deb_files "$module_deb" | grep -v -x -e /opt -e /opt/korvat -e /opt/korvat/lib -e /opt/korvat/share -e /opt/korvat/share/zyph)
[ "$got" = "$module_files" ] || fail "$module_deb holds:
$got"
got=$(rpm_files "$module_rpm" | grep -v -x /opt/korvat/share/zyph)
[ "$got" = "$module_files" ] || fail "$module_rpm holds:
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
for file in /opt/korvat/bin/cimom /opt/korvat/lib/libcimple.so /opt/korvat/lib/libcimplecmpiadap.so \
    /opt/korvat/lib/libcimom.so /opt/korvat/include/cimple/cimple.h /opt/korvat/include/cimom/module.h; do
    deb_files "$standin_deb" | grep -qx "$file" || fail "$standin_deb lacks $file"
    rpm_files "$standin_rpm" | grep -qx "$file" || fail "$standin_rpm lacks $file"
done
dpkg-deb -f "$standin_deb" Depends | grep -q zyph && fail "$standin_deb depends on a package of ours"
rpm -qp --requires "$standin_rpm" 2>/dev/null | grep -q zyph && fail "$standin_rpm requires a package of ours"

[ $failures -eq 0 ] && echo "PASS: $(ls ./*.deb ./*.rpm | tr '\n' ' ')" && exit 0
exit 1
