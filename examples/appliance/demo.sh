#!/usr/bin/env bash
# The demo, run inside the host sandbox: installs the sample appliance, then asks the module
# about it through the cimom tool. BUILD is the build directory, as the caller will type it
# (relative to the working directory, or absolute): the commands are shown with it.
set -euo pipefail
build=${1:?usage: demo.sh BUILD}
here=$(cd "$(dirname "$0")" && pwd)
cimom="$build/platform/cimom/cimom"
module="$build/services/system/provider/libZYPH_System_Module.so"

"$here/install.sh" /
show() {
    echo
    echo "\$ $cimom $module $*"
    "$cimom" "$module" "$@"
}

echo "Sample appliance installed in the sandbox; host name: $(uname -n)"
echo "Each command below runs as shown from $(pwd). Outside the sandbox it asks the real host"
echo "(and SetTimeZone changes it); to run one in the sandbox as here:"
echo "  tests/sandbox/run sh -c 'examples/appliance/install.sh / && COMMAND'"
show enumerate ZYPH_ComputerSystem
show enumerate ZYPH_OperatingSystem
show enumerate ZYPH_OperatingSystem --names
show invoke ZYPH_OperatingSystem GetTimeZone
show invoke ZYPH_OperatingSystem SetTimeZone TimeZone=Europe/Berlin
show invoke ZYPH_OperatingSystem GetTimeZone
echo
echo "/etc/localtime -> $(readlink /etc/localtime); the clock now reads $(date '+%H:%M %Z') (inside the sandbox only)"
