#include "BenchSize.h"
#include "SyntheticHistory.h"
#include "backtest/GenerateAndTest.h"
#include "common/RandomSource.h"
#include "common/RunControl.h"
#include "draws/DrawFile.h"
#include "draws/DrawUpdate.h"
#include "draws/Lottery.h"
#include "generator/DrawHistory.h"
#include "generator/GeneratorHost.h"
#include "generator/TipGenerator.h"
#include "generator/TipOptionsModel.h"
#include "stats/ChartModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

using namespace lucenta;

namespace {
constexpr qint64 kStopAfterMs = 200;
constexpr int kRounds = 20;

/// A stop wanted from a fixed moment on (as a click on Stop would be), and the time from that
/// moment to the job's return: how long the job takes to look again, plus its unwinding.
struct StopClock
{
    QElapsedTimer sinceStart;
    RunControl control;

    StopClock()
    {
        control.stopRequested = [this] { return sinceStart.elapsed() >= kStopAfterMs; };
    }
    void start() { sinceStart.start(); }
    double latencyMs() const { return double(sinceStart.nsecsElapsed()) / 1e6 - double(kStopAfterMs); }
};

/// The generator on a task it cannot finish (no candidate holds 6 even and 6 odd of 10 numbers):
/// from the moment the run is asked to stop to its return.
double generatorLatency(const DrawHistory &history, const QDate &last)
{
    TipOptionsModel options;
    options.setValue(TipOption::MaxRunsThousands, 10000);
    options.setValue(TipOption::RequireEven, 1);
    options.setValue(TipOption::MinEven, 6);
    options.setValue(TipOption::RequireOdd, 1);
    options.setValue(TipOption::MinOdd, 6);
    RandomSource random(7);
    ChartModel chart;
    BasicGeneratorHost host;
    DatePicker drawDate(toOleDate(last), Lotteries::firstDay(Lottery::Ontario));
    DatePicker evaluationStart(toOleDate(last.addYears(-1)), Lotteries::firstDay(Lottery::Ontario));
    StopClock clock;
    TipGenerator generator(options, history, random, chart, host);
    generator.setRunControl(&clock.control);
    clock.start();
    generator.run(drawDate, evaluationStart, toOleDate(last.addDays(1)));
    return clock.latencyMs();
}

/// A backtest of fresh tips before each draw over the whole history: from the moment it is asked
/// to stop to its return.
double backtestLatency(const std::vector<DrawRecord> &records, const DrawHistory &history)
{
    TipOptionsModel options;
    options.setValue(TipOption::EditPool, 0);
    RandomSource random(7);
    ChartModel chart;
    DrawScan scan;
    scan.records = records;
    NavigationState start;
    start.drawDate = DatePicker(records[200].date, Lotteries::firstDay(Lottery::Ontario));
    start.evaluationStart = DatePicker(records[0].date, Lotteries::firstDay(Lottery::Ontario));
    start.drawCounter = 200;
    GenerateAndTestInput input;
    input.mode = GenerateMode::Each;
    input.luckyNumber = 7;
    input.startDate = records[200].date;
    input.today = records.back().date + 10;
    input.firstDay = Lotteries::firstDay(Lottery::Ontario);
    StopClock clock;
    clock.start();
    runGenerateAndTest(input, HistoryWalk(&scan, start), history, options, random, chart, clock.control);
    return clock.latencyMs();
}

/// An update whose results site accepts the connection and never answers: from the moment it is
/// asked to stop to its end (the waiting request is cut, not left to its time-out).
double updateLatency(const std::vector<DrawRecord> &records)
{
    QTcpServer silentSite;
    silentSite.listen(QHostAddress::LocalHost);
    QTemporaryDir folder;
    UpdateRequest request;
    request.lottery = Lottery::Ontario;
    request.drawFilePath = folder.filePath(QStringLiteral("Orvanto.dat"));
    if (!DrawFile::write(request.drawFilePath, records))
        qFatal("the draw file cannot be written");
    request.pickerDay = oleToDate(records.back().date);
    request.now = QDateTime(request.pickerDay.addDays(20), QTime(20, 0));
    request.site = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(silentSite.serverPort()));
    request.fetch.timeoutMs = 600000;
    request.fetch.deadlineMs = 600000;
    StopClock clock;
    request.control = clock.control;
    DrawUpdate update(request);
    QEventLoop loop;
    QObject::connect(&update, &DrawUpdate::finished, &loop, &QEventLoop::quit);
    clock.start();
    update.start();
    loop.exec();
    return clock.latencyMs();
}

void print(QTextStream &out, const char *job, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    out << job << ": stop answered after " << ms[ms.size() / 2] << " ms (median), " << ms.back()
        << " ms (worst) of " << ms.size() << " runs\n";
}
} // namespace

/// How long a stop takes to end a long job, without the window: the job's own share of the
/// latency a user sees after pressing Stop (the window adds the time to its next look at events).
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QDate first(2018, 1, 1);
    const std::vector<DrawRecord> records = syntheticHistory(Lottery::Ontario, 4000, 3, first);
    const DrawHistory history(records);
    const QDate last = oleToDate(records.back().date);
    QTextStream out(stdout);
    std::vector<double> generator;
    std::vector<double> backtest;
    std::vector<double> update;
    const int rounds = bench::size(kRounds, 1);
    for (int i = 0; i < rounds; ++i) {
        generator.push_back(generatorLatency(history, last));
        backtest.push_back(backtestLatency(records, history));
        update.push_back(updateLatency(records));
    }
    print(out, "generation run", generator);
    print(out, "backtest (fresh tips before each draw)", backtest);
    print(out, "update waiting for a silent site", update);
    return 0;
}
