#!/usr/bin/env bash
# Every control of the main window that takes the focus has a name a screen
# reader speaks, read from the running program through the platform's own
# accessibility interface, as a screen reader reads it:
#  - Linux: AT-SPI (atspi_names.py), on a session bus of the test's own, on
#    which the toolkit starts the accessibility bus when it first asks for it.
#  - Windows, under Wine: Active Accessibility (MsaaNames.cpp, built as
#    msaa_names.exe) of every window that takes the focus, and of the status
#    bar.
# Prints the table that was read, then checks that no such control is
# unnamed, that each control's expected name is there exactly once, and that
# the status bar's text "Current folder: <log folder>" can be read.
# Usage: accessible_names.sh PROGRAM [RUNNER MSAA_READER_EXE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_helpers.sh"
open_screen_reader_test program -- "$@"

cd "$work"
# A log folder of more than 200 characters, longer than the window: the
# status bar still gives screen readers the whole of it.
logs="$work/logs/Dovrel workshop logs kept since the first scans of the year/$(printf 'a%.0s' {1..110})/Dovrel Logs"
# The identifiers and a word hidden, which Post Contents must not name.
settings_lines=$'HideIdentifiers: yes\r\nHideWord: Engine\r\n'
start_program_copy "$program" "$runner" "$work" "$logs"
window=$(wait_for_window "$main_title_pattern")
if [[ -z $window ]]; then
    echo "FAIL: no window titled '$main_title' appeared"; cat "$work/out.log"; exit 1
fi

read_table() {
    if [[ -n $runner ]]; then
        "$runner" "$reader" "$@" | tr -d '\r'
    else
        /usr/bin/python3 "$here/atspi_names.py" "$@"
    fi
}
if ! read_table > "$work/table.txt"; then
    echo "FAIL: the accessibility reader could not read the window"; exit 1
fi
if [[ -n $runner ]]; then
    echo "class | role | name | visible | value"
else
    echo "role | name | showing"
fi
sed 's/\t/ | /g' "$work/table.txt"

# The rows, with the columns split at tabs: bash's read would merge the
# empty fields of unnamed controls if it split at the tabs themselves.
failures=()
names=()
status_rows=0
status_text=""
while IFS=$'\037' read -r first second third fourth fifth; do
    if [[ -n $runner ]]; then
        class=$first role=$second label=$third value=$fifth
        what="$class ($role, $fourth)"
        [[ ${class,,} == msctls_statusbar32 ]] && is_status=1 || is_status=0
    else
        role=$first label=$second value=""
        what="$role ($third)"
        [[ $role == "status bar" ]] && is_status=1 || is_status=0
    fi
    if ((is_status)); then
        status_rows=$((status_rows + 1))
        status_text=${label:-$value}
        continue
    fi
    [[ -n $label ]] || failures+=("the focusable $what has no name")
    # Windows gives a toolkit window with no text its internal window name.
    [[ ! $label =~ ^ID_[A-Z0-9_]+$ ]] || failures+=("the focusable $what is named '$label'")
    names+=("$label")
done < <(tr '\t' '\037' < "$work/table.txt")

# Adds a failure for each expected name (after WHAT and "--") that is not
# among the names (the rest) exactly once.
expect_each_named_once() {
    local what=$1 expected label count
    shift
    local -a wanted=()
    while [[ $1 != -- ]]; do wanted+=("$1"); shift; done
    shift
    for expected in "${wanted[@]}"; do
        count=0
        for label in "$@"; do
            [[ $label == "$expected" ]] && count=$((count + 1))
        done
        [[ $count -eq 1 ]] || failures+=("$count $what are named '$expected', not one")
    done
}
expect_each_named_once "focusable controls" "Dovrel scan log" "Browse" "Measuring Values" \
    "Adaptations" "Copy!" "Segment" "Quick Help Guide" -- "${names[@]}"

# Under Wine the folder may be shown in a Windows form (Z:\tmp\...\, or the
# Unix path with a backslash added): the test's own folder and the log
# folder's last name at its end are checked there.
if [[ $status_rows -ne 1 ]]; then
    failures+=("$status_rows status bars were read, not one")
