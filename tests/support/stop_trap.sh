# shellcheck shell=bash
# Sourced by the bash scripts that stop on an error (set -e): when a command stops the script, one
# line on standard error names the file, the line, the command and its exit status, so that no
# script ends with nothing said. Functions, subshells and command substitutions inherit the trap
# (set -E); it speaks only where errexit is on, so a command that fails under `set +e`, in a
# condition or inside $(...) (where bash turns errexit off) says nothing until the line that
# holds it stops the script. An explicit `exit N` is the script's own word and passes silently.
#
#   . "$(dirname "${BASH_SOURCE[0]}")/../support/stop_trap.sh"

set -E
zyph_stopped() {
    case $- in *e*) ;; *) return 0 ;; esac
    echo "FAIL: ${BASH_SOURCE[1]:-$0}:$2: stopped by a command that exited with $1: $3" >&2
}
trap 'zyph_stopped $? "$LINENO" "$BASH_COMMAND"' ERR
