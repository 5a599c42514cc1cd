#include "DrawImport.h"

#include "common/Formats.h"
#include "common/IntegerText.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace lucenta {

QStringList ImportReport::lines() const
{
    QStringList out{u"Lines added: %1"_s.arg(added), u"Skipped as already stored: %1"_s.arg(skipped),
                    u"Rejected: %1"_s.arg(rejected.size())};
    for (const ImportRejection &r : rejected)
        out << u"line %1: %2"_s.arg(r.line).arg(r.reason);
    return out;
}

namespace DrawImport {

namespace {

struct Candidate
{
    int line = 0;
    DrawRecord record;
    bool textForm = false;
};

/// Sort key of a draw within a file: its date, the Midday draw before the evening draw.
std::pair<OleDate, int> orderKey(const DrawRecord &r)
{
    return {r.date, r.isMidday() ? 0 : 1};
}

std::optional<QDate> parseDay(const QString &text)
{
    static const QRegularExpression iso(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    if (iso.match(text).hasMatch()) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    return Formats::parseDate(text);
}

QString unquoted(QString field)
{
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        field = field.mid(1, field.size() - 2).trimmed();
    return field;
}

bool sameNumbers(const DrawRecord &a, const DrawRecord &b)
{
    auto x = a.numbers;
    auto y = b.numbers;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

QString drawName(const DrawRecord &r, Lottery lottery)
{
    return Formats::date(r.date) +
           (lottery == Lottery::Ontario ? (r.isMidday() ? u" Midday"_s : u" evening"_s) : QString());
}

/// Reads date and numbers from `fields` (date first, then `numberFields` from index `first`).
std::optional<DrawRecord> readDraw(const QStringList &fields, qsizetype first, Lottery lottery,
                                   QString *reason)
{
    const auto day = parseDay(fields.value(0));
    if (!day) {
        *reason = u"\"%1\" is not a date (dd.mm.yyyy)"_s.arg(fields.value(0));
        return std::nullopt;
    }
    if (*day < Lotteries::firstDate(lottery)) {
        *reason = u"%1 lies before the first draw date %2"_s.arg(
            Formats::date(*day), Formats::date(Lotteries::firstDate(lottery)));
        return std::nullopt;
    }
    const qsizetype count = fields.size() - first;
    if (count != DrawRecord::kNumbers) {
        *reason = u"%1 numbers; a draw has 20"_s.arg(count);
        return std::nullopt;
    }
    DrawRecord record;
    record.date = toOleDate(*day);
    std::array<bool, DrawRecord::kHighestNumber + 1> seen{};
    for (qsizetype i = 0; i < count; ++i) {
        const QString &field = fields[first + i];
        const auto n = parseInteger(field);
        if (!n) {
            *reason = u"\"%1\" is not a number"_s.arg(field);
            return std::nullopt;
        }
        if (!DrawRecord::isValidNumber(*n)) {
            *reason = u"number %1 lies outside 1..70"_s.arg(*n);
            return std::nullopt;
        }
        if (seen[static_cast<size_t>(*n)]) {
            *reason = u"number %1 is repeated"_s.arg(*n);
            return std::nullopt;
        }
        seen[static_cast<size_t>(*n)] = true;
        record.numbers[static_cast<size_t>(i)] = static_cast<quint8>(*n);
    }
    return record;
}

} // namespace

ImportReport merge(const std::vector<DrawRecord> &stored, const QByteArray &text, Lottery lottery)
{
    ImportReport report;
    QByteArray bytes = text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QStringList lines = QString::fromLatin1(bytes).split(u'\n');

    std::vector<Candidate> candidates;
    const auto reject = [&](int line, const QString &reason) { report.rejected.push_back({line, reason}); };
    std::optional<bool> csvMiddayColumn; // decided by a header or by the first CSV line
    bool seenData = false;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const bool textForm = line.endsWith(u';');
        if (textForm)
            line.chop(1);
        QStringList fields = line.split(u',');
        for (QString &f : fields)
            f = unquoted(f);

        if (!seenData && !textForm && !parseDay(fields.first()) &&
            fields.first().contains(QRegularExpression(u"[A-Za-z]"_s))) {
            seenData = true;
            csvMiddayColumn = fields.size() > 1 && fields[1].contains(u"midday"_s, Qt::CaseInsensitive);
            continue; // the header
        }
        seenData = true;

        qsizetype first = 1;
        std::optional<quint8> midday;
        if (!textForm) {
            if (!csvMiddayColumn && (fields.size() == 21 || fields.size() == 22))
                csvMiddayColumn = fields.size() == 22;
            if (csvMiddayColumn.value_or(false)) {
                first = 2;
                const QString flag = fields.value(1);
                if (flag != u"0"_s && flag != u"1"_s) {
                    reject(lineNo, u"the Midday column holds \"%1\", not 1 or 0"_s.arg(flag));
                    continue;
                }
                midday = flag == u"1"_s ? 1 : 0;
                if (*midday == 1 && lottery == Lottery::Atlantic) {
                    reject(lineNo, u"Keno Atlantic has no Midday draw"_s);
                    continue;
                }
            }
        }
        QString reason;
        auto record = readDraw(fields, first, lottery, &reason);
        if (!record) {
            reject(lineNo, reason);
            continue;
        }
        record->midday = midday.value_or(0);
        candidates.push_back({lineNo, *record, textForm});
    }

    // Text-form lines carry no flag: of two lines of an Ontario date the first is the Midday draw.
    if (lottery == Lottery::Ontario) {
        QMap<OleDate, std::vector<Candidate *>> byDate;
        for (Candidate &c : candidates) {
            if (c.textForm)
                byDate[c.record.date].push_back(&c);
        }
        for (auto &group : byDate) {
            if (group.size() >= 2)
                group[0]->record.midday = 1;
        }
    }

    const DrawRecord carried = stored.empty() ? DrawRecord{} : stored.back();
    using Key = std::pair<OleDate, int>;
    const auto keyOf = [](const DrawRecord &r) { return Key(r.date, r.midday); };
    std::map<Key, const DrawRecord *> storedDraws;
    for (const DrawRecord &s : stored)
        storedDraws.emplace(keyOf(s), &s);
    std::vector<std::pair<DrawRecord, int>> accepted; // record and its line
    std::map<Key, size_t> acceptedDraws;
    for (const Candidate &c : candidates) {
        const DrawRecord &r = c.record;
        if (const auto it = storedDraws.find(keyOf(r)); it != storedDraws.end()) {
            if (sameNumbers(*it->second, r))
                ++report.skipped;
            else
                reject(c.line, u"the stored draw of %1 has other numbers"_s.arg(drawName(r, lottery)));
            continue;
        }
        if (const auto it = acceptedDraws.find(keyOf(r)); it != acceptedDraws.end()) {
            const auto &earlier = accepted[it->second];
            if (sameNumbers(earlier.first, r))
                ++report.skipped;
            else if (c.textForm && lottery == Lottery::Ontario)
                reject(c.line, u"%1 already has a Midday and an evening draw"_s.arg(Formats::date(r.date)));
            else
                reject(c.line, u"line %1 gives the draw of %2 with other numbers"_s.arg(earlier.second)
                                   .arg(drawName(r, lottery)));
            continue;
        }
        DrawRecord record = carried;
        record.date = r.date;
        record.numbers = r.numbers;
        record.midday = r.midday;
        acceptedDraws.emplace(keyOf(r), accepted.size());
        accepted.emplace_back(record, c.line);
    }
    std::sort(report.rejected.begin(), report.rejected.end(),
              [](const ImportRejection &a, const ImportRejection &b) { return a.line < b.line; });

    std::stable_sort(accepted.begin(), accepted.end(),
                     [](const auto &a, const auto &b) { return orderKey(a.first) < orderKey(b.first); });
    report.added = static_cast<int>(accepted.size());
    report.records.reserve(stored.size() + accepted.size());
    auto next = accepted.cbegin();
    for (const DrawRecord &s : stored) {
        while (next != accepted.cend() && orderKey(next->first) < orderKey(s))
            report.records.push_back((next++)->first);
        report.records.push_back(s);
    }
    for (; next != accepted.cend(); ++next)
        report.records.push_back(next->first);
    return report;
}

} // namespace DrawImport
} // namespace lucenta
