#!/usr/bin/env bash
# Makes the Debian changelog and the AppStream releases from small
# changelogs, as the build does with CHANGELOG.md: dpkg-parsechangelog reads
# every entry with its date (the weekday right, a leap day too), no line is
# longer than Debian allows, the texts keep their brackets, semicolons and
# "&<>" (escaped in the XML), and malformed changelogs are refused with the
# line at fault. Usage: changelog_forms.sh SOURCE_DIR
set -euo pipefail
sources=$1
script=$sources/cmake/PackageTexts.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=()

make_form() { # FORM CHANGELOG OUTPUT
    cmake -DFORM="$1" -DCHANGELOG="$2" -DPACKAGE=tovrisk -DMAINTAINER="A Maintainer <a@example.org>" \
        -DTEMPLATE="$sources/resources/linux/tovrisk.metainfo.xml.in" -DAPP_ID=org.example.Test \
        -DOUTPUT="$3" -P "$script"
}

cat >"$work/CHANGELOG.md" <<'EOF'
# Changelog

Introduction, with a line that looks like an item:
- not one, as it comes before the first section.

## 1.10 - 2028-02-29

- Posts in [CODE] tags; `--format markdown` & Settings > Forum Post Limit <b>
  are kept as written, and a long item is wrapped before the eightieth column
  of the Debian changelog, never inside a word such as characters-of-a-board.
- Second item.

## 1.9 - 2027-01-02

- The first release.
EOF
make_form debian-changelog "$work/CHANGELOG.md" "$work/changelog" >/dev/null
make_form metainfo "$work/CHANGELOG.md" "$work/metainfo.xml" >/dev/null

versions=$(dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 | sed -n 's/^Version: //p' | tr '\n' ' ')
[[ $versions == "1.10 1.9 " ]] || failures+=("Debian changelog versions: $versions")
for entry in "0|1.10|2028-02-29" "1|1.9|2027-01-02"; do
    IFS='|' read -r offset version date <<<"$entry"
    got=$(dpkg-parsechangelog -l "$work/changelog" --offset "$offset" --count 1 -S Date)
    [[ $got == "$(LC_ALL=C date -u -R -d "$date")" ]] || failures+=("$version dated '$got', not $date")
done
changes=$(dpkg-parsechangelog -l "$work/changelog" --count 1 -S Changes | tr -s ' \n' ' ')
grep -Fq 'Posts in [CODE] tags; --format markdown & Settings > Forum Post Limit <b>' <<<"$changes" ||
    failures+=("the item's text changed: $changes")
grep -q 'characters-of-a-board' <<<"$changes" || failures+=("a word was cut: $changes")
if awk 'length > 80 && !/^ -- /' "$work/changelog" | grep -q .; then
    failures+=("lines over 80 columns: $(awk 'length > 80' "$work/changelog")")
fi

python3 - "$work/metainfo.xml" >"$work/releases.txt" <<'EOF' || failures+=("the metainfo is not XML")
import sys, xml.etree.ElementTree as tree
component = tree.parse(sys.argv[1]).getroot()
print(component.findtext("id"), component.find("launchable").text)
for release in component.iter("release"):
    print(release.get("version"), release.get("date"), "|".join(li.text for li in release.iter("li")))
EOF
expected="org.example.Test org.example.Test.desktop
1.10 2028-02-29 Posts in [CODE] tags; --format markdown & Settings > Forum Post Limit <b> are kept as written, and a long item is wrapped before the eightieth column of the Debian changelog, never inside a word such as characters-of-a-board.|Second item.
1.9 2027-01-02 The first release."
[[ $(cat "$work/releases.txt") == "$expected" ]] ||
    failures+=("metainfo releases: $(cat "$work/releases.txt")")

# Malformed changelogs: each is refused, naming what is wrong.
while IFS='|' read -r name content message; do
    printf '# Changelog\n\n%b' "$content" >"$work/bad.md"
    if make_form debian-changelog "$work/bad.md" "$work/bad" >"$work/bad.txt" 2>&1; then
        failures+=("$name: accepted")
    elif ! tr -s ' \n' ' ' <"$work/bad.txt" | grep -Fq "$message"; then
        failures+=("$name: said $(cat "$work/bad.txt")")
    fi
done <<'EOF'
no section|Nothing yet.\n|no section "## VERSION - YYYY-MM-DD"
heading without a date|## 1.0\n\n- x\n|bad.md:3: a section is "## VERSION - YYYY-MM-DD"
day that does not exist|## 1.0 - 2027-02-29\n\n- x\n|no day 29 in 2027-2
month that does not exist|## 1.0 - 2027-13-01\n\n- x\n|no month 13 in 2027
text that is no item|## 1.0 - 2027-01-02\n\nA paragraph.\n|bad.md:5: a section holds items
release without changes|## 1.1 - 2027-01-03\n\n## 1.0 - 2027-01-02\n\n- x\n|version 1.1 lists no change
version twice|## 1.0 - 2027-01-03\n\n- y\n\n## 1.0 - 2027-01-02\n\n- x\n|bad.md:7: version 1.0 a second time
EOF

if ((${#failures[@]})); then
    printf 'FAIL: %s\n' "${failures[@]}"
    exit 1
fi
echo "PASS: the changelog's Debian and AppStream forms, and malformed changelogs refused"
