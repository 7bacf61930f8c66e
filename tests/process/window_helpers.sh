# Shell helpers of the process tests, for sourcing.
process_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$process_tests/../../scripts/lib/common.sh"

# The main window's title, with the build's version, and a pattern of it for
# wait_for_window.
main_title="CM Tovrisk $(project_version)"
main_title_pattern="^${main_title//./\\.}\$"

# Runs the calling script again inside a D-Bus session of its own, on which
# the toolkit starts the accessibility bus when it first asks for it (GTK
# loads its accessibility bridge unless NO_AT_BRIDGE is set). Only without a
# RUNNER: under Wine nothing reads AT-SPI. Usage: in_own_session_bus RUNNER "$@"
in_own_session_bus() {
    local runner=$1
    shift
    if [[ -z $runner && -z ${TOVRISK_ACCESSIBILITY_SESSION:-} ]]; then
        unset NO_AT_BRIDGE
        TOVRISK_ACCESSIBILITY_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
    fi
}

# The opening of a script that starts the program and reads it as a screen
# reader does. Sets a variable of each NAME to the script's argument in its
# place (PROGRAM first, then any the script adds), and `runner` and `reader`
# to the RUNNER and MSAA_READER_EXE after them (both or neither); then runs
# the script in a session bus of its own (in_own_session_bus) and makes its
# work folder (make_work_folder).
# Usage: open_screen_reader_test NAME... -- "$@"
open_screen_reader_test() {
    local -a names=()
    while [[ $1 != -- ]]; do
        names+=("$1")
        shift
    done
    shift
    if [[ $# -lt ${#names[@]} ]]; then
        echo "FAIL: $(basename "$0") takes ${names[*]^^} [RUNNER MSAA_READER_EXE]"; exit 1
    fi
    local index=1 name
    for name in "${names[@]}"; do
        printf -v "$name" '%s' "${!index}"
        index=$((index + 1))
    done
    runner=${!index:-}
    index=$((index + 1))
    reader=${!index:-}
    if [[ -n $runner && -z $reader ]]; then
        echo "FAIL: with a runner, the path of msaa_names.exe is needed too"; exit 1
    fi
    in_own_session_bus "$runner" "$@"
    make_work_folder
}

# Makes a fresh folder in `work` and clears `pid`; when the script ends, the
# program of `pid` (if any still runs) is ended and the folder removed. A
# script with clean-up of its own calls end_program_and_remove_work from it.
make_work_folder() {
    work=$(mktemp -d)
    pid=""
    trap end_program_and_remove_work EXIT
}
end_program_and_remove_work() {
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}

# Waits up to SECONDS (a minute when not given) for a visible window with
# exactly this title (an extended regular expression) and prints its id;
# prints nothing when none came. Usage: wait_for_window TITLE [SECONDS]
wait_for_window() {
    local title=$1 seconds=${2:-60} window=""
    for _ in $(seq 1 $((seconds * 10))); do
        window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1 || true)
        [[ -n $window ]] && break
        sleep 0.1
    done
    echo "$window"
}

# The ids of every visible window, sorted, for comparing before and after.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort || true; }

# Waits up to 30 s for a window, not among the ids BEFORE, titled TITLE;
# prints its id, or nothing.
wait_for_new_window_titled() {
    local title=$1 before=$2 id
    for _ in $(seq 1 300); do
        for id in $(comm -13 <(echo "$before") <(visible_windows)); do
            if [[ $(window_title "$id") == "$title" ]]; then
                echo "$id"
                return
            fi
        done
        sleep 0.1
    done
}

# Whether the window of that id is no longer visible.
is_gone() { ! visible_windows | grep -qx "$1"; }

# Answers the message box of that id with Escape and waits up to 5 s until
# it is gone; false when it stayed. Escape, not Enter: under Wine an Enter
# that closes the box may reach the field behind it too and press "Copy!"
# again. The box takes the keyboard as it shows; focusing it from outside
# leaves Wine's window behind it without the keyboard once it is gone.
close_box_with_escape() {
    local box=$1
    xdotool key --clearmodifiers Escape
    wait_until 5 is_gone "$box"
}

# The texts of the main window's text fields, a line each, as a screen
# reader reads them: through AT-SPI, or with a RUNNER through the Active
# Accessibility reader READER (msaa_names.exe). Each line is the field's
# name, a tab, and its text. Usage: text_fields RUNNER READER
text_fields() {
    local runner=$1 reader=$2
    if [[ -n $runner ]]; then
        "$runner" "$reader" | tr -d '\r' | awk -F'\t' '$1 == "Edit" { print $3 "\t" $5 }'
    else
        /usr/bin/python3 "$process_tests/atspi_names.py" --values |
            awk -F'\t' '$1 == "text" { print $2 "\t" $4 }'
    fi
}

# The text of the file field "Dovrel scan log" (its English name).
# Usage: file_field_text RUNNER READER
file_field_text() {
    text_fields "$1" "$2" | awk -F'\t' '$1 == "Dovrel scan log" { print $2; exit }'
}

# Whether a text field's text ends in NAME (under Wine the file field holds
# a Windows path), in any language. Usage: a_field_ends_in RUNNER READER NAME
a_field_ends_in() {
    local name=$3 line
    while IFS= read -r line; do
        [[ ${line#*$'\t'} == *"$name" ]] && return 0
    done < <(text_fields "$1" "$2")
    return 1
}

# The title of a window in UTF-8 (_NET_WM_NAME): xdotool matches the older
# title property, which holds no letters beyond Latin-1 (Polish, Czech, Russian).
window_title() {
    xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# Types Alt+F4 into the window and waits up to 15 s for the process to end.
# Returns non-zero when it is still running.
quit_with_alt_f4() {
    local window=$1 pid=$2
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+F4
    for _ in $(seq 1 150); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# Copies PROGRAM into WORK/bin beside a settings file that names WORK/logs/
# (or the folder LOGS, when given; so that no first-start question comes)
# and, where the program has its catalogs beside it in locale/ (Linux), a copy
# of them, and starts the copy from the current folder, through RUNNER when one is
# given (Wine for a .exe), with its output in WORK/out.log and any further
# ARGUMENTS on its command line; the settings file gains `settings_lines`
# (each ended by CR LF) when the caller sets it. Sets `pid` to the started
# process.
start_program_copy() {
    local program=$1 runner=$2 work=$3 logs=${4:-$3/logs} name
    local -a arguments=("${@:5}")
    mkdir -p "$work/bin" "$logs"
    name=$(basename "$program")
    cp "$program" "$work/bin/$name"
    if [[ -d $(dirname "$program")/locale ]]; then
        cp -r "$(dirname "$program")/locale" "$work/bin/"
    fi
    printf 'LogDirectory: %s/\r\n%s' "$logs" "${settings_lines:-}" > "$work/bin/tovrisk.txt"
    if [[ -n $runner ]]; then
        "$runner" "$work/bin/$name" "${arguments[@]}" > "$work/out.log" 2>&1 &
    else
        "$work/bin/$name" "${arguments[@]}" > "$work/out.log" 2>&1 &
    fi
    pid=$!
}
