#!/usr/bin/env bash
# Finds the licence in the portable zip beside the installer, installs the
# installer silently under Wine, checks what it put where
# (the program, its help page, licence and marker file, the Start-menu shortcut, the
# entry in the user's list of installed programs, the "Open with" entry of
# .txt files that leaves their default alone), starts the installed program
# and quits it, then uninstalls silently and checks that the files, the
# shortcut and both entries are gone while the user's settings stay.
# Needs a display. Usage: test_windows_installer.sh SETUP.exe
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/tests/process/window_helpers.sh"
setup=$(realpath "$1")
zip=${setup%-setup.exe}.zip
wine_exec=$here/scripts/wine-exec
fail() { echo "FAIL: $*"; exit 1; }

install_missing_packages test_windows_installer unzip

# Silent runs write to files: a finished silent install may not return to a pipe.
make_work_folder
run_quietly() { "$wine_exec" "$@" >"$work/run.log" 2>&1; }
windows_variable() {
    "$wine_exec" cmd /c echo "%$1%" >"$work/var.txt" 2>/dev/null
    tr -d '\r' <"$work/var.txt"
}
unix_path() {
    "$wine_exec" winepath -u "$1" >"$work/path.txt" 2>/dev/null
    cat "$work/path.txt"
}
# The default value of the user's .txt class, empty when there is none.
txt_default() {
    if "$wine_exec" reg query 'HKCU\Software\Classes\.txt' /ve >"$work/txt.txt" 2>/dev/null; then
        tr -d '\r' <"$work/txt.txt"
    fi
}

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tovrisk'
app_key='HKCU\Software\Classes\Applications\tovrisk.exe'
install_dir_win="$(windows_variable LOCALAPPDATA)\\Programs\\Tovrisk"
install_dir=$(unix_path "$install_dir_win")
appdata=$(unix_path "$(windows_variable APPDATA)")
shortcut="$appdata/Microsoft/Windows/Start Menu/Programs/CM Tovrisk.lnk"
user_settings="$appdata/tovrisk/tovrisk.txt"

saved_settings=""
cleanup() {
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
    rm -f "$user_settings"
    if [[ -n $saved_settings ]]; then cp "$saved_settings" "$user_settings"; fi
    end_program_and_remove_work
}
trap cleanup EXIT
if [[ -f $user_settings ]]; then
    saved_settings=$work/saved-tovrisk.txt
    cp "$user_settings" "$saved_settings"
fi

# The licence as Windows users read it: LICENSE.txt, the repository's LICENSE
# with CR LF line ends. Usage: is_the_licence FILE
is_the_licence() {
    [[ $(grep -c $'\r$' "$1") == $(wc -l <"$1") ]] || return 1
    tr -d '\r' <"$1" | cmp -s - "$here/LICENSE"
}

[[ -f $zip ]] || fail "no zip $(basename "$zip") beside the installer"
unzip -Z1 "$zip" >"$work/zip.txt"
grep -qx LICENSE.txt "$work/zip.txt" || fail "the zip has no LICENSE.txt beside tovrisk.exe: $(tr '\n' ' ' <"$work/zip.txt")"
unzip -p "$zip" LICENSE.txt >"$work/zip-license.txt"
is_the_licence "$work/zip-license.txt" || fail "the zip's LICENSE.txt is not LICENSE with CR LF"
echo "the zip carries the licence: $(tr '\n' ' ' <"$work/zip.txt")"

txt_default_before=$(txt_default)
echo "== install: $(basename "$setup") ($(stat -c %s "$setup") bytes)"
timeout 120 "$wine_exec" "$setup" /S >"$work/install.log" 2>&1 || fail "the silent install failed"
for file in tovrisk.exe tovrisk.installed LICENSE.txt help/quick-help.html help/markdown-post.png \
            uninstall.exe; do
    [[ -f $install_dir/$file ]] || fail "$install_dir_win\\$file is missing"
