#!/usr/bin/env bash
# Starts the program as a desktop in each language Tovrisk speaks starts it
# (LANG=<language>.UTF-8, nothing else set; Wine takes the same locale as
# the Windows display language), and in English (LANG=C and en_US.UTF-8),
# and reads through the platform's accessibility interface (AT-SPI on
# Linux, Active Accessibility under Wine) the labels, the screen-reader
# names, the menus (AT-SPI; Wine has no accessible menus, read by the frame
# tests instead), the status bar, and the caption (its window's title) and
# text (AT-SPI; under Wine by the frame tests) of the result box of a press:
# each must be the catalog's text (language_texts.py), and in English
# today's text exactly. The post of the press, on the clipboard and
# in ChannelMapsPost.txt, is the same byte for byte in every language.
# Usage: languages.sh PROGRAM CATALOG_FOLDER [RUNNER MSAA_READER_EXE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_helpers.sh"
open_screen_reader_test program catalogs -- "$@"

kind=$([[ -n $runner ]] && echo msaa || echo atspi)
# Reads the window of that TITLE, or the message box (TITLE and "box"):
# its title found by xdotool first, it is taken by its role on AT-SPI.
read_window() {
    local title=$1 box=${2:-}
    if [[ -n $runner ]]; then
        "$runner" "$reader" "$title" --all | tr -d '\r'
    elif [[ -n $box ]]; then
        /usr/bin/python3 "$here/atspi_names.py" --all --window '*'
    else
        /usr/bin/python3 "$here/atspi_names.py" --all --window "$title"
    fi
}
texts() { /usr/bin/python3 "$here/language_texts.py" "$catalogs" "$@"; }

vin=WVWZZZ1KZAW000123
failures=0
lines=""
for locale in C en_US.UTF-8 \
    $(awk '/^[a-z]/ { print $2 ".UTF-8" }' "$here/../../po/LANGUAGES"); do
    echo "== LANG=$locale"
    run="$work/$locale"
    logs="$run/logs"
    mkdir -p "$logs"
    printf 'Tuesday,15,December,2026\r\nVIN: %s\r\nAddress 01: Engine\r\n' "$vin" > "$logs/scan.txt"
    printf 'Group;Field\r\n1;820 /min\r\n' > "$logs/adpmap-01-$vin.csv"
    unset LC_ALL LC_MESSAGES LANGUAGE
    export LANG=$locale
    cd "$run"
    start_program_copy "$program" "$runner" "$run" "$logs"
    window=$(wait_for_window "$main_title_pattern")
    if [[ -z $window ]]; then
        echo "FAIL ($locale): no window '$main_title'"; cat "$run/out.log"; exit 1
    fi
    read_window "$main_title" > "$run/main.txt" || echo "FAIL ($locale): the window could not be read"
    sed 's/\t/ | /g' "$run/main.txt"
    texts "$locale" "$kind" main "$run/main.txt" || failures=$((failures + 1))

    # Ctrl+L puts the scan log into the field, Enter presses the button.
    before=$(visible_windows)
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers ctrl+l
    wait_until 10 a_field_ends_in "$runner" "$reader" scan.txt ||
        { echo "FAIL ($locale): Ctrl+L put no scan log into the field"; failures=$((failures + 1)); }
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers Return
    caption=$(texts "$locale" title "Copy Successful")
    box=$(wait_for_new_window_titled "$caption" "$before")
    if [[ -z $box ]]; then
        echo "FAIL ($locale): no result box '$caption'"; failures=$((failures + 1))
    elif [[ -z $runner ]]; then
        read_window "$caption" box > "$run/result.txt" || true
        echo "-- $caption:"
        sed 's/\t/ | /g' "$run/result.txt"
        if [[ -z $lines ]]; then
            lines=$(grep -oE "[0-9]+ Lines copied" "$run/result.txt" | head -n1 | cut -d" " -f1 || true)
        fi
        texts "$locale" "$kind" result "$run/result.txt" "${lines:-0}" || failures=$((failures + 1))
    else
        # Wine lists no message box to Active Accessibility from another
        # process; its caption is the title of its window, found above, and
        # its text is checked in every language by the frame tests
        # (CopyCommand.ReportsInEachLanguageAndCopiesTheSamePost).
        echo "-- the result box '$caption' showed"
        close_box_with_escape "$box" || echo "note ($locale): the result box stayed after Escape"
    fi

    # The post, byte for byte the one of the first (English) run.
    timeout 10 xclip -o -selection clipboard > "$run/clipboard.txt" 2>/dev/null || true
    cp "$logs/ChannelMapsPost.txt" "$run/post.txt" 2>/dev/null || : > "$run/post.txt"
    if [[ $locale == C ]]; then
        english="$run"
        [[ -s $english/post.txt && -s $english/clipboard.txt ]] ||
            { echo "FAIL (C): the press gave no post"; failures=$((failures + 1)); }
    else
        cmp -s "$english/post.txt" "$run/post.txt" ||
            { echo "FAIL ($locale): ChannelMapsPost.txt differs from the English one"; failures=$((failures + 1)); }
        cmp -s "$english/clipboard.txt" "$run/clipboard.txt" ||
            { echo "FAIL ($locale): the clipboard differs from the English post"; failures=$((failures + 1)); }
    fi

    if quit_with_alt_f4 "$window" "$pid"; then
        wait "$pid" || true
    else
        kill "$pid" 2>/dev/null || true
    fi
    pid=""
done

if ((failures)); then
    echo "FAIL: $failures checks failed"
    exit 1
fi
echo "PASS"
