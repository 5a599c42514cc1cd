#include "DrawTable.h"

#include "common/Clock.h"
#include "common/Formats.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <QVarLengthArray>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

/// Lowercase, accents dropped, blanks (and commas and dots between words) collapsed: the form in
/// which names of months, weekdays, columns and draws are compared.
QString folded(QStringView text)
{
    // Written straight into the string: the text never grows (a blank goes in for one or more).
    QString out(text.size(), Qt::Uninitialized);
    QChar *const begin = out.data();
    QChar *end = begin;
    bool blank = false;
    for (const QChar c : text) {
        QChar base = c;
        if (c.unicode() >= 0xC0) {
            const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
            base = decomposed.isEmpty() ? c : decomposed.front();
        }
        if (base.isSpace() || base == u',' || base == u';' || base == u'\u00A0') {
            blank = end != begin;
            continue;
        }
        if (blank)
            *end++ = u' ';
        blank = false;
        const char16_t u = base.unicode();
        *end++ = u < 0x80 ? QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u) : base.toLower();
    }
    out.truncate(end - begin);
    return out;
}

// ---- dates -----------------------------------------------------------------------------------

/// The draw a time of day names: true the Midday draw (before 18:00 Eastern), false the evening
/// draw. "14:00", "2:00 PM", "2 PM", "14 h", "14 h 00", with "ET", "HE", "EST" or "EDT" after it;
/// a time with another zone or an offset is not understood here (its date is in another cell).
std::optional<bool> drawOfTime(const QString &text)
{
    static const QRegularExpression time(
        u"^(\\d{1,2})(?:( ?h ?)(\\d{2})?|( ?: ?)(\\d{2})(?::\\d{2}(?:\\.\\d+)?)?)? ?"
        "(a\\.?m\\.?|p\\.?m\\.?)? ?(?:et|he|est|edt|hne|hae)?$"_s);
    const auto m = time.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString half = m.captured(6);
    if (!m.hasCaptured(2) && !m.hasCaptured(4) && half.isEmpty())
        return std::nullopt; // a bare number is no time
    int hour = m.captured(1).toInt();
    const int minute = m.captured(3).toInt() + m.captured(5).toInt();
    if (hour > 23 || minute > 59)
        return std::nullopt;
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12 || m.hasCaptured(2))
            return std::nullopt;
        hour = (hour % 12) + (half.startsWith(u'p') ? 12 : 0);
    }
    return hour < 18;
}

/// The draw a label names: one that speaks of the Midday draw (midday, midi, afternoon,
/// après-midi, day, noon) or of the evening draw (evening, soir, night), never of both.
std::optional<bool> drawOfLabel(const QString &foldedText)
{
    static const QRegularExpression nonLetters(u"[^a-z]+"_s);
    const QStringList words = foldedText.split(nonLetters, Qt::SkipEmptyParts);
    static const QStringList middayWords{u"midday"_s, u"mid"_s,  u"midi"_s,      u"noon"_s,
                                         u"day"_s,    u"jour"_s, u"afternoon"_s, u"middays"_s};
    static const QStringList eveningWords{u"evening"_s, u"eve"_s,   u"soir"_s,
                                          u"soiree"_s,  u"night"_s, u"evenings"_s};
    bool midday = false, evening = false;
    for (const QString &w : words) {
        midday = midday || middayWords.contains(w) || w.endsWith(u"midday"_s);
        evening = evening || eveningWords.contains(w);
    }
    if (midday == evening)
        return std::nullopt;
    return midday;
}

/// The draw a field names: a label (Midday, Evening, ...) or a time of day.
std::optional<bool> drawOf(const QString &field)
{
    QString f = folded(field);
    while (!f.isEmpty() &&
           (f.back() == u':' || f.back() == u'-' || f.back() == u'\u2013' || f.back() == u'\u2014'))
        f.chop(1);
    f = f.trimmed();
    if (f.isEmpty())
        return std::nullopt;
    if (auto time = drawOfTime(f))
        return time;
    return drawOfLabel(f);
}

struct DateRead
{
    QDate date;
    /// a/b/yyyy: a and b have at most two digits, the year four.
    qint16 a = 0, b = 0, year = 0;
    /// How a/b/yyyy was written, when it was read by hand: its separator, the digits of a and b.
    char separator = 0;
    quint8 widthA = 0, widthB = 0;
    enum class Kind : quint8
    {
        None,     ///< no date at all
        Date,     ///< a calendar date
        Slash,    ///< a/b/yyyy: day or month first is decided from the whole input
        TwoDigit, ///< a date with a two-digit year
        Invalid   ///< shaped like a date but naming no day
    } kind = Kind::None;
    std::optional<bool> midday; ///< a label or time after the date

    /// Whether a/b/yyyy names a day read either way round.
    bool namesADay() const
    {
        return a >= 1 && b >= 1 && (a <= 12 || b <= 12) &&
               (QDate(year, b, a).isValid() || QDate(year, a, b).isValid());
    }
};

const QHash<QString, int> &monthNames()
{
    static const QHash<QString, int> names = [] {
        QHash<QString, int> h;
        const QList<QStringList> months{
            {u"january"_s, u"jan"_s, u"janvier"_s, u"janv"_s},
            {u"february"_s, u"feb"_s, u"fevrier"_s, u"fevr"_s, u"fev"_s},
            {u"march"_s, u"mar"_s, u"mars"_s},
            {u"april"_s, u"apr"_s, u"avril"_s, u"avr"_s},
            {u"may"_s, u"mai"_s},
            {u"june"_s, u"jun"_s, u"juin"_s},
            {u"july"_s, u"jul"_s, u"juillet"_s, u"juil"_s},
            {u"august"_s, u"aug"_s, u"aout"_s},
            {u"september"_s, u"sep"_s, u"sept"_s, u"septembre"_s},
            {u"october"_s, u"oct"_s, u"octobre"_s},
            {u"november"_s, u"nov"_s, u"novembre"_s},
            {u"december"_s, u"dec"_s, u"decembre"_s},
        };
        for (int m = 0; m < 12; ++m) {
            for (const QString &name : months[m])
                h.insert(name, m + 1);
        }
        return h;
    }();
    return names;
}

const QRegularExpression &namedDatePattern()
{
    static const QRegularExpression pattern = [] {
        const QString weekday =
            u"(?:monday|tuesday|wednesday|thursday|friday|saturday|sunday|mon|tues|tue|wed|"
            "thurs|thur|thu|fri|sat|sun|lundi|mardi|mercredi|jeudi|vendredi|samedi|dimanche|"
            "lun|mar|mer|jeu|ven|sam|dim)\\.?"_s;
        const QString month = u"([a-z]{3,9})\\.?"_s;
        const QString day = u"(\\d{1,2})(?:st|nd|rd|th|er|e)?"_s;
        return QRegularExpression(u"^(?:%1 )?(?:%2 %3|%3 %2) (\\d+)(?: (.*))?$"_s.arg(weekday, month, day));
    }();
    return pattern;
}

DateRead withRest(DateRead read, const QString &rest, const QTimeZone &zone)
{
    if (rest.isEmpty() || read.kind == DateRead::Kind::None)
        return read;
    // A date-time of exactly midnight is a date alone (a date written as a date-time).
    static const QRegularExpression midnight(u"^00:00(?::00(?:\\.0+)?)?(?:z|[+-]\\d{2}:?\\d{2})?$"_s);
    if (midnight.match(rest).hasMatch())
        return read;
    // A time in UTC or with an offset: the draw and even the date are those of the lottery's zone.
    static const QRegularExpression zoned(
        u"^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)? ?(z|utc|gmt|[+-]\\d{2}(?::?\\d{2})?)$"_s);
    if (const auto m = zoned.match(rest); m.hasMatch()) {
        if (read.kind != DateRead::Kind::Date)
            return {};
        const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!time.isValid())
            return {};
        const QString offsetText = m.captured(4);
        int offset = 0;
        if (offsetText.front() == u'+' || offsetText.front() == u'-') {
            const QString digits = QString(offsetText).remove(u':').mid(1);
            offset = (digits.left(2).toInt() * 3600 + digits.mid(2).toInt() * 60) *
                     (offsetText.front() == u'-' ? -1 : 1);
        }
        const QDateTime there(read.date, time, QTimeZone(offset));
        const QDateTime here = there.toTimeZone(zone);
        read.date = here.date();
        read.midday = here.time().hour() < 18;
        return read;
    }
    // A label after the date is words alone: a number after it is no longer the date's.
    const bool digits = std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); });
    if (auto time = drawOfTime(rest))
        read.midday = time;
    else if (auto draw = digits ? std::nullopt : drawOfLabel(rest))
        read.midday = draw;
    else
        return {};
    return read;
}