done
is_the_licence "$install_dir/LICENSE.txt" || fail "the installed LICENSE.txt is not LICENSE with CR LF"
echo "installed into $install_dir_win: $(cd "$install_dir" && find . -type f | sort | tr '\n' ' ')"
[[ -f $shortcut ]] || fail "no Start-menu shortcut"
"$wine_exec" reg query "$key" >"$work/entry.txt" 2>/dev/null || fail "no uninstall entry"
tr -d '\r' <"$work/entry.txt" >"$work/entry"
for value in "DisplayName REG_SZ CM Tovrisk" "DisplayVersion REG_SZ $(project_version)" "Publisher REG_SZ Tovrisk" \
             "DisplayIcon REG_SZ $install_dir_win\\tovrisk.exe,0" \
             "UninstallString REG_SZ \"$install_dir_win\\uninstall.exe\""; do
    grep -Fq "$value" <(sed -E 's/^ +//; s/ +/ /g' "$work/entry") || fail "uninstall entry lacks: $value"
done
echo "uninstall entry: $(grep -c REG_ "$work/entry") values under $key"

# The "Open with" entry: each value under its subkey (reg query /s prints a
# subkey's full path, with the hive spelt out, then a value a line and a
# blank line), .txt among the types it opens with empty data, and the
# command line that passes the file.
"$wine_exec" reg query "$app_key" /s >"$work/app.txt" 2>/dev/null || fail "no \"Open with\" entry"
tr -d '\r' <"$work/app.txt" | sed -E 's/^ +//; s/ +/ /g; s/ $//' >"$work/app"
values_under() { key=$1 awk '$0 == ENVIRON["key"] { inside = 1; next } $0 == "" { inside = 0 } inside' "$work/app"; }
for expected in "|FriendlyAppName REG_SZ CM Tovrisk" \
                "\\DefaultIcon|(Default) REG_SZ $install_dir_win\\tovrisk.exe,0" \
                "\\shell\\open\\command|(Default) REG_SZ \"$install_dir_win\\tovrisk.exe\" \"%1\"" \
                "\\SupportedTypes|.txt REG_SZ"; do
    subkey=${app_key/#HKCU/HKEY_CURRENT_USER}${expected%%|*} value=${expected#*|}
    values_under "$subkey" | grep -Fqx "$value" || fail "\"Open with\" entry lacks $subkey: $value"
done
echo "\"Open with\" entry: $(grep -c REG_ "$work/app") values under $app_key"
# .txt keeps the default program it had: the installer names none for it.
[[ $(txt_default) == "$txt_default_before" ]] || fail "the installer changed the default of .txt: $(txt_default)"
if txt_default | grep -qi tovrisk; then fail "Tovrisk is the default of .txt: $(txt_default)"; fi
echo ".txt files keep their default program"

echo "== start the installed program and quit it"
mkdir -p "$appdata/tovrisk" "$work/logs"
logs_win=$("$wine_exec" winepath -w "$work/logs" 2>/dev/null | tr -d '\r')
printf 'LogDirectory: %s\\\r\n' "$logs_win" >"$user_settings"
"$wine_exec" "$install_dir/tovrisk.exe" >"$work/program.log" 2>&1 &
pid=$!
window=$(wait_for_window "$main_title_pattern")
[[ -n $window ]] || fail "the installed program showed no window"
quit_with_alt_f4 "$window" "$pid" || fail "the installed program did not end after Alt+F4"
wait "$pid" || fail "the installed program ended with an error"
pid=""
[[ ! -e $install_dir/tovrisk.txt ]] || fail "the installed copy wrote tovrisk.txt into its own folder"

echo "== uninstall"
run_quietly "$install_dir/uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller runs from a copy of itself, so its work ends after it returns.
for _ in $(seq 1 300); do
    [[ -e $install_dir || -e $shortcut ]] || break
    sleep 0.2
done
[[ ! -e $install_dir ]] || fail "files are left in $install_dir_win: $(find "$install_dir" | tr '\n' ' ')"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is left"
if "$wine_exec" reg query "$key" >/dev/null 2>&1; then fail "the uninstall entry is left"; fi
if "$wine_exec" reg query "$app_key" >/dev/null 2>&1; then fail "the \"Open with\" entry is left"; fi
[[ -f $user_settings ]] || fail "uninstalling removed the user's tovrisk.txt"
echo "PASS: installed, started, quit and uninstalled, both entries removed; the user's settings stayed"
