/*
 * Judges draw records. dateProblem() and recordProblem() test one record's date and number range.
 * firstDamaged() returns the first record that fails those tests, which the edits use to refuse a
 * file. check() builds the full report. It records each record's date, flag, number, order and
 * repeat issues, then finds the draws missing across the span of sound dates, then notes a partial
 * tail. Finally it sorts the issues by kind. lines() renders that report.
 */
#include "DrawIntegrity.h"

#include "common/Formats.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace lucenta {

QStringList IntegrityReport::lines() const
{
    QStringList out;
    // check() leaves firstDate and lastDate at 0 when no record has a sound date, so two zeros
    // mean "none with a sound date".
    if (draws == 0)
        out << QCoreApplication::translate("DrawIntegrity", "Draws: 0");
    else if (firstDate == 0 && lastDate == 0)
        out << QCoreApplication::translate("DrawIntegrity", "Draws: %1, none with a sound date").arg(draws);
    else
        out << QCoreApplication::translate("DrawIntegrity", "Draws: %1, %2 to %3")
                   .arg(draws)
                   .arg(Formats::date(firstDate), Formats::date(lastDate));
    for (const IntegrityIssue &issue : issues)
        out << issue.text;
    out << (clean() ? QCoreApplication::translate("DrawIntegrity", "No problems found.")
                    : QCoreApplication::translate("DrawIntegrity", "Problems: %1").arg(issues.size()));
    return out;
}