int digitsValue(QStringView text);

/// Reads a date, with an optional label or time of day after it. `view` is folded; a time with a
/// zone is taken to `zone`. `text` is null, or the string that `view` views (then not copied).
DateRead readDateIn(QStringView view, QString text, const QTimeZone &zone)
{
    DateRead read;
    if (view.isEmpty() || !view.front().isLetterOrNumber())
        return read;
    // A date of digits alone ("03/01/2023", "2023-03-01"), the most common cell, is read by hand;
    // the patterns below read it the same way.
    {
        qsizetype p = 0;
        const qsizetype n = view.size();
        const auto digits = [&](int most) {
            const qsizetype from = p;
            while (p < n && p - from < most && view[p].unicode() >= u'0' && view[p].unicode() <= u'9')
                ++p;
            return view.sliced(from, p - from);
        };
        const QStringView p1 = digits(4);
        const QChar sep = p < n ? view[p] : QChar();
        if (!p1.isEmpty() && (sep == u'/' || sep == u'-' || sep == u'.')) {
            ++p;
            const QStringView p3 = digits(2);
            if (!p3.isEmpty() && p < n && view[p] == sep) {
                ++p;
                const QStringView p4 = digits(4);
                if (!p4.isEmpty() && p == n) {
                    if (p1.size() == 4 && p4.size() <= 2) {
                        read.kind = DateRead::Kind::Date;
                        read.date = QDate(digitsValue(p1), digitsValue(p3), digitsValue(p4));
                    } else if (p1.size() <= 2 && p4.size() == 4 && sep == u'.') {
                        read.kind = DateRead::Kind::Date;
                        read.date = QDate(digitsValue(p4), digitsValue(p3), digitsValue(p1));
                    } else if (p1.size() <= 2 && p4.size() == 4) {
                        read.kind = DateRead::Kind::Slash;
                        read.a = static_cast<qint16>(digitsValue(p1));
                        read.b = static_cast<qint16>(digitsValue(p3));
                        read.year = static_cast<qint16>(digitsValue(p4));
                        read.separator = static_cast<char>(sep.unicode());
                        read.widthA = static_cast<quint8>(p1.size());
                        read.widthB = static_cast<quint8>(p3.size());
                        if (!read.namesADay())
                            read.kind = DateRead::Kind::Invalid;
                        return read;
                    } else if (p1.size() <= 2 && p4.size() == 2) {
                        read.kind = DateRead::Kind::TwoDigit;
                        return read;
                    } else {
                        return read;
                    }
                    if (!read.date.isValid())
                        read.kind = DateRead::Kind::Invalid;
                    return read;
                }
            }
        }
    }
    if (text.isNull())
        text = view.toString();
    // "28-Mar-2023" and "28-mars-2023" read as "28 Mar 2023".
    static const QRegularExpression dashedMonth(u"^(\\d{1,2})[-/ ]([a-z]{3,9})\\.?[-/ ](\\d{2,4})\\b"_s);
    if (const auto m = text.front().isDigit() ? dashedMonth.match(text) : QRegularExpressionMatch();
        m.hasMatch())
        text = m.captured(1) + u' ' + m.captured(2) + u' ' + m.captured(3) + text.mid(m.capturedEnd());
    static const QRegularExpression numeric(u"^(\\d{1,4})([./-])(\\d{1,2})\\2(\\d{1,4})(?:[ t](.*))?$"_s);
    if (text.front().isDigit()) {
        if (const auto m = numeric.match(text); m.hasMatch()) {
            const QString p1 = m.captured(1), p3 = m.captured(3), p4 = m.captured(4);
            const QChar sep = m.captured(2).front();
            if (p1.size() == 4 && p4.size() <= 2) {
                read.kind = DateRead::Kind::Date;
                read.date = QDate(p1.toInt(), p3.toInt(), p4.toInt());
            } else if (p1.size() <= 2 && p4.size() == 4) {
                if (sep == u'.') {
                    read.kind = DateRead::Kind::Date;
                    read.date = QDate(p4.toInt(), p3.toInt(), p1.toInt());
                } else {
                    read.kind = DateRead::Kind::Slash;
                    read.a = static_cast<qint16>(p1.toInt());
                    read.b = static_cast<qint16>(p3.toInt());
                    read.year = static_cast<qint16>(p4.toInt());
                    if (!read.namesADay())
                        read.kind = DateRead::Kind::Invalid;
                }
            } else if (p1.size() <= 2 && p4.size() == 2) {
                read.kind = DateRead::Kind::TwoDigit;
            } else {
                return read;
            }
            if (read.kind == DateRead::Kind::Date && !read.date.isValid())
                read.kind = DateRead::Kind::Invalid;
            return withRest(read, m.captured(5).trimmed(), zone);
        }
    }
    const auto m = namedDatePattern().match(text);
    if (!m.hasMatch())
        return read;
    const bool monthFirst = m.hasCaptured(1);
    const QString monthName = monthFirst ? m.captured(1) : m.captured(4);
    const QString dayText = monthFirst ? m.captured(2) : m.captured(3);
    const auto month = monthNames().constFind(monthName);
    if (month == monthNames().cend())
        return read;
    const QString year = m.captured(5);
    if (year.size() == 2) {
        read.kind = DateRead::Kind::TwoDigit;
    } else if (year.size() == 4) {
        read.kind = DateRead::Kind::Date;
        read.date = QDate(year.toInt(), *month, dayText.toInt());
        if (!read.date.isValid())
            read.kind = DateRead::Kind::Invalid;
    } else {
        return read;
    }
    return withRest(read, m.captured(6).trimmed(), zone);
}

DateRead readDate(QStringView view, const QTimeZone &zone)
{
    return readDateIn(view, QString(), zone);
}

DateRead readDate(QString text, const QTimeZone &zone)
{
    const QStringView view(text);
    return readDateIn(view, std::move(text), zone);
}

// ---- fields ----------------------------------------------------------------------------------

/// The fields of a line: views into the line's buffer (see splitFields).
using Fields = QVarLengthArray<QStringView, 32>;

/// The field at `i`, empty past the end.
QStringView fieldAt(const Fields &fields, qsizetype i)
{
    return i >= 0 && i < fields.size() ? fields[i] : QStringView();
}

/// Splits a line into fields at `separator` (a blank: at runs of blanks), honouring double quotes.
/// The fields are written one after the other into `buffer`, which they view: it is reused from line
/// to line, and a field holds no more characters than the line.
void splitFields(QStringView line, QChar separator, QString &buffer, Fields &fields)
{
    fields.clear();
    buffer.resize(line.size());
    QChar *const out = buffer.data();
    qsizetype start = 0, end = 0; // the field being gathered: out[start, end)
    const auto blankSoFar = [&] {
        return std::all_of(out + start, out + end, [](QChar c) { return c.isSpace(); });
    };
    const auto push = [&](bool keepBlanks) {
        const QStringView view(out + start, end - start);
        fields.append(keepBlanks ? view : view.trimmed());
        start = end;
    };
    bool quoted = false;
    bool wasQuoted = false;
    const bool blanks = separator == u' ';
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line[i + 1] == u'"') {
                    out[end++] = u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                out[end++] = c;
            }
            continue;
        }
        if (c == u'"' && blankSoFar()) {
            end = start;
            quoted = wasQuoted = true;
            continue;
        }
        if (blanks ? (c == u' ' || c == u'\t') : c == separator) {
            if (blanks && end == start && !wasQuoted)
                continue;
            push(wasQuoted);
            wasQuoted = false;
            continue;
        }
        out[end++] = c;
    }
    if (!blanks || end != start || wasQuoted)
        push(wasQuoted);
}

/// The separator of a line: a tab, else a semicolon inside the line, else a comma, else blanks.
QChar separatorOf(QStringView line)
{
    int tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    QStringView body = line.trimmed();
    if (body.endsWith(u';'))
        body.chop(1);
    for (const QChar c : body) {
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\t')
            ++tabs;
        else if (c == u';')
            ++semicolons;
        else if (c == u',')
            ++commas;
    }
    if (tabs > 0)
        return u'\t';
    if (semicolons > 0)
        return u';';
    if (commas > 0)
        return u',';
    return u' ';
}

