#!/usr/bin/env bash
# Proves the host sandbox: inside, it writes /etc/sysconfig/clock, replaces /etc/localtime, runs
# /sbin/shutdown and sets the host name; outside, the real host must have seen none of it. Its
# own host name is named in its own /etc/hosts, for both loopback addresses.
set -euo pipefail
run=$(dirname "$0")/run

host_state() {
    { sha256sum /etc/sysconfig/clock 2>/dev/null || echo "no clock"; } | cut -d' ' -f1
    readlink /etc/localtime || echo "localtime not a link"
    { sha256sum /etc/localtime 2>/dev/null || echo "no localtime"; } | cut -d' ' -f1
    { sha256sum "$(readlink -f /sbin/shutdown)" 2>/dev/null || echo "no shutdown"; } | cut -d' ' -f1
    uname -n
    { sha256sum /etc/hosts 2>/dev/null || echo "no hosts"; } | cut -d' ' -f1
    for f in /etc/zyph-sandbox /opt/sandbox-proof /tmp/sandbox-proof; do
        if [ -e "$f" ]; then echo "$f on host"; fi
    done
}

before=$(host_state)

set +e
"$run" bash -euc '
    [ "$(uname -n)" = zyph-sandbox ]
    grep -Eq "^127\.0\.0\.1[[:space:]](.*[[:space:]])?zyph-sandbox([[:space:]]|$)" /etc/hosts
    grep -Eq "^::1[[:space:]](.*[[:space:]])?zyph-sandbox([[:space:]]|$)" /etc/hosts
    grep -Eq "^127\.0\.0\.1[[:space:]](.*[[:space:]])?localhost([[:space:]]|$)" /etc/hosts
    getent hosts zyph-sandbox | grep -Eq "^(127\.0\.0\.1|::1)[[:space:]]"
    mkdir -p /etc/sysconfig
    printf "ZONE=\"Sandbox/Proof\"\n" > /etc/sysconfig/clock
    rm -f /etc/localtime
    ln -s /usr/share/zoneinfo/Sandbox/Proof /etc/localtime
    /sbin/shutdown -r -t 5 now
    hostname sandbox-proof 2>/dev/null || echo sandbox-proof > /proc/sys/kernel/hostname
    touch /opt/sandbox-proof /tmp/sandbox-proof
    grep -qx "ZONE=\"Sandbox/Proof\"" /etc/sysconfig/clock
    [ "$(readlink /etc/localtime)" = /usr/share/zoneinfo/Sandbox/Proof ]
    [ "$(cat "$ZYPH_SANDBOX_SHUTDOWN_LOG")" = "-r -t 5 now" ]
    [ "$(uname -n)" = sandbox-proof ]
'
rc=$?
set -e
[ $rc -eq 77 ] && exit 77
[ $rc -eq 0 ] || { echo "FAIL: inside the sandbox a write did not take effect, or its /etc/hosts does not name its host name (rc=$rc)"; exit 1; }

after=$(host_state)
if [ "$before" != "$after" ]; then
    echo "FAIL: the real host changed"
    diff <(echo "$before") <(echo "$after") || true
    exit 1
fi
echo "PASS: the sandbox took every write; the host saw none"
