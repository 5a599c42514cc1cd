#!/usr/bin/env bash
# The Windows build and its tests: installs the MinGW-w64 compiler, Wine and NSIS, unpacks the
# Qt for Windows of ../shared/toolchains into /opt, cross-builds build-win (the programs, the
# network module, the translations and every test) and runs its test suite under Wine, headless.
# As root, from anywhere (it works in the repository folder); apt-get update has run before.
set -euo pipefail
cd "$(dirname "$0")/.."
apt-get install -y --no-install-recommends g++-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev-tools wine nsis
tar xJf ../shared/toolchains/qt6.4.2-mingw64.tar.xz -C /opt
cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE=/opt/qt6-mingw/lib/cmake/Qt6/qt.toolchain.cmake \
      -DCMAKE_CROSSCOMPILING_EMULATOR=wine
cmake --build build-win
# A Wine prefix of the build's own, made before the first test.
source tools/wine-env.sh
export WINEPREFIX="$PWD/build-win/wineprefix"
# Wine's server and its services (started by the first Windows program) stay up for the whole run,
# with their output nowhere: a test that started them would hand them its output pipe, and ctest
# would wait for that test until the last Windows program had ended. Both stop at the end.
# (The server starts only in an existing prefix folder; one left running in it by hand is stopped
# first.)
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
mkdir -p "$WINEPREFIX"
wineserver -k >/dev/null 2>&1 || true
wineserver -p </dev/null >/dev/null 2>&1
wineboot --init </dev/null >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen ctest --test-dir build-win --output-on-failure -j2