bool isInteger(QStringView text)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

/// The value of a text that isInteger() accepts (at most nine ASCII digits), without the locale's
/// number parser.
int digitsValue(QStringView text)
{
    int value = 0;
    for (const QChar c : text)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

using Tokens = QVarLengthArray<QStringView, 32>;

/// The numbers of a field that holds several, separated by blanks, commas, hyphens, en dashes or
/// semicolons, as views into `field` appended to `tokens`; the texts that are no number among them
/// stay texts.
void appendNumberTokens(QStringView field, Tokens &tokens)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i <= field.size(); ++i) {
        const QChar c = i < field.size() ? field[i] : QChar(u' ');
        const bool separator = c.isSpace() || c == u',' || c == u';' || c == u'-' || c == u'\u2013' ||
                               c == u'\u2014' || c == u'\u00A0';
        if (separator) {
            if (start >= 0)
                tokens.append(field.sliced(start, i - start));
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
}

int integerCount(QStringView field)
{
    if (isInteger(field))
        return 1;
    Tokens tokens;
    appendNumberTokens(field, tokens);
    for (const QStringView t : tokens) {
        if (!isInteger(t))
            return 0;
    }
    return static_cast<int>(tokens.size());
}

// ---- header ----------------------------------------------------------------------------------

enum class Column
{
    Unknown,
    Date,
    Draw,
    MiddayFlag,
    Numbers,
    Number,
    Ignored
};

Column columnOf(const QString &name, int *numberIndex)
{
    QString f = folded(name);
    f.remove(u':');
    f = f.trimmed();
    static const QStringList date{u"date"_s,           u"draw date"_s, u"date du tirage"_s,
                                  u"date de tirage"_s, u"jour"_s,      u"day"_s};
    static const QStringList draw{u"draw"_s,   u"time"_s,  u"draw time"_s,       u"period"_s,
                                  u"tirage"_s, u"heure"_s, u"heure du tirage"_s, u"draw period"_s,
                                  u"periode"_s};
    static const QStringList numbers{
        u"numbers"_s,       u"winning numbers"_s, u"numeros gagnants"_s, u"numeros"_s, u"numbers drawn"_s,
        u"numeros tires"_s, u"winning number"_s,  u"result"_s,           u"results"_s, u"resultats"_s};
    static const QStringList ignored{u"bonus"_s,     u"multiplier"_s, u"draw number"_s,    u"draw no"_s,
                                     u"draw #"_s,    u"draw no."_s,   u"jackpot"_s,        u"tirage n°"_s,
                                     u"tirage no"_s, u"tirage #"_s,   u"multiplicateur"_s, u"gros lot"_s};
    static const QRegularExpression single(
        u"^(?:n|no|nr|num|number|numero|ball|boule|#)\\s*[#.°]?\\s*(\\d{1,2})$"_s);
    if (date.contains(f))
        return Column::Date;
    if (f == u"midday"_s || f == u"midi"_s)
        return Column::MiddayFlag;
    if (draw.contains(f))
        return Column::Draw;
    if (numbers.contains(f))
        return Column::Numbers;
    if (ignored.contains(f))
        return Column::Ignored;
    if (const auto m = single.match(f); m.hasMatch()) {
        *numberIndex = m.captured(1).toInt();
        return *numberIndex >= 1 ? Column::Number : Column::Ignored;
    }
    return Column::Unknown;
}

/// The columns a header names.
struct Layout
{
    int date = -1;
    int draw = -1;
    bool drawIsFlag = false;
    int numbers = -1;
    QMap<int, int> number; ///< column -> index 1..
    int width = 0;
    /// The cells the numbers heading spans: itself and the empty heading cells after it (a merged
    /// heading saved as CSV).
    int numbersSpan = 1;
};

std::optional<Layout> readHeader(const Fields &fields)
{
    Layout layout;
    layout.width = static_cast<int>(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        int index = 0;
        switch (columnOf(fields[i].toString(), &index)) {
        case Column::Date:
            if (layout.date < 0)
                layout.date = i;
            break;
        case Column::Draw:
        case Column::MiddayFlag:
            if (layout.draw < 0) {
                layout.draw = i;
                layout.drawIsFlag = columnOf(fields[i].toString(), &index) == Column::MiddayFlag;
            }
            break;
        case Column::Numbers:
            if (layout.numbers < 0)
                layout.numbers = i;
            break;
        case Column::Number:
            layout.number.insert(i, index);
            break;
        case Column::Ignored:
        case Column::Unknown:
            break;
        }
    }
    if (layout.date < 0 || (layout.numbers < 0 && layout.number.size() < 2))
        return std::nullopt;
    if (layout.numbers >= 0) {
        while (layout.numbers + layout.numbersSpan < fields.size() &&
               fields[layout.numbers + layout.numbersSpan].trimmed().isEmpty())
            ++layout.numbersSpan;
    }
    return layout;
}

// ---- lines -----------------------------------------------------------------------------------

struct Numbers
{
    std::array<quint8, DrawRecord::kNumbers> values{};
    QString rejection;
};

QString countRejection(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("DrawTable", "1 number; a draw has 20")
                      : QCoreApplication::translate("DrawTable", "%1 numbers; a draw has 20").arg(count);
}

using SeenNumbers = std::array<bool, DrawRecord::kHighestNumber + 1>;

/// Takes `n` as the draw's number at `index`; false, with the rejection set, when it lies outside
/// 1..70 or came before.
bool takeNumber(Numbers &out, SeenNumbers &seen, qsizetype index, int n)
{
    if (!DrawRecord::isValidNumber(n)) {
        out.rejection = QCoreApplication::translate("DrawTable", "number %1 lies outside 1..70").arg(n);
        return false;
    }
    if (seen[static_cast<size_t>(n)]) {
        out.rejection = QCoreApplication::translate("DrawTable", "number %1 is repeated").arg(n);
        return false;
    }
    seen[static_cast<size_t>(n)] = true;
    out.values[static_cast<size_t>(index)] = static_cast<quint8>(n);
    return true;
}

/// The 20 numbers of a draw from whole numbers: each in 1..70, none twice.
Numbers checkValues(const int *values, qsizetype count)
{
    Numbers out;
    if (count != DrawRecord::kNumbers) {
        out.rejection = countRejection(count);
        return out;
    }
    SeenNumbers seen{};
    for (qsizetype i = 0; i < count; ++i) {
        if (!takeNumber(out, seen, i, values[i]))
            return out;
    }
    return out;
}

Numbers checkNumbers(const Tokens &texts)
{
    Numbers out;
    if (texts.size() != DrawRecord::kNumbers) {
        out.rejection = countRejection(texts.size());
        return out;
    }
    SeenNumbers seen{};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!isInteger(texts[i])) {
            out.rejection = QCoreApplication::translate("DrawTable", "\"%1\" is not a number").arg(texts[i]);
            return out;
        }
        if (!takeNumber(out, seen, i, digitsValue(texts[i])))
            return out;
    }
    return out;
}

/// Whether `text` is the a/b/yyyy date `d` exactly as the hand reader took it apart: its text can
/// be written again from `d` and need not be kept.
bool isSlashText(const DateRead &d, QStringView text)
{
    if (d.kind != DateRead::Kind::Slash || d.separator == 0)
        return false;
    const qsizetype wa = d.widthA, wb = d.widthB;
    if (text.size() != wa + wb + 6 || text[wa] != QLatin1Char(d.separator) ||
        text[wa + 1 + wb] != QLatin1Char(d.separator))
        return false;
    const auto digitsAre = [&](qsizetype from, qsizetype n, int value) {
        const QStringView digits = text.sliced(from, n);
        return isInteger(digits) && digitsValue(digits) == value;
    };
    return digitsAre(0, wa, d.a) && digitsAre(wa + 1, wb, d.b) && digitsAre(wa + wb + 2, 4, d.year);
}

/// The text isSlashText() accepted, written again.
QString slashText(const DateRead &d)
{
    const QChar zero(u'0');
    return u"%1%2%3%2%4"_s.arg(d.a, d.widthA, 10, zero)
        .arg(QLatin1Char(d.separator))
        .arg(d.b, d.widthB, 10, zero)
        .arg(d.year, 4, 10, zero);
}