namespace DrawIntegrity {

namespace {
constexpr int kMiddayStartSlack = 7;

QString drawName(const DrawRecord &r, Lottery lottery)
{
    QString text = Formats::date(r.date);
    if (lottery == Lottery::Ontario)
        text += r.isMidday() ? QCoreApplication::translate("DrawIntegrity", " Midday")
                             : QCoreApplication::translate("DrawIntegrity", " evening");
    return text;
}

std::pair<OleDate, int> orderKey(const DrawRecord &r)
{
    return {r.date, r.isMidday() ? 0 : 1};
}

QString recordName(qsizetype index, const DrawRecord &r, Lottery lottery)
{
    // The record number is shown 1-based, so index 0 reads as "record 1".
    return QCoreApplication::translate("DrawIntegrity", "record %1 (%2)")
        .arg(index + 1)
        .arg(drawName(r, lottery));
}
} // namespace

// An empty result means the date is sound. An invalid `today` turns off the test for dates after
// today.
QString dateProblem(OleDate date, Lottery lottery, QDate today)
{
    // No conversion of the date before it is known to be a calendar day: NaN, the infinities and
    // huge values have no whole day number.
    if (!isCalendarDay(date))
        return QCoreApplication::translate("DrawIntegrity", "holds no calendar day (day number %1)")
            .arg(QString::number(date, 'g', 17));
    const QDate day = oleToDate(date);
    const QDate first = Lotteries::firstDate(lottery);
    if (day < first)
        return QCoreApplication::translate("DrawIntegrity", "lies before the first draw date %1")
            .arg(Formats::date(first));
    // A date equal to today is sound. Only a later date fails.
    if (today.isValid() && day > today)
        return QCoreApplication::translate("DrawIntegrity", "lies after today, %1").arg(Formats::date(today));
    return {};
}

QString recordProblem(const DrawRecord &record, Lottery lottery, QDate today)
{
    // Only the date and the range of each number make a record damaged. Repeated numbers, a bad
    // Midday flag and out-of-order records are reported by check() but do not make firstDamaged()
    // refuse an edit.
    if (QString problem = dateProblem(record.date, lottery, today); !problem.isEmpty())
        return problem;
    for (const quint8 n : record.numbers) {
        if (!DrawRecord::isValidNumber(n))
            return QCoreApplication::translate("DrawIntegrity", "holds %1, outside 1..70").arg(n);
    }
    return {};
}

std::optional<std::pair<qsizetype, QString>> firstDamaged(const std::vector<DrawRecord> &records,
                                                          Lottery lottery, QDate today)
{
    for (size_t i = 0; i < records.size(); ++i) {
        const auto position = static_cast<qsizetype>(i);
        // Gives the 0-based position, and a message that names the record 1-based, such as "record
        // 1 (date) lies after today, ...".
        if (const QString problem = recordProblem(records[i], lottery, today); !problem.isEmpty())
            return std::make_pair(position, recordName(position, records[i], lottery) + u' ' + problem);
    }
    return std::nullopt;
}

IntegrityReport check(const DrawScan &scan, Lottery lottery, qint64 fileSize, QDate today)
{
    using Kind = IntegrityIssue::Kind;
    IntegrityReport report;
    const auto &records = scan.records;
    report.draws = scan.size();
    const auto add = [&](Kind kind, qsizetype position, OleDate date, const QString &text) {
        report.issues.push_back({kind, position, date, text});
    };

    // Per record: date, flag, numbers, order, repeats. A record whose date is damaged is that
    // problem alone as far as dates go: it takes no part in the order, the repeats or the span.
    std::map<std::pair<qint64, int>, qsizetype> seen; // whole day and flag -> first position
    std::optional<qsizetype> previous;                // the last record with a sound date
    for (qsizetype i = 0; i < scan.size(); ++i) {
        const DrawRecord &r = records[static_cast<size_t>(i)];
        const QString where = recordName(i, r, lottery);
        const QString dateIssue = dateProblem(r.date, lottery, today);
        const bool soundDate = dateIssue.isEmpty();
        if (!soundDate)
            add(Kind::BadDate, i, 0,
                QCoreApplication::translate("DrawIntegrity", "date: %1 %2").arg(where, dateIssue));
        else if (r.date != std::floor(r.date))
            add(Kind::TimeOfDay, i, r.date,
                QCoreApplication::translate("DrawIntegrity", "time of day: %1 carries a time of day")
                    .arg(where));
        // A flag above 1 is reported whatever the lottery is. Only a valid Midday flag is checked
        // against Atlantic.
        if (r.midday > 1)
            add(Kind::BadFlag, i, r.date,
                QCoreApplication::translate("DrawIntegrity", "Midday flag: %1 has the flag %2")
                    .arg(where)
                    .arg(r.midday));
        else if (r.isMidday() && lottery == Lottery::Atlantic)
            add(Kind::BadFlag, i, r.date,
                QCoreApplication::translate("DrawIntegrity",
                                            "Midday flag: %1 is marked Midday; Keno Atlantic has none")
                    .arg(where));
        // One counter per possible byte value. A number is reported as repeated only on its second
        // occurrence, so a 7 that appears three times gives one issue.
        std::array<int, 256> count{};
        for (const quint8 n : r.numbers) {
            if (!DrawRecord::isValidNumber(n))
                add(Kind::BadNumber, i, r.date,
                    QCoreApplication::translate("DrawIntegrity", "number: %1 holds %2, outside 1..70")
                        .arg(where)
                        .arg(n));
            else if (++count[n] == 2)
                add(Kind::BadNumber, i, r.date,
                    QCoreApplication::translate("DrawIntegrity", "number: %1 holds %2 twice")
                        .arg(where)
                        .arg(n));
        }
        if (!soundDate)
            continue;
        // The record is compared with the last record that had a sound date, and `previous` moves
        // on even after an out-of-order record. For example, dates 5, 3, 4 report only the 3.
        if (previous && orderKey(r) < orderKey(records[static_cast<size_t>(*previous)]))
            add(Kind::OutOfOrder, i, r.date,
                QCoreApplication::translate("DrawIntegrity", "order: %1 follows %2")
                    .arg(where, drawName(records[static_cast<size_t>(*previous)], lottery)));
        previous = i;
        // The day is taken whole, so two records of one day with different times of day repeat
        // each other.
        const auto key = std::make_pair(static_cast<qint64>(std::floor(r.date)), r.isMidday() ? 1 : 0);
        // emplace keeps the first position of a key, so every later copy names the first record.
        if (const auto [it, inserted] = seen.emplace(key, i); !inserted)
            add(Kind::RepeatedDraw, i, r.date,
                QCoreApplication::translate("DrawIntegrity", "repeated: %1 repeats the draw of record %2")
                    .arg(where)
                    .arg(it->second + 1));
    }

    // Missing draws over the span of the sound dates: a damaged date names no day.
    if (previous) {
        report.firstDate = static_cast<OleDate>(seen.begin()->first.first);
        report.lastDate = static_cast<OleDate>(seen.rbegin()->first.first);
        // The earliest day that has a Midday draw, taken from the keys with flag 1.
        std::optional<qint64> firstMidday;
        for (const auto &[key, position] : seen) {
            if (key.second == 1 && (!firstMidday || key.first < *firstMidday))
                firstMidday = key.first;
        }
        const auto first = static_cast<qint64>(report.firstDate);
        const auto last = static_cast<qint64>(report.lastDate);
        std::optional<qint64> middayFrom;
        if (lottery == Lottery::Ontario && firstMidday)
            middayFrom = *firstMidday - first > kMiddayStartSlack ? *firstMidday : first;
        const DrawRecord &newest = records[static_cast<size_t>(*previous)];
        // `previous` is the last record with a sound date in file order. If it is a Midday draw of
        // the last day, that day's evening draw is not yet due.
        const bool endsAtMidday = newest.isMidday() && std::floor(newest.date) == report.lastDate;
        for (qint64 day = first; day <= last; ++day) {
            const bool evening = seen.count({day, 0}) > 0;
            const bool midday = seen.count({day, 1}) > 0;
            const bool wantMidday = middayFrom && day >= *middayFrom;
            const bool wantEvening = !(day == last && endsAtMidday);
            const QString date = Formats::date(static_cast<OleDate>(day));
            // For Atlantic, any draw of the day counts, and only a day with no draw at all is
            // reported.
            if (lottery == Lottery::Atlantic) {
                if (!evening && !midday)
                    add(Kind::MissingDraw, -1, day,
                        QCoreApplication::translate("DrawIntegrity", "missing: %1 has no draw").arg(date));
                continue;
            }
            // A day lacking both wanted draws gives one "no draw" issue rather than two.
            if (wantMidday && !midday && wantEvening && !evening)
                add(Kind::MissingDraw, -1, day,
                    QCoreApplication::translate("DrawIntegrity", "missing: %1 has no draw").arg(date));
            else if (wantMidday && !midday)
                add(Kind::MissingDraw, -1, day,
                    QCoreApplication::translate("DrawIntegrity", "missing: %1 has no Midday draw").arg(date));
            else if (wantEvening && !evening)
                add(Kind::MissingDraw, -1, day,
                    QCoreApplication::translate("DrawIntegrity", "missing: %1 has no evening draw")
                        .arg(date));
        }
    }

    if (scan.partialTail) {
        // fileSize modulo the record size is the tail's length in bytes. A negative fileSize,
        // meaning unknown, gives the generic wording.
        const QString size =
            fileSize >= 0
                ? QCoreApplication::translate("DrawIntegrity", "%1 bytes").arg(fileSize % DrawRecord::kSize)
                : QCoreApplication::translate("DrawIntegrity", "fewer than 40 bytes");
        add(Kind::PartialRecord, -1, 0,
            QCoreApplication::translate("DrawIntegrity",
                                        "partial record: the file ends in an incomplete record of %1")
                .arg(size));
    }
    // Issues are ordered by the kind's enum value. Missing draws are further ordered by day. The
    // stable sort keeps every other kind in record order.
    std::stable_sort(report.issues.begin(), report.issues.end(),
                     [](const IntegrityIssue &a, const IntegrityIssue &b) {
                         const auto rank = [](const IntegrityIssue &i) {
                             return i.kind == Kind::MissingDraw ? i.date : 0.0;
                         };
                         return static_cast<int>(a.kind) < static_cast<int>(b.kind) ||
                                (a.kind == b.kind && rank(a) < rank(b));
                     });
    return report;
}

} // namespace DrawIntegrity
} // namespace lucenta
