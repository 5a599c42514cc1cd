#include "DrawTable.h"

#include "common/Clock.h"
#include "common/Formats.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

/// Lowercase, accents dropped, blanks (and commas and dots between words) collapsed: the form in
/// which names of months, weekdays, columns and draws are compared.
QString folded(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        QChar base = c;
        if (c.unicode() >= 0xC0) {
            const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
            base = decomposed.isEmpty() ? c : decomposed.front();
        }
        if (base.isSpace() || base == u',' || base == u';' || base == u'\u00A0') {
            blank = !out.isEmpty();
            continue;
        }
        if (blank)
            out += u' ';
        blank = false;
        out += base.toLower();
    }
    return out;
}

// ---- dates -----------------------------------------------------------------------------------

/// The draw a label or a time of day names: true the Midday draw, false the evening draw.
std::optional<bool> drawOfTime(const QString &text)
{
    static const QRegularExpression time(
        u"^(\\d{1,2}) ?[:h] ?(\\d{2})(?::\\d{2}(?:\\.\\d+)?)?(?:z|[+-]\\d{2}:?\\d{2})? ?(a\\.?m\\.?|p\\.?m\\.?)?$"_s);
    const auto m = time.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    if (hour > 23 || minute > 59)
        return std::nullopt;
    const QString half = m.captured(3);
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = (hour % 12) + (half.startsWith(u'p') ? 12 : 0);
    }
    return hour < 18;
}

std::optional<bool> drawOfLabel(const QString &foldedText)
{
    static const QRegularExpression filler(u"\\b(draw|tirage|du|de|the|keno)\\b"_s);
    QString text = foldedText;
    text.remove(filler);
    text.remove(u'-');
    text = text.simplified();
    static const QStringList midday{u"midday"_s, u"mid"_s, u"midi"_s, u"noon"_s};
    static const QStringList evening{u"evening"_s, u"eve"_s, u"soir"_s, u"night"_s};
    if (midday.contains(text))
        return true;
    if (evening.contains(text))
        return false;
    return std::nullopt;
}

/// The draw a field names: a label (Midday, Evening, ...) or a time of day.
std::optional<bool> drawOf(const QString &field)
{
    const QString f = folded(field);
    if (f.isEmpty())
        return std::nullopt;
    if (auto label = drawOfLabel(f))
        return label;
    return drawOfTime(f);
}

struct DateRead
{
    enum class Kind
    {
        None,     ///< no date at all
        Date,     ///< a calendar date
        Slash,    ///< a/b/yyyy: day or month first is decided from the whole input
        TwoDigit, ///< a date with a two-digit year
        Invalid   ///< shaped like a date but naming no day
    } kind = Kind::None;
    QDate date;
    int a = 0, b = 0, year = 0;
    std::optional<bool> midday; ///< a label or time after the date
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
            "lun|mer|jeu|ven|sam|dim)\\.?"_s;
        const QString month = u"([a-z]{3,9})\\.?"_s;
        const QString day = u"(\\d{1,2})(?:st|nd|rd|th|er|e)?"_s;
        return QRegularExpression(u"^(?:%1 )?(?:%2 %3|%3 %2) (\\d+)(?: (.*))?$"_s.arg(weekday, month, day));
    }();
    return pattern;
}

DateRead withRest(DateRead read, const QString &rest)
{
    if (rest.isEmpty() || read.kind == DateRead::Kind::None)
        return read;
    if (auto draw = drawOfLabel(rest))
        read.midday = draw;
    else if (auto time = drawOfTime(rest))
        read.midday = time;
    else
        return {};
    return read;
}

/// Reads a date, with an optional label or time of day after it. `text` is folded.
DateRead readDate(const QString &text)
{
    DateRead read;
    if (text.isEmpty() || !text.front().isLetterOrNumber())
        return read;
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
                    read.a = p1.toInt();
                    read.b = p3.toInt();
                    read.year = p4.toInt();
                    if (read.a < 1 || read.b < 1 || (read.a > 12 && read.b > 12) ||
                        (!QDate(read.year, read.b, read.a).isValid() &&
                         !QDate(read.year, read.a, read.b).isValid()))
                        read.kind = DateRead::Kind::Invalid;
                }
            } else if (p1.size() <= 2 && p4.size() == 2) {
                read.kind = DateRead::Kind::TwoDigit;
            } else {
                return read;
            }
            if (read.kind == DateRead::Kind::Date && !read.date.isValid())
                read.kind = DateRead::Kind::Invalid;
            return withRest(read, m.captured(5));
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
    return withRest(read, m.captured(6));
}

