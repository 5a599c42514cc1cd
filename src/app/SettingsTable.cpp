/*
 * Builds the fixed list of stored settings that loading and saving walk through, and looks rows up
 * by name. option() makes the rows for tip options, whose name, caption and default come from the
 * option table. value() makes the rows for the other values, which carry their own name,
 * description and default. The list is built once on first use, and find() indexes it by
 * case-folded name.
 */
#include "SettingsTable.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

using O = TipOption;
using T = SettingType;
using S = SettingTarget;

// An option whose kind is Check is stored as a truth value, and every other option as an integer.
// The name, description and default fields are left empty because name(), caption() and
// integerDefault() read the option table for such rows.
SettingRow option(O o, bool setWhenMissing = false, StartUpStep after = StartUpStep::None)
{
    const T type = TipOptions::info(o).kind == OptionKind::Check ? T::Truth : T::Integer;
    return {S::Option, o, nullptr, type, nullptr, setWhenMissing, 0, after};
}

// For these rows `target` is not Option, so name(), caption() and integerDefault() use the stored
// name, description and default given here.
SettingRow value(S target, const char *name, T type, const char *description, bool setWhenMissing = false,
                 int defaultValue = 0, StartUpStep after = StartUpStep::None)
{
    return {target, O::NumbersPerTip, name, type, description, setWhenMissing, defaultValue, after};
}

QList<SettingRow> buildRows()
{
    // Start-up reads rows in this order and runs a row's `after` step right after it. For example,
    // OverlapRule follows MaxOverlap, which comes after MinOverlap, so both are loaded when the
    // rule runs; moving rows changes what a step sees.
    return {
        value(S::NewTicketSetting, "NeuerSchein", T::Integer, "kept from run to run, no other use", true, 0),
        option(O::PreferFrequentPairs),
        option(O::PreferFrequentNumbers),
        option(O::LimitMaxOverlap),
        option(O::LastDrawLimits),
        option(O::PenultimateLimits),
        option(O::PreferFrequentTriples),
        option(O::PreferFrequentQuads),
        option(O::RequirePair),
        option(O::HistoryCheck),
        option(O::PreferOverdueNumbers),
        option(O::PreferRarePairs),
        option(O::PreferRareTriples),
        option(O::PreferRareQuads),
        option(O::PreferRareNumbers),
        option(O::PreferredOnly),
        option(O::RecentCheck),
        option(O::ForbidRuns),
        option(O::PreferNeighbours),
        option(O::EditPool),
        option(O::RequirePrimes),
        option(O::AntepenultimateLimits),
        option(O::LimitMinOverlap),
        option(O::RequireEven),
        option(O::RequireOdd),
        option(O::OverlapEveryTip),
        option(O::DeleteBeforeCalculating),
        option(O::UseSameDayDraws),
        option(O::UseLastDraws),
        value(S::PlusFive, "Plus5", T::Truth, "kept, always saved as off", true, 1),
        value(S::Country, "Land", T::Integer, "kept from run to run, no other use", true, 1),
        value(S::TipTop, "TippTop", T::Integer, "kept from run to run, no other use", true, 39),
        value(S::TipLeft, "TippLeft", T::Integer, "kept from run to run, no other use", true, 47),
        value(S::StakeChoice, "System", T::Integer, "Cost per Tip (0: 1, 1: 2, 2: 5, 3: 10, -1: none)", false,
              0),
        option(O::WeekdayChoice),
        option(O::LastDrawsCount, true),
        option(O::MinOverlap),
        option(O::CrossSumMin),
        option(O::MaxOverlap, false, StartUpStep::OverlapRule),
        option(O::LastDrawMax),
        option(O::PenultimateMax),
        option(O::HistoryMaxHits),
        option(O::MaxRunsThousands),
        option(O::TipsPerTicket),
        option(O::TotalTips),
        option(O::MinPrimes),
        option(O::AntepenultimateMax),
        option(O::FrequentPercent),
        option(O::OverduePercent),
        option(O::RarePercent),
        option(O::CrossSumMax),
        option(O::MinEven),
        option(O::MinOdd),
        option(O::NumbersPerTip),
        option(O::RecentMaxHits),
        option(O::RecentDrawCount),
        option(O::LastDrawMin),
        option(O::PenultimateMin),
        option(O::AntepenultimateMin),
        value(S::Lottery, "Radio1", T::Integer, "Keno Lottery (1: Ontario Daily Keno, other: Keno Atlantic)",
              true, 1),
        value(S::TicketPrice, "Preis", T::Real, "ticket price", false, 0, StartUpStep::ExtraOptionDate),
        value(S::UrlEdit, "URLEdit", T::Text, "hidden address field, no other use"),
        value(S::ProxyHost, "ProxyHostEdit", T::Text, "Proxy-Server"),
        value(S::ProxyPort, "ProxyPortEdit", T::Text, "Porxy-Port"),
        value(S::ResultsSite, "ResultsSiteEdit", T::Text,
              "Results site (scheme and host of the monthly pages)"),
        value(S::EvaluationStart, "DateTimePicker2", T::Real, "evaluation start (dd.mm.yyyy)"),
        value(S::Language, "Language", T::Integer,
              "Language of the window (0: System, 1: English, 2: French)"),
    };
}

} // namespace

QString SettingRow::name() const
{
    // Option rows take their stored name from the option table; the other rows convert their
    // Latin-1 name.
    return target == S::Option ? TipOptions::info(option).storedName() : QString::fromLatin1(storedName);
}

QString SettingRow::caption() const
{
    // Option captions come from the option table; the other rows show their description, read as
    // UTF-8.
    return target == S::Option ? TipOptions::info(option).captionText() : QString::fromUtf8(description);
}

int SettingRow::integerDefault() const
{
    // For options this is the option table's default; the row's own defaultValue is used only for
    // the other rows.
    return target == S::Option ? TipOptions::info(option).defaultValue : defaultValue;
}

namespace SettingsTable {

const QList<SettingRow> &rows()
{
    // Built once on the first call; the returned reference stays valid for the rest of the
    // program.
    static const QList<SettingRow> all = buildRows();
    return all;
}

const SettingRow *find(const QString &name)
{
    // Saving asks this for every name of the file, which may hold thousands of foreign ones.
    static const QHash<QString, const SettingRow *> byName = [] {
        QHash<QString, const SettingRow *> index;
        for (const SettingRow &row : rows())
            index.insert(row.name().toCaseFolded(), &row);
        return index;
    }();
    // Returns nullptr for a name that no row has.
    return byName.value(name.toCaseFolded(), nullptr);
}

} // namespace SettingsTable
} // namespace lucenta
