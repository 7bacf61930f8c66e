#!/usr/bin/env bash
# Runs the main-window tests under Wine at 96, 120, 144 and 192 DPI (100 to
# 200 % display scaling): the DPI is set in the Wine prefix's registry before
# each start, as Windows keeps it, and put back to 96 at the end. The tests
# check that the window, every control and the size limits scale by DPI / 96
# and that every label fits; this script then checks that the text grows with
# the DPI and prints the table. At 96 and 144 DPI the same checks run in
# every language Tovrisk speaks.
# Usage: dpi_scaling.sh FRAME_TESTS_EXE RUNNER
set -euo pipefail
tests=$1
runner=$2

set_dpi() {
    "$runner" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    "$runner" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

report=$(mktemp)
trap 'set_dpi 96; rm -f "$report"' EXIT
status=0
for dpi in 96 120 144 192; do
    set_dpi "$dpi"
    echo "== $dpi DPI"
    # At 96 and 144 DPI the window in every language, too.
    filter='MainWindow.*'
    [[ $dpi == 96 || $dpi == 144 ]] && filter+=':EachLanguage/*'
    TOVRISK_EXPECTED_DPI=$dpi TOVRISK_DPI_REPORT=$("$runner" winepath -w "$report" 2>/dev/null | tr -d "\r") \
        "$runner" "$tests" --gtest_filter="$filter" --gtest_also_run_disabled_tests --gtest_brief=1 || status=1
done

echo "dpi | window | 'Measuring Values' radio | its best size | text extent"
while read -r dpi w h rw rh bw bh tw th; do
    echo "$dpi | ${w} x ${h} | ${rw} x ${rh} | ${bw} x ${bh} | ${tw} x ${th}"
done <"$report"

# The text scales with the DPI (within 15 %), measured against 96 DPI.
base=$(awk '$1 == 96 {print $9}' "$report")
[[ -n $base ]] || { echo "FAIL: no measurement at 96 DPI"; exit 1; }
lines=$(wc -l <"$report")
[[ $lines -eq 4 ]] || { echo "FAIL: $lines of 4 DPI runs reported"; status=1; }
if ! awk -v base="$base" '{ r = $9 / base; want = $1 / 96;
        if (r < want * 0.85 || r > want * 1.15) { print "FAIL: text height at " $1 " DPI is " r "x"; bad = 1 } }
        END { exit bad }' "$report"; then
    status=1
fi
[[ $status -eq 0 ]] && echo "PASS"
exit $status
