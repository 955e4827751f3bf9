#!/usr/bin/env bash
# End to end, inside the host sandbox: a method invoked through the cimom tool acts only on the
# class or on the instance that an enumeration names. On any other path it runs nothing (the
# shutdown recorder stays empty), leaves /etc as it was, byte for byte, and fails.
#   method_paths_e2e.sh CIMOM MODULE
set -uo pipefail
cimom=$1
module=$2
here=$(cd "$(dirname "$0")" && pwd)
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

"$here/../../examples/appliance/install.sh" /
hostname paths-appliance 2>/dev/null || echo paths-appliance >/proc/sys/kernel/hostname
export ZYPH_LOG_LEVEL=error
stderr=$(mktemp)

# Every file, link and folder of /etc with its content and modification time.
etc_state() { tar -cf - -C / etc 2>/dev/null | sha256sum; }

os='ZYPH_OperatingSystem'
served="$os.CreationClassName=\"ZYPH_OperatingSystem\",CSCreationClassName=\"ZYPH_ComputerSystem\",CSName=\"paths-appliance\",Name=\"Korvat Appliance Linux\""
[ "$("$cimom" "$module" ein "$os")" = "$served" ] || fail "the served path is not $served"

# Paths that name no instance: NAME|PATH|EXIT (1: the provider fails; 5: the tool itself
# refuses a path without every key, so nothing reaches the module).
refused="another host name|$os.CreationClassName=\"ZYPH_OperatingSystem\",CSCreationClassName=\"ZYPH_ComputerSystem\",CSName=\"nope\",Name=\"Korvat Appliance Linux\"|1
another OS name|$os.CreationClassName=\"ZYPH_OperatingSystem\",CSCreationClassName=\"ZYPH_ComputerSystem\",CSName=\"paths-appliance\",Name=\"x\"|1
the OS name in another letter case|$os.CreationClassName=\"ZYPH_OperatingSystem\",CSCreationClassName=\"ZYPH_ComputerSystem\",CSName=\"paths-appliance\",Name=\"korvat appliance linux\"|1
another class name|$os.CreationClassName=\"CIM_OperatingSystem\",CSCreationClassName=\"ZYPH_ComputerSystem\",CSName=\"paths-appliance\",Name=\"Korvat Appliance Linux\"|1
another system class name|$os.CreationClassName=\"ZYPH_OperatingSystem\",CSCreationClassName=\"ZYPH_System\",CSName=\"paths-appliance\",Name=\"Korvat Appliance Linux\"|1
an empty host name|$os.CreationClassName=\"ZYPH_OperatingSystem\",CSCreationClassName=\"ZYPH_ComputerSystem\",CSName=\"\",Name=\"Korvat Appliance Linux\"|1
a missing key|$os.CreationClassName=\"ZYPH_OperatingSystem\",CSCreationClassName=\"ZYPH_ComputerSystem\",Name=\"Korvat Appliance Linux\"|5"

# The method calls, with what each does when it runs: METHOD|PARAMETER...
methods="Reboot
Shutdown
SetTimeZone|TimeZone=Asia/Tokyo
GetTimeZone"

while IFS='|' read -r what path code; do
    while IFS='|' read -r method param; do
        before=$(etc_state)
        rm -f "$ZYPH_SANDBOX_SHUTDOWN_LOG"
        # shellcheck disable=SC2086  # no parameter, or one
        out=$("$cimom" "$module" invoke "$path" "$method" $param 2>"$stderr")
        rc=$?
        name="$method on $what"
        [ "$rc" -eq "$code" ] || fail "$name: exit $rc, expected $code: $(cat "$stderr")"
        [ -z "$out" ] || fail "$name: printed out-parameters: $out"
        [ ! -e "$ZYPH_SANDBOX_SHUTDOWN_LOG" ] || fail "$name: shutdown ran: $(cat "$ZYPH_SANDBOX_SHUTDOWN_LOG")"
        [ "$(etc_state)" = "$before" ] || fail "$name: /etc changed"
        if [ "$code" -eq 1 ]; then
            if [ "$(grep -c '\[ERROR\]' "$stderr")" -ne 1 ] ||
                ! grep -qF "[ERROR] $method: the path $path names no instance" "$stderr"; then
                fail "$name: not one error line naming the method and the path: $(cat "$stderr")"
            fi
            grep -qxF "cimom: invoke $os.$method: CIM error 1 (failed)" "$stderr" ||
                fail "$name: not answered as failed: $(cat "$stderr")"
        fi
    done <<<"$methods"
done <<<"$refused"

# Paths on which the methods run: NAME|PATH|ZONE that SetTimeZone sets there.
accepted="the served instance|$served|Asia/Tokyo
class and host names in another letter case|$os.CreationClassName=\"zyph_operatingsystem\",CSCreationClassName=\"ZYPH_COMPUTERSYSTEM\",CSName=\"Paths-Appliance\",Name=\"Korvat Appliance Linux\"|America/Bogota
the class|$os|Asia/Kolkata"

while IFS='|' read -r what path zone; do
    rm -f "$ZYPH_SANDBOX_SHUTDOWN_LOG"
    out=$("$cimom" "$module" invoke "$path" Reboot 2>"$stderr")
    [ "$out" = "return_value = 0;" ] || fail "Reboot on $what: $out $(cat "$stderr")"
    "$cimom" "$module" invoke "$path" Shutdown >/dev/null 2>"$stderr" || fail "Shutdown on $what: $(cat "$stderr")"
    [ "$(cat "$ZYPH_SANDBOX_SHUTDOWN_LOG" 2>/dev/null)" = "$(printf -- '-r -t 5 now\n-h -t 5 now')" ] ||
        fail "shutdown on $what saw: $(cat "$ZYPH_SANDBOX_SHUTDOWN_LOG" 2>/dev/null)"
    "$cimom" "$module" invoke "$path" SetTimeZone "TimeZone=$zone" >/dev/null 2>"$stderr" ||
        fail "SetTimeZone on $what: $(cat "$stderr")"
    [ "$(readlink /etc/localtime)" = "/usr/share/zoneinfo/$zone" ] || fail "SetTimeZone on $what: localtime $(readlink /etc/localtime)"
    out=$("$cimom" "$module" invoke "$path" GetTimeZone 2>"$stderr")
    grep -qx "Timezone = \"$zone\";" <<<"$out" || fail "GetTimeZone on $what: $out $(cat "$stderr")"
done <<<"$accepted"

# The methods that are not supported stay so on every path.
for path in "$served" "$os.CreationClassName=\"ZYPH_OperatingSystem\",CSCreationClassName=\"ZYPH_ComputerSystem\",CSName=\"nope\",Name=\"x\""; do
    "$cimom" "$module" invoke "$path" RequestStateChange RequestedState=3 >/dev/null 2>"$stderr"
    grep -qxF "cimom: invoke $os.RequestStateChange: CIM error 7 (not supported)" "$stderr" ||
        fail "RequestStateChange on $path: $(cat "$stderr")"
done
rm -f "$stderr"

[ $failures -eq 0 ] && echo "PASS: methods act only on the class or the served instance" && exit 0
exit 1
