#!/usr/bin/env bash
# Runs the code-page tests once in each locale, the way a user's system is
# set: a file that a Windows program wrote in its ANSI code page must reach
# the post whole. On Linux the code page is the one Wine gives the locale;
# under Wine (RUNNER given) it is Wine's own, which follows the same locale.
# The locales are made with localedef into a folder of their own (LOCPATH).
# Usage: ansi_code_pages.sh AGGREGATOR_TESTS [RUNNER]
set -euo pipefail
tests=$1
runner=${2:-}

cases=("C.UTF-8 1252" "de_DE.UTF-8 1252" "ru_RU.UTF-8 1251" "pl_PL.UTF-8 1250" "ja_JP.UTF-8 932")

source "$(dirname "$0")/../../scripts/lib/common.sh"
locales=$TOVRISK_CACHE/locales
mkdir -p "$locales"
for entry in "${cases[@]}"; do
    name=${entry%% *}
    [[ $name == C.* || -d $locales/$name ]] && continue
    # Warnings about the locale sources do not stop it from being made.
    localedef -i "${name%%.*}" -f UTF-8 "$locales/$name" >/dev/null 2>&1 || true
    [[ -d $locales/$name ]] || { echo "FAIL: could not make the locale $name"; exit 1; }
done

status=0
for entry in "${cases[@]}"; do
    read -r name codePage <<<"$entry"
    echo "== $name: ANSI code page $codePage"
    env LC_ALL="$name" LOCPATH="$locales" TOVRISK_EXPECTED_CODE_PAGE="$codePage" \
        ${runner:+"$runner"} "$tests" --gtest_filter='CodePageText.*' --gtest_also_run_disabled_tests --gtest_brief=1 || status=1
done
[[ $status -eq 0 ]] && echo "PASS"
exit $status
