#!/usr/bin/env bash
# Pictures of the Windows build's pages under Wine, in a real window on a virtual X server:
#   tools/windows-pictures.sh BUILD_WIN OUT_DIR [pageshot options...]
# BUILD_WIN is the cross-build folder (build-win). The pictures show the Windows program as Windows
# draws it: Wine's window system and the Windows style, and fonts of Arial's and Courier New's
# metrics (Liberation, which Wine is told to give for those two names; a Windows machine has Arial).
# A Wine prefix of its own, removed at the end; needs Xvfb, Wine and fonts-liberation.
set -euo pipefail
build=$(realpath "${1:?cross-build folder}")
out=$(realpath "${2:?folder for the pictures}")
shift 2
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
source "$here/tools/wine-env.sh"
export WINEPREFIX=$work/prefix
Xvfb :157 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k >/dev/null 2>&1 || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=:157
wineboot --init </dev/null >/dev/null 2>&1
for font in "Arial=Liberation Sans" "Courier New=Liberation Mono"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" /t REG_SZ /d "${font#*=}" /f \
        </dev/null >/dev/null 2>&1
done
wineserver -w
mkdir -p "$out"
wine "$build/tools/pageshot.exe" --draws "$(winepath -w "$here/tests/data/ontario-real-2022-12-27_2023-03-28.dat")" \
    --out "$(winepath -w "$out")" "$@" </dev/null
