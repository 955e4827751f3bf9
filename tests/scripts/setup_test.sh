#!/usr/bin/env bash
# scripts/setup over stubs of id, dpkg-query and apt-get, on a machine that lacks every package:
# - as a user who is not root it installs nothing and prints one command that works even where
#   the package lists are still empty, and that brings no recommended packages;
# - as root it runs that command itself, prints two lines and keeps apt's output in
#   build/setup.log beside the checkout; when apt fails, it says so and names the log;
# - `setup appliance` asks for what the appliance build needs and for none of the test tools.
#   setup_test.sh SOURCE_DIR
set -eu
. "$(dirname "$0")/../support/stop_trap.sh"
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/stubs
mkdir -p "$stubs" "$work/checkout/scripts"
cp "$source_dir/scripts/setup" "$work/checkout/scripts/setup"
printf '#!/bin/sh\necho "$STUB_UID"\n' >"$stubs/id"
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$STUB_CALLS"
[ "$STUB_UID" -eq 0 ] || { echo "apt-get ran" >&2; exit 1; }
[ "$1" = update ] && { echo "Hit:1 http://mirror bookworm InRelease"; exit 0; }
[ -n "${STUB_APT_FAIL:-}" ] && { echo "E: Unable to locate package rpm" >&2; exit 100; }
echo "0 upgraded, 12 newly installed, 0 to remove and 0 not upgraded."
echo "Need to get 61.3 MB of archives."
echo "After this operation, 250 MB of additional disk space will be used."
echo "Setting up cmake (3.25.1-1) ..."
STUB
chmod +x "$stubs/id" "$stubs/dpkg-query" "$stubs/apt-get"
export STUB_CALLS="$work/calls"

# run UID [MODE]: runs the copied script over the stubs; sets out and rc.
run() {
    set +e
    out=$(STUB_UID=$1 PATH="$stubs:$PATH" sh "$work/checkout/scripts/setup" ${2:+"$2"} 2>&1)
    rc=$?
    set -e
}

run 1000
[ $rc -eq 1 ] || { echo "FAIL: exit $rc as a user, expected 1: $out"; exit 1; }
command=$(printf '%s\n' "$out" | sed -n 's/^Run as root: //p')
case "$command" in
    "apt-get update && apt-get install -y --no-install-recommends cmake g++ "*" libc6-dbg "*" rpm") ;;
    *) echo "FAIL: the printed command does not update the lists first, takes recommends or lacks a package: $out"; exit 1 ;;
esac
case "$out" in *"apt-get ran"*) echo "FAIL: apt-get ran as a user"; exit 1 ;; esac

run 1000 appliance
[ $rc -eq 1 ] || { echo "FAIL: exit $rc as a user in appliance mode, expected 1: $out"; exit 1; }
appliance=" $(printf '%s\n' "$out" | sed -n 's/^Run as root: apt-get update && apt-get install -y --no-install-recommends//p') "
for p in g++ make cmake libboost-regex-dev libboost-thread-dev libboost-filesystem-dev libssl-dev \
    libtinyxml-dev; do
    case "$appliance" in *" $p "*) ;; *) echo "FAIL: appliance mode lacks $p: $out"; exit 1 ;; esac
done
for p in libgtest-dev libgmock-dev libbenchmark-dev libc6-dbg rpm clang; do
    case "$appliance" in *" $p "*) echo "FAIL: appliance mode installs $p: $out"; exit 1 ;; esac
done

log=$work/checkout/build/setup.log
run 0
[ $rc -eq 0 ] || { echo "FAIL: exit $rc as root: $out"; exit 1; }
count=$(echo ${command#*--no-install-recommends} | wc -w)
expected="=== installing $count Debian packages and what they need; apt's output: $log ===
=== installed 12 packages, 61.3 MB fetched, 250 MB on disk ==="
[ "$out" = "$expected" ] || { printf 'FAIL: as root, got\n%s\nexpected\n%s\n' "$out" "$expected"; exit 1; }
grep -q '^Setting up cmake' "$log" || { echo "FAIL: apt's output is not in $log"; exit 1; }
grep -qx "apt-get install -y --no-install-recommends ${command#*--no-install-recommends }" "$STUB_CALLS" ||
    { echo "FAIL: apt-get was run as: $(cat "$STUB_CALLS")"; exit 1; }

STUB_APT_FAIL=1 run 0
[ $rc -eq 1 ] || { echo "FAIL: exit $rc when apt fails: $out"; exit 1; }
case "$out" in
    *"E: Unable to locate package rpm"*"installing the packages failed; the whole output is in $log"*) ;;
    *) echo "FAIL: a failed install does not show apt's error and the log: $out"; exit 1 ;;
esac
echo "PASS: $command"
