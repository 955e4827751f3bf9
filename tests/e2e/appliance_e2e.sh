#!/usr/bin/env bash
# End to end, inside the host sandbox: the cimom tool loads the built module over the sample
# appliance and a person's requests get the answers they should.
#   appliance_e2e.sh CIMOM MODULE
set -uo pipefail
cimom=$1
module=$2
here=$(cd "$(dirname "$0")" && pwd)
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect NAME EXIT-CODE EXPECTED-STDOUT-PATTERN CIMOM-ARGS...
expect() {
    local name=$1 code=$2 pattern=$3
    shift 3
    local out rc
    out=$("$cimom" "$module" "$@" 2>/tmp/e2e-stderr)
    rc=$?
    [ "$rc" -eq "$code" ] || fail "$name: exit $rc, expected $code ($(cat /tmp/e2e-stderr))"
    grep -Eq -- "$pattern" <<<"$out" || fail "$name: output lacks /$pattern/: $out"
}

# refuse NAME EXIT-CODE CIMOM-ARGS...: one line on standard error, nothing on standard output.
refuse() {
    local name=$1 code=$2
    shift 2
    local out rc
    out=$("$cimom" "$module" "$@" 2>/tmp/e2e-stderr)
    rc=$?
    [ "$rc" -eq "$code" ] || fail "$name: exit $rc, expected $code"
    [ -z "$out" ] || fail "$name: printed on standard output: $out"
    [ "$(wc -l </tmp/e2e-stderr)" -eq 1 ] || fail "$name: expected one line on standard error: $(cat /tmp/e2e-stderr)"
}

source_dir=$(cd "$here/../.." && pwd)
notice='cimom: this host has no appliance files where the module looks'

# A host that is no appliance: the tool says so in one line, before the module's own errors.
rm -rf /opt/korvat
"$cimom" "$module" enumerate ZYPH_OperatingSystem >/dev/null 2>/tmp/e2e-stderr
first=$(sed -n 1p /tmp/e2e-stderr)
if [ "$first" != "$notice (missing: /opt/korvat/etc/zyph/zyph.xml, /opt/korvat/var/lib/zyph/system/service.xml); the module's configuration errors follow, and its answers lack the appliance's values" ] ||
    [ "$(wc -l </tmp/e2e-stderr)" -le 1 ]; then
    fail "no appliance: the notice does not come first, before the module's errors: $(cat /tmp/e2e-stderr)"
fi

"$source_dir/examples/appliance/install.sh" /
rm -rf /etc/network  # a Red Hat-style host, whatever the machine's own /etc holds
mv /opt/korvat/var/lib/zyph/system/service.xml /tmp/e2e-service.xml
"$cimom" "$module" classes >/dev/null 2>/tmp/e2e-stderr
grep -qF "$notice (missing: /opt/korvat/var/lib/zyph/system/service.xml);" /tmp/e2e-stderr ||
    fail "the notice does not name the one missing file: $(cat /tmp/e2e-stderr)"
mv /tmp/e2e-service.xml /opt/korvat/var/lib/zyph/system/service.xml
"$cimom" "$module" classes >/dev/null 2>/tmp/e2e-stderr
! grep -qF "$notice" /tmp/e2e-stderr || fail "a notice on an appliance: $(cat /tmp/e2e-stderr)"

# Every example of the help runs as shown, from the checkout's root, with the sandbox's host
# name, once the two names are set as the help says (the build folder for the help's
# build/normal).
build=$(realpath --relative-to="$source_dir" "$(dirname "$cimom")/../..")
settings=$("$cimom" --help | sed -n 's/^    \(cimom=.*\|module=.*\)$/\1/p' | sed "s|=build/normal/|=$build/|")
# shellcheck disable=SC2016  # the examples' own $cimom and $module, matched as written
examples=$("$cimom" --help | sed -n 's/^      \(\$cimom \$module .*\)$/\1/p')
[ "$(wc -l <<<"$examples")" -ge 8 ] || fail "the help shows too few examples: $examples"
tool=$cimom built_module=$module
(cd "$source_dir" && eval "$settings" && [ "$cimom" -ef "$tool" ] && [ "$module" -ef "$built_module" ]) ||
    fail "the help's names are not the tool and the module: $settings"
