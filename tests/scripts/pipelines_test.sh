#!/usr/bin/env bash
# No pipeline in the project's bash scripts that run under pipefail ends in a reader that may stop
# reading early (head, grep -q/-m/-l, a sed or awk program that quits): the writer before it
# would die of SIGPIPE, now and then, and fail the pipeline. Capture the output, then test it.
# A line that does so on purpose says "an early reader on purpose" in a comment.
#   pipelines_test.sh SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/../support/stop_trap.sh"
cd "$1"
early='(^|[^|])\|[[:space:]]*(head|grep([[:space:]]+-[^[:space:]]+)*[[:space:]]+(-[[:alnum:]]*[qlm]|--quiet|--silent|--max-count|--files-with-matches)|sed[[:space:]][^|]*([;{[:space:]'"'"']|^)q|awk[[:space:]][^|]*exit)'
checked=0
found=""
while IFS= read -r -d '' file; do
    grep -q pipefail "$file" || continue
    checked=$((checked + 1))
    hits=$(grep -nE "$early" "$file" | grep -vE '^[0-9]+:[[:space:]]*#|# an early reader on purpose$' || true)
    [ -z "$hits" ] || found+="$(sed "s|^|$file:|" <<<"$hits")"$'\n'
done < <(find tests scripts examples .ci -type f \( -name '*.sh' -o -path 'tests/sandbox/run' \
    -o -path 'scripts/*' -o -path '.ci/run' \) -print0)
[ $checked -ge 10 ] || { echo "FAIL: only $checked scripts under pipefail found"; exit 1; }
[ -z "$found" ] || { printf 'FAIL: pipelines that end in a reader that may stop early:\n%s' "$found"; exit 1; }
echo "PASS: $checked scripts under pipefail, no pipeline ends in an early reader"
