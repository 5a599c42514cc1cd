#include "ResultPage.h"

#include "common/IntegerText.h"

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

QString ResultPage::dateKey(QDate day)
{
    return QLocale::c().monthName(day.month()) + dayKey(day) + QString::number(day.year());
}

namespace {

/// Takes 20 numbers from `block`, each after the first `marker` that is left (or after four
/// characters when none is), up to the next "<".
ResultPage::DayReading numbersOf(QStringView block, const QString &marker)
{
    using Status = ResultPage::DayReading::Status;
    ResultPage::DayReading reading;
    QStringView rest = block;
    for (int &number : reading.numbers) {
        const qsizetype at = rest.indexOf(marker);
        rest = at >= 0 ? rest.sliced(at + marker.size()) : rest.sliced(qMin<qsizetype>(4, rest.size()));
        const qsizetype end = rest.indexOf(u'<');
        const std::optional<qint32> value = parseInteger(trimmed(end >= 0 ? rest.first(end) : rest));
        if (!value) {
            reading.status = Status::Unreadable;
            return reading;
        }
        number = *value;
    }
    if (rest.contains(marker))
        reading.status = Status::TooMany;
    else if (reading.numbers[0] == 0)
        reading.status = Status::Unreadable;
    else
        reading.status = Status::Found;
    return reading;
}

} // namespace

ResultPage::DayReading ResultPage::readDay(QDate day, int followingLines) const
{
    using Status = DayReading::Status;
    const QString key = dateKey(day);
    // The blocks of text that name the day, each from the day digits on.
    QStringList blocks;
    QString marker = kNumberMarker;

    if (line(0).contains(key)) {
        // The day is named in the first line: the numbers stand around the last marked label.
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
        const qsizetype digits = key.indexOf(dayKey(day)) + 1;
        for (qsizetype i = 0; i < lineCount(); ++i) {
            const QString text = line(i);
            const qsizetype at = text.indexOf(key);
            if (at < 0)
                continue;
            QString block = text.mid(at + digits);
            for (int k = 1; k <= followingLines; ++k)
                block += line(i + k);
            blocks.append(block);
        }
    }
    if (blocks.isEmpty())
        return {};

    DayReading reading = numbersOf(blocks.first(), marker);
    for (qsizetype b = 1; b < blocks.size(); ++b) {
        const DayReading other = numbersOf(blocks[b], marker);
        if (other.status != reading.status || other.numbers != reading.numbers)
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
