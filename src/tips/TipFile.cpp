/*
 * Handles tip files and the printout. It names, reads, checks and writes tip files through
 * TextFile. It also builds the ticket printout, which is written as UTF-8 with CR LF through
 * SafeSave.
 */
#include "TipFile.h"

#include "common/Formats.h"
#include "common/Rounding.h"
#include "common/SafeSave.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace TipFile {

QString filter()
{
    return QCoreApplication::translate("TipFile", "Tipfile (*.hlt)");
}

QString suffix()
{
    return u"hlt"_s;
}

QString proposedName(OleDate drawDate)
{
    // Adding 1 moves to the next day, and rounding half to even drops a time of day: 45000.25 + 1
    // becomes 45001.
    const auto day = static_cast<OleDate>(roundHalfEven(drawDate + 1));
    return Formats::compactDate(oleToDate(day)) + u".hlt"_s;
}

int totalTipsFor(qsizetype lines)
{
    // 0 lines give 1 and 500 lines give 120.
    return static_cast<int>(std::clamp<qsizetype>(lines, kMinTotalTips, kMaxTotalTips));
}

Result<TextFile::Lines> read(const QString &path)
{
    return TextFile::readLines(path);
}

bool isTipLine(const QString &line)
{
    // The raw line is split, so empty places become empty elements after trimming, and those are
    // skipped.
    for (const QStringView element : QStringView(line).split(u',')) {
        const QStringView number = element.trimmed();
        if (number.isEmpty())
            continue;
        // Digits only: no sign, no blank inside; a leading zero or two is the usual form.
        if (number.size() > 3 ||
            !std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
        // At most three digits, so toInt() cannot overflow; "007" reads as 7, and "000" reads as 0
        // and is refused.
        const int value = number.toInt();
        if (value < 1 || value > 70)
            return false;
    }
    return true;
}

std::optional<qsizetype> firstNonTipLine(const QStringList &lines)
{
    const auto bad = std::find_if_not(lines.cbegin(), lines.cend(), isTipLine);
    if (bad == lines.cend())
        return std::nullopt;
    return bad - lines.cbegin();
}

Outcome write(const QString &path, const QStringList &tips)
{
    return TextFile::writeLines(path, tips);
}

} // namespace TipFile

namespace Printout {

QString fileName()
{
    return u"Tipp.txt"_s;
}

QStringList lines(const QStringList &tips, int tipsPerTicket, int totalTips, QDate today)
{
    QStringList result{u"Lucenta Tip from "_s + Formats::longDayDate(today), QString(39, u'~'), QString()};
    // A count below 1 becomes 1, so the division and the remainder below never see zero.
    const int perTicket = std::max(tipsPerTicket, 1);
    const int total = std::max(totalTips, 0);
    // Tickets round up: TotalTips 10 at 4 a ticket gives 2 + 1 = 3 tickets.
    const int tickets = total / perTicket + (total % perTicket != 0 ? 1 : 0);
    for (int ticket = 0; ticket < tickets; ++ticket) {
        for (int i = 1; i <= perTicket; ++i) {
            const qsizetype line = qsizetype(ticket) * perTicket + i; // counted from 1
            if (tips.size() >= line)
                result << u"%1. Tip:  "_s.arg(i, 2) + tips.at(line - 1);
        }
        result << u" "_s;
    }
    return result;
}

Outcome write(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return SafeSave::replace(path, bytes);
}

} // namespace Printout
} // namespace lucenta
