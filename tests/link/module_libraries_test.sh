#!/usr/bin/env bash
# The provider module loads neither ICU, the shared Boost.Regex nor the shared TinyXML, directly
# or through another library: they are linked into it.
#   module_libraries_test.sh MODULE...
set -eu
. "$(dirname "$0")/../support/stop_trap.sh"
status=0
for module in "$@"; do
    libraries=$(ldd "$module") || { echo "ldd failed on $module"; exit 1; }
    unwanted=$(printf '%s\n' "$libraries" | grep -E 'libicu|libboost_regex|libtinyxml' || true)
    if [ -n "$unwanted" ]; then
        echo "$module loads:"
        printf '%s\n' "$unwanted"
        status=1
    fi
done
[ $status -eq 0 ] && echo "no ICU, shared Boost.Regex or shared TinyXML in $*"
exit $status
