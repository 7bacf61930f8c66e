#!/usr/bin/env bash
# Checks the Debian package as Debian's tools read it (lintian, AppStream's
# validator, its changelog and copyright file), installs it into this
# machine, checks what it put where and the manual page, starts the
# installed program as an ordinary user on a virtual display (its
# settings in that user's configuration folder), quits it and removes the
# package again. Needs root. Usage: test_deb.sh PACKAGE.deb
set -euo pipefail
source "$(dirname "$0")/../process/window_helpers.sh"
sources=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }

install_missing_packages test_deb desktop-file-utils libglib2.0-bin lintian appstream man-db \
    gzip dpkg-dev
app_id=$(project_app_id)
version=$(dpkg-deb -f "$deb" Version)

make_work_folder
chmod 755 "$work"
cleanup() {
    end_program_and_remove_work
    dpkg -r tovrisk >/dev/null 2>&1 || true
}
trap cleanup EXIT

# Debian's own checker has nothing to say: no error, no warning.
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>"$work/lintian-errors.txt" ||
    { cat "$work/lintian.txt" "$work/lintian-errors.txt"; fail "lintian rejects the package"; }
[[ ! -s $work/lintian.txt ]] || { cat "$work/lintian.txt"; fail "lintian warns about the package"; }
echo "lintian: no error, no warning"

dpkg-deb -x "$deb" "$work/deb"
doc=$work/deb/usr/share/doc/tovrisk

# The AppStream metadata validates, names the desktop entry that the
# package installs, and its newest release is the package's version.
metainfo=$work/deb/usr/share/metainfo/$app_id.metainfo.xml
[[ -f $metainfo ]] || fail "no AppStream metadata usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt"; fail "the AppStream metadata does not validate"; }
if grep -Eq '^[EW]:' "$work/appstream.txt"; then cat "$work/appstream.txt"; fail "AppStream warns"; fi
grep -Fq "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metadata launches no $app_id.desktop"
[[ -f $work/deb/usr/share/applications/$app_id.desktop ]] || fail "no desktop entry $app_id.desktop"
for provided in "<binary>tovrisk</binary>" "<mediatype>text/plain</mediatype>"; do
    grep -Fq "$provided" "$metainfo" || fail "the metadata does not provide $provided"
done
newest_release=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[[ $newest_release == "$version" ]] || fail "the newest release is $newest_release, the package $version"
echo "AppStream metadata $app_id valid, newest release $newest_release"

# The changelog in Debian's syntax, newest entry the package's version.
gzip -t "$doc/changelog.gz" || fail "changelog.gz is not gzip"
zcat "$doc/changelog.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version) ||
    fail "dpkg-parsechangelog cannot read the changelog"
[[ $changelog_version == "$version" ]] ||
    fail "the changelog's newest version is $changelog_version, the package's $version"
echo "changelog: newest entry $changelog_version"

# The copyright file in the machine-readable format, with LICENSE's holder
# and its text word for word.
copyright=$doc/copyright
head -1 "$copyright" | grep -Eq '^Format: https://www\.debian\.org/doc/packaging-manuals/copyright-format/1\.0/?$' ||
    fail "the copyright file lacks its Format line"
holder=$(sed -n 's/^Copyright (c) //p' "$sources/LICENSE")
for line in "Files: *" "Copyright: $holder" "License: Expat"; do
    grep -Fqx "$line" "$copyright" || fail "the copyright file lacks '$line'"
done
sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' >"$work/terms"
sed '1,/^Copyright (c) /d' "$sources/LICENSE" | sed '/./,$!d' >"$work/license-terms"
diff "$work/license-terms" "$work/terms" || fail "the copyright file's licence is not LICENSE's"
echo "copyright: Expat, $holder"

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
dpkg -s tovrisk | grep -q "^Status: install ok installed" || fail "not installed"

for file in /usr/bin/tovrisk /usr/share/tovrisk/help/quick-help.html \
            /usr/share/tovrisk/help/markdown-post.png \
            "/usr/share/applications/$app_id.desktop" \
            "/usr/share/metainfo/$app_id.metainfo.xml" \
            /usr/share/doc/tovrisk/copyright /usr/share/doc/tovrisk/changelog.gz \
            /usr/share/man/man1/tovrisk.1.gz \
            /usr/share/icons/hicolor/48x48/apps/tovrisk.png \
            /usr/share/icons/hicolor/256x256/apps/tovrisk.png; do
    [[ -f $file ]] || fail "$file is missing"
done
# The catalogs where Debian puts them.
for language in $(awk '/^[a-z]/ { print $1 }' "$(dirname "$0")/../../po/LANGUAGES"); do
    catalog=/usr/share/locale/$language/LC_MESSAGES/tovrisk.mo
    [[ -f $catalog ]] || fail "$catalog is missing"
