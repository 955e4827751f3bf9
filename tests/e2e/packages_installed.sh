#!/usr/bin/env bash
# Inside the host sandbox: the two Debian packages in PACKAGE_DIR unpacked as on an appliance,
# the packaged cimom tool asks the packaged module, which finds the runtime in /opt/korvat/lib
# through its own search path. The packages are unpacked under a folder of the sandbox's /tmp and
# only their /opt/korvat is laid into the sandbox's /opt: their documents (/usr/share/doc, the
# lintian overrides) would need a writable /usr, which a user's sandbox does not have.
#   packages_installed.sh SOURCE_DIR PACKAGE_DIR
set -euo pipefail
. "$(dirname "$0")/../support/stop_trap.sh"
source_dir=$1
packages=$2
root=$(mktemp -d /tmp/zyph-packages.XXXXXX)
for package in "$packages"/zyph-system-module_*.deb "$packages"/zyph-system-standin_*.deb; do
    [ -f "$package" ] || { echo "SKIP: no package $package (see the packages test)"; exit 77; }
    dpkg-deb -x "$package" "$root"
done
mkdir -p /opt
cp -a "$root/opt/korvat" /opt/
"$source_dir/examples/appliance/install.sh" /
export ZYPH_LOG_LEVEL=error
set +e
out=$(env -u LD_LIBRARY_PATH -u LD_PRELOAD /opt/korvat/bin/cimom /opt/korvat/lib/libZYPH_System_Module.so \
    invoke ZYPH_OperatingSystem GetTimeZone 2>&1)
rc=$?
set -e
[ $rc -eq 0 ] && grep -qx 'Timezone = "UTC";' <<<"$out" || { echo "FAIL: exit $rc: $out"; exit 1; }
echo "PASS: the packaged tool ran the packaged module from /opt/korvat"
