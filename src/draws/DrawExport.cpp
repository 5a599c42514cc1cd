/*
 * Writes draw records as Latin-1 bytes in the text or CSV form, one CR LF line each, keeping only
 * records whose date lies in the inclusive range. countInRange() applies the same date test, so it
 * matches the number of draw lines exportDraws() writes, not counting the CSV header.
 */
#include "DrawExport.h"

#include "common/Formats.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta::DrawExport {

namespace {
QString numbers(const DrawRecord &record)
{
    QString text;
    for (const quint8 n : record.numbers)
        text += u',' + QString::number(n);
    return text;
}

bool inRange(const DrawRecord &r, OleDate from, OleDate to)
{
    return r.date >= from && r.date <= to;
}
} // namespace

QString textLine(const DrawRecord &record, bool middayOnly)
{
    return Formats::date(record.date) + (middayOnly ? u" Midday"_s : QString()) + numbers(record) + u';';
}

QString csvHeader()
{
    QString text = u"Date,Midday"_s;
    for (int i = 1; i <= DrawRecord::kNumbers; ++i)
        text += u",N"_s + QString::number(i);
    return text;
}

QString csvLine(const DrawRecord &record)
{
    return Formats::date(record.date) + u',' + QString::number(record.midday) + numbers(record);
}

QByteArray exportDraws(const std::vector<DrawRecord> &records, OleDate from, OleDate to, Form form)
{
    QByteArray bytes;
    if (form == Form::Csv)
        bytes += csvHeader().toLatin1() + "\r\n";
    for (size_t i = 0; i < records.size(); ++i) {
        const DrawRecord &r = records[i];
        if (!inRange(r, from, to))
            continue;
        if (form == Form::Csv) {
            bytes += csvLine(r).toLatin1() + "\r\n";
            continue;
        }
        // A Midday draw not followed by the evening draw of its date (in what is written).
        const bool alone = r.isMidday() && (i + 1 >= records.size() || records[i + 1].date != r.date ||
                                            records[i + 1].isMidday() || !inRange(records[i + 1], from, to));
        // alone is true when the next record is missing, has another date, is itself a Midday draw
        // or lies outside the range. So a Midday draw whose evening draw follows it in range is
        // written unmarked, while one whose evening draw falls past `to` gets the Midday mark.
        bytes += textLine(r, alone).toLatin1() + "\r\n";
    }
    return bytes;
}

qsizetype countInRange(const std::vector<DrawRecord> &records, OleDate from, OleDate to)
{
    return std::count_if(records.cbegin(), records.cend(),
                         [&](const DrawRecord &r) { return inRange(r, from, to); });
}

} // namespace lucenta::DrawExport
