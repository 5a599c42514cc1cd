#!/bin/sh
# Runs every benchmark once on its full input and writes the README's benchmark table: one run on
# one machine, with the date and a line about the machine.
#
#   tools/bench-report.sh BUILD_DIR [README]
#
# Without README the table goes to standard output; with it, the lines between the two
# "bench-report" markers of README are replaced. `cmake --build build --target bench-report` runs
# it on the build folder and the repository's README.md.
set -eu

build=${1:?usage: bench-report.sh BUILD_DIR [README]}
readme=${2:-}
bench="$build/bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

export QT_QPA_PLATFORM=offscreen
unset LUCENTA_BENCH_SMOKE || true

# What each measurement is, in the table's words.
describe() {
    case "$1" in
    BenchDrawFile::fullScan) echo '`bench_drawfile`: read the file (20,000 draws)' ;;
    BenchStatistics::statistic:numbers) echo '`bench_statistics`: number distribution (read, count, fill the chart)' ;;
    BenchStatistics::statistic:crosssums) echo '`bench_statistics`: cross-sum distribution' ;;
    BenchStatistics::statistic:pairs) echo '`bench_statistics`: pairs' ;;
    BenchStatistics::statistic:triples) echo '`bench_statistics`: triples' ;;
    BenchStatistics::statistic:quads) echo '`bench_statistics`: quadruples' ;;
    BenchStatistics::statistic:overdue) echo '`bench_statistics`: overdue numbers' ;;
    BenchMatchCheck::literalCheck) echo '`bench_matchcheck`: one tip against 20,000 draws, text check per draw' ;;
    BenchMatchCheck::parseOnceCounter) echo '`bench_matchcheck`: the same with the text parsed once' ;;
    BenchNavigation::stepForwardThroughTenThousandDraws) echo '`bench_navigation`: 10,000 steps forward' ;;
    BenchResultPage::*) echo "\`bench_resultpage\`: ${1#BenchResultPage::}" ;;
    BenchTipSearch::search) echo '`bench_tipsearch`: search of 120 tips in 20,000 draws' ;;
    BenchTipSearch::distribution) echo '`bench_tipsearch`: distribution of 120 tips' ;;
    BenchBacktest::recurrence:*) echo "\`bench_backtest\`: recurrence test (${1#BenchBacktest::recurrence:}) over 20,000 draws, in memory" ;;
    BenchBacktest::nextDrawLiteralAgainstFast:literal) echo '`bench_backtest`: next-draw test over 2,000 draws, literally (a step over the file and the full check each)' ;;
    BenchBacktest::nextDrawLiteralAgainstFast:fast) echo '`bench_backtest`: the same through the operation (walk in memory, one read)' ;;
    BenchBacktest::generateAndTest:once) echo '`bench_backtest`: tips once, tested over 365 draws (20,000-draw history)' ;;
    BenchBacktest::generateAndTest:each) echo '`bench_backtest`: fresh tips before each of 365 draws (`backtest each`)' ;;
    BenchChartView::numberDistribution) echo '`bench_chartview` (offscreen): rebuild and paint the number chart' ;;
    BenchChartView::crossSumDistribution) echo '`bench_chartview` (offscreen): rebuild and paint the cross-sum chart' ;;
    BenchSettings::readTheFile) echo '`bench_settings`: read a settings file of 38,000 names' ;;
    BenchSettings::loadAndSave) echo '`bench_settings`: load and save the settings over that file' ;;
    BenchMaintenance::exportCsv) echo '`bench_maintenance`: export the history as CSV' ;;
    BenchMaintenance::importIntoEmpty) echo '`bench_maintenance`: import that CSV into an empty file' ;;
    BenchMaintenance::importAllStored) echo '`bench_maintenance`: import it again (every line already stored)' ;;
    BenchMaintenance::integrityReport) echo '`bench_maintenance`: integrity report' ;;
    BenchMaintenance::removeDateInFile) echo '`bench_maintenance`: delete a date and replace the file safely' ;;
    BenchImport::webTableIntoEmptyFolder) echo '`bench_import`: a 70,000-draw web table into an empty folder (read, check, merge, write)' ;;
    *) echo "\`$1\`" ;;
    esac
}

# QtTest prints "RESULT : Class::function():"tag":" and on the next line "  5.1 msecs per iteration".
qtbench() {
    "$bench/$1" -o "$work/$1.txt,txt" >/dev/null 2>&1 || echo "$1 failed" >&2
    awk '
        /^RESULT : / {
            name = $3; sub(/\(\):.*/, "", name)
            tag = $0; if (tag ~ /\(\):"/) { sub(/.*\(\):"/, "", tag); sub(/":$/, "", tag); name = name ":" tag }
            next
        }
        name != "" && /per iteration/ { printf "%s\t%s %s\n", name, $1, $2; name = "" }
    ' "$work/$1.txt"
}

rows="$work/rows"
: >"$rows"
for b in bench_drawfile bench_statistics bench_matchcheck bench_navigation bench_resultpage bench_tipsearch \
         bench_backtest bench_chartview bench_settings bench_maintenance bench_import; do
    qtbench "$b" >>"$rows"
done

# The yardstick measured alongside: sha256sum over 64 MiB, CPU seconds.
head -c 67108864 /dev/urandom >"$work/64MiB"
sha=$( { /usr/bin/time -f '%U %S' sha256sum "$work/64MiB" >/dev/null; } 2>&1 | awk '{ printf "%.3f", $1 + $2 }')

table="$work/table"
{
    echo '<!-- bench-report begin -->'
    echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(uname -m), $(nproc) processors" \
         "($(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -n 1)), $(uptime | sed 's/.*load average: /load /')," \
         "build type $(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")."
    echo
    echo '| Benchmark | Time per run |'
    echo '|---|---|'
    while IFS="$(printf '\t')" read -r name value; do
        echo "| $(describe "$name") | $value |"
    done <"$rows"
    "$bench/bench_generator" 2>/dev/null | sed 's/^/| `bench_generator`: /; s/: \([0-9.]* ms[^(]*\)/ | \1/; s/$/ |/' |
        grep ' | ' || true
    "$bench/bench_verdict" 2>/dev/null | tr -s ' ' | sed -n 's/^\(.*\), \([0-9]* threads*\) *: \(.*\)$/| `bench_verdict`: 1000 random tip sets over 365 draws, \1, \2 | \3 |/p' || true
    "$bench/bench_stop" 2>/dev/null | sed -n 's/^\(.*\): stop answered after \(.*\)$/| `bench_stop`: \1, from the stop request to its end | \2 |/p' || true
    echo "| \`sha256sum\` over 64 MiB (CPU time, the yardstick for \`backtest each\`) | $sha s |"
    echo '<!-- bench-report end -->'
} >"$table"

if [ -z "$readme" ]; then
    cat "$table"
else
    awk -v table="$table" '
        /<!-- bench-report begin -->/ { while ((getline line < table) > 0) print line; skip = 1; next }
        /<!-- bench-report end -->/ { skip = 0; next }
        !skip { print }
    ' "$readme" >"$work/readme" && cat "$work/readme" >"$readme"
    echo "wrote the table into $readme"
fi
