#!/usr/bin/env bash
# The run-time search paths of everything the project installs: the module keeps the appliance's
# exact path, the stand-ins and the tool find each other through $ORIGIN, and no path has an
# empty entry (the loader would take it for the working folder) or names the build tree.
#   search_paths.sh BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/../support/stop_trap.sh"
build_dir=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

checked=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | tr -d '\0')" = $'\x7fELF' ] || continue
    checked=$((checked + 1))
    name=${file#"$prefix"/}
    paths=$(readelf -d "$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p')
    if [ "$name" = lib/libZYPH_System_Module.so ]; then
        [ "$paths" = /lib64:/usr/lib64:/lib:/usr/lib:/opt/korvat/lib ] || fail "$name: search path '$paths'"
        continue
    fi
    [ -n "$paths" ] || continue
    case ":$paths:" in *::*) fail "$name: empty entry in '$paths'" ;; esac
    IFS=: read -r -a entries <<<"$paths"
    for entry in "${entries[@]}"; do
        case "$entry" in
            '$ORIGIN' | '$ORIGIN/'*) ;;
            *) fail "$name: entry '$entry' of '$paths' is not relative to \$ORIGIN" ;;
        esac
    done
done < <(find "$prefix" -type f -print0)
[ $checked -ge 5 ] || fail "only $checked binaries installed"
[ $failures -eq 0 ] && echo "PASS: $checked installed binaries, search paths as intended" && exit 0
exit 1
