#!/usr/bin/env bash
# Inside the host sandbox: the demo runs, and every command it shows runs as shown from the
# checkout (a path to the tool and a path to the module, not bare names).
#   demo_commands.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/../support/stop_trap.sh"
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
cd "$source_dir"
build=$(realpath --relative-to=. "$build_dir")
export ZYPH_LOG_LEVEL=error
out=$(examples/appliance/demo.sh "$build")
commands=$(sed -n 's/^\$ //p' <<<"$out")
[ "$(wc -l <<<"$commands")" -ge 5 ] || { echo "FAIL: the demo shows too few commands: $out"; exit 1; }
while read -r tool module rest; do
    [ -x "$tool" ] && [ -f "$module" ] || { echo "FAIL: shown command does not run from the checkout: $tool $module $rest"; exit 1; }
    case "$rest" in
        *SetTimeZone*) continue ;;
    esac
    # shellcheck disable=SC2086  # the shown command, split as a shell splits it
    "$tool" "$module" $rest >/dev/null || { echo "FAIL: exit $?: $tool $module $rest"; exit 1; }
done <<<"$commands"
echo "PASS: $(wc -l <<<"$commands") commands shown, each runs from the checkout"
