#!/usr/bin/env bash
# tests/support/stop_trap.sh in scripts that stop on an error: one line names the file, the line,
# the command and its status, wherever the command stood (the script, a function, a subshell, a
# command substitution), also for a pipeline that a reader closing early failed; failures that do
# not stop the script (under set +e, in a condition) and a script's own exit say nothing.
#   stop_trap_test.sh SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/../support/stop_trap.sh"
trap_file=$(cd "$1" && pwd)/tests/support/stop_trap.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS EXPECTED-STDERR BODY: runs BODY as a script (line 3 is BODY's first line).
check() {
    local name=$1 status=$2 expected=$3 body=$4
    printf 'set -euo pipefail\n. "%s"\n%s\n' "$trap_file" "$body" >"$work/$name.sh"
    local rc=0
    (cd "$work" && bash "$name.sh" >/dev/null 2>"$work/err") || rc=$?
    local err
    err=$(cat "$work/err")
    if [ "$rc" -ne "$status" ] || [ "$err" != "$expected" ]; then
        printf 'FAIL: %s: exit %s, expected %s; standard error:\n%s\nexpected:\n%s\n' \
            "$name" "$rc" "$status" "$err" "$expected"
        failures=$((failures + 1))
    fi
}

check plain 1 "FAIL: plain.sh:4: stopped by a command that exited with 1: false" 'true
false
echo never'
check function 1 "FAIL: function.sh:4: stopped by a command that exited with 1: false" 'f() {
    false
}
f'
check substitution 2 'FAIL: substitution.sh:3: stopped by a command that exited with 2: value=$(exit 2)' \
    'value=$(exit 2)'
check subshell 1 "FAIL: subshell.sh:3: stopped by a command that exited with 1: false
FAIL: subshell.sh:3: stopped by a command that exited with 1: ( false )" '( false )'
check early_reader 141 "FAIL: early_reader.sh:3: stopped by a command that exited with 141: head -n 1" \
    'yes | head -n 1'  # an early reader on purpose
check unstopped 0 "" 'set +e
false
set -e
if false; then :; fi
false || true
value=$(false) || true'
check own_exit 77 "" 'exit 77'

[ $failures -eq 0 ] && echo "PASS: a stopped script says where and why" && exit 0
exit 1