/// A text few lines hold, kept out of the line: the size of a pointer while empty.
class RareText
{
public:
    RareText &operator=(const QString &text)
    {
        m_text = text.isEmpty() ? nullptr : std::make_unique<QString>(text);
        return *this;
    }
    bool isEmpty() const { return !m_text; }
    operator QString() const { return m_text ? *m_text : QString(); }

private:
    std::unique_ptr<QString> m_text;
};

/// A line as the first pass reads it (one is kept for every draw line until the whole input is read:
/// it is kept small).
struct LineRead
{
    int line = 0;
    int cells = -1; ///< index into the pending lines' cells
    /// The text of a date that is not read whole: where it stands among the kept date texts; a size
    /// of -1 when slashText() writes it again.
    int dateTextAt = 0;
    int dateTextSize = 0;
    DateRead date;
    RareText rejection; ///< set when the line is rejected whatever the dates turn out
    std::array<quint8, DrawRecord::kNumbers> values{}; ///< the numbers, once checked
    std::optional<bool> midday;
    /// `rejection` says what is wrong with the numbers: a fault of the date goes before it.
    bool numbersRejected = false;
    /// The program's own text form: its unnamed lines follow the form's rule.
    bool textForm = false;
    /// A line without a heading whose numbers stand one a cell: the cells after the date, read once
    /// the whole input tells whether the first of them is a Midday flag.
    bool pending = false;
    bool dateFirst = false;
};

void setNumbers(LineRead &read, const Numbers &numbers)
{
    read.values = numbers.values;
    if (!numbers.rejection.isEmpty() && read.rejection.isEmpty()) {
        read.rejection = numbers.rejection;
        read.numbersRejected = true;
    }
}

/// Where a line's date stands among its fields: the first field, or run of up to five fields
/// (a date split at its commas or blanks), that reads as a date.
struct DateSpan
{
    int first = -1;
    int count = 0;
    DateRead read;
};

bool hasLetters(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool mayStartDate(const Fields &fields, int i)
{
    const QStringView f = fields[i];
    if (f.isEmpty())
        return false;
    if (!f.front().isDigit())
        return f.front().isLetter();
    if (f.size() >= 6)
        return true; // 1.1.2023, 2023-01-01 and longer
    return i + 1 < fields.size() && !fields[i + 1].isEmpty() && fields[i + 1].front().isLetter();
}

DateSpan findDate(const Fields &fields, const QTimeZone &zone)
{
    const int n = static_cast<int>(fields.size());
    for (int i = 0; i < n; ++i) {
        if (!mayStartDate(fields, i))
            continue;
        QString joined;
        std::optional<DateSpan> found;
        for (int count = 1; count <= 5 && i + count <= n; ++count) {
            const QStringView next = fields[i + count - 1];
            // Past a date only a label or a time may join it, never a number.
            if (found && !hasLetters(next) && !next.contains(u':'))
                break;
            if (count > 1)
                joined += u' ';
            joined += next;
            const DateRead read = readDate(folded(joined), zone);
            if (read.kind != DateRead::Kind::None)
                found = DateSpan{i, count, read};
        }
        if (found)
            return *found;
    }
    return {};
}

/// How many of the tokens of `text` are whole numbers, the others aside.
int integersAmong(QStringView text)
{
    int count = 0;
    Tokens tokens;
    appendNumberTokens(text, tokens);
    for (const QStringView t : tokens) {
        if (isInteger(t))
            ++count;
    }
    return count;
}

bool isWeekday(const QString &foldedText)
{
    static const QRegularExpression weekday(
        u"^(?:monday|tuesday|wednesday|thursday|friday|saturday|sunday|mon|tues|tue|wed|thurs|thur|thu|"
        "fri|sat|sun|lundi|mardi|mercredi|jeudi|vendredi|samedi|dimanche|lun|mar|mer|jeu|ven|sam|dim)\\.?$"_s);
    return weekday.match(foldedText).hasMatch();
}

/// A time written over several blank-separated fields ("2 PM", "14 h 00", "2:00 PM ET") joined
/// into one field. Minutes after "h" are taken only when more than 20 numbers follow them.
void joinTimes(QStringList &fields)
{
    static const QRegularExpression part(u"^(?:a\\.?m\\.?|p\\.?m\\.?|h|et|he|est|edt)$"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression clock(u"^\\d{1,2}(?::\\d{2}){1,2}$"_s);
    for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
        // Only a field followed by a word can start a time written over several fields.
        if (fields[i + 1].isEmpty() || !fields[i + 1].front().isLetter())
            continue;
        if (!clock.match(fields[i]).hasMatch() && !(isInteger(fields[i]) && fields[i].size() <= 2))
            continue;
        QString joined = fields[i];
        qsizetype j = i + 1;
        while (j < fields.size()) {
            if (!fields[j].isEmpty() && fields[j].front().isLetter() && part.match(fields[j]).hasMatch()) {
                joined += u' ' + fields[j++];
                continue;
            }
            if (joined.endsWith(u'h', Qt::CaseInsensitive) && isInteger(fields[j]) && fields[j].size() == 2) {
                const auto after = std::count_if(fields.cbegin() + j + 1, fields.cend(),
                                                 [](const QString &f) { return isInteger(f); });
                if (after > DrawRecord::kNumbers) {
                    joined += u' ' + fields[j++];
                    continue;
                }
            }
            break;
        }
        if (j > i + 1 && drawOfTime(folded(joined))) {
            fields[i] = joined;
            fields.remove(i + 1, j - i - 1);
        }
    }
}

/// Whether the lines after `index` hold one number each, ten of them or more: a draw written down
/// with its numbers under its date.
QChar windows1252(uchar byte)
{
    static const char16_t high[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    return byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(char16_t(byte));
}

template <typename LineAt> bool numbersFollowOneALine(qsizetype total, qsizetype index, const LineAt &lineAt)
{
    int count = 0;
    for (qsizetype i = index + 1; i < total && count < 10; ++i) {
        QString storage;
        QStringView l = lineAt(i, storage).trimmed();
        if (l.endsWith(u',') || l.endsWith(u';'))
            l.chop(1);
        if (l.isEmpty())
            continue;
        if (!isInteger(l))
            break;
        ++count;
    }
    return count >= 10;
}

/// A line of bytes: UTF-8 when it reads as such, else Windows-1252.
QString decodeLine(QByteArrayView line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(line);
    if (!utf8.hasError())
        return decoded;
    decoded.clear();
    decoded.reserve(line.size());
    for (const char c : line)
        decoded += windows1252(static_cast<uchar>(c));
    return decoded;
}

/// A line of bytes as text, written into `out` (whose memory is reused): UTF-8 when it reads as
/// such, else Windows-1252.
void decodeLine(QByteArrayView line, QString &out)
{
    out.resize(line.size()); // UTF-8 never takes more UTF-16 units than bytes
    QChar *const begin = out.data();
    const auto *bytes = reinterpret_cast<const uchar *>(line.data());
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (; i < n && bytes[i] < 0x80; ++i)
        begin[i] = QChar(char16_t(bytes[i]));
    if (i == n)
        return;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QChar *const end = utf8.appendToBuffer(begin + i, line.sliced(i));
    if (!utf8.hasError()) {
        out.truncate(end - begin);
        return;
    }
    for (i = 0; i < n; ++i)
        begin[i] = windows1252(bytes[i]);
}

/// Where lines end: CR LF, LF or CR.
QList<QStringView> splitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n' || c == u'\r') {
            lines << text.sliced(start, i - start);
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines << text.sliced(start);
    return lines;
}

/// Where lines of bytes end: CR LF, LF or CR. The line ends are looked for with memchr().
QList<QByteArrayView> splitLines(QByteArrayView text)
{
    QList<QByteArrayView> lines;
    if (text.isEmpty())
        return lines; // (memchr() may not be given the null pointer of empty bytes)
    const char *p = text.data();
    const char *const end = p + text.size();
    const auto find = [end](const char *from, char c) {
        const void *found = std::memchr(from, c, static_cast<size_t>(end - from));
        return found ? static_cast<const char *>(found) : end;
    };
    // The next LF and the next CR at or after p, each looked for again once passed.
    const char *lf = find(p, '\n'), *cr = find(p, '\r');
    while (p < end) {
        if (lf < p)
            lf = find(p, '\n');
        if (cr < p)
            cr = find(p, '\r');
        const char *const stop = std::min(lf, cr);
        if (stop == end)
            break;
        lines << QByteArrayView(p, stop - p);
        p = stop + 1;
        if (*stop == '\r' && p < end && *p == '\n')
            ++p;
    }
    if (p < end)
        lines << QByteArrayView(p, end - p);
    return lines;
}

QString textOfLine(QStringView raw)
{
    return QCoreApplication::translate("DrawTable", "not a draw: \"%1\"").arg(raw.left(60));
}

QString notDrawName(const QString &text)
{
    return QCoreApplication::translate("DrawTable", "the draw \"%1\" is neither Midday nor Evening")
        .arg(text);
}

// ---- inputs other than lines of text ------------------------------------------------------------

bool looksLikeHtml(QStringView text)
{
    static const QRegularExpression start(u"^(?:<!doctype\\s+html|<html\\b|<\\?xml[^>]*>\\s*<html\\b)"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression table(u"<table\\b"_s, QRegularExpression::CaseInsensitiveOption);
    return start.match(text.toString()).hasMatch() ||
           (text.startsWith(u'<') && table.match(text.toString()).hasMatch());
}

/// The first key of `object` whose folded name (without blanks, "_" and "-") `accept` takes.
QString keyOf(const QJsonObject &object, const std::function<bool(const QString &)> &accept)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        QString name = folded(it.key());
        name.remove(u' ');
        name.remove(u'_');
        name.remove(u'-');
        if (accept(name))
            return it.key();
    }
    return {};
}

