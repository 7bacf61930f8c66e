#!/usr/bin/env bash
# The .deb made twice from the same commit, as anyone would make it: two
# clones in two folders of different paths, built one after the other (so
# at other times, their files checked out at other times too), the second
# under another umask, each by `scripts/package --deb` (the release build and
# its packaging). The two .debs, and their lines in SHA256SUMS, are the same
# byte for byte; when they are not, diffoscope names what differs.
# Usage: test_reproducible.sh [COMMIT]   (the default: HEAD)
set -euo pipefail
sources=$(cd "$(dirname "$0")/../.." && pwd)
source "$sources/scripts/lib/common.sh"
fail() { echo "FAIL: $*"; exit 1; }

install_missing_packages test_reproducible git diffoscope
commit=$(git -C "$sources" rev-parse "${1:-HEAD}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Clones the commit into FOLDER and packages it there, under UMASK.
package_in() {
    local folder=$1 mask=$2
    (
        umask "$mask"
        git clone --quiet --no-checkout "$sources" "$folder"
        git -C "$folder" checkout --quiet "$commit"
        cd "$folder"
        env -u SOURCE_DATE_EPOCH -u TOVRISK_SKIP_WINDOWS scripts/package --deb
    ) >"$work/$(basename "$folder").log" 2>&1 ||
        { cat "$work/$(basename "$folder").log"; fail "scripts/package --deb failed in $folder"; }
    echo "built in $folder (umask $mask): $(cat "$folder/build/packages/SHA256SUMS")"
}

package_in "$work/first" 0022
sleep 2
package_in "$work/the-second-folder-with-a-longer-name" 0077

first=("$work"/first/build/packages/*.deb)
second=("$work"/the-second-folder-with-a-longer-name/build/packages/*.deb)
[[ -f ${first[0]} && -f ${second[0]} ]] || fail "a build made no .deb"
if ! cmp -s "${first[0]}" "${second[0]}"; then
    diffoscope --text - "${first[0]}" "${second[0]}" | head -n 300 || true
    fail "the two .debs of $commit differ (diffoscope above)"
fi
cmp -s "$work/first/build/packages/SHA256SUMS" \
    "$work/the-second-folder-with-a-longer-name/build/packages/SHA256SUMS" ||
    fail "the two SHA256SUMS differ"
# No folder's path in the package: neither build's folder, nor the sources'.
for folder in "$work" "$sources"; do
    if dpkg-deb --fsys-tarfile "${first[0]}" | tar -xO | grep -aqF "$folder"; then
        fail "the package holds the path $folder"
    fi
done
echo "PASS: $(basename "${first[0]}") of $commit built twice is the same: $(sha256sum "${first[0]}" | cut -d' ' -f1)"
