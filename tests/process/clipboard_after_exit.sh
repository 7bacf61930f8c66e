#!/usr/bin/env bash
# The post stays on the clipboard after the program ends. One process copies
# a post through the real window and ends the way Tovrisk ends; then another
# program reads the clipboard: xclip on Linux, a second Windows process under
# Wine.
#  - Linux: the desktop's clipboard manager keeps the text. MATE's settings
#    daemon with only its clipboard plugin plays that part, on a session bus
#    of its own, with settings in a temporary folder.
#  - Wine: Windows keeps the flushed text for as long as its desktop runs;
#    Wine's desktop ends a few seconds after its last program, so a Wine
#    process is kept alive meanwhile, as Windows always has its desktop.
# Usage: clipboard_after_exit.sh FRAME_TESTS [RUNNER]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
tests=$1
runner=${2:-}

work=$(mktemp -d)
export TOVRISK_CLIPBOARD_AFTER_EXIT=$work/copied.txt
helper=""
cleanup() {
    if [[ -n $helper ]]; then kill "$helper" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

if [[ -n $runner ]]; then
    # A Wine process that outlives the copying one: a console program waiting.
    "$runner" cmd /c "ping -n 120 127.0.0.1 >NUL" >/dev/null 2>&1 &
    helper=$!
    wait_until 60 pgrep -f "^ping -n 120 " >/dev/null ||
        { echo "FAIL: the Wine process that keeps the desktop did not start"; exit 1; }
    TOVRISK_CLIPBOARD_AFTER_EXIT=$("$runner" winepath -w "$work/copied.txt" | tr -d "\r")
    export TOVRISK_CLIPBOARD_AFTER_EXIT
    "$runner" "$tests" --gtest_filter=ClipboardAfterExit.DISABLED_CopyThenQuit --gtest_also_run_disabled_tests --gtest_brief=1
    [[ -s $work/copied.txt ]] || { echo "FAIL: the copying process wrote nothing"; exit 1; }
    # Read back until the desktop has taken the text over from the process
    # that ended: up to five tries, a second apart.
    for try in 1 2 3 4 5; do
        "$runner" "$tests" --gtest_filter=ClipboardAfterExit.DISABLED_ReadBack \
            --gtest_also_run_disabled_tests --gtest_brief=1 && break
        [[ $try -lt 5 ]] || { echo "FAIL: no second Windows process read the post back"; exit 1; }
        sleep 1
    done
    echo "PASS: a second Windows process read back the post after the first one ended"
    exit 0
fi

export XDG_CONFIG_HOME=$work/config GSETTINGS_BACKEND=keyfile
export TESTS=$tests
export SELECTION_OWNED=$(cd "$(dirname "$0")" && pwd)/selection_owned.py
dbus-run-session -- bash -c '
    set -euo pipefail
    for schema in $(gsettings list-schemas | grep "^org\.mate\.SettingsDaemon\.plugins\."); do
        active=false
        [[ $schema == *.clipboard ]] && active=true
        gsettings set "$schema" active "$active"
    done
    mate-settings-daemon >"$XDG_CONFIG_HOME/daemon.log" 2>&1 &
    daemon=$!
    trap "kill $daemon 2>/dev/null || true" EXIT
    # The daemon takes the clipboard manager'"'"'s selection once it is ready.
    for _ in $(seq 1 300); do
        "$SELECTION_OWNED" CLIPBOARD_MANAGER && break
        sleep 0.1
    done
    "$SELECTION_OWNED" CLIPBOARD_MANAGER ||
        { echo "FAIL: the clipboard manager did not start"; cat "$XDG_CONFIG_HOME/daemon.log"; exit 1; }
    "$TESTS" --gtest_filter=ClipboardAfterExit.DISABLED_CopyThenQuit --gtest_also_run_disabled_tests --gtest_brief=1
    [[ -s $TOVRISK_CLIPBOARD_AFTER_EXIT ]] || { echo "FAIL: the copying process wrote nothing"; exit 1; }
    if ! cmp -s <(timeout 10 xclip -o -selection clipboard) "$TOVRISK_CLIPBOARD_AFTER_EXIT"; then
        echo "FAIL: after the program ended the clipboard holds something else:"
        timeout 10 xclip -o -selection clipboard | head -5 || true
        exit 1
    fi
    echo "PASS: xclip read back the post after the program ended"
'
