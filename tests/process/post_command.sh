#!/usr/bin/env bash
# `tovrisk --post` as a script runs it: without a display, its standard
# output to a file and to a pipe, the post with line feeds equal to the
# "ChannelMapsPost.txt" it saves; the clipboard and the settings file
# untouched; the Hidden: line before the counts when the post hides
# something; --help, --version, a wrong option and the failures with their
# exit statuses, each failure leaving an earlier post file as it was; the
# window asked for where no display can be opened (Linux). Last, a failure in
# German, from the catalog.
# Usage: post_command.sh PROGRAM CATALOG_FOLDER [RUNNER]   (RUNNER: Wine for a .exe)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
catalogs=$2
runner=${3:-}
source "$here/window_helpers.sh"

make_work_folder
logs="$work/Dovrel Logs"
mkdir -p "$logs" "$work/elsewhere"
cp "$here/../../examples/logs/"* "$logs/"
log="$logs/Log-WVWZZZ1KZAW000123-148210km-92094mi.txt"
failures=()

mkdir -p "$work/bin"
cp "$program" "$work/bin/"
[[ -d $(dirname "$program")/locale ]] && cp -r "$(dirname "$program")/locale" "$work/bin/"
printf 'LogDirectory: %s/\r\n' "$logs" > "$work/bin/tovrisk.txt"
copy="$work/bin/$(basename "$program")"
cp "$work/bin/tovrisk.txt" "$work/settings-before.txt"

# The program without a display, from another working folder.
tovrisk() {
    (cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY ${runner:+"$runner"} "$copy" "$@")
}
native() {
    if [[ -n $runner ]]; then "$runner" winepath -w "$1" 2>/dev/null | tr -d '\r'; else echo "$1"; fi
}
expect_status() {
    local what=$1 wanted=$2 got=$3
    [[ $got -eq $wanted ]] || failures+=("$what: exit status $got, not $wanted")
}

# Something else on the clipboard, which must stay there.
# (xclip stays to hold it: its output goes nowhere, so that nothing waits for it.)
echo "the user's own text" | xclip -selection clipboard >/dev/null 2>&1
clipboard_before=$(timeout 5 xclip -o -selection clipboard)

status=0
tovrisk --post --mode measuring-values "$(native "$log")" >"$work/post.txt" 2>"$work/err.txt" || status=$?
expect_status "--post to a file" 0 "$status"
echo "--post to a file: $(cat "$work/err.txt")"
tr -d '\r' <"$logs/ChannelMapsPost.txt" >"$work/saved.txt"
cmp -s "$work/post.txt" "$work/saved.txt" ||
    failures+=("standard output is not ChannelMapsPost.txt with line feeds")
grep -q '^Found 4 matching files! 86 lines printed. Saved as ' "$work/err.txt" ||
    failures+=("standard error does not give the counts: $(cat "$work/err.txt")")
status=0
tovrisk --post --mode measuring-values --segment 1 "$(native "$log")" 2>/dev/null | cat >"$work/piped.txt" ||
    status=$?
expect_status "--post to a pipe" 0 "$status"
cmp -s "$work/piped.txt" "$work/saved.txt" || failures+=("the post through a pipe differs")
[[ $(timeout 5 xclip -o -selection clipboard) == "$clipboard_before" ]] ||
    failures+=("the clipboard changed")
cmp -s "$work/bin/tovrisk.txt" "$work/settings-before.txt" || failures+=("tovrisk.txt changed")

# Hidden: the "Hidden:" line first on standard error, then the counts; the
# file holds what standard output printed, nothing of what was hidden.
status=0
tovrisk --post --mode measuring-values --hide-identifiers --hide-word 'engine speed' \
    --hide-word 'Coolant Temp.' "$(native "$log")" >"$work/hidden.txt" 2>"$work/err.txt" || status=$?
expect_status "--post with words hidden" 0 "$status"
echo "--post with words hidden: $(cat "$work/err.txt")"
tr -d '\r' <"$logs/ChannelMapsPost.txt" | cmp -s - "$work/hidden.txt" ||
    failures+=("the hidden post's standard output is not its ChannelMapsPost.txt")
[[ $(wc -l <"$work/err.txt") -eq 2 ]] || failures+=("standard error is not two lines: $(cat "$work/err.txt")")
head -n1 "$work/err.txt" | grep -q "^Hidden: the VIN's serial in [0-9]* places, 1 license plate, 1 workshop code, 2 of your words in [0-9]* places" ||
    failures+=("the first line of standard error is not the Hidden: line: $(cat "$work/err.txt")")
sed -n 2p "$work/err.txt" | grep -q '^Found 4 matching files! 86 lines printed. Saved as ' ||
    failures+=("the second line of standard error is not the counts: $(cat "$work/err.txt")")
grep -qiE 'engine speed|coolant temp\.|000123|HB-TV 482|WSC 12345' "$logs/ChannelMapsPost.txt" &&
    failures+=("the hidden post file shows what it hides")
status=0
tovrisk --post --mode measuring-values "$(native "$log")" >/dev/null 2>"$work/err.txt" || status=$?
grep -q '^Hidden:' "$work/err.txt" && failures+=("nothing hidden, yet a Hidden: line")