while IFS= read -r example; do
    out=$(cd "$source_dir" && sh -c "$settings
$example" 2>&1)
    [ $? -eq 0 ] && [ -n "$out" ] || fail "help example failed: $example: $out"
done <<<"$examples"

# The help lists every method of the operating system's class.
help_methods=$("$cimom" --help | sed -n '/^Methods of ZYPH_OperatingSystem/,/^Loading/p')
for method in $("$cimom" "$module" describe ZYPH_OperatingSystem --all 2>/dev/null |
                sed -n 's/^    [a-z0-9]* \([A-Za-z]*\)(.*/\1/p'); do
    grep -Eq "^  (.*[ ,])?$method([ ,]|\$)" <<<"$help_methods" || fail "the help lacks the method $method"
done
hostname e2e-appliance 2>/dev/null || echo e2e-appliance >/proc/sys/kernel/hostname
export ZYPH_LOG_LEVEL=error

cs_block='// ZYPH_ComputerSystem.CreationClassName="ZYPH_ComputerSystem",Name="e2e-appliance"
instance of ZYPH_ComputerSystem
{
    Name = "e2e-appliance";
    EnabledState = 5;
    RequestedState = 12;
    EnabledDefault = 2;
    TransitioningToState = 12;
    CreationClassName = "ZYPH_ComputerSystem";
    PrimaryOwnerName = "root";
};'
out=$("$cimom" "$module" enumerate ZYPH_ComputerSystem)
[ "$out" = "$cs_block" ] || fail "enumerate ZYPH_ComputerSystem: $out"
out=$("$cimom" "$module" gi 'ZYPH_ComputerSystem.CreationClassName="ZYPH_ComputerSystem",Name="e2e-appliance"')
[ "$out" = "$cs_block" ] || fail "get ZYPH_ComputerSystem differs from its enumeration: $out"
[ -f /opt/korvat/var/lib/zyph/system/provider/provider-runtime.xml ] || fail "runtime file not made at load"

for line in 'Name = "Korvat Appliance Linux";' 'Version = "4.2";' 'OSType = 36;' 'CSName = "e2e-appliance";' \
    'CreationClassName = "ZYPH_OperatingSystem";' 'RunningInOVFEnv = false;' 'LastBootUpTime = "[0-9]{14}\.[0-9]{6}[+-][0-9]{3}";'; do
    expect "enumerate ZYPH_OperatingSystem has $line" 0 "^    $line\$" enumerate ZYPH_OperatingSystem
done

os_path='ZYPH_OperatingSystem.CreationClassName="ZYPH_OperatingSystem",CSCreationClassName="ZYPH_ComputerSystem",CSName="e2e-appliance",Name="Korvat Appliance Linux"'
out=$("$cimom" "$module" enumerate ZYPH_OperatingSystem --names)
[ "$out" = "$os_path" ] || fail "enumerate --names ZYPH_OperatingSystem: $out"
out=$("$cimom" --names "$module" enumerate CIM_ComputerSystem)
[ "$out" = "$(head -n 1 <<<"$cs_block" | cut -c4-)" ] || fail "enumerate --names CIM_ComputerSystem, option first: $out"
expect "the instance block follows its path" 0 "^// $os_path\$" enumerate ZYPH_OperatingSystem

expect "get by keys, answered by matching" 0 'Name = "e2e-appliance";' \
    get ZYPH_ComputerSystem Name=e2e-appliance CreationClassName=ZYPH_ComputerSystem
out=$("$cimom" "$module" ein ZYPH_OperatingSystem)
[ "$out" = "$os_path" ] || fail "ein ZYPH_OperatingSystem: $out"
expect "get by the path that ein printed" 0 "^// $os_path\$" gi "$os_path"
out=$("$cimom" "$module" modify "$os_path" Description=changed 2>&1)
rc=$?
[ $rc -eq 1 ] && [ "$out" = "cimom: modify $os_path: CIM error 7 (not supported)" ] ||
    fail "modify is refused: exit $rc: $out"
expect "GetTimeZone" 0 '^Timezone = "UTC";$' invoke ZYPH_OperatingSystem GetTimeZone
expect "SetTimeZone" 0 '^return_value = 0;$' invoke ZYPH_OperatingSystem SetTimeZone TimeZone=Europe/Berlin
grep -qx 'ZONE="Europe/Berlin"' /etc/sysconfig/clock || fail "clock file: $(cat /etc/sysconfig/clock)"
[ "$(readlink /etc/localtime)" = /usr/share/zoneinfo/Europe/Berlin ] || fail "localtime: $(readlink /etc/localtime)"
expect "GetTimeZone after SetTimeZone" 0 '^Timezone = "Europe/Berlin";$' invoke ZYPH_OperatingSystem gettimezone
clock_before=$(cat /etc/sysconfig/clock)
refuse "a zero byte in a value" 2 invoke ZYPH_OperatingSystem SetTimeZone 'TimeZone="Asia/Tokyo\x00junk"'
grep -q 'holds the zero byte' /tmp/e2e-stderr || fail "the zero byte refused without saying why: $(cat /tmp/e2e-stderr)"
if [ "$(cat /etc/sysconfig/clock)" != "$clock_before" ] ||
    [ "$(readlink /etc/localtime)" != /usr/share/zoneinfo/Europe/Berlin ]; then
    fail "a refused zero byte changed the zone: $(cat /etc/sysconfig/clock)"
fi
refuse "a zero byte in a key" 2 get "${os_path%\"}\\x00\""
expect "get by a URL as wbemcli takes it" 0 "^// $os_path\$" gi "http://root:pw@localhost:5988/root/cimv2:$os_path"
expect "get by a path as wbemcli prints it" 0 "^// $os_path\$" gi "localhost:5988/root/cimv2:$os_path"
refuse "another namespace" 4 ei root/interop:ZYPH_OperatingSystem
expect "SetTimeZone refuses a path" 6 '^return_value = 1;$' invoke ZYPH_OperatingSystem SetTimeZone TimeZone=../../etc/passwd
[ "$(readlink /etc/localtime)" = /usr/share/zoneinfo/Europe/Berlin ] || fail "a refused zone changed localtime"

rm -f "$ZYPH_SANDBOX_SHUTDOWN_LOG"
expect "Reboot" 0 '^return_value = 0;$' invoke ZYPH_OperatingSystem Reboot
[ "$(cat "$ZYPH_SANDBOX_SHUTDOWN_LOG")" = "-r -t 5 now" ] || fail "shutdown saw: $(cat "$ZYPH_SANDBOX_SHUTDOWN_LOG")"
expect "RequestStateChange is not supported" 1 '' invoke ZYPH_OperatingSystem RequestStateChange RequestedState=3

refuse "unknown class" 4 enumerate ZYPH_Nothing
refuse "unknown method" 4 invoke ZYPH_OperatingSystem Explode
refuse "unknown parameter" 4 invoke ZYPH_OperatingSystem SetTimeZone Zone=UTC
refuse "value of the wrong type" 5 invoke ZYPH_OperatingSystem RequestStateChange RequestedState=banana
err=$("$cimom" /nonexistent/module.so classes 2>&1 >/dev/null)
rc=$?
[ $rc -eq 3 ] || fail "a module that does not load: exit $rc, expected 3"
[ "$(wc -l <<<"$err")" -eq 1 ] && grep -q 'nonexistent/module.so' <<<"$err" ||
    fail "a module that does not load is not named in one line with dlerror's text: $err"

[ $failures -eq 0 ] && echo "PASS: the appliance answers as it should" && exit 0
exit 1