QString jsonText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    if (value.isArray()) {
        QStringList parts;
        for (const QJsonValue &v : value.toArray())
            parts << jsonText(v);
        return parts.join(u' ');
    }
    return {};
}

/// The draws of JSON as results services return them, one line each: "date<TAB>draw<TAB>numbers".
/// `refusal` says why anything else is refused.
QString jsonTableText(const QString &text, QString *refusal)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (document.isNull()) {
        *refusal =
            QCoreApplication::translate("DrawTable", "The text starts like JSON but is no valid JSON (%1 at "
                                                     "character %2); nothing was imported.")
                .arg(error.errorString())
                .arg(error.offset);
        return {};
    }
    const auto isDrawList = [](const QJsonValue &v) {
        return v.isArray() && !v.toArray().isEmpty() && v.toArray().first().isObject();
    };
    QJsonArray list;
    if (document.isArray()) {
        list = document.array();
    } else {
        // An object holding the list, perhaps one level further down ({"data": {"draws": [...]}}).
        const QJsonObject root = document.object();
        for (const QJsonValue &v : root) {
            if (isDrawList(v)) {
                list = v.toArray();
                break;
            }
            if (v.isObject()) {
                for (const QJsonValue &inner : v.toObject()) {
                    if (isDrawList(inner)) {
                        list = inner.toArray();
                        break;
                    }
                }
            }
            if (!list.isEmpty())
                break;
        }
    }
    const QString shape = QCoreApplication::translate(
        "DrawTable",
        "The JSON holds no list of draws: a list of objects, each with a date (or date and time) "
        "and its numbers, was expected; nothing was imported.");
    if (list.isEmpty()) {
        *refusal = shape;
        return {};
    }
    QStringList lines;
    for (const QJsonValue &entry : std::as_const(list)) {
        if (!entry.isObject()) {
            *refusal = shape;
            return {};
        }
        const QJsonObject o = entry.toObject();
        const QString dateKey = keyOf(o, [](const QString &k) { return k.contains(u"date"_s); });
        const QString numbersKey = keyOf(o, [](const QString &k) {
            return k.contains(u"number"_s) || k.contains(u"numero"_s) || k.contains(u"winning"_s) ||
                   k == u"results"_s || k == u"result"_s || k == u"balls"_s;
        });
        const QString drawKey = keyOf(o, [&](const QString &k) {
            return k != folded(dateKey).remove(u' ').remove(u'_').remove(u'-') &&
                   (k == u"draw"_s || k == u"drawtype"_s || k == u"drawname"_s || k == u"period"_s ||
                    k == u"drawperiod"_s || k == u"time"_s || k == u"drawtime"_s || k == u"tirage"_s ||
                    k == u"session"_s);
        });
        if (dateKey.isEmpty() || numbersKey.isEmpty()) {
            *refusal = shape;
            return {};
        }
        QString line = jsonText(o.value(dateKey)).trimmed();
        line += u'\t';
        if (!drawKey.isEmpty())
            line += jsonText(o.value(drawKey)).trimmed();
        line += u'\t' + jsonText(o.value(numbersKey)).simplified();
        lines << line;
    }
    return lines.join(u'\n');
}

/// What a draw of the table says of itself, beside it, before Ontario's unnamed lines are decided.
struct DrawTag
{
    std::optional<bool> named; ///< the draw the line names
    bool textForm = false;
};

/// Ontario lines that name no draw. The program's text form has its rule: of two lines of a date
/// the first is the Midday draw, a single line the evening draw. Elsewhere nothing is guessed: a
/// table of one game (no line names a draw, no date holds two lines) takes the caller's choice or
/// is undecided; in a table of both draws, two lines of a date are told apart by the table's order
/// when every date step goes the same way (the earlier draw is the Midday draw), and a date's single
/// unnamed line is rejected.
/// A dropped draw keeps line 0.
void decideDraws(std::vector<TableDraw> &draws, const std::vector<DrawTag> &tags, DrawChoice choice,
                 DrawTable &table)
{
    const auto drop = [&](TableDraw &d, const QString &reason) {
        table.rejected.push_back({d.line, reason});
        d.line = 0;
    };
    const auto dropExtra = [&](TableDraw &d) {
        drop(d, QCoreApplication::translate("DrawTable", "%1 already has a Midday and an evening draw")
                    .arg(Formats::date(d.date)));
    };
    QMap<QDate, std::vector<size_t>> textForm, unnamed;
    bool anyNamed = false;
    for (size_t i = 0; i < draws.size(); ++i) {
        if (tags[i].named)
            anyNamed = true;
        else
            (tags[i].textForm ? textForm : unnamed)[draws[i].date].push_back(i);
    }
    for (const auto &group : std::as_const(textForm)) {
        if (group.size() >= 2)
            draws[group[0]].midday = 1;
        for (size_t k = 2; k < group.size(); ++k)
            dropExtra(draws[group[k]]);
    }
    if (unnamed.isEmpty())
        return;
    const bool oneGame =
        !anyNamed && textForm.isEmpty() &&
        std::all_of(unnamed.cbegin(), unnamed.cend(), [](const auto &g) { return g.size() == 1; });
    if (oneGame) {
        if (choice == DrawChoice::Undecided) {
            table.drawUndecided = true;
            table.undecidedDrawLines = static_cast<int>(unnamed.size());
            return;
        }
        for (const auto &group : std::as_const(unnamed))
            draws[group[0]].midday = choice == DrawChoice::Midday ? 1 : 0;
        return;
    }
    int up = 0, down = 0;
    QDate previous;
    for (const TableDraw &d : draws) {
        if (previous.isValid() && d.date != previous)
            ++(d.date > previous ? up : down);
        previous = d.date;
    }
    const bool ordered = (up == 0) != (down == 0);
    const bool descending = down > 0;
    for (auto it = unnamed.cbegin(); it != unnamed.cend(); ++it) {
        const std::vector<size_t> &group = it.value();
        const QString date = Formats::date(it.key());
        if (group.size() == 1) {
            drop(draws[group[0]], QCoreApplication::translate(
                                      "DrawTable", "the line does not say which draw of %1 it is, Midday or "
                                                   "evening, and the table holds both")
                                      .arg(date));
            continue;
        }
        if (!ordered) {
            for (const size_t i : group)
                drop(draws[i], QCoreApplication::translate(
                                   "DrawTable", "the lines of %1 do not say which draw each is, and "
                                                "the order of the table does not tell")
                                   .arg(date));
            continue;
        }
        draws[group[descending ? 1 : 0]].midday = 1;
        for (size_t k = 2; k < group.size(); ++k)
            dropExtra(draws[group[k]]);
    }
}

} // namespace

namespace {

/// UTF-16 without a byte-order mark, told from its first lines: text of Latin letters, digits and
/// punctuation leaves the high byte of every character zero, so that nearly every other byte is
/// zero (the odd ones little-endian, the even ones big-endian) and none of the others is.
std::optional<QStringDecoder::Encoding> unmarkedUtf16(QByteArrayView bytes)
{
    const qsizetype n = std::min<qsizetype>(bytes.size(), 1024) & ~qsizetype(1);
    if (n < 8)
        return std::nullopt;
    qsizetype zeroEven = 0, zeroOdd = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? zeroEven : zeroOdd);
    }
    const qsizetype units = n / 2;
    if (zeroEven == 0 && zeroOdd * 4 >= units * 3)
        return QStringDecoder::Utf16LE;
    if (zeroOdd == 0 && zeroEven * 4 >= units * 3)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

} // namespace

