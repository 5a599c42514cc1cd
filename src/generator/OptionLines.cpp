/*
 * Builds the fixed table of option lines for the four sub-pages once, and answers questions about
 * it: which line shows an option, where a caption holds its value fields, and how a single option
 * is described. Small helper builders fill the OptionLine aggregate by position, and modifiers set
 * one more member on a copy. lines() keeps the table in a function-local static, so lineOf can
 * hand out pointers into it that stay valid for the life of the program. describe joins lineOf,
 * captionText, fieldList and captionGaps to place a marker in each field's slot of the caption.
 */
#include "OptionLines.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

QString OptionLine::captionText() const
{
    // A line with a check box takes its caption from that option's info; a line without one uses
    // its label text, read as UTF-8.
    return check ? TipOptions::info(*check).captionText() : QString::fromUtf8(label);
}

QList<TipOption> OptionLine::fieldList() const
{
    // Empty slots are skipped, so the list holds only the fields the line really has, in slot
    // order.
    QList<TipOption> list;
    for (const auto &field : fields) {
        if (field)
            list << *field;
    }
    return list;
}

namespace TipOptions {

namespace {

using O = TipOption;
using P = OptionPage;

OptionLine check(P page, O box, std::optional<O> first = {}, std::optional<O> second = {})
{
    // Aggregate initialisation follows the member order of OptionLine: page, check, label, fields,
    // after, beside, heading, hidden.
    return {page, box, nullptr, {first, second}, nullptr, std::nullopt, nullptr, false};
}

OptionLine label(P page, const char *caption, O first, std::optional<O> second = {},
                 const char *after = nullptr)
{
    // A label line has no check box, so the caption text is required; the first field is required
    // too.
    return {page, std::nullopt, caption, {first, second}, after, std::nullopt, nullptr, false};
}

OptionLine withBeside(OptionLine line, O beside)
{
    // The modifiers take the line by value and return the changed copy, so they can be wrapped
    // around check() or label() inside the list below.
    line.beside = beside;
    return line;
}

OptionLine withHeading(OptionLine line, const char *heading)
{
    line.heading = heading;
    return line;
}

OptionLine hiddenLine(OptionLine line)
{
    line.hidden = true;
    return line;
}

QList<OptionLine> buildLines()
{
    // Lines are listed page by page, top to bottom; lineOf returns the first line that matches, so
    // the order also decides which line an option belongs to. The runs of blanks in the cross-sum
    // caption are the slots that captionGaps finds for CrossSumMin and CrossSumMax.
    return {
        check(P::Statistical, O::PreferFrequentNumbers, O::FrequentPercent),
        check(P::Statistical, O::PreferOverdueNumbers, O::OverduePercent),
        check(P::Statistical, O::PreferRareNumbers, O::RarePercent),
        check(P::Statistical, O::HistoryCheck, O::HistoryMaxHits),
        check(P::Statistical, O::RecentCheck, O::RecentMaxHits, O::RecentDrawCount),
        check(P::Statistical, O::LastDrawLimits, O::LastDrawMax, O::LastDrawMin),
        check(P::Statistical, O::PenultimateLimits, O::PenultimateMax, O::PenultimateMin),
        check(P::Statistical, O::AntepenultimateLimits, O::AntepenultimateMax, O::AntepenultimateMin),
        check(P::Statistical, O::PreferNeighbours),
        withHeading(check(P::Statistical, O::UseLastDraws, O::LastDrawsCount),
                    QT_TRANSLATE_NOOP("OptionLine", "Extra-Option:")),
        check(P::Statistical, O::UseSameDayDraws),
        hiddenLine(label(P::Statistical,
                         QT_TRANSLATE_NOOP("OptionLine", "Zahlen nur von einem Wochentag verwenden"),
                         O::WeekdayChoice)),

        check(P::TicketOptimization, O::LimitMaxOverlap, O::MaxOverlap),
        check(P::TicketOptimization, O::LimitMinOverlap, O::MinOverlap),
        check(P::TicketOptimization, O::OverlapEveryTip),
        check(P::TicketOptimization, O::RequirePair),
        check(P::TicketOptimization, O::ForbidRuns),
        withBeside(check(P::TicketOptimization, O::PreferFrequentPairs), O::PreferRarePairs),
        withBeside(check(P::TicketOptimization, O::PreferFrequentTriples), O::PreferRareTriples),
        withBeside(check(P::TicketOptimization, O::PreferFrequentQuads), O::PreferRareQuads),

        label(P::Mathematically,
              QT_TRANSLATE_NOOP("OptionLine",
                                " cross sum :                   -                    in the tip allow"),
              O::CrossSumMin, O::CrossSumMax),
        check(P::Mathematically, O::RequirePrimes, O::MinPrimes),
        check(P::Mathematically, O::RequireEven, O::MinEven),
        check(P::Mathematically, O::RequireOdd, O::MinOdd),

        check(P::General, O::EditPool),
        check(P::General, O::PreferredOnly),
        label(P::General, QT_TRANSLATE_NOOP("OptionLine", "Max calculation runs"), O::MaxRunsThousands,
              std::nullopt, QT_TRANSLATE_NOOP("OptionLine", "thousand")),
    };
}

} // namespace

const QList<OptionLine> &lines()
{
    // Built on the first call only; the list is never changed afterwards, so the addresses of its
    // elements stay fixed.
    static const QList<OptionLine> all = buildLines();
    return all;
}

const OptionLine *lineOf(TipOption option)
{
    for (const OptionLine &line : lines()) {
        // Comparing an empty optional with an option yields false, so lines without a check box or
        // a box beside can only match through their fields.
        if (line.check == option || line.beside == option || line.fieldList().contains(option))
            return &line;
    }
    return nullptr;
}

// Example: in " a   b" the single blank at index 0 is skipped and the three blanks at 2..4 give
// the gap {2, 5}.
QList<CaptionGap> captionGaps(const QString &caption)
{
    QList<CaptionGap> gaps;
    qsizetype i = 0;
    while (i < caption.size()) {
        if (caption[i] != u' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < caption.size() && caption[end] == u' ')
            ++end;
        // Runs of one or two blanks are ordinary spacing between words, not slots for fields.
        if (end - i >= 3)
            gaps.append({i, end});
        i = end;
    }
    return gaps;
}

QString describe(TipOption option)
{
    const TipOptionInfo &own = info(option);
    // An option with a caption of its own, such as a check box, is described by that caption
    // alone.
    if (own.caption)
        return own.captionText();
    const OptionLine *line = lineOf(option);
    // An option on no line is described by an empty string.
    if (!line)
        return {};
    const QString caption = line->captionText();
    const QList<TipOption> fields = line->fieldList();
    const QList<CaptionGap> gaps = captionGaps(caption);
    QString text;
    qsizetype from = 0;
    // Example: caption "x   y" with fields A and B, describing B: A uses the gap, giving "x [ ] ",
    // and B has no gap left, so "y [#]" follows, giving "x [ ] y [#]".
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString mark = fields[i] == option ? u"[#]"_s : u"[ ]"_s;
        if (i < gaps.size()) {
            text += caption.mid(from, gaps[i].start - from) + u' ' + mark + u' ';
            from = gaps[i].end;
        } else {
            text += caption.mid(from) + u' ' + mark;
            from = caption.size();
        }
    }
    text += caption.mid(from);
    if (line->after)
        text += u' ' + QString::fromUtf8(line->after);
    return text;
}

} // namespace TipOptions
} // namespace lucenta
