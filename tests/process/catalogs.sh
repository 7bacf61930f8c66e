#!/usr/bin/env bash
# The template holds every text marked for translation in the sources (made
# anew with scripts/update-pot and compared), and every catalog translates
# every text of it: none missing, none untranslated, none fuzzy, and
# msgfmt's checks of formats, plural forms and header pass.
# Usage: catalogs.sh SOURCE_FOLDER
set -euo pipefail
source_folder=$1
cd "$source_folder"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

scripts/update-pot "$work/fresh.pot"
msgids() { msgcat --no-wrap --sort-output "$1" | grep -E '^msgid(_plural)? ' || true; }
if ! diff <(msgids po/tovrisk.pot) <(msgids "$work/fresh.pot") > "$work/diff.txt"; then
    echo "FAIL: po/tovrisk.pot is not the template of the sources (run scripts/update-pot):"
    cat "$work/diff.txt"
    failures=$((failures + 1))
fi

for catalog in po/*.po; do
    if ! msgcmp "$catalog" "$work/fresh.pot" 2> "$work/msgcmp.txt"; then
        echo "FAIL: $catalog lacks texts of the sources:"; cat "$work/msgcmp.txt"
        failures=$((failures + 1))
    fi
    statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$catalog" 2>&1) ||
        { echo "FAIL: $catalog: $statistics"; failures=$((failures + 1)); continue; }
    if [[ $statistics == *untranslated* || $statistics == *fuzzy* ]]; then
        echo "FAIL: $catalog: $statistics"
        failures=$((failures + 1))
    fi
    echo "$catalog: $statistics"
done

((failures == 0)) && echo "PASS"
exit $((failures > 0))
