#!/bin/sh
# The provider module loads neither ICU nor the shared Boost.Regex, directly or through another
# library: its regular expressions are linked into it.
#   module_libraries_test.sh MODULE...
set -eu
status=0
for module in "$@"; do
    libraries=$(ldd "$module") || { echo "ldd failed on $module"; exit 1; }
    unwanted=$(printf '%s\n' "$libraries" | grep -E 'libicu|libboost_regex' || true)
    if [ -n "$unwanted" ]; then
        echo "$module loads:"
        printf '%s\n' "$unwanted"
        status=1
    fi
done
[ $status -eq 0 ] && echo "no ICU and no shared Boost.Regex in $*"
exit $status
