#!/usr/bin/env bash
# `tovrisk LOGFILE`, as the file manager's "Open With" and a log dropped onto
# the program start it: the window shows the log in its file field, read as
# a screen reader reads it (AT-SPI on Linux, Active Accessibility under
# Wine), and Enter there composes the post of that log. An absolute path
# with blanks and letters beyond ASCII, a path relative to the working
# folder, an absolute path and a name that begins with "-" after "--"; and
# `tovrisk --` alone, the window with its field empty.
# Usage: open_log_file.sh PROGRAM [RUNNER MSAA_READER_EXE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_helpers.sh"
open_screen_reader_test program -- "$@"

logs="$work/Dovrel Logs für Åsa"
mkdir -p "$logs" "$work/elsewhere"
cp "$here/../../examples/logs/"* "$logs/"
log_name=Log-WVWZZZ1KZAW000123-148210km-92094mi.txt
failures=()

# The path as the program is given it, and as it shows it: a Windows path
# under Wine.
native_path() {
    if [[ -n $runner ]]; then
        "$runner" winepath -w "$1" 2>/dev/null | tr -d '\r'
    else
        echo "$1"
    fi
}

# Enter in the file field composes the post of its log; answers the result box.
press_enter_in_field() {
    local what=$1 window=$2 box
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers Return
    box=$(wait_for_window '^Copy Successful$')
    if [[ -z $box ]]; then
        failures+=("$what: Enter gave no result box 'Copy Successful'")
    else
        close_box_with_escape "$box" || failures+=("$what: Escape did not close the result box")
    fi
    for _ in $(seq 1 100); do
        [[ -s $logs/ChannelMapsPost.txt ]] && break
        sleep 0.1
    done
    head -n1 "$logs/ChannelMapsPost.txt" 2>/dev/null | grep -q '^AutoScan: WVWZZZ1KZAW000123' ||
        failures+=("$what: the press composed no post of the log")
}

# Starts the program with ARGUMENTS from the working folder, reads the field
# and, with a log in it, presses Enter there; ends the program.
# Usage: open_with WHAT EXPECTED_FIELD ARGUMENTS...
open_with() {
    local what=$1 expected=$2 window shown
    rm -f "$logs/ChannelMapsPost.txt"
    cd "$work/elsewhere"
    start_program_copy "$program" "$runner" "$work" "$logs" "${@:3}"
    window=$(wait_for_window "$main_title_pattern")
    if [[ -z $window ]]; then
        failures+=("$what: no window '$main_title'"); cat "$work/out.log"; return
    fi
    shown=$(file_field_text "$runner" "$reader")
    echo "$what: the field reads '$shown'"
    [[ $shown == "$expected" ]] || failures+=("$what: the field reads '$shown', not '$expected'")
    [[ -z $expected ]] || press_enter_in_field "$what" "$window"
    if quit_with_alt_f4 "$window" "$pid"; then
        wait "$pid" || true
    elif [[ -n $runner ]]; then
        # Under Wine the window may not take the keyboard again after its box
        # without a window manager (the other process tests see it too); that
        # Alt+F4 quits is checked by Process.StartsAndQuitsWithAltF4.
        echo "note ($what): the program did not end after Alt+F4 under Wine; it is ended"
        kill "$pid" 2>/dev/null || true
    else
        failures+=("$what: the program did not end after Alt+F4")
        kill "$pid" 2>/dev/null || true
    fi
    pid=""
}

absolute=$(native_path "$logs/$log_name")
open_with "an absolute path" "$absolute" "$absolute"
open_with "a relative path" "$absolute" "../Dovrel Logs für Åsa/$log_name"
open_with "an absolute path after --" "$absolute" -- "$absolute"
cp "$logs/$log_name" "$work/elsewhere/-scan log.txt"
open_with "a name that begins with - after --" "$(native_path "$work/elsewhere/-scan log.txt")" \
    -- "-scan log.txt"
open_with "-- alone" "" --

if ((${#failures[@]})); then
    printf 'FAIL: %s\n' "${failures[@]}"
    exit 1
fi
echo "PASS"
