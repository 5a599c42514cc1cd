#!/usr/bin/env bash
# Runs the same lucenta-cli commands with the Linux build and, under Wine, with the Windows build,
# and compares what they print and the files they write, byte for byte:
#   tools/compare-windows.sh LINUX_CLI WINDOWS_CLI_EXE [DRAW_FILE]
# LINUX_CLI is build/src/lucenta-cli; WINDOWS_CLI_EXE is build-win/src/lucenta-cli.exe or the
# installed one. Wine needs WINEPATH to reach the Qt and MinGW DLLs of a build folder (not of an
# installed copy) and a WINEPREFIX of its own. The Windows side works in a folder with a non-ASCII
# name, given as a Windows path with a drive letter and backslashes. Exit status 0 when every
# output and file is the same.
set -euo pipefail
linux_cli=$(realpath "${1:?Linux lucenta-cli}")
windows_cli=$(realpath "${2:?Windows lucenta-cli.exe}")
here=$(cd "$(dirname "$0")/.." && pwd)
draws=$(realpath "${3:-$here/tests/data/ontario-real-2022-12-27_2023-03-28.dat}")
export WINEDEBUG=${WINEDEBUG:--all}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# side_dir SIDE: the working folder of a side, as that side's program is given it.
mkdir -p "$work/linux" "$work/windows-Amélie"
linux_dir=$work/linux
windows_unix_dir=$work/windows-Amélie
windows_dir=$(winepath -w "$windows_unix_dir" 2>/dev/null)

# run SIDE NAME ARGS...: runs one command on one side, stdout to NAME.SIDE.out, with the side's
# folder and its own settings file; "@/" at the start of an argument stands for the side's folder.
# The exit status goes into the output as a last line.
run() {
    local side=$1 name=$2
    shift 2
    local status=0 args=() arg
    for arg in "$@"; do
        if [ "$side" = linux ]; then
            args+=("${arg/#@\//$linux_dir/data/}")
        else
            args+=("${arg/#@\//$windows_dir\\data\\}")
        fi
    done
    set -- "${args[@]}"
    if [ "$side" = linux ]; then
        (cd "$linux_dir/.." && LUCENTA_SETTINGS="$linux_dir/settings.conf" \
            "$linux_cli" --dir "$linux_dir/data" "$@" > "$work/$name.linux.out" 2> "$work/$name.linux.err") || status=$?
    else
        (cd "$windows_unix_dir/.." && LUCENTA_SETTINGS="$windows_dir\\settings.conf" \
            wine "$windows_cli" --dir "$windows_dir\\data" "$@" > "$work/$name.windows.out" 2> "$work/$name.windows.err") || status=$?
    fi
    echo "exit status $status" >> "$work/$name.$side.out"
}

# same NAME ARGS...: the command on both sides; the outputs must match once each side's own folder
# is written the same way.
same() {
    local name=$1
    shift
    run linux "$name" "$@"
    run windows "$name" "$@"
    sed -i "s|$linux_dir/data|<folder>|g; s|$linux_dir|<top>|g" "$work/$name.linux.out"
    local slashed=${windows_dir//\\//} escaped=${windows_dir//\\/\\\\}
    sed -i "s|$escaped\\\\data|<folder>|g; s|$escaped|<top>|g; s|$slashed/data|<folder>|g; s|$slashed|<top>|g" \
        "$work/$name.windows.out"
    if [ "$name" = files ]; then
        # The one listing of paths: the programs' folders and the module's file name differ by
        # system, and Windows paths may come back with backslashes.
        sed -i "s|$(dirname "$linux_cli")|<programs>|; s|[^\t]*/liblucenta-net.so$|<module>|" \
            "$work/$name.linux.out"
        sed -i 's|\\|/|g' "$work/$name.windows.out"
        sed -i "s|$(winepath -w "$(dirname "$windows_cli")" | sed 's|\\|/|g')|<programs>|I; s|[^\t]*/lucenta-net.dll$|<module>|" \
            "$work/$name.windows.out"
    fi
    if cmp -s "$work/$name.linux.out" "$work/$name.windows.out"; then
        echo "same output:  $name"
    else
        echo "DIFFERENT output: $name"
        diff "$work/$name.linux.out" "$work/$name.windows.out" | head -20 || true
        failures=$((failures + 1))
    fi
}

# files: every file both sides wrote into their data folders, byte for byte.
files() {
    local name
    (cd "$linux_dir/data" && find . -type f | sort) > "$work/files.linux"
    (cd "$windows_unix_dir/data" && find . -type f | sort) > "$work/files.windows"
    if ! cmp -s "$work/files.linux" "$work/files.windows"; then
        echo "DIFFERENT file lists after $1:"
        diff "$work/files.linux" "$work/files.windows" || true
        failures=$((failures + 1))
    fi
    while read -r name; do
        if cmp -s "$linux_dir/data/$name" "$windows_unix_dir/data/$name"; then
            echo "same file:    $1: ${name#./}"
        else
            echo "DIFFERENT file: $1: ${name#./}"
            failures=$((failures + 1))
        fi
    done < "$work/files.linux"
}

for dir in "$linux_dir" "$windows_unix_dir"; do
    mkdir -p "$dir/data" "$dir/source"
    cp "$draws" "$dir/source/Orvanto.dat"
done
today=(--today 28.03.2023)

same version --version
same files --lottery ontario "${today[@]}" files
# The real draws as text, exported from the draw file, then imported into the empty folder.
run linux export --lottery ontario "${today[@]}" --dir "$linux_dir/source" export-all "$linux_dir/data/draws.txt"
run windows export --lottery ontario "${today[@]}" --dir "$windows_dir\\source" export-all "$windows_dir\\data\\draws.txt"
files export-all
same import --lottery ontario "${today[@]}" import @/draws.txt
files import
if cmp -s "$draws" "$windows_unix_dir/data/Orvanto.dat"; then
    echo "same file:    the imported draw file is the real draw file"
else
    echo "DIFFERENT file: the imported draw file is not the real draw file"
    failures=$((failures + 1))
fi
same stats-numbers --lottery ontario "${today[@]}" --from 27.12.2022 --to 28.03.2023 stats numbers --chance
same stats-pairs --lottery ontario "${today[@]}" --from 27.12.2022 --to 28.03.2023 stats pairs
same generate --lottery ontario "${today[@]}" generate --seed 7 --date 28.03.2023
files generate
same backtest --lottery ontario "${today[@]}" backtest once --date 01.03.2023 --seed 7
files backtest

if [ "$failures" -eq 0 ]; then
    echo "Windows and Linux agree."
else
    echo "$failures differences."
fi
[ "$failures" -eq 0 ]