QString decodeTableText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                          : QStringDecoder::Utf16BE);
        QString text = utf16.decode(QByteArrayView(bytes).sliced(2));
        return text;
    }
    if (const auto utf16 = unmarkedUtf16(bytes)) {
        QStringDecoder decoder(*utf16, QStringDecoder::Flag::Stateless);
        return decoder.decode(bytes);
    }
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    // Lines appended by another program: each line is UTF-8 when it reads as such, else Windows-1252.
    text.clear();
    text.reserve(body.size());
    qsizetype start = 0;
    while (start < body.size()) {
        qsizetype end = body.indexOf('\n', start);
        end = end < 0 ? body.size() : end + 1;
        text += decodeLine(body.sliced(start, end - start));
        start = end;
    }
    return text;
}

DrawTable readDrawTable(const QByteArray &bytes, Lottery lottery, DateOrder order, const RunControl &control,
                        DrawChoice choice)
{
    DrawTable table;
    const QTimeZone zone(lottery == Lottery::Atlantic ? "America/Halifax" : "America/Toronto");
    // Lines of bytes are decoded one at a time, as they are read; UTF-16, a saved web page and JSON
    // are decoded whole (and the page and JSON become lines of cells first).
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    bool wide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || unmarkedUtf16(bytes);
    if (!wide) {
        qsizetype first = 0;
        while (first < body.size() && std::isspace(static_cast<uchar>(body[first])))
            ++first;
        wide = first < body.size() && (body[first] == '<' || body[first] == '[' || body[first] == '{');
    }
    QString text;
    if (wide) {
        text = decodeTableText(bytes);
        if (text.startsWith(u'\uFEFF'))
            text.remove(0, 1);
        const QStringView head = QStringView(text).trimmed();
        if (head.startsWith(u'[') || head.startsWith(u'{')) {
            text = jsonTableText(text, &table.refusal);
            if (!table.refusal.isEmpty())
                return table;
        } else if (looksLikeHtml(head)) {
            text = htmlTableText(text);
            if (text.isEmpty()) {
                table.refusal = QCoreApplication::translate(
                    "DrawTable", "The web page holds no table; nothing was imported.");
                return table;
            }
        }
    }

    const QList<QStringView> textLines = wide ? splitLines(QStringView(text)) : QList<QStringView>();
    const QList<QByteArrayView> byteLines = wide ? QList<QByteArrayView>() : splitLines(body);
    const auto lineAt = [&](qsizetype i, QString &storage) -> QStringView {
        if (wide)
            return textLines[i];
        decodeLine(byteLines[i], storage);
        return storage;
    };

    // A draw column holds a few texts over and over: each is read once. The key is looked up in a
    // string reused from line to line.
    QHash<QString, std::optional<bool>> drawOfText;
    QString drawKey;
    const auto cachedDrawOf = [&](QStringView field) {
        drawKey.resize(0);
        drawKey.append(field);
        auto it = drawOfText.constFind(drawKey);
        if (it == drawOfText.cend())
            it = drawOfText.insert(drawKey, drawOf(drawKey));
        return *it;
    };
    // The texts of the dates that the whole input decides ("a/b/yyyy"), one after the other.
    QString dateTexts;
    const auto keepDateText = [&](LineRead &read, QStringView text) {
        if (isSlashText(read.date, text)) {
            read.dateTextSize = -1;
            return;
        }
        read.dateTextAt = static_cast<int>(dateTexts.size());
        read.dateTextSize = static_cast<int>(text.size());
        dateTexts.append(text);
    };
    const auto dateTextOf = [&](const LineRead &read) {
        return read.dateTextSize < 0 ? slashText(read.date)
                                     : dateTexts.mid(read.dateTextAt, read.dateTextSize);
    };
    // The buffers of a line's text and fields, reused from line to line.
    QString storage, fieldText, blankFieldText;
    Fields fields, byBlanks;

    std::optional<Layout> header;
    bool sawDraw = false; // a heading is looked for until the first draw
    std::vector<LineRead> reads;
    std::vector<std::vector<int>> pendingCells; // of the lines whose numbers stand one a cell
    const qsizetype total = wide ? textLines.size() : byteLines.size();
    reads.reserve(static_cast<size_t>(total));
    const int half = DrawRecord::kNumbers / 2;

    const auto refuseOneALine = [&](int lineNo) {
        table.refusal =
            QCoreApplication::translate(
                "DrawTable", "Line %1 holds a date and the lines under it one number each; a draw must "
                             "stand on one line, its date and its 20 numbers. Nothing was imported.")
                .arg(lineNo);
    };

    for (qsizetype li = 0; li < total; ++li) {
        if (control.shouldStop()) {
            table.stopped = true;
            return table;
        }
        if (li % 1024 == 0)
            control.report(li, total);
        const int lineNo = static_cast<int>(li) + 1;
        const QStringView raw = lineAt(li, storage).trimmed();
        if (raw.isEmpty())
            continue;
        const QChar separator = separatorOf(raw);
        QStringView content = raw;
        // The program's text form ends its lines with ";".
        const bool textForm = separator == u',' && content.endsWith(u';');
        if (content.endsWith(u';') && separator != u';')
            content.chop(1);
        splitFields(content, separator, fieldText, fields);
        if (separator == u';' && !fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();

        LineRead read;
        read.line = lineNo;
        read.textForm = textForm;

        if (!header && !sawDraw && separator != u' ') {
            const DateSpan probe = findDate(fields, zone);
            if (probe.first < 0) {
                if (auto layout = readHeader(fields)) {
                    header = layout;
                    continue;
                }
            }
        }

        // The text form's lines keep their own layout under a CSV header.
        if (header && !textForm) {
            const Layout &h = *header;
            // The numbers heading spans the cells under it: its own, the empty heading cells after it
            // and, when the numbers stand one a cell, the cells a row has more than the heading. The
            // cells after them belong to the headings after the numbers.
            int span = h.numbers >= 0 ? h.numbersSpan : 0;
            int shift = 0;
            if (h.numbers >= 0 && fields.size() > h.width && isInteger(fieldAt(fields, h.numbers))) {
                shift = static_cast<int>(fields.size()) - h.width;
                span += shift;
            }
            const auto at = [&](int column) {
                return h.numbers >= 0 && column > h.numbers ? column + shift : column;
            };
            const QStringView dateField = fieldAt(fields, at(h.date));
            // Digits and the separators of a date are their own folded form.
            const bool plainDate = std::all_of(dateField.begin(), dateField.end(), [](QChar c) {
                return (c >= u'0' && c <= u'9') || c == u'/' || c == u'-' || c == u'.';
            });
            read.date = plainDate ? readDate(dateField, zone) : readDate(folded(dateField), zone);
            // The date's text is kept for the messages that name it only.
            if (read.date.kind != DateRead::Kind::Date)
                keepDateText(read, dateField);
            // The numbers of the whole line, counted only where a line might be text around the table.
            const auto numbersInLine = [&] {
                int count = 0;
                for (const QStringView f : std::as_const(fields))
                    count += integersAmong(f);
                return count;
            };
            if (read.date.kind == DateRead::Kind::None) {
                const int inLine = numbersInLine();
                if (inLine < half && (hasLetters(raw) || inLine == 0)) {
                    table.passedOver.push_back({lineNo, textOfLine(raw)});
                    continue;
                }
                read.rejection = dateField.isEmpty()
                                     ? QCoreApplication::translate("DrawTable", "no date")
                                     : QCoreApplication::translate("DrawTable", "date not understood: \"%1\"")
                                           .arg(dateField);
                reads.push_back(std::move(read));
                sawDraw = true;
                continue;
            }
            read.midday = read.date.midday;
            const QStringView drawField = h.draw >= 0 ? fieldAt(fields, at(h.draw)) : QStringView();
            if (!drawField.isEmpty()) {
                if (h.drawIsFlag) {
                    if (drawField == u"1" || drawField == u"0")
                        read.midday = drawField == u"1";
                    else
                        read.rejection = QCoreApplication::translate(
                                             "DrawTable", "the Midday column holds \"%1\", not 1 or 0")
                                             .arg(drawField);
                } else if (auto draw = cachedDrawOf(drawField)) {
                    read.midday = draw;
                } else {
                    read.rejection = notDrawName(drawField.toString());
                }
            }
            Tokens numbers;
            if (h.numbers >= 0) {
                for (int i = h.numbers; i < h.numbers + span && i < fields.size(); ++i)
                    appendNumberTokens(fields[i], numbers);
            } else {
                QMap<int, int> byIndex; // number index -> column
                for (auto it = h.number.cbegin(); it != h.number.cend(); ++it) {
                    if (!fieldAt(fields, it.key()).isEmpty())
                        byIndex.insert(it.value(), it.key());
                }
                for (const int column : std::as_const(byIndex))
                    numbers.append(fields[column]);
            }
            if (numbers.size() < half && hasLetters(raw) && numbersInLine() < half) {
                // A line of the page around the table that holds a date ("Results from ... to ...").
                if (numbersFollowOneALine(total, li, lineAt)) {
                    refuseOneALine(lineNo);
                    return table;
                }
                table.passedOver.push_back({lineNo, textOfLine(raw)});
                continue;
            }
            // Cells past the heading's columns: nothing says what they are.
            QStringList extra;
            for (qsizetype i = h.width + shift; i < fields.size(); ++i) {
                if (!fields[i].isEmpty())
                    extra << fields[i].toString();
            }
            setNumbers(read, checkNumbers(numbers));
            if (!extra.isEmpty() && read.rejection.isEmpty())
                read.rejection =
                    QCoreApplication::translate(
                        "DrawTable", "cells past the heading's columns: \"%1\"; no heading says what "
                                     "they are")
                        .arg(extra.join(u' '));
            reads.push_back(std::move(read));
            sawDraw = true;
            continue;
        }

        DateSpan span = findDate(fields, zone);
        if (span.first < 0 && separator != u' ') {
            // Commas inside an unquoted date ("Tuesday, March 28, 2023   Evening   1 2 ..."): the
            // cells are separated by blanks.
            splitFields(content, u' ', blankFieldText, byBlanks);
            if (const DateSpan again = findDate(byBlanks, zone); again.first >= 0) {
                fields = byBlanks;
                span = again;
            }
        }
        if (span.first < 0) {
            // A line of ten numbers or more is a draw whose date is not understood; anything else
            // is text around the table.
            int count = 0;
            for (const QStringView f : std::as_const(fields))
                count += integersAmong(f);
            if (count >= half) {
                QString what;
                for (const QStringView f : std::as_const(fields)) {
                    if (!f.isEmpty() && !isInteger(f) && integerCount(f) < 2) {
                        what = f.toString();
                        break;
                    }
                }
                read.rejection =
                    what.isEmpty()
                        ? QCoreApplication::translate("DrawTable", "no date")
                        : QCoreApplication::translate("DrawTable", "date not understood: \"%1\"").arg(what);
                reads.push_back(std::move(read));
                sawDraw = true;
            } else {
                table.passedOver.push_back({lineNo, textOfLine(raw)});
            }
            continue;
        }
        read.date = span.read;
        if (read.date.kind != DateRead::Kind::Date) {
            QString joined;
            for (int i = span.first; i < span.first + span.count; ++i) {
                if (i > span.first)
                    joined += u' ';
                joined += fields[i];
            }
            keepDateText(read, joined);
        }
        read.midday = span.read.midday;
        QStringList rest;
        rest.reserve(fields.size() - span.count);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i < span.first || i >= span.first + span.count)
                rest << fields[i].toString();
        }
        joinTimes(rest);
        // The cells besides the date: numbers one a cell, the numbers in one cell, the draw's name
        // or time; amounts and dashes name nothing.
        QStringList label;
        std::vector<int> cells;
        QString many;
        int most = 1;
        for (const QString &f : std::as_const(rest)) {
            if (f.isEmpty())
                continue;
            if (isInteger(f)) {
                cells.push_back(digitsValue(f));
                continue;
            }
            if (const int count = integerCount(f); count > 1) {
                if (count > most) {
                    most = count;
                    many = f;
                }
                continue;
            }
            if (drawOf(f) || (hasLetters(f) && !isWeekday(folded(f))))
                label << f;
        }
        const int count = many.isEmpty() ? static_cast<int>(cells.size()) : most;
        if (count < half && (!label.isEmpty() || count == 0) && (hasLetters(raw) || count == 0)) {
            if (numbersFollowOneALine(total, li, lineAt)) {
                refuseOneALine(lineNo);
                return table;
            }
            if (!label.isEmpty()) {
                table.passedOver.push_back({lineNo, textOfLine(raw)});
                continue;
            }
        }
        if (!label.isEmpty()) {
            const QString name = label.join(u' ');
            if (auto draw = drawOf(name))
                read.midday = draw;
            else
                read.rejection = notDrawName(name);
        }
        if (!many.isEmpty()) {
            Tokens tokens;
            appendNumberTokens(many, tokens);
            setNumbers(read, checkNumbers(tokens));
        } else if (textForm) {
            setNumbers(read, checkValues(cells.data(), static_cast<qsizetype>(cells.size())));
        } else {
            read.pending = true;
            read.dateFirst = span.first == 0;
            read.cells = static_cast<int>(pendingCells.size());
            pendingCells.push_back(std::move(cells));
        }
        reads.push_back(std::move(read));
        sawDraw = true;
    }
    control.report(total, total);

    // A Midday-flag column without a heading: only when every such line holds 0 or 1 right after
    // its date and exactly 20 numbers after that (the program's CSV form without its heading).
    bool flagColumn = false;
    for (const LineRead &r : reads) {
        if (!r.pending)
            continue;
        const std::vector<int> &cells = pendingCells[size_t(r.cells)];
        flagColumn = r.dateFirst && cells.size() == DrawRecord::kNumbers + 1 &&
                     (cells.front() == 0 || cells.front() == 1);
        if (!flagColumn)
            break;
    }
    for (LineRead &r : reads) {
        if (!r.pending)
            continue;
        std::vector<int> &cells = pendingCells[size_t(r.cells)];
        if (flagColumn) {
            if (!r.midday)
                r.midday = cells.front() == 1;
            setNumbers(r, checkValues(cells.data() + 1, DrawRecord::kNumbers));
        } else if (cells.size() > DrawRecord::kNumbers) {
            if (r.rejection.isEmpty())
                r.rejection =
                    QCoreApplication::translate(
                        "DrawTable", "more than 20 numbers: no heading says what the cells after the "
                                     "twentieth are (\"%1\")")
                        .arg([&] {
                            QStringList extra;
                            for (size_t i = DrawRecord::kNumbers; i < cells.size(); ++i)
                                extra << QString::number(cells[i]);
                            return extra.join(u' ');
                        }());
        } else {
            setNumbers(r, checkValues(cells.data(), static_cast<qsizetype>(cells.size())));
        }
        cells = {};
    }

    // Day or month first for a/b/yyyy dates: decided from the whole input unless given. A given
    // order that makes a date impossible is the wrong one: nothing is read.
    DateOrder slashOrder = order;
    if (slashOrder == DateOrder::Undecided) {
        bool dayFirst = false, monthFirst = false, any = false;
        for (const LineRead &r : reads) {
            if (r.date.kind != DateRead::Kind::Slash)
                continue;
            if (!any)
                table.undecidedExample = dateTextOf(r);
            any = true;
            dayFirst = dayFirst || r.date.a > 12;
            monthFirst = monthFirst || r.date.b > 12;
        }
        if (any && dayFirst == monthFirst) {
            table.dateOrderUndecided = true;
            return table;
        }
        if (any)
            slashOrder = dayFirst ? DateOrder::DayMonth : DateOrder::MonthDay;
    } else {
        for (const LineRead &r : reads) {
            if (r.date.kind != DateRead::Kind::Slash)
                continue;
            const bool dayMonth = QDate(r.date.year, r.date.b, r.date.a).isValid();
            const bool monthDay = QDate(r.date.year, r.date.a, r.date.b).isValid();
            if ((order == DateOrder::DayMonth && !dayMonth && monthDay) ||
                (order == DateOrder::MonthDay && !monthDay && dayMonth)) {
                table.wrongOrderLine = r.line;
                table.wrongOrderDate = dateTextOf(r);
                return table;
            }
        }
    }
    table.dateOrder = slashOrder;

    const QDate firstDate = Lotteries::firstDate(lottery);
    const QDate today = Clock::today();
    const QString firstDateText = Formats::date(firstDate), todayText = Formats::date(today);
    // The draws are gathered in the table's own list, what each says of itself beside them.
    std::vector<TableDraw> &draws = table.draws;
    std::vector<DrawTag> tags;
    draws.reserve(reads.size());
    tags.reserve(reads.size());
    for (LineRead &r : reads) {
        const auto reject = [&](const QString &reason) { table.rejected.push_back({r.line, reason}); };
        if (!r.rejection.isEmpty() && !r.numbersRejected) {
            reject(r.rejection);
            continue;
        }
        QDate date = r.date.date;
        switch (r.date.kind) {
        case DateRead::Kind::None:
        case DateRead::Kind::Invalid:
            reject(QCoreApplication::translate("DrawTable", "\"%1\" is not a date").arg(dateTextOf(r)));
            continue;
        case DateRead::Kind::TwoDigit:
            reject(QCoreApplication::translate("DrawTable",
                                               "\"%1\" has a two-digit year; write the year with four digits")
                       .arg(dateTextOf(r)));
            continue;
        case DateRead::Kind::Slash:
            date = slashOrder == DateOrder::DayMonth ? QDate(r.date.year, r.date.b, r.date.a)
                                                     : QDate(r.date.year, r.date.a, r.date.b);
            if (!date.isValid()) {
                reject(QCoreApplication::translate("DrawTable", "\"%1\" is not a date (%2)")
                           .arg(dateTextOf(r),
                                slashOrder == DateOrder::DayMonth ? u"dd/mm/yyyy"_s : u"mm/dd/yyyy"_s));
                continue;
            }
            break;
        case DateRead::Kind::Date:
            break;
        }
        if (date < firstDate) {
            reject(QCoreApplication::translate("DrawTable", "%1 lies before the first draw date %2")
                       .arg(Formats::date(date), firstDateText));
            continue;
        }
        if (date > today) {
            reject(QCoreApplication::translate("DrawTable", "%1 lies after today, %2")
                       .arg(Formats::date(date), todayText));
            continue;
        }
        if (r.numbersRejected) {
            reject(r.rejection);
            continue;
        }
        if (lottery == Lottery::Atlantic && r.midday.value_or(false)) {
            reject(QCoreApplication::translate("DrawTable", "Keno Atlantic has no Midday draw"));
            continue;
        }
        TableDraw d;
        d.line = r.line;
        d.date = date;
        d.numbers = r.values;
        d.midday = r.midday.value_or(false) ? 1 : 0;
        draws.push_back(d);
        tags.push_back({r.midday, r.textForm});
    }
    std::vector<LineRead>().swap(reads);

    if (lottery == Lottery::Ontario)
        decideDraws(draws, tags, choice, table);
    if (table.drawUndecided) {
        table.draws = {};
        return table;
    }
    draws.erase(std::remove_if(draws.begin(), draws.end(), [](const TableDraw &d) { return d.line == 0; }),
                draws.end());
    std::sort(table.rejected.begin(), table.rejected.end(),
              [](const ImportRejection &a, const ImportRejection &b) { return a.line < b.line; });
    return table;
}

