#!/usr/bin/env bash
# Proves the host sandbox: inside, it writes /etc/sysconfig/clock, replaces /etc/localtime, runs
# /sbin/shutdown, sets the host name and writes a file into every folder that a test may write
# (/etc, /opt, /tmp, /usr/share/zoneinfo, the folder of /sbin/shutdown, and /usr where a package's
# documents go); outside, the real host must have seen none of it. Its own host name is named in
# its own /etc/hosts, for both loopback addresses. Run by a user other than root, the sandbox's
# /usr is writable only where that user may write on the host, so there a write to /usr may fail;
# it must still never reach the host.
set -euo pipefail
. "$(dirname "$0")/../support/stop_trap.sh"
run=$(dirname "$0")/run
sbin_dir=$(readlink -f /sbin)
writable=(/etc /opt /tmp /usr/share/zoneinfo "$sbin_dir")
usr_files=(/usr/sandbox-proof /usr/share/doc/zyph-sandbox-proof/copyright)

host_state() {
    { sha256sum /etc/sysconfig/clock 2>/dev/null || echo "no clock"; } | cut -d' ' -f1
    readlink /etc/localtime || echo "localtime not a link"
    { sha256sum /etc/localtime 2>/dev/null || echo "no localtime"; } | cut -d' ' -f1
    { sha256sum "$(readlink -f /sbin/shutdown)" 2>/dev/null || echo "no shutdown"; } | cut -d' ' -f1
    uname -n
    { sha256sum /etc/hosts 2>/dev/null || echo "no hosts"; } | cut -d' ' -f1
}

# Files the sandbox writes or the proof writes inside: none may be on the host, before or after.
proof_files=(/etc/zyph-sandbox /tmp/zyph-sandbox "${usr_files[@]}" /usr/share/doc/zyph-sandbox-proof)
for folder in "${writable[@]}"; do proof_files+=("$folder/sandbox-proof"); done
on_host() {
    local f
    for f in "${proof_files[@]}"; do
        if [ -e "$f" ]; then echo "FAIL: $f is on the host"; fi
    done
}
left=$(on_host)
[ -z "$left" ] || { echo "$left (left by an earlier run, or written outside the sandbox)"; exit 1; }

before=$(host_state)

set +e
"$run" bash -euc '
    [ "$(uname -n)" = zyph-sandbox ]
    grep -Eq "^127\.0\.0\.1[[:space:]](.*[[:space:]])?zyph-sandbox([[:space:]]|$)" /etc/hosts
    grep -Eq "^::1[[:space:]](.*[[:space:]])?zyph-sandbox([[:space:]]|$)" /etc/hosts
    grep -Eq "^127\.0\.0\.1[[:space:]](.*[[:space:]])?localhost([[:space:]]|$)" /etc/hosts
    found=$(getent hosts zyph-sandbox)
    grep -Eq "^(127\.0\.0\.1|::1)[[:space:]]" <<<"$found"
    mkdir -p /etc/sysconfig
    printf "ZONE=\"Sandbox/Proof\"\n" > /etc/sysconfig/clock
    rm -f /etc/localtime
    ln -s /usr/share/zoneinfo/Sandbox/Proof /etc/localtime
    /sbin/shutdown -r -t 5 now
    hostname sandbox-proof 2>/dev/null || echo sandbox-proof > /proc/sys/kernel/hostname
    grep -qx "ZONE=\"Sandbox/Proof\"" /etc/sysconfig/clock
    [ "$(readlink /etc/localtime)" = /usr/share/zoneinfo/Sandbox/Proof ]
    [ "$(cat "$ZYPH_SANDBOX_SHUTDOWN_LOG")" = "-r -t 5 now" ]
    [ "$(uname -n)" = sandbox-proof ]
    for folder in "${@:3}"; do
        echo proof >"$folder/sandbox-proof"
        [ "$(cat "$folder/sandbox-proof")" = proof ]
    done
    for file in "$1" "$2"; do
        if [ "$ZYPH_SANDBOX_MODE" = root ]; then
            mkdir -p "$(dirname "$file")"
            echo proof >"$file"
            [ "$(cat "$file")" = proof ]
        else
            # Where the host'"'"'s root owns the folder, the write fails; elsewhere it stays inside.
            { mkdir -p "$(dirname "$file")" && echo proof >"$file"; } 2>/dev/null || true
        fi
    done
' proof "${usr_files[@]}" "${writable[@]}"
rc=$?
set -e
[ $rc -eq 77 ] && exit 77
[ $rc -eq 0 ] || { echo "FAIL: inside the sandbox a write did not take effect or its /etc/hosts does not name its host name (rc=$rc)"; exit 1; }

after=$(host_state)
left=$(on_host)
if [ "$before" != "$after" ] || [ -n "$left" ]; then
    echo "FAIL: the real host changed"
    diff <(echo "$before") <(echo "$after") || true
    [ -z "$left" ] || echo "$left"
    exit 1
fi
usr="and /usr"
[ "$(id -u)" -eq 0 ] || usr="and /usr where this user may write"
echo "PASS: the sandbox took every write (${writable[*]} $usr); the host saw none"
