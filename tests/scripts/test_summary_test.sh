#!/usr/bin/env bash
# scripts/test-summary over made-up CTest results: the counts of each build, each skipped test
# with its reason, a test that could not start counted as failed, and a build without results.
#   test_summary_test.sh SOURCE_DIR
set -euo pipefail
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

set +e
out=$("$summary" normal="$work/normal.xml" asan="$work/asan.xml" tsan="$work/missing.xml")
rc=$?
set -e
expected="=== summary ===
normal: 2 passed, 0 failed, 0 skipped
asan: 1 passed, 1 failed, 2 skipped
    skipped host_a: host sandbox: the kernel refuses new mount & UTS namespaces (user)
    skipped packages: no rpmbuild <here>
tsan: not run (the build failed)
=== FAILED ==="
[ $rc -eq 1 ] || { echo "FAIL: exit $rc, expected 1"; exit 1; }
[ "$out" = "$expected" ] || { printf 'FAIL: got\n%s\nexpected\n%s\n' "$out" "$expected"; exit 1; }

# Passing builds with skips: the last line says so and gives the total.
cp "$work/asan.xml" "$work/skips.xml"
sed -i '/name="gone"/,/<\/testcase>/d' "$work/skips.xml"
out=$("$summary" normal="$work/normal.xml" asan="$work/skips.xml")
[ "$(tail -n 1 <<<"$out")" = "=== all tests passed in 2 builds, 2 skipped (see above) ===" ] ||
    { echo "FAIL: $out"; exit 1; }
echo "PASS: the summary counts and explains"
