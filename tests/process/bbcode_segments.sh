#!/usr/bin/env bash
# A post divided by characters, read by a real BBCode parser: the engine's
# tests (engine_tests; on Linux, or the .exe under Wine) write its segments,
# and Node.js reads them with @bbob/parser, which scripts/setup installs.
# Usage: bbcode_segments.sh ENGINE_TESTS [RUNNER]   (RUNNER: Wine for a .exe)
set -euo pipefail
tests=$1
runner=${2:-}
here=$(dirname "$0")
source "$here/../../scripts/lib/common.sh"
parser=$TOVRISK_CACHE/node/node_modules
[[ -d $parser/@bbob/parser ]] || { echo "FAIL: @bbob/parser is not installed (scripts/setup)"; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if [[ -n $runner ]]; then
    TOVRISK_BBCODE_SEGMENTS=$("$runner" winepath -w "$out" 2>/dev/null | tr -d "\r") \
        "$runner" "$tests" --gtest_filter='BbcodeSegments.*' --gtest_also_run_disabled_tests --gtest_brief=1
else
    TOVRISK_BBCODE_SEGMENTS=$out "$tests" --gtest_filter='BbcodeSegments.*' --gtest_also_run_disabled_tests --gtest_brief=1
fi
ls "$out"/segment-*.txt >/dev/null 2>&1 || { echo "FAIL: no segments written"; exit 1; }
node "$here/bbcode_segments.mjs" "$parser" "$out"
