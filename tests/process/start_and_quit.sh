#!/usr/bin/env bash
# Starts the real program as its own process from a copy in a fresh folder,
# with another working folder, and ends it with Alt+F4 typed on the keyboard.
# Passes when the window appears with its title, the settings file beside
# the copy is the one read, and the process ends by itself with status 0.
# Usage: start_and_quit.sh PROGRAM [RUNNER]   (RUNNER: for instance Wine for a .exe)
set -euo pipefail
source "$(dirname "$0")/window_helpers.sh"
program=$1
runner=${2:-}

make_work_folder
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
start_program_copy "$program" "$runner" "$work"

window=$(wait_for_window "$main_title_pattern")
if [[ -z $window ]]; then
    echo "FAIL: no window titled '$main_title' appeared"; cat "$work/out.log"; exit 1
fi
echo "window $window: $(xdotool getwindowname "$window")"
count=$(xdotool search --onlyvisible --name "$main_title_pattern" | wc -l)
[[ $count -eq 1 ]] || { echo "FAIL: $count main windows"; exit 1; }

quit_with_alt_f4 "$window" "$pid" || { echo "FAIL: the program did not end after Alt+F4"; exit 1; }
status=0
wait "$pid" || status=$?
pid=""
echo "process ended with status $status"
if [[ -n $(ls "$work/elsewhere") ]]; then
    echo "FAIL: the program wrote into the working folder"; exit 1
fi
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; exit 1; }
# GTK complains at start when a widget is given less room than it needs.
if grep -Eq 'Gtk-(CRITICAL|WARNING)' "$work/out.log"; then
    echo "FAIL: GTK warnings at start"; cat "$work/out.log"; exit 1
fi
if grep -Eq 'assert ".*" failed' "$work/out.log"; then
    echo "FAIL: toolkit assertion"; cat "$work/out.log"; exit 1
fi
echo "PASS"
