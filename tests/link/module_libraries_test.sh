#!/usr/bin/env bash
# The provider module loads neither ICU, the shared Boost.Regex nor the shared TinyXML, directly
# or through another library: they are linked into it. And it needs no library but those that an
# appliance is told it needs: the C and C++ libraries, the provider runtime and Boost.Filesystem
# (and a sanitizer's run-time library in a sanitizer build).
#   module_libraries_test.sh MODULE...
set -eu
. "$(dirname "$0")/../support/stop_trap.sh"
listed='lib(c|m|gcc_s)\.so\.[0-9]+|libstdc\+\+\.so\.6|libcimple(cmpiadap)?\.so'
listed="$listed|libboost_filesystem\.so\.1\.[0-9.]+|lib(a|ub|t)san\.so\.[0-9]+"
status=0
for module in "$@"; do
    libraries=$(ldd "$module") || { echo "ldd failed on $module"; exit 1; }
    unwanted=$(printf '%s\n' "$libraries" | grep -E 'libicu|libboost_regex|libtinyxml' || true)
    if [ -n "$unwanted" ]; then
        echo "$module loads:"
        printf '%s\n' "$unwanted"
        status=1
    fi
    unlisted=$(readelf -d "$module" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' |
        grep -vxE "$listed" || true)
    if [ -n "$unlisted" ]; then
        echo "$module needs libraries that an appliance is not told it needs:"
        printf '%s\n' "$unlisted"
        status=1
    fi
done
[ $status -eq 0 ] && echo "no ICU, shared Boost.Regex, shared TinyXML or unlisted library in $*"
exit $status
