/*
 * Lists the stored settings with their current values and captions. First come the tip options,
 * grouped under headings for their pages; then come the other rows of the settings table. Rows
 * whose target is an option are skipped in the second pass.
 */
#include "CliContext.h"
#include "Commands.h"
#include "app/SessionSettings.h"
#include "common/Formats.h"
#include "generator/OptionLines.h"

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

// Indexed by the OptionPage value cast to int, so this order must match that enum's order.
const char *const kPageNames[] = {"Keno-Tips", "statistical", "ticket optimization", "mathematically",
                                  "general"};

QString line(const QString &name, const QString &value, const QString &caption)
{
    // Pads the name to 16 columns and the value to 12, left-aligned, so captions line up unless a
    // field is longer.
    return u"  %1 %2 %3\n"_s.arg(name, -16).arg(value, -12).arg(caption);
}

QString shownValue(const SettingRow &row, const QString &value)
{
    // Text values are quoted so that an empty value or one with spaces stays visible.
    return row.type == SettingType::Text ? u'"' + value + u'"' : value;
}

} // namespace

int runOptions(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return context.fail(u"options takes no arguments"_s);
    Session &session = *context.session;
    QTextStream &out = context.out;

    std::optional<OptionPage> page;
    for (int i = 0; i < kTipOptionCount; ++i) {
        const TipOptionInfo &info = TipOptions::all()[i];
        // A heading is written whenever the page differs from the previous option's page, so one
        // page's options share a heading only when they are adjacent.
        if (page != info.page) {
            page = info.page;
            out << QString::fromLatin1(kPageNames[static_cast<int>(info.page)]) << u'\n';
        }
        out << line(info.storedName(), QString::number(session.preferences().options().value(info.option)),
                    TipOptions::describe(info.option));
        // The same-day picker's date is shown right after its option, although it is not a stored
        // setting.
        if (info.option == TipOption::UseSameDayDraws) {
            out << line(u"DateTimePicker3"_s, Formats::date(session.sameDayPicker().date()),
                        info.captionText() + u" [#] (not stored: tomorrow at every start)"_s);
        }
    }

    out << u"other stored values\n"_s;
    for (const SettingRow &row : SettingsTable::rows()) {
        if (row.target == SettingTarget::Option)
            continue;
        out << line(row.name(), shownValue(row, SessionSettings::currentValueText(session, row)),
                    row.caption());
    }
    out.flush();
    return 0;
}

} // namespace lucenta
