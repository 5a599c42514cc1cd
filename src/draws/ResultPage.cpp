#include "ResultPage.h"

#include "common/IntegerText.h"

#include <QHash>
#include <QLocale>
#include <bitset>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

/// Marker in front of each number in the day's text.
const QString kNumberMarker = u"ber\">"_s;
/// Marker used when the page's first line already names the day.
const QString kFirstLineMarker = u"bel\">"_s;

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20 || c.unicode() == 0x7f;
}

/// The text with leading and trailing blanks and control characters removed.
QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

ResultPage ResultPage::fromBody(const QByteArray &body)
{
    return fromText(QString::fromUtf8(body));
}

ResultPage ResultPage::fromText(const QString &text)
{
    ResultPage page;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        page.m_lines.append(text.mid(start, qMin<qsizetype>(end - start, kMaxLineLength)));
        if (end < size && text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    for (qsizetype i = 1; i < page.m_lines.size() && !page.m_markedLater; ++i)
        page.m_markedLater = page.m_lines[i].contains(kNumberMarker);
    return page;
}

QString ResultPage::line(qsizetype index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines[index] : QString();
}

QString ResultPage::dayKey(QDate day)
{
    return u" "_s + QString::number(day.day()) + u", "_s;
}

namespace {

/// The month a word names, 1..12, in English or French, in full or abbreviated; 0 for any other
/// word. Words are compared in lower case, without the abbreviation's dot.
int monthOfWord(QStringView word)
{
    static const QHash<QString, int> months = [] {
        QHash<QString, int> table;
        const QLocale english = QLocale::c();
        for (int m = 1; m <= 12; ++m) {
            table.insert(english.monthName(m).toLower(), m);
            table.insert(english.monthName(m, QLocale::ShortFormat).toLower(), m);
        }
        const char16_t *french[] = {u"janvier janv",
                                    u"f\u00e9vrier fevrier f\u00e9vr fevr f\u00e9v fev",
                                    u"mars",
                                    u"avril avr",
                                    u"mai",
                                    u"juin",
                                    u"juillet juil",
                                    u"ao\u00fbt aout",
                                    u"septembre sept",
                                    u"octobre oct",
                                    u"novembre nov",
                                    u"d\u00e9cembre decembre d\u00e9c dec"};
        for (int m = 1; m <= 12; ++m) {
            for (const QString &name : QString::fromUtf16(french[m - 1]).split(u' '))
                table.insert(name, m);
        }
        return table;
    }();
    return months.value(word.toString().toLower(), 0);
}

/// Whether a line that holds the day key of `day` speaks of that day: it names no other year (a
/// four-digit number), and no other month unless it names the day's month as well (the French
/// "mar." of a Tuesday is the English "Mar" of March).
bool namesOnly(QStringView line, QDate day)
{
    bool ownMonth = false;
    bool otherMonth = false;
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (i < size) {
        qsizetype j = i + 1;
        if (line[i].isLetter()) {
            while (j < size && line[j].isLetter())
                ++j;
            const int month = monthOfWord(line.sliced(i, j - i));
            ownMonth = ownMonth || month == day.month();
            otherMonth = otherMonth || (month != 0 && month != day.month());
        } else if (line[i].isDigit()) {
            while (j < size && line[j].isDigit())
                ++j;
            if (j - i == 4 && line.sliced(i, 4).toInt() != day.year())
                return false;
        }
        i = j;
    }
    return ownMonth || !otherMonth;
}

/// Whether a line names some day: it holds a day key, " 1, " to " 31, ".
bool namesADay(QStringView line)
{
    for (qsizetype at = line.indexOf(u", "); at >= 0; at = line.indexOf(u", ", at + 1)) {
        qsizetype digits = at;
        while (digits > 0 && at - digits < 2 && line[digits - 1].isDigit())
            --digits;
        if (digits == at || digits == 0 || line[digits - 1] != u' ')
            continue;
        const int d = line.sliced(digits, at - digits).toInt();
        if (d >= 1 && d <= 31 && !(digits < at - 1 && line[digits] == u'0'))
            return true;
    }
    return false;
}

/// Reads the numbers of `block`: each after an occurrence of `marker`, closed by the next "<".
/// A block without any marker reads as NotListed: it names the day but lists no numbers.
ResultPage::DayReading numbersOf(QStringView block, const QString &marker)
{
    using Status = ResultPage::DayReading::Status;
    ResultPage::DayReading reading;
    QList<qsizetype> starts;
    for (qsizetype at = block.indexOf(marker); at >= 0; at = block.indexOf(marker, at + marker.size()))
        starts.append(at + marker.size());
    if (starts.isEmpty())
        return reading;
    if (starts.size() > DrawRecord::kNumbers) {
        reading.status = Status::TooMany;
        return reading;
    }
    if (starts.size() < DrawRecord::kNumbers) {
        reading.status = Status::TooFew;
        return reading;
    }
    reading.status = Status::Found;
    for (size_t i = 0; i < reading.numbers.size(); ++i) {
        const QStringView rest = block.sliced(starts[qsizetype(i)]);
        const qsizetype end = rest.indexOf(u'<');
        // A number without its closing "<" may have been cut short: "6" of a "68" that never came.
        const std::optional<qint32> value = end >= 0 ? parseInteger(trimmed(rest.first(end))) : std::nullopt;
        if (!value) {
            reading.status = Status::Unreadable;
            return reading;
        }
        reading.numbers[i] = *value;
    }
    if (reading.numbers[0] == 0)
        reading.status = Status::Unreadable;
    return reading;
}

} // namespace

ResultPage::DayReading ResultPage::readDay(QDate day, int followingLines) const
{
    using Status = DayReading::Status;
    const QString key = dayKey(day);
    // The blocks of text that name the day, each from the day digits on.
    QStringList blocks;
    QString marker = kNumberMarker;

    const QString first = line(0);
    if (!m_markedLater && first.contains(key) && namesOnly(first, day)) {
        // The day is named in the first line and no row below marks its numbers: the numbers stand
        // around the last marked label.
        marker = kFirstLineMarker;
        qsizetype j = 0;
        for (qsizetype i = 1; i < lineCount(); ++i) {
            if (line(i).contains(marker))
                j = i;
        }
        if (j > 3)
            j -= 3;
        blocks.append(line(j) + line(j + 1) + line(j + 2) + line(j + 3));
    } else {
        for (qsizetype i = 0; i < lineCount(); ++i) {
            const QString text = line(i);
            const qsizetype at = text.indexOf(key);
            if (at < 0 || !namesOnly(text, day))
                continue;
            QString block = text.mid(at + 1);
            for (int k = 1; k <= followingLines && i + k < lineCount() && !namesADay(line(i + k)); ++k)
                block += line(i + k);
            blocks.append(block);
        }
    }

    DayReading reading;
    for (const QString &block : std::as_const(blocks)) {
        const DayReading other = numbersOf(block, marker);
        if (other.status == Status::NotListed)
            continue; // a heading or title that names the day
        if (reading.status == Status::NotListed)
            reading = other;
        else if (other.status != reading.status || other.numbers != reading.numbers)
            return {Status::Doubled, {}};
    }
    return reading;
}

std::optional<ResultPage::Numbers> ResultPage::extractDraw(QDate day, int followingLines) const
{
    const DayReading reading = readDay(day, followingLines);
    if (reading.status != DayReading::Status::Found)
        return std::nullopt;
    return reading.numbers;
}

bool ResultPage::arrivedInFull(const QByteArray &body)
{
    const QByteArray text = body.toLower();
    for (const QByteArray &element : {QByteArrayLiteral("html"), QByteArrayLiteral("table")}) {
        const qsizetype opened = text.lastIndexOf(QByteArray('<' + element));
        if (opened >= 0 && text.indexOf(QByteArray("</" + element), opened) < 0)
            return false;
    }
    return true;
}

bool ResultPage::isStorable(const std::array<int, DrawRecord::kNumbers> &numbers)
{
    std::bitset<DrawRecord::kHighestNumber + 1> seen;
    for (const int n : numbers) {
        if (!DrawRecord::isValidNumber(n) || seen.test(static_cast<size_t>(n)))
            return false;
        seen.set(static_cast<size_t>(n));
    }
    return true;
}

} // namespace lucenta
