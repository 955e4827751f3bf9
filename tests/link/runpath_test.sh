#!/usr/bin/env bash
# No library or program in the build tree, the copies to be installed among them, has an empty
# entry in its run-time search path: the loader would take it for the current folder.
#   runpath_test.sh BUILD_DIR
set -eu
. "$(dirname "$0")/../support/stop_trap.sh"
checked=0
status=0
# Other tests make and remove files in the build tree while this one runs: a file gone between
# find's listing and its visit is no failure (find then exits 1), and a search that found no
# search path at all still fails below.
files=$(find "$1" -type f \( -name '*.so' -o -perm -u+x \) ! -path '*/CMakeFiles/*' 2>/dev/null ||
    true)
while IFS= read -r file; do
    paths=$(readelf -d "$file" 2>/dev/null | sed -n 's/.*(R[A-Z]*PATH).*\[\(.*\)\]$/\1/p')
    [ -n "$paths" ] || continue
    checked=$((checked + 1))
    case ":$paths:" in
        *::*) echo "empty entry in the search path of $file: $paths"; status=1 ;;
    esac
done <<EOF
$files
EOF
[ $checked -gt 0 ] || { echo "no search path found under $1"; exit 1; }
[ $status -eq 0 ] && echo "$checked search paths without an empty entry"
exit $status
