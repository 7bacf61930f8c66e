#!/usr/bin/env bash
# Installs the Debian package into this machine, checks what it put where,
# starts the installed program as an ordinary user on a virtual display (its
# settings in that user's configuration folder), quits it and removes the
# package again. Needs root. Usage: test_deb.sh PACKAGE.deb
set -euo pipefail
source "$(dirname "$0")/../process/window_helpers.sh"
deb=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }

install_missing_packages test_deb desktop-file-utils libglib2.0-bin

make_work_folder
chmod 755 "$work"
cleanup() {
    end_program_and_remove_work
    dpkg -r tovrisk >/dev/null 2>&1 || true
}
trap cleanup EXIT

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
dpkg -s tovrisk | grep -q "^Status: install ok installed" || fail "not installed"

for file in /usr/bin/tovrisk /usr/share/tovrisk/help/quick-help.html \
            /usr/share/tovrisk/help/markdown-post.png \
            /usr/share/applications/tovrisk.desktop \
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
entry=/usr/share/applications/tovrisk.desktop
grep -qx "Exec=tovrisk %f" "$entry" || fail "desktop entry runs something else"
grep -qx "Icon=tovrisk" "$entry" || fail "desktop entry has no icon"
grep -qx "MimeType=text/plain;" "$entry" || fail "desktop entry is not offered for text files"
desktop-file-validate "$entry" || fail "invalid desktop entry"
if dpkg -L tovrisk | grep -E '/(mimeapps|defaults)\.list$'; then
    fail "the package sets a default application"
fi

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
sed -n '/^Registered applications:/,/^[^[:space:]]/p' "$work/mime.txt" | grep -qx $'\ttovrisk.desktop' ||
    { cat "$work/mime.txt"; fail "CM Tovrisk is not among the applications for text/plain"; }
echo "offered for text/plain: tovrisk.desktop"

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
