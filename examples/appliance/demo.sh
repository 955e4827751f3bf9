#!/usr/bin/env bash
# The demo, run inside the host sandbox: installs the sample appliance, then asks the module
# about it through the cimom tool. BUILD is the build directory.
set -euo pipefail
build=${1:?usage: demo.sh BUILD}
here=$(cd "$(dirname "$0")" && pwd)
cimom="$build/platform/cimom/cimom"
module="$build/services/system/provider/libZYPH_System_Module.so"

"$here/install.sh" /
show() {
    echo
    echo "\$ cimom libZYPH_System_Module.so $*"
    "$cimom" "$module" "$@"
}

echo "Sample appliance installed in the sandbox; host name: $(uname -n)"
show enumerate ZYPH_ComputerSystem
show enumerate ZYPH_OperatingSystem
show invoke ZYPH_OperatingSystem GetTimeZone
show invoke ZYPH_OperatingSystem SetTimeZone TimeZone=Europe/Berlin
show invoke ZYPH_OperatingSystem GetTimeZone
echo
echo "/etc/localtime -> $(readlink /etc/localtime); the clock now reads $(date '+%H:%M %Z') (inside the sandbox only)"
