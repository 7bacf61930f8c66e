#!/usr/bin/env bash
# Measures on the screen how the mode labels, and the choices of the Forum
# Post Limit dialog, stand out under the system's
# light theme and under a dark one: on Linux GTK's Adwaita and Adwaita:dark,
# under Wine the default colours and the high-contrast black scheme set in
# the prefix's registry before the start (and put back at the end). The
# window tests take a picture of each label and check a contrast of at least
# 4.5:1 against what is behind it, and the window's teal under the light
# theme; this script prints the table.
# Usage: theme_contrast.sh FRAME_TESTS [RUNNER]   (RUNNER: Wine for a .exe)
set -euo pipefail
tests=$1
runner=${2:-}

report=$(mktemp)
saved=$(mktemp)
trap 'rm -f "$report" "$saved"' EXIT
status=0

run_under() {
    local theme=$1
    shift
    echo "== $theme theme"
    if [[ -n $runner ]]; then
        TOVRISK_THEME_UNDER_TEST=$theme \
            TOVRISK_THEME_REPORT=$("$runner" winepath -w "$report" 2>/dev/null | tr -d "\r") \
            "$runner" "$tests" --gtest_filter='ThemeLabels.*' --gtest_also_run_disabled_tests --gtest_brief=1 || status=1
    else
        env "$@" TOVRISK_THEME_UNDER_TEST=$theme TOVRISK_THEME_REPORT=$report \
            "$tests" --gtest_filter='ThemeLabels.*' --gtest_also_run_disabled_tests --gtest_brief=1 || status=1
    fi
}

# Windows' high-contrast black scheme: white text on black, yellow links.
high_contrast_colours=(
    "Background=0 0 0" "ButtonFace=0 0 0" "ButtonText=255 255 255" "ButtonShadow=128 128 128"
    "ButtonHilight=255 255 255" "ButtonLight=255 255 255" "ButtonDkShadow=255 255 255"
    "Window=0 0 0" "WindowText=255 255 255" "WindowFrame=255 255 255" "Menu=0 0 0"
    "MenuText=255 255 255" "MenuBar=0 0 0" "Hilight=26 235 255" "HilightText=0 0 0"
    "GrayText=63 242 0" "HotTrackingColor=255 255 0" "InfoWindow=0 0 0" "InfoText=255 255 255"
    "ActiveCaption=0 0 0" "TitleText=255 255 255" "InactiveCaption=0 0 0"
    "InactiveTitleText=0 255 0" "AppWorkspace=0 0 0" "Scrollbar=0 0 0"
)

if [[ -n $runner ]]; then
    run_under light
    "$runner" reg export 'HKCU\Control Panel\Colors' "$("$runner" winepath -w "$saved" 2>/dev/null | tr -d "\r")" /y >/dev/null 2>&1
    trap '"$runner" reg import "$("$runner" winepath -w "$saved" 2>/dev/null | tr -d "\r")" >/dev/null 2>&1; rm -f "$report" "$saved"' EXIT
    for entry in "${high_contrast_colours[@]}"; do
        "$runner" reg add 'HKCU\Control Panel\Colors' /v "${entry%%=*}" /t REG_SZ /d "${entry#*=}" /f >/dev/null 2>&1
    done
    run_under dark
else
    run_under light GTK_THEME=Adwaita
    run_under dark GTK_THEME=Adwaita:dark
fi

echo "theme | label | behind it | contrast"
tr -d '\r' <"$report" | awk -F'|' '{ printf "%s | %s | %s | %.1f:1\n", $1, $2, $3, $4 }'
runs=$(wc -l <"$report")
# The two mode labels, the fourteen choices of the Forum Post Limit dialog
# and the scan log's line, the list, the total, the saved line and a row's
# check box (checked against unchecked) of Post Contents, under each of the
# two themes.
[[ $runs -eq 42 ]] || { echo "FAIL: $runs of 42 labels measured"; status=1; }
[[ $status -eq 0 ]] && echo "PASS"
exit $status