// ---- fields ----------------------------------------------------------------------------------

/// Splits a line into fields at `separator` (a blank: at runs of blanks), honouring double quotes.
QStringList splitFields(QStringView line, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    const bool blanks = separator == u' ';
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = wasQuoted = true;
            continue;
        }
        if (blanks ? (c == u' ' || c == u'\t') : c == separator) {
            if (blanks && field.isEmpty() && !wasQuoted)
                continue;
            fields << (wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
            continue;
        }
        field += c;
    }
    if (!blanks || !field.isEmpty() || wasQuoted)
        fields << (wasQuoted ? field : field.trimmed());
    return fields;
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

/// The numbers of a field that holds several, separated by blanks, commas, hyphens, en dashes or
/// semicolons; the texts that are no number among them stay texts.
QStringList numberTokens(const QString &field)
{
    QStringList tokens;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= field.size(); ++i) {
        const QChar c = i < field.size() ? field[i] : QChar(u' ');
        const bool separator = c.isSpace() || c == u',' || c == u';' || c == u'-' || c == u'\u2013' ||
                               c == u'\u2014' || c == u'\u00A0';
        if (separator) {
            if (start >= 0)
                tokens << field.mid(start, i - start);
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    return tokens;
}

int integerCount(const QString &field)
{
    if (isInteger(field))
        return 1;
    int count = 0;
    for (const QString &t : numberTokens(field)) {
        if (!isInteger(t))
            return 0;
        ++count;
    }
    return count;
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
};

std::optional<Layout> readHeader(const QStringList &fields)
{
    Layout layout;
    layout.width = static_cast<int>(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        int index = 0;
        switch (columnOf(fields[i], &index)) {
        case Column::Date:
            if (layout.date < 0)
                layout.date = i;
            break;
        case Column::Draw:
        case Column::MiddayFlag:
            if (layout.draw < 0) {
                layout.draw = i;
                layout.drawIsFlag = columnOf(fields[i], &index) == Column::MiddayFlag;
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
    return layout;
}

// ---- lines -----------------------------------------------------------------------------------

/// A line as the first pass reads it.
struct LineRead
{
    int line = 0;
    DateRead date;
    QString dateText;
    std::optional<bool> midday;
    QStringList numbers; ///< the number texts, in order
    QString rejection;   ///< set when the line is rejected whatever the dates turn out
};

struct Numbers
{
    std::array<quint8, DrawRecord::kNumbers> values{};
    QString rejection;
};

Numbers checkNumbers(const QStringList &texts)
{
    Numbers out;
    if (texts.size() != DrawRecord::kNumbers) {
        out.rejection =
            QCoreApplication::translate("DrawTable", "%1 numbers; a draw has 20").arg(texts.size());
        return out;
    }
    std::array<bool, DrawRecord::kHighestNumber + 1> seen{};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!isInteger(texts[i])) {
            out.rejection = QCoreApplication::translate("DrawTable", "\"%1\" is not a number").arg(texts[i]);
            return out;
        }
        const int n = texts[i].toInt();
        if (!DrawRecord::isValidNumber(n)) {
            out.rejection = QCoreApplication::translate("DrawTable", "number %1 lies outside 1..70").arg(n);
            return out;
        }
        if (seen[static_cast<size_t>(n)]) {
            out.rejection = QCoreApplication::translate("DrawTable", "number %1 is repeated").arg(n);
            return out;
        }
        seen[static_cast<size_t>(n)] = true;
        out.values[static_cast<size_t>(i)] = static_cast<quint8>(n);
    }
    return out;
}

/// Where a line's date stands among its fields: the first field, or run of up to five fields
/// (a date split at its commas or blanks), that reads as a date.
struct DateSpan
{
    int first = -1;
    int count = 0;
    DateRead read;
};

bool mayStartDate(const QStringList &fields, int i)
{
    const QString &f = fields[i];
    if (f.isEmpty())
        return false;
    if (!f.front().isDigit())
        return f.front().isLetter();
    if (f.size() >= 6)
        return true; // 1.1.2023, 2023-01-01 and longer
    return i + 1 < fields.size() && !fields[i + 1].isEmpty() && fields[i + 1].front().isLetter();
}

DateSpan findDate(const QStringList &fields)
{
    const int n = static_cast<int>(fields.size());
    for (int i = 0; i < n; ++i) {
        if (!mayStartDate(fields, i))
            continue;
        QString joined;
        std::optional<DateSpan> found;
        for (int count = 1; count <= 5 && i + count <= n; ++count) {
            if (count > 1)
                joined += u' ';
            joined += fields[i + count - 1];
            const DateRead read = readDate(folded(joined));
            if (read.kind != DateRead::Kind::None)
                found = DateSpan{i, count, read};
        }
        if (found)
            return *found;
    }
    return {};
}

bool hasLetters(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

DrawTable readDrawTable(const QByteArray &bytes, Lottery lottery, DateOrder order, const ReadControl &control)
{
    DrawTable table;
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (utf8.hasError())
        text = QString::fromLatin1(body);
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);

    // Lines end at CR LF, LF or CR.
    QList<QStringView> lines;
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'\n' || c == u'\r') {
                lines << QStringView(text).sliced(start, i - start);
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
                start = i + 1;
            }
        }
        if (start < text.size())
            lines << QStringView(text).sliced(start);
    }

    std::optional<Layout> header;
    std::optional<bool> flagColumn; // headerless CSV: a 1/0 column after the date (the program's CSV)
    std::vector<LineRead> reads;
    reads.reserve(static_cast<size_t>(lines.size()));
    const qsizetype total = lines.size();

    for (qsizetype li = 0; li < total; ++li) {
        if (control.stop && control.stop()) {
            table.stopped = true;
            return table;
        }
        if (control.progress && li % 1024 == 0)
            control.progress(li, total);
        const int lineNo = static_cast<int>(li) + 1;
        const QStringView raw = lines[li].trimmed();
        if (raw.isEmpty())
            continue;
        const QChar separator = separatorOf(raw);
        QStringView content = raw;
        // The program's text form ends its lines with ";".
        const bool textForm = separator == u',' && content.endsWith(u';');
        if (content.endsWith(u';') && separator != u';')
            content.chop(1);
        QStringList fields = splitFields(content, separator);
        if (separator == u';' && !fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();

        LineRead read;
        read.line = lineNo;

        if (!header && reads.empty() && separator != u' ') {
            const DateSpan probe = findDate(fields);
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
            const QString dateField = fields.value(h.date);
            read.dateText = dateField;
            read.date = readDate(folded(dateField));
            if (read.date.kind == DateRead::Kind::None) {
                const DateSpan anywhere = findDate(fields);
                if (anywhere.first < 0 && hasLetters(raw.toString()) &&
                    integerCount(fields.join(u' ')) < DrawRecord::kNumbers) {
                    table.passedOver.push_back(
                        {lineNo,
                         QCoreApplication::translate("DrawTable", "not a draw: \"%1\"").arg(raw.left(60))});
                    continue;
                }
                read.rejection =
                    dateField.isEmpty()
                        ? QCoreApplication::translate("DrawTable", "no date")
                        : QCoreApplication::translate("DrawTable", "\"%1\" is not a date").arg(dateField);
                reads.push_back(read);
                continue;
            }
            read.midday = read.date.midday;
            if (h.draw >= 0 && !fields.value(h.draw).isEmpty()) {
                const QString drawField = fields.value(h.draw);
                if (h.drawIsFlag) {
                    if (drawField == u"1"_s || drawField == u"0"_s)
                        read.midday = drawField == u"1"_s;
                    else
                        read.rejection = QCoreApplication::translate(
                                             "DrawTable", "the Midday column holds \"%1\", not 1 or 0")
                                             .arg(drawField);
                } else if (auto draw = drawOf(drawField)) {
                    read.midday = draw;
                } else {
                    read.rejection = QCoreApplication::translate(
                                         "DrawTable", "the draw \"%1\" is neither Midday nor Evening")
                                         .arg(drawField);
                }
            }
            if (h.numbers >= 0) {
                read.numbers = numberTokens(fields.value(h.numbers));
            } else {
                QMap<int, QString> byIndex;
                for (auto it = h.number.cbegin(); it != h.number.cend(); ++it) {
                    const QString f = fields.value(it.key());
                    if (!f.isEmpty())
                        byIndex.insert(it.value(), f);
                }
                read.numbers = byIndex.values();
            }
            // Fields beyond the header's columns hold numbers too many.
            for (qsizetype i = h.width; i < fields.size(); ++i) {
                if (!fields[i].isEmpty())
                    read.numbers << fields[i];
            }
            reads.push_back(read);
            continue;
        }

        DateSpan span = findDate(fields);
        if (span.first < 0 && separator != u' ') {
            // Commas inside an unquoted date ("Tuesday, March 28, 2023   Evening   1 2 ..."): the
            // cells are separated by blanks.
            QStringList byBlanks = splitFields(content, u' ');
            if (const DateSpan again = findDate(byBlanks); again.first >= 0) {
                fields = std::move(byBlanks);
                span = again;
            }
        }
        if (span.first < 0) {
            // A line of numbers without a date is a broken draw; anything else is text around the table.
            const int count = integerCount(fields.join(u' '));
            if (count >= DrawRecord::kNumbers / 2 && !hasLetters(raw.toString())) {
                read.rejection = QCoreApplication::translate("DrawTable", "no date");
                reads.push_back(read);
            } else if (!fields.isEmpty() && !hasLetters(fields.first()) && fields.first().contains(u'.') &&
                       count >= DrawRecord::kNumbers / 2) {
                read.rejection = QCoreApplication::translate("DrawTable", "\"%1\" is not a date (dd.mm.yyyy)")
                                     .arg(fields.first());
                reads.push_back(read);
            } else {
                table.passedOver.push_back(
                    {lineNo,
                     QCoreApplication::translate("DrawTable", "not a draw: \"%1\"").arg(raw.left(60))});
            }
            continue;
        }
        read.date = span.read;
        read.dateText = QStringList(fields.mid(span.first, span.count)).join(u' ');
        read.midday = span.read.midday;
        QStringList rest = fields.mid(0, span.first) + fields.mid(span.first + span.count);
        // A draw label or a time of day.
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (isInteger(rest[i]))
                continue;
            if (auto draw = drawOf(rest[i])) {
                read.midday = draw;
                rest.removeAt(i);
                break;
            }
        }
        // The numbers in one field, or one a field.
        qsizetype many = -1;
        int most = 1;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const int count = integerCount(rest[i]);
            if (count > most) {
                most = count;
                many = i;
            }
        }
        if (many >= 0) {
            read.numbers = numberTokens(rest[many]);
        } else {
            if (!flagColumn && !textForm)
                flagColumn = span.first == 0 && rest.size() == DrawRecord::kNumbers + 1 &&
                             (rest.first() == u"0"_s || rest.first() == u"1"_s);
            if (flagColumn.value_or(false) && !textForm && !rest.isEmpty()) {
                const QString flag = rest.takeFirst();
                if (flag == u"1"_s || flag == u"0"_s)
                    read.midday = flag == u"1"_s;
                else
                    read.rejection =
                        QCoreApplication::translate("DrawTable", "the Midday column holds \"%1\", not 1 or 0")
                            .arg(flag);
            }
            for (const QString &f : std::as_const(rest)) {
                if (!f.isEmpty())
                    read.numbers << f;
            }
        }
        reads.push_back(read);
    }
    if (control.progress)
        control.progress(total, total);

    // Day or month first for a/b/yyyy dates: decided from the whole input unless given.
    DateOrder slashOrder = order;
    if (slashOrder == DateOrder::Undecided) {
        bool dayFirst = false, monthFirst = false, any = false;
        for (const LineRead &r : reads) {
            if (r.date.kind != DateRead::Kind::Slash)
                continue;
            if (!any)
                table.undecidedExample = r.dateText;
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
    }
    table.dateOrder = slashOrder;

    const QDate firstDate = Lotteries::firstDate(lottery);
    const QDate today = Clock::today();
    std::vector<std::pair<TableDraw, std::optional<bool>>> draws; // with the draw named on the line
    for (LineRead &r : reads) {
        const auto reject = [&](const QString &reason) { table.rejected.push_back({r.line, reason}); };
        if (!r.rejection.isEmpty()) {
            reject(r.rejection);
            continue;
        }
        QDate date = r.date.date;
        switch (r.date.kind) {
        case DateRead::Kind::None:
        case DateRead::Kind::Invalid:
            reject(QCoreApplication::translate("DrawTable", "\"%1\" is not a date").arg(r.dateText));
            continue;
        case DateRead::Kind::TwoDigit:
            reject(QCoreApplication::translate("DrawTable",
                                               "\"%1\" has a two-digit year; write the year with four digits")
                       .arg(r.dateText));
            continue;
        case DateRead::Kind::Slash:
            date = slashOrder == DateOrder::DayMonth ? QDate(r.date.year, r.date.b, r.date.a)
                                                     : QDate(r.date.year, r.date.a, r.date.b);
            if (!date.isValid()) {
                reject(QCoreApplication::translate("DrawTable", "\"%1\" is not a date (%2)")
                           .arg(r.dateText,
                                slashOrder == DateOrder::DayMonth ? u"dd/mm/yyyy"_s : u"mm/dd/yyyy"_s));
                continue;
            }
            break;
        case DateRead::Kind::Date:
            break;
        }
        if (date < firstDate) {
            reject(QCoreApplication::translate("DrawTable", "%1 lies before the first draw date %2")
                       .arg(Formats::date(date), Formats::date(firstDate)));
            continue;
        }
        if (date > today) {
            reject(QCoreApplication::translate("DrawTable", "%1 lies after today, %2")
                       .arg(Formats::date(date), Formats::date(today)));
            continue;
        }
        const Numbers numbers = checkNumbers(r.numbers);
        if (!numbers.rejection.isEmpty()) {
            reject(numbers.rejection);
            continue;
        }
        if (lottery == Lottery::Atlantic && r.midday.value_or(false)) {
            reject(QCoreApplication::translate("DrawTable", "Keno Atlantic has no Midday draw"));
            continue;
        }
        TableDraw d;
        d.line = r.line;
        d.date = date;
        d.numbers = numbers.values;
        d.midday = r.midday.value_or(false) ? 1 : 0;
        draws.emplace_back(d, r.midday);
    }

    // Lines that name no draw: of two lines of an Ontario date the earlier one in date order is
    // the Midday draw, which in a table listed newest first is the second line.
    if (lottery == Lottery::Ontario) {
        int up = 0, down = 0;
        QDate previous;
        for (const auto &[d, named] : draws) {
            if (previous.isValid() && d.date != previous)
                (d.date > previous ? up : down) += 1;
            previous = d.date;
        }
        const bool descending = down > up;
        QMap<QDate, std::vector<size_t>> unnamed;
        for (size_t i = 0; i < draws.size(); ++i) {
            if (!draws[i].second)
                unnamed[draws[i].first.date].push_back(i);
        }
        std::vector<bool> dropped(draws.size(), false);
        for (const auto &group : std::as_const(unnamed)) {
            if (group.size() < 2)
                continue;
            draws[group[descending ? 1 : 0]].first.midday = 1;
            for (size_t k = 2; k < group.size(); ++k) {
                dropped[group[k]] = true;
                table.rejected.push_back(
                    {draws[group[k]].first.line,
                     QCoreApplication::translate("DrawTable", "%1 already has a Midday and an evening draw")
                         .arg(Formats::date(draws[group[k]].first.date))});
            }
        }
        for (size_t i = 0; i < draws.size(); ++i) {
            if (!dropped[i])
                table.draws.push_back(draws[i].first);
        }
    } else {
        for (const auto &entry : draws)
            table.draws.push_back(entry.first);
    }
    std::sort(table.rejected.begin(), table.rejected.end(),
              [](const ImportRejection &a, const ImportRejection &b) { return a.line < b.line; });
    return table;
}

QString htmlTableText(const QString &html)
{
    static const QRegularExpression tableStart(u"<table\\b"_s, QRegularExpression::CaseInsensitiveOption);
    const qsizetype start = html.indexOf(tableStart);
    if (start < 0)
        return {};
    static const QRegularExpression tableEnd(u"</table\\s*>"_s, QRegularExpression::CaseInsensitiveOption);
    qsizetype end = html.indexOf(tableEnd, start);
    if (end < 0)
        end = html.size();
    const QString table = html.mid(start, end - start);
    static const QRegularExpression row(u"<tr\\b[^>]*>(.*?)(?=<tr\\b|$)"_s,
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(u"<t[dh]\\b[^>]*>(.*?)(?=<t[dh]\\b|</tr\\s*>|$)"_s,
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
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
    QStringList lines;
    auto rows = row.globalMatch(table);
    while (rows.hasNext()) {
        const QString rowHtml = rows.next().captured(1);
        QStringList cells;
        auto cs = cell.globalMatch(rowHtml);
        while (cs.hasNext())
            cells << plain(cs.next().captured(1));
        if (!cells.isEmpty())
            lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

} // namespace lucenta
