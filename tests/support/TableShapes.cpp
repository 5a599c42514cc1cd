/*
 * Renders draw records as text in the ways Keno tables are published or copied, for tests that
 * feed them to the program's readers. Each public function builds one shape from the same helpers,
 * which format the numbers, the date and the Midday or Evening name.
 */
#include "TableShapes.h"

#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace lucenta::test::TableShapes {

namespace {
QString joined(const DrawRecord &r, const QString &separator, bool zeros = false)
{
    QStringList parts;
    for (const quint8 n : r.numbers)
        parts << (zeros ? u"%1"_s.arg(n, 2, 10, QChar(u'0')) : QString::number(n));
    return parts.join(separator);
}

QDate dateOf(const DrawRecord &r)
{
    return oleToDate(r.date);
}

QString english(const DrawRecord &r)
{
    return QLocale(QLocale::English, QLocale::Canada).toString(dateOf(r), u"dddd, MMMM d, yyyy"_s);
}

QString drawName(const DrawRecord &r)
{
    return r.isMidday() ? u"Midday"_s : u"Evening"_s;
}

int bonus(const DrawRecord &r)
{
    // The bonus column is the cross sum's last digit plus one: a cross sum of 734 gives 5.
    return r.crossSum() % 10 + 1;
}

std::vector<DrawRecord> newestFirst(std::vector<DrawRecord> records)
{
    // Reverses the given order, so records given oldest first come out newest first.
    return {records.rbegin(), records.rend()};
}
} // namespace

QByteArray webTable(const std::vector<DrawRecord> &records)
{
    QString text = u"Ontario Daily Keno - past winning numbers\n\nDate   Draw   Winning Numbers\n"_s;
    for (const DrawRecord &r : newestFirst(records))
        text += english(r) + u"   "_s + drawName(r) + u"   "_s + joined(r, u" "_s) + u"\n"_s;
    // The footer, after a blank line, counts all records given.
    text += u"\nShowing %1 draws. Results are not official.\n"_s.arg(records.size());
    return text.toUtf8();
}

QByteArray csvDownload(const std::vector<DrawRecord> &records)
{
    QString text = u"Draw Date,Draw Time,Winning Numbers,Bonus\r\n"_s;
    for (const DrawRecord &r : records)
        text += dateOf(r).toString(u"MM/dd/yyyy"_s) + (r.isMidday() ? u",1:30 PM,\""_s : u",10:30 PM,\""_s) +
                joined(r, u" "_s) + u"\","_s + QString::number(bonus(r)) + u"\r\n"_s;
    return text.toUtf8();
}

QByteArray semicolonIso(const std::vector<DrawRecord> &records)
{
    QString text;
    for (const DrawRecord &r : records)
        text +=
            dateOf(r).toString(Qt::ISODate) + u';' + drawName(r) + u';' + joined(r, u";"_s, true) + u"\n"_s;
    return text.toUtf8();
}

QByteArray frenchWeekdays(const std::vector<DrawRecord> &records)
{
    const QLocale french(QLocale::French, QLocale::Canada);
    QString text = u"Date du tirage;Tirage;Numéros gagnants\r\n"_s;
    for (const DrawRecord &r : records)
        text += french.toString(dateOf(r), u"dddd d MMMM yyyy"_s) + u';' +
                (r.isMidday() ? u"Midi"_s : u"Soir"_s) + u';' + joined(r, u"-"_s) + u"\r\n"_s;
    return "\xEF\xBB\xBF" + text.toUtf8();
}

QByteArray clipboardPlain(const std::vector<DrawRecord> &records)
{
    QString text = u"Date\tDraw\tNumbers\tBonus\n"_s;
    for (const DrawRecord &r : newestFirst(records))
        text += english(r) + u'\t' + drawName(r) + u'\t' + joined(r, u" "_s) + u'\t' +
                QString::number(bonus(r)) + u'\n';
    return text.toUtf8();
}

QString clipboardHtml(const std::vector<DrawRecord> &records)
{
    // The StartFragment and EndFragment markers bound the copied part, as in browser clipboard
    // HTML; numbers are joined with &nbsp;.
    QString html =
        u"<html><body><!--StartFragment--><h2>Past results</h2><table class=\"results\">"
        "<thead><tr><th>Date</th><th>Draw</th><th>Numbers</th><th>Bonus</th></tr></thead><tbody>"_s;
    for (const DrawRecord &r : newestFirst(records))
        html += u"<tr>\n<td><span>"_s + english(r) + u"</span></td><td>"_s + drawName(r) + u"</td><td>"_s +
                joined(r, u"&nbsp;"_s) + u"</td><td>"_s + QString::number(bonus(r)) + u"</td></tr>"_s;
    html += u"</tbody></table><p>Not official &amp; unchecked</p><!--EndFragment--></body></html>"_s;
    return html;
}

} // namespace lucenta::test::TableShapes
