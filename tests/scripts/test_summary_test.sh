#!/usr/bin/env bash
# scripts/test-summary over made-up CTest results: the counts of each build, every failed test
# with its build (one that could not start counts as failed), every skipped test with its build
# and reason, a build without results, and host tests left unrun where the sandbox cannot be
# made: told in the last line, and failing the run under CI=true.
#   test_summary_test.sh SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/../support/stop_trap.sh"
summary="$1/scripts/test-summary"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/normal.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="x" tests="2" failures="0" disabled="0" skipped="0">
	<testcase name="unit_a" classname="unit_a" time="0.1" status="run">
		<system-out>ok
</system-out>
	</testcase>
	<testcase name="unit_b" classname="unit_b" time="0.1" status="run">
		<system-out></system-out>
	</testcase>
</testsuite>
XML
sed 's|</testsuite>|	<testcase name="unit_c" classname="unit_c" time="0.1" status="fail">\
		<failure message=""/>\
		<system-out>Expected equality</system-out>\
	</testcase>\
</testsuite>|' "$work/normal.xml" >"$work/failing.xml"
cat >"$work/asan.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="x" tests="4" failures="1" disabled="0" skipped="2">
	<testcase name="unit_a" classname="unit_a" time="0.1" status="run">
		<system-out>ok
</system-out>
	</testcase>
	<testcase name="host_a" classname="host_a" time="0.1" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>Running main() from gtest
SKIP: host sandbox: the kernel refuses new mount &amp; UTS namespaces (user)
</system-out>
	</testcase>
	<testcase name="packages" classname="packages" time="0.1" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>no rpmbuild &lt;here&gt;
</system-out>
	</testcase>
	<testcase name="gone" classname="gone" time="0" status="notrun">
		<skipped message="Unable to find executable"/>
		<system-out>Unable to find executable: /x</system-out>
	</testcase>
</testsuite>
XML

# summary [VAR=VALUE...] BUILD=FILE...: runs the summary without CI in the environment unless
# given; sets out (standard output), err (standard error) and rc.
summary() {
    local vars=()
    while [ $# -gt 0 ] && [[ "$1" == CI=* ]]; do vars+=("$1"); shift; done
    set +e
    out=$(env -u CI "${vars[@]}" "$summary" "$@" 2>"$work/err")
    rc=$?
    set -e
    err=$(cat "$work/err")
}

summary normal="$work/failing.xml" asan="$work/asan.xml" tsan="$work/missing.xml"
expected="=== summary ===
normal: 2 passed, 1 failed, 0 skipped
asan: 1 passed, 1 failed, 2 skipped
tsan: not run (the build failed)
failed:
    unit_c (normal)
    gone (asan)
skipped:
    host_a (asan): host sandbox: the kernel refuses new mount & UTS namespaces (user)
    packages (asan): no rpmbuild <here>
=== FAILED: 2 tests failed; tsan did not build; 1 host test did not run: the host sandbox cannot be made here ==="
[ $rc -eq 1 ] || { echo "FAIL: exit $rc, expected 1"; exit 1; }
[ "$out" = "$expected" ] || { printf 'FAIL: got\n%s\nexpected\n%s\n' "$out" "$expected"; exit 1; }

# Passing builds with skips: the last line says how many host tests did not run; other skips
# are only counted.
cp "$work/asan.xml" "$work/skips.xml"
sed -i '/name="gone"/,/<\/testcase>/d' "$work/skips.xml"
summary normal="$work/normal.xml" asan="$work/skips.xml"
[ $rc -eq 0 ] && [ -z "$err" ] &&
    [ "$(tail -n 1 <<<"$out")" = "=== all tests passed in 2 builds, but 1 host test did not run: the host sandbox cannot be made here (see above) ===" ] ||
    { echo "FAIL: exit $rc: $out $err"; exit 1; }
cp "$work/skips.xml" "$work/other-skips.xml"
sed -i '/name="host_a"/,/<\/testcase>/d' "$work/other-skips.xml"
summary CI=true normal="$work/normal.xml" asan="$work/other-skips.xml"
[ $rc -eq 0 ] && [ "$(tail -n 1 <<<"$out")" = "=== all tests passed in 2 builds, 1 skipped (see above) ===" ] ||
    { echo "FAIL: a skip that is not the sandbox's, under CI: exit $rc: $out $err"; exit 1; }

# Under CI a host test left unrun fails the run, loudly.
summary CI=true normal="$work/normal.xml" asan="$work/skips.xml"
[ $rc -eq 1 ] &&
    [ "$(tail -n 1 <<<"$out")" = "=== FAILED: 1 host test did not run: this CI machine cannot make the host sandbox ===" ] &&
    grep -q '^!!! CI=true: this CI machine cannot make the host sandbox, so 1 host test did not run$' <<<"$err" ||
    { echo "FAIL: under CI, a skipped host test: exit $rc: $out $err"; exit 1; }
echo "PASS: the summary counts and explains"