done
# The desktop entry passes the file that "Open With" chose to the program,
# and is offered for plain text (which scan logs are) without becoming any
# type's default: the package brings no mimeapps.list or defaults.list.
entry=/usr/share/applications/$app_id.desktop
grep -qx "Exec=tovrisk %f" "$entry" || fail "desktop entry runs something else"
grep -qx "Icon=tovrisk" "$entry" || fail "desktop entry has no icon"
grep -qx "MimeType=text/plain;" "$entry" || fail "desktop entry is not offered for text files"
desktop-file-validate "$entry" || fail "invalid desktop entry"
if dpkg -L tovrisk | grep -E '/(mimeapps|defaults)\.list$'; then
    fail "the package sets a default application"
fi

# `man tovrisk` finds the installed page; rendered, it holds every option
# that the installed program's --help lists and every exit status of the
# command line. The width keeps each line whole, unhyphenated.
[[ $(man -w tovrisk) == /usr/share/man/man1/tovrisk.1.gz ]] || fail "man tovrisk finds $(man -w tovrisk)"
MANWIDTH=1000 LC_ALL=C man -l /usr/share/man/man1/tovrisk.1.gz >"$work/manual.txt" 2>"$work/manual-errors.txt" ||
    { cat "$work/manual-errors.txt"; fail "the manual page does not render"; }
[[ ! -s $work/manual-errors.txt ]] || { cat "$work/manual-errors.txt"; fail "the manual page renders with errors"; }
section() { awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' "$work/manual.txt"; }
LC_ALL=C tovrisk --help >"$work/help.txt"
options=$(grep -Eo '^ +(-[a-z], )?--[a-z-]+' "$work/help.txt" | grep -Eo -- '-[a-z]\b|--[a-z-]+')
[[ $(wc -l <<<"$options") -ge 9 ]] || fail "--help lists too few options: $options"
for option in $options; do
    section OPTIONS | grep -Eq -- "(^|[ ,])$option([ ,=]|$)" || fail "the manual page lacks the option $option"
done
statuses=$(sed -n 's/^ *k[A-Za-z]* = \([0-9]*\),$/\1/p' "$sources/src/app/commandline/PostCommand.h")
[[ -n $statuses ]] || fail "no exit statuses found in PostCommand.h"
for status in $statuses; do
    section "EXIT STATUS" | grep -Eq "^ +$status +[A-Z]" || fail "the manual page lacks the exit status $status"
done
for file in tovrisk.txt ChannelMapsPost.txt; do
    section FILES | grep -q "$file" || fail "the manual page's FILES lack $file"
done
echo "man tovrisk: options $(echo $options), exit statuses $(echo $statuses)"

# An ordinary user, whose settings live in ~/.config/tovrisk/.
home="$work/home"
mkdir -p "$home/.config/tovrisk" "$home/logs"
printf 'LogDirectory: %s/\r\n' "$home/logs" > "$home/.config/tovrisk/tovrisk.txt"
chown -R nobody:nogroup "$home"

# The user's file manager lists CM Tovrisk among the applications for a
# plain text file: GLib reads that from the cache of the applications' types,
# which desktop-file-utils' trigger brought up to date at the install.
setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" PATH=/usr/bin:/bin gio mime text/plain >"$work/mime.txt" 2>&1 || true
sed -n '/^Registered applications:/,/^[^[:space:]]/p' "$work/mime.txt" | grep -qxF $'\t'"$app_id.desktop" ||
    { cat "$work/mime.txt"; fail "CM Tovrisk is not among the applications for text/plain"; }
echo "offered for text/plain: $app_id.desktop"

setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin tovrisk > "$work/out.log" 2>&1 &
pid=$!
window=$(wait_for_window "$main_title_pattern")
[[ -n $window ]] || { cat "$work/out.log"; fail "the installed program showed no window"; }
echo "installed program shows its window $window"
quit_with_alt_f4 "$window" "$pid" || fail "the installed program did not quit"
wait "$pid" || fail "the installed program ended with an error"
pid=""
[[ ! -e /usr/bin/tovrisk.txt ]] || fail "settings were written beside the installed program"

# Under a German desktop the installed program speaks German: File > Open
# Newest Scan Log (Ctrl+L) in an empty folder says so in a box of the
# catalog's caption, whose title is read in UTF-8.
setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG=de_DE.UTF-8 tovrisk \
    > "$work/out-de.log" 2>&1 &
pid=$!
window=$(wait_for_window "$main_title_pattern")
[[ -n $window ]] || { cat "$work/out-de.log"; fail "the installed program showed no window in German"; }
caption=$(LANGUAGE= LC_ALL= LANG=de_DE.UTF-8 TEXTDOMAINDIR=/usr/share/locale gettext tovrisk "Open Newest Scan Log")
[[ -n $caption && $caption != "Open Newest Scan Log" ]] || fail "the installed catalog has no German caption"
before=$(visible_windows)
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+l
shown=$(wait_for_new_window_titled "$caption" "$before")
[[ -n $shown ]] || fail "no box '$caption' from the installed program in German"
echo "the installed program speaks German: '$caption'"
close_box_with_escape "$shown" || fail "the box '$caption' stayed after Escape"
quit_with_alt_f4 "$window" "$pid" || fail "the installed program did not quit in German"
wait "$pid" || true
pid=""

dpkg -r tovrisk >/dev/null
[[ ! -e /usr/bin/tovrisk ]] || fail "not removed"
echo "PASS: installed, started, quit and removed"
