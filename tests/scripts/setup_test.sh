#!/bin/sh
# scripts/setup as a user who is not root, on a machine that lacks every package: it installs
# nothing and prints one command that works even where the package lists are still empty.
#   setup_test.sh SOURCE_DIR
set -eu
source_dir=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
printf '#!/bin/sh\necho 1000\n' >"$stubs/id"
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\necho "apt-get ran" >&2\nexit 1\n' >"$stubs/apt-get"
chmod +x "$stubs/id" "$stubs/dpkg-query" "$stubs/apt-get"

set +e
out=$(PATH="$stubs:$PATH" sh "$source_dir/scripts/setup" 2>&1)
rc=$?
set -e
[ $rc -eq 1 ] || { echo "FAIL: exit $rc, expected 1: $out"; exit 1; }
command=$(printf '%s\n' "$out" | sed -n 's/^Run as root: //p')
case "$command" in
    "apt-get update && apt-get install -y cmake g++ "*" rpm") ;;
    *) echo "FAIL: the printed command does not update the package lists first: $out"; exit 1 ;;
esac
case "$out" in *"apt-get ran"*) echo "FAIL: apt-get ran as a user"; exit 1 ;; esac
echo "PASS: $command"
