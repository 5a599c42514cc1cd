# Sourced by the scripts that run the cross-built programs under Wine: the Qt and MinGW DLLs of a
# build folder (an installed copy carries its own), Wine quiet, and no prompts for Wine's Mono and
# Gecko. The caller sets WINEPREFIX.
export WINEPATH="/opt/qt6-mingw/bin;/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