QString htmlTableText(const QString &html)
{
    static const QRegularExpression lineBreak(u"<br\\s*/?>|</(?:p|div|li|span)\\s*>"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    static const QRegularExpression entity(u"&(#\\d+|#x[0-9a-fA-F]+|[a-zA-Z]+);"_s);
    static const QHash<QString, QString> named{{u"amp"_s, u"&"_s},        {u"lt"_s, u"<"_s},
                                               {u"gt"_s, u">"_s},         {u"quot"_s, u"\""_s},
                                               {u"apos"_s, u"'"_s},       {u"nbsp"_s, u" "_s},
                                               {u"ndash"_s, u"\u2013"_s}, {u"eacute"_s, u"\u00E9"_s},
                                               {u"ucirc"_s, u"\u00FB"_s}, {u"egrave"_s, u"\u00E8"_s}};
    const auto plain = [&](QString text) {
        text.replace(lineBreak, u" "_s);
        text.remove(tag);
        QString out;
        qsizetype from = 0;
        auto it = entity.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            out += QStringView(text).sliced(from, m.capturedStart() - from);
            const QString name = m.captured(1);
            if (name.startsWith(u"#x"_s, Qt::CaseInsensitive))
                out += QChar(char16_t(name.mid(2).toUInt(nullptr, 16)));
            else if (name.startsWith(u'#'))
                out += QChar(char16_t(name.mid(1).toUInt()));
            else
                out += named.value(name.toLower(), m.captured(0));
            from = m.capturedEnd();
        }
        out += QStringView(text).sliced(from);
        out.replace(u'\t', u' ');
        return out.simplified();
    };
    // The tags that build tables, read one after the other. A cell runs to the next cell, the end
    // of its row or of its table (a closing </td> may be left out); a row to the next row or the end
    // of its table. A table inside a cell that holds one row (a row of number balls, say) is that
    // cell's text, its cells separated by blanks; any other table inside a cell (a page laid out in
    // a table) gives its own lines, in the order in which the rows start.
    struct Table
    {
        qsizetype row = -1; ///< the line of the open row, -1 when none is open
        QStringList cells;  ///< of the open row
        bool inCell = false;
        QString cell;         ///< the HTML of the open cell so far
        QStringList rowTexts; ///< the rows, cells joined by blanks (for a table inside a cell)
        std::vector<qsizetype> rowLines;
    };
    std::vector<std::optional<QString>> lines; // a row that gave no cells, or went into a cell: none
    std::vector<Table> open;
    const auto endCell = [&](Table &t) {
        if (t.inCell)
            t.cells << plain(t.cell);
        t.inCell = false;
        t.cell.clear();
    };
    const auto endRow = [&](Table &t) {
        endCell(t);
        if (t.row >= 0 && !t.cells.isEmpty()) {
            lines[size_t(t.row)] = t.cells.join(u'\t');
            t.rowTexts << t.cells.join(u' ');
        }
        t.row = -1;
        t.cells.clear();
    };
    const auto endTable = [&] {
        Table t = std::move(open.back());
        open.pop_back();
        endRow(t);
        if (open.empty() || !open.back().inCell || t.rowTexts.size() != 1)
            return;
        // One row inside a cell: the cell's text, escaped as the cell's HTML is read once more.
        for (const qsizetype line : t.rowLines)
            lines[size_t(line)].reset();
        open.back().cell += u' ' + t.rowTexts.front().toHtmlEscaped() + u' ';
    };
    qsizetype at = 0;
    while (at < html.size()) {
        const qsizetype lt = html.indexOf(u'<', at);
        const qsizetype gt = lt < 0 ? -1 : html.indexOf(u'>', lt);
        if (lt < 0 || gt < 0) {
            if (!open.empty() && open.back().inCell)
                open.back().cell += QStringView(html).sliced(at);
            break;
        }
        const QStringView tag = QStringView(html).sliced(lt + 1, gt - lt - 1);
        const bool closing = tag.startsWith(u'/');
        QStringView name = closing ? tag.sliced(1) : tag;
        qsizetype letters = 0;
        while (letters < name.size() && name[letters].isLetterOrNumber())
            ++letters;
        name = name.first(letters);
        const auto is = [&](QStringView n) { return name.compare(n, Qt::CaseInsensitive) == 0; };
        const bool cellTag = is(u"td") || is(u"th");
        const bool structural = is(u"table") || (!open.empty() && (is(u"tr") || (cellTag && !closing)));
        if (!open.empty() && open.back().inCell)
            open.back().cell += QStringView(html).sliced(at, (structural ? lt : gt + 1) - at);
        at = gt + 1;
        if (!structural)
            continue;
        if (is(u"table")) {
            if (!closing)
                open.emplace_back();
            else if (!open.empty())
                endTable();
        } else if (is(u"tr")) {
            Table &t = open.back();
            endRow(t);
            if (!closing) {
                t.row = static_cast<qsizetype>(lines.size());
                t.rowLines.push_back(t.row);
                lines.emplace_back();
            }
        } else {
            Table &t = open.back();
            endCell(t);
            t.inCell = t.row >= 0;
        }
    }
    while (!open.empty())
        endTable();
    QStringList out;
    for (const auto &line : lines) {
        if (line)
            out << *line;
    }
    return out.join(u'\n');
}

} // namespace lucenta