status=0
tovrisk --help >"$work/help.txt" 2>&1 || status=$?
expect_status "--help" 0 "$status"
grep -q -- '--post' "$work/help.txt" || failures+=("--help does not list --post")
status=0
version=$(tovrisk --version 2>&1) || status=$?
expect_status "--version" 0 "$status"
[[ $(echo "$version" | tr -d '\r') == "CM Tovrisk $(project_version)" ]] ||
    failures+=("--version printed '$version'")

# Each failure: its status and message, nothing on standard output, and the
# post file as it was.
printf 'an earlier post\r\n' >"$logs/ChannelMapsPost.txt"
cp "$logs/ChannelMapsPost.txt" "$work/earlier.txt"
printf 'Tuesday\r\nAddress 01: Engine\r\n' >"$logs/no-vin.txt"
while IFS='|' read -r wanted message arguments; do
    status=0
    # shellcheck disable=SC2086
    eval "tovrisk $arguments" >"$work/out.txt" 2>"$work/err.txt" || status=$?
    expect_status "$arguments" "$wanted" "$status"
    grep -qF "$message" "$work/err.txt" ||
        failures+=("$arguments: standard error lacks '$message': $(cat "$work/err.txt")")
    [[ ! -s $work/out.txt ]] || failures+=("$arguments: printed on standard output")
    cmp -s "$logs/ChannelMapsPost.txt" "$work/earlier.txt" ||
        failures+=("$arguments: the earlier post file changed")
    echo "status $status: $arguments: $(head -n1 "$work/err.txt" | tr -d '\r')"
done <<LIST
2|Unknown long option 'frobnicate'|--frobnicate
2|Unknown mode|--post --mode blocks '$(native "$log")'
3|Could not read the scan log|--post '$(native "$logs/no-such-log.txt")'
4|Could not validate VIN|--post '$(native "$logs/no-vin.txt")'
5|No files with matching VIN found!|--post --log-folder '$(native "$work/elsewhere")' '$(native "$log")'
6|does not exist.|--post --log-folder '$(native "$work/no-such-folder")' '$(native "$log")'
7|There is no segment 9: the post has 1 segment.|--post --segment 9 '$(native "$log")'
2|cannot be given together.|--post --hide-identifiers --show-identifiers '$(native "$log")'
2|"ab" is too short to hide.|--post --hide-word ' ab' '$(native "$log")'
2|The option --hide-word needs --post.|--hide-word Bremen '$(native "$log")'
LIST

# The window where no display can be opened (Linux: none set, or a display
# number with no server): one line in English on standard error that names
# --post, the status of its own, nothing printed, nothing written.
if [[ -z $runner ]]; then
    unreachable=90
    while [[ -e /tmp/.X11-unix/X$unreachable || -e /tmp/.X$unreachable-lock ]]; do
        unreachable=$((unreachable + 1))
    done
    for display in unset ":$unreachable"; do
        for arguments in "" "'$log'" "--" "-- '$log'"; do
            what="DISPLAY $display, tovrisk $arguments"
            status=0
            if [[ $display == unset ]]; then
                eval "tovrisk $arguments" >"$work/out.txt" 2>"$work/err.txt" || status=$?
            else
                # shellcheck disable=SC2086
                eval "(cd '$work/elsewhere' && env -u WAYLAND_DISPLAY DISPLAY=$display LANG=de_DE.UTF-8 \
                    '$copy' $arguments)" >"$work/out.txt" 2>"$work/err.txt" || status=$?
            fi
            expect_status "$what" 9 "$status"
            [[ $(wc -l <"$work/err.txt") -eq 1 ]] ||
                failures+=("$what: not one line on standard error: $(cat "$work/err.txt")")
            grep -q '^tovrisk: no display could be opened .*tovrisk --post LOG$' "$work/err.txt" ||
                failures+=("$what: standard error is not the line naming --post: $(cat "$work/err.txt")")
            [[ ! -s $work/out.txt ]] || failures+=("$what: printed on standard output")
            cmp -s "$logs/ChannelMapsPost.txt" "$work/earlier.txt" ||
                failures+=("$what: the earlier post file changed")
        done
    done
    echo "no display: $(cat "$work/err.txt")"
fi

# In the user's language, as the window speaks.
german=$(/usr/bin/python3 -c '
import gettext, sys
print(gettext.translation("tovrisk", sys.argv[1], languages=["de"]).gettext(sys.argv[2]) % sys.argv[3])
' "$catalogs" 'Could not read the scan log "%s".' "$(native "$logs/no-such-log.txt")")
status=0
(unset LANGUAGE LC_ALL LC_MESSAGES; LANG=de_DE.UTF-8 tovrisk --post "$(native "$logs/no-such-log.txt")") \
    >/dev/null 2>"$work/err.txt" || status=$?
expect_status "in German" 3 "$status"
echo "in German: $(tr -d '\r' <"$work/err.txt")"
[[ $(tr -d '\r' <"$work/err.txt") == "$german" ]] || failures+=("the German message is not '$german'")

if ((${#failures[@]})); then
    printf 'FAIL: %s\n' "${failures[@]}"
    exit 1
fi
echo "PASS"
