#!/usr/bin/env bash
# Inside the host sandbox: the project installed under a prefix that no search path names (with
# a blank in it, and without ldconfig) runs the installed cimom tool over the installed module,
# with nothing from the environment.
#   install_anywhere.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/../support/stop_trap.sh"
source_dir=$1
build_dir=$2
prefix="$(mktemp -d /tmp/zyph-install.XXXXXX)/any prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
"$source_dir/examples/appliance/install.sh" /
export ZYPH_LOG_LEVEL=error

set +e
out=$(env -u LD_LIBRARY_PATH -u LD_PRELOAD "$prefix/bin/cimom" \
    "$prefix/lib/libZYPH_System_Module.so" enumerate ZYPH_ComputerSystem --names 2>&1)
rc=$?
set -e
expected="ZYPH_ComputerSystem.CreationClassName=\"ZYPH_ComputerSystem\",Name=\"$(uname -n)\""
[ $rc -eq 0 ] && [ "$out" = "$expected" ] || { echo "FAIL: exit $rc: $out"; exit 1; }
echo "PASS: $prefix/bin/cimom ran the installed module"
