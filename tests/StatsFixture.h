#pragma once

#include "DrawFixtures.h"
#include "RecordingUserInterface.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"
#include "generator/TipOption.h"

#include <QTest>
#include <algorithm>
#include <memory>
#include <set>

namespace lucenta::test {

/// A draw of the given numbers, filled up to 20 with numbers that form no run of two with any
/// other number of the draw, so that every run in it is one the test asked for.
inline DrawRecord sparseDraw(QDate date, const std::vector<int> &numbers, bool midday = false)
{
    std::set<int> chosen(numbers.begin(), numbers.end());
    for (int candidate = 70; chosen.size() < 20 && candidate >= 1; --candidate) {
        if (!chosen.count(candidate) && !chosen.count(candidate - 1) && !chosen.count(candidate + 1))
            chosen.insert(candidate);
    }
    DrawRecord record = draw(date, {}, midday);
    size_t i = 0;
    for (const int n : numbers)
        record.numbers[i++] = static_cast<quint8>(n);
    for (const int n : chosen) {
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
            record.numbers[i++] = static_cast<quint8>(n);
    }
    return record;
}

/// A draw of 20 distinct numbers whose cross sum is `sum` (210..1210).
inline DrawRecord drawWithSum(QDate date, int sum, bool midday = false)
{
    DrawRecord record = draw(date, {}, midday);
    for (int i = 0; i < 20; ++i)
        record.numbers[static_cast<size_t>(i)] = static_cast<quint8>(i + 1);
    int extra = sum - 210;
    // Raise from the top: position i may reach 51 + i, which keeps the numbers distinct.
    for (int i = 19; i >= 0 && extra > 0; --i) {
        const int raise = std::min(extra, 50);
        record.numbers[static_cast<size_t>(i)] += static_cast<quint8>(raise);
        extra -= raise;
    }
    return record;
}

/// A program folder with an Ontario draw file and a session on it, the pickers set to a window.
struct StatsFixture
{
    ProgramFolder folder;
    RecordingUserInterface ui;
    std::unique_ptr<Session> session;

    explicit StatsFixture(const std::vector<DrawRecord> &records)
    {
        writeDraws(folder.file(QStringLiteral("Orvanto.dat")), records);
        session = std::make_unique<Session>(folder.path(), ui);
        startSession(*session);
    }

    /// The evaluation start and the draw date.
    void setWindow(QDate from, QDate to)
    {
        QVERIFY(session->drawDatePicker().setDate(toOleDate(to)));
        QVERIFY(session->evaluationStartPicker().setDate(toOleDate(from)));
    }
    void setNumbersPerTip(int n) { session->preferences().options().setValue(TipOption::NumbersPerTip, n); }

    const ChartModel &chart() const { return session->chart(); }
    std::vector<double> barValues() const
    {
        std::vector<double> values;
        for (const ChartBar &bar : session->chart().barSeries.bars)
            values.push_back(bar.y);
        return values;
    }
};

} // namespace lucenta::test