elif [[ -n $runner ]]; then
    [[ $status_text =~ ^"Current folder: ".*"${work##*/}".*"Dovrel Logs"[/\\]+$ ]] ||
        failures+=("the status bar reads '$status_text', not the whole folder '$logs/'")
else
    [[ $status_text == "Current folder: $logs/" ]] ||
        failures+=("the status bar reads '$status_text', not 'Current folder: $logs/'")
fi

# On Linux the whole tree shows where an expected control went.
if ((${#failures[@]})) && [[ -z $runner ]]; then
    echo "-- the whole accessible tree:"
    read_table --tree || true
fi

# Reads the program's window of that TITLE into FILE and prints it.
read_window() {
    local title=$1 file=$2
    if [[ -n $runner ]]; then
        read_table "$title" > "$file" || failures+=("the window '$title' could not be read")
        echo "-- $title: class | role | name | visible | value"
    else
        read_table --window "$title" > "$file" || failures+=("the window '$title' could not be read")
        echo "-- $title: role | name | showing"
    fi
    sed 's/\t/ | /g' "$file"
}

# Every text of the window TITLE that has a name (its labels too) into FILE.
read_texts() {
    local title=$1 file=$2
    if [[ -n $runner ]]; then
        read_table "$title" --all > "$file" || failures+=("the texts of '$title' could not be read")
    else
        read_table --all --window "$title" > "$file" ||
            failures+=("the texts of '$title' could not be read")
    fi
}

# How a screen reader reads the check box of the row whose name starts with
# ROW in FILE: "checked" or "not checked". GTK's check list has a cell of
# its own for the box, just before the row's text; Active Accessibility
# gives the state of the row itself.
check_state_of() {
    local row=$1 file=$2
    if [[ -n $runner ]]; then
        grep -F $'\t'"$row" "$file" | head -n1 | awk -F'\t' '{ print ($5 == "checked") ? "checked" : "not checked" }'
    else
        grep -B1 -F $'\t'"$row" "$file" | head -n1 | awk -F'\t' '{ print $4 }'
    fi
}

# Closes the window (its id, then its TITLE) with Escape and waits until it is gone.
close_with_escape() {
    local id=$1 title=$2
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --clearmodifiers Escape
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break
        sleep 0.1
    done
}

# The Forum Post Limit dialog, opened by the keyboard (Alt+S, then F): every
# control that takes the focus is named, each choice by its own label.
xdotool windowfocus --sync "$window"
before=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort || true)
xdotool key --clearmodifiers alt+s
# The menu is a window of its own: F goes to it once it shows.
wait_until 10 bash -c '[[ -n $(comm -13 <(echo "$1") <(xdotool search --onlyvisible --name "" 2>/dev/null | sort)) ]]' \
    menu "$before" || failures+=("Alt+S opened no menu")
xdotool key --clearmodifiers f
dialog=$(wait_for_window '^Forum Post Limit$')
if [[ -z $dialog ]]; then
    failures+=("Alt+S, F opened no window 'Forum Post Limit'")
else
    read_window "Forum Post Limit" "$work/dialog.txt"
    dialog_names=()
    while IFS=$'\037' read -r first second third fourth fifth; do
        label=$([[ -n $runner ]] && echo "$third" || echo "$second")
        [[ -n $label ]] || failures+=("a focusable control of the dialog ($first) has no name")
        dialog_names+=("$label")
    done < <(tr '\t' '\037' < "$work/dialog.txt")
    expect_each_named_once "controls of the dialog" "10000 lines" "vBulletin: 10000 characters" \
        "SMF: 20000 characters" "Discourse: 32000 characters" "phpBB: 60000 characters" \
        "MyBB: 65535 characters" "Another number of characters:" "Number of characters" "OK" \
        "Cancel" -- "${dialog_names[@]}"
    close_with_escape "$dialog" "Forum Post Limit"
fi

# Post Contents after a press: Ctrl+L puts the newest scan log into the
# field, Enter presses "Copy!" (its result box closed with Escape), Ctrl+I
# opens the window; a screen reader reads its list row by row, with the
# VIN's serial hidden as the post hides it and the "Hidden:" line.
vin=WVWZZZ1KZAW000123
shown=WVWZZZ1KZAW******
printf 'Tuesday,15,December,2026\r\nVIN: %s\r\nAddress 01: Engine\r\n' "$vin" > "$logs/scan.txt"
printf 'Group;Field\r\n1;820 /min\r\n' > "$logs/adpmap-01-$vin-Engine.csv"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+l
wait_until 10 a_field_ends_in "$runner" "$reader" scan.txt ||
    failures+=("Ctrl+L put no scan log into the field")
before=$(visible_windows)
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Return
box=$(wait_for_new_window_titled "Copy Successful" "$before")
if [[ -z $box ]]; then
    failures+=("Enter after Ctrl+L gave no result box 'Copy Successful'")
else
    close_box_with_escape "$box" || failures+=("Escape did not close the result box")
fi
# The window takes the keyboard back a moment after its box is gone (under
# Wine without a window manager, later still): Ctrl+I is typed again, up to
# five times, until Post Contents shows.
contents=""
for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+i
    contents=$(wait_for_window '^Post Contents$' 2)
    [[ -n $contents ]] && break
done
if [[ -z $contents ]]; then
    failures+=("Ctrl+L, Enter, Ctrl+I opened no window 'Post Contents'")
else
    read_window "Post Contents" "$work/contents.txt"
    grep -qE "(table|list|ListBox).*Blocks of the post" "$work/contents.txt" ||
        failures+=("the list of Post Contents is not named 'Blocks of the post'")
    grep -qF "adpmap-01-$shown-******.csv: segment 1, 6 lines, " "$work/contents.txt" ||
        failures+=("Post Contents has no row for the map")
    # The scan log above the list and the total below it, read as texts.
    read_texts "Post Contents" "$work/contents-texts.txt"
    for text in "AutoScan: $shown: segment 1, 7 lines, " "Total: 1 segment, 13 lines, " \
        "Hidden: the VIN's serial in 3 places, 1 of your words in 2 places"; do
        grep -qF "$text" "$work/contents-texts.txt" || failures+=("Post Contents does not read '$text...'")
    done
    [[ $(check_state_of "adpmap-01-$shown-******.csv: segment 1" "$work/contents.txt") == checked ]] ||
        failures+=("the map's row of Post Contents is not read as checked")
    # The map's row, the list's first, is the keyboard's: Space unchecks it,
    # the post is the scan log alone, and the row is read as not checked.
    xdotool windowfocus --sync "$contents" 2>/dev/null || true
    xdotool key --clearmodifiers space
    for _ in $(seq 1 50); do
        grep -q "adpmap-01" "$logs/ChannelMapsPost.txt" 2>/dev/null || break
        sleep 0.1
    done
    grep -q "adpmap-01" "$logs/ChannelMapsPost.txt" &&
        failures+=("Space on the map's row did not leave the map out of the post")
    read_window "Post Contents" "$work/unchecked.txt"
    grep -qF "adpmap-01-$shown-******.csv: left out" "$work/unchecked.txt" ||
        failures+=("Post Contents has no row 'adpmap-01-$shown-******.csv: left out' after Space")
    read_texts "Post Contents" "$work/unchecked-texts.txt"
    grep -qF "Total: 1 segment, 7 lines, " "$work/unchecked-texts.txt" ||
        failures+=("Post Contents does not read 'Total: 1 segment, 7 lines, ...' after Space")
    [[ $(check_state_of "adpmap-01-$shown-******.csv: left out" "$work/unchecked.txt") == "not checked" ]] ||
        failures+=("the left-out map's row of Post Contents is not read as not checked")
    # Nothing the post hides is read out, nor the word.
    grep -qE "000123|Engine" "$work/contents.txt" "$work/contents-texts.txt" "$work/unchecked.txt" \
        "$work/unchecked-texts.txt" && failures+=("Post Contents reads out what the post hides")
    close_with_escape "$contents" "Post Contents"
fi

if quit_with_alt_f4 "$window" "$pid"; then
    wait "$pid" || true
    pid=""
else
    echo "note: the program did not end after Alt+F4; it is killed"
fi

if ((${#failures[@]})); then
    printf 'FAIL: %s\n' "${failures[@]}"
    exit 1
fi
echo "PASS"
