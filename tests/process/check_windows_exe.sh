#!/usr/bin/env bash
# Checks the cross-built tovrisk.exe: a 64-bit Windows GUI program that needs
# no DLL outside Windows itself, with the icon group "AAAA" and the manifest
# (common controls 6, per-monitor DPI awareness v2, asInvoker, supported
# Windows versions) and the catalogs of every language (its own and the
# toolkit's, type MOFILE) among its resources.
# Usage: check_windows_exe.sh EXE VERSION "LANGUAGE CODES"
set -euo pipefail
exe=$1
objdump=x86_64-w64-mingw32-objdump
fail() { echo "FAIL: $*"; exit 1; }

headers=$($objdump -p "$exe")
grep -q "file format pei-x86-64" <<<"$headers" || fail "not a PE32+ x86-64 executable"
grep -Eq "^Subsystem[[:space:]]+0*2[[:space:]]+\(Windows GUI\)" <<<"$headers" ||
    fail "subsystem is not Windows GUI"

system_dlls='^(kernel32|user32|gdi32|comdlg32|comctl32|advapi32|shell32|ole32|oleaut32|uuid|rpcrt4|winspool\.drv|winmm|shlwapi|version|uxtheme|oleacc|ws2_32|msvcrt|imm32|gdiplus|msimg32|dwmapi|usp10|wininet|api-ms-win-[a-z0-9-]+)(\.dll)?$'
while read -r dll; do
    lower=${dll,,}
    [[ $lower =~ $system_dlls ]] || fail "needs $dll, which Windows does not ship"
    echo "imports $dll"
done < <(awk '/DLL Name:/ {print $3}' <<<"$headers")

strings -el "$exe" | grep -qx "AAAA" || fail "no icon group named AAAA"
manifest=$(strings "$exe" | tr -d '\r' | grep -A3 "Microsoft.Windows.Common-Controls" || true)
[[ -n $manifest ]] || fail "no common-controls manifest"
grep -q 'version="6.0.0.0"' <<<"$manifest" || fail "manifest does not ask for common controls 6"
# Windows stretches a program that declares no DPI awareness, which blurs it.
whole=$(strings "$exe" | tr -d '\r' | sed -n '/<assembly/,/<\/assembly>/p')
grep -q '<dpiAwareness[^>]*>PerMonitorV2' <<<"$whole" || fail "manifest is not per-monitor DPI aware (v2)"
grep -q '<dpiAware[^>]*>true' <<<"$whole" || fail "manifest lacks the system DPI awareness fallback"
grep -q 'requestedExecutionLevel level="asInvoker"' <<<"$whole" || fail "manifest asks for elevation"
grep -q 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' <<<"$whole" ||
    fail "manifest does not declare Windows 10 and 11"
version=$(strings -el -n 2 "$exe" | grep -A1 -x "ProductVersion" | tail -n1)
[[ $version == "$2" ]] || fail "version resource says '$version', not '$2'"
resources=$(strings -el "$exe")
grep -qx "MOFILE" <<<"$resources" || fail "no catalogs (MOFILE) among the resources"
for language in ${3:-}; do
    for domain in TOVRISK WXSTD; do
        grep -qx "${domain}_${language^^}" <<<"$resources" || fail "no catalog ${domain}_${language^^}"
    done
done
echo "PASS: Windows GUI, system DLLs only, icon group AAAA, manifest with common controls 6, per-monitor DPI v2, asInvoker, catalogs of: ${3:-}"
