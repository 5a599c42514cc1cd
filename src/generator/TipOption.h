#pragma once

#include <QString>

namespace lucenta {

/// Every option of the tip generator. The names are the fields the generator reads; each one sits
/// in one control of the window (see TipOptionInfo::control).
enum class TipOption
{
    // Main page "Keno-Tips"
    NumbersPerTip,
    TipsPerTicket,
    TotalTips,
    DeleteBeforeCalculating,
    // "statistical"
    PreferFrequentNumbers,
    FrequentPercent,
    PreferOverdueNumbers,
    OverduePercent,
    PreferRareNumbers,
    RarePercent,
    HistoryCheck,
    HistoryMaxHits,
    RecentCheck,
    RecentMaxHits,
    RecentDrawCount,
    LastDrawLimits,
    LastDrawMax,
    LastDrawMin,
    PenultimateLimits,
    PenultimateMax,
    PenultimateMin,
    AntepenultimateLimits,
    AntepenultimateMax,
    AntepenultimateMin,
    PreferNeighbours,
    UseLastDraws,
    LastDrawsCount,
    UseSameDayDraws,
    /// The hidden weekday selector; only kept in the settings.
    WeekdayChoice,
    // "ticket optimization"
    LimitMaxOverlap,
    MaxOverlap,
    LimitMinOverlap,
    MinOverlap,
    OverlapEveryTip,
    RequirePair,
    ForbidRuns,
    PreferFrequentPairs,
    PreferRarePairs,
    PreferFrequentTriples,
    PreferRareTriples,
    PreferFrequentQuads,
    PreferRareQuads,
    // "mathematically"
    CrossSumMin,
    CrossSumMax,
    RequirePrimes,
    MinPrimes,
    RequireEven,
    MinEven,
    RequireOdd,
    MinOdd,
    // "general"
    EditPool,
    PreferredOnly,
    MaxRunsThousands,
};

constexpr int kTipOptionCount = static_cast<int>(TipOption::MaxRunsThousands) + 1;

/// The kind of control that holds an option.
enum class OptionKind
{
    Check,  ///< a check box: 0 or 1
    UpDown, ///< an integer field with up-down arrows and bounds
    Choice, ///< a drop-down list: the item index, -1 for none
};

/// Where an option sits in the window.
enum class OptionPage
{
    KenoTips,
    Statistical,
    TicketOptimization,
    Mathematically,
    General
};

/// Fixed facts of one option: its control, stored name, caption, range and default.
struct TipOptionInfo
{
    TipOption option;
    OptionKind kind;
    OptionPage page;
    const char *control;     ///< e.g. "UpDown18" or "CheckBox28"
    const char *editControl; ///< the edit box beside an up-down field ("Edit5"), else nullptr
    const char *settingName; ///< the name in the settings store ("UpDown18", "Chekcbox28")
    const char *caption;     ///< exact caption, blanks included; nullptr for value fields of a line
    int minimum;
    int maximum;
    int defaultValue;

    QString controlName() const { return QString::fromLatin1(control); }
    QString storedName() const { return QString::fromLatin1(settingName); }
    QString captionText() const { return caption ? QString::fromUtf8(caption) : QString(); }
};

namespace TipOptions {
const TipOptionInfo &info(TipOption option);
/// All options in declaration order.
const TipOptionInfo *all();
} // namespace TipOptions

} // namespace lucenta
