/*
 * Holds one fixed row per generator option (its control kind, window page, control and edit-box
 * names, settings key, caption, range and default) in a constexpr table, and serves it through
 * TipOptions::info and TipOptions::all. Each row is looked up by the option's integer value, so
 * the table position and the enum value must agree; a compile-time check enforces this. For check
 * boxes the settings key is not the control name, so code that reads or writes settings must use
 * storedName(), not controlName(). Value fields that sit inside another option's caption carry no
 * caption of their own. The two Choice rows have a minimum of -1, the index of an empty selection.
 */
#include "TipOption.h"

#include <QCoreApplication>
#include <array>

namespace lucenta {

namespace {

using K = OptionKind;
using P = OptionPage;
using O = TipOption;

// Captions keep their runs of blanks: the value fields of a line sit over those gaps.
constexpr std::array<TipOptionInfo, kTipOptionCount> kOptions{{
    {O::NumbersPerTip, K::UpDown, P::KenoTips, "UpDown18", "Edit5", "UpDown18",
     QT_TRANSLATE_NOOP("TipOption", "Numbers per Tip"), 2, 10, 10},
    {O::TipsPerTicket, K::UpDown, P::KenoTips, "UpDown8", "Edit80", "UpDown8",
     QT_TRANSLATE_NOOP("TipOption", "Tips per ticket"), 1, 5, 5},
    {O::TotalTips, K::UpDown, P::KenoTips, "UpDown9", "Edit1", "UpDown9",
     QT_TRANSLATE_NOOP("TipOption", "Total Tips"), 1, 120, 5},
    {O::DeleteBeforeCalculating, K::Check, P::KenoTips, "CheckBox28", nullptr, "Chekcbox28",
     QT_TRANSLATE_NOOP("TipOption", "Delete before calculating"), 0, 1, 1},

    {O::PreferFrequentNumbers, K::Check, P::Statistical, "CheckBox2", nullptr, "Chekcbox2",
     QT_TRANSLATE_NOOP("TipOption", "Numbers that were drawn very often"), 0, 1, 0},
    {O::FrequentPercent, K::UpDown, P::Statistical, "UpDown12", "Edit85", "UpDown12", nullptr, 5, 75, 30},
    {O::PreferOverdueNumbers, K::Check, P::Statistical, "CheckBox10", nullptr, "Chekcbox10",
     QT_TRANSLATE_NOOP("TipOption", "Numbers are the longest overdue"), 0, 1, 1},
    {O::OverduePercent, K::UpDown, P::Statistical, "UpDown13", "Edit86", "UpDown13", nullptr, 5, 75, 30},
    {O::PreferRareNumbers, K::Check, P::Statistical, "CheckBox14", nullptr, "Chekcbox14",
     QT_TRANSLATE_NOOP("TipOption", "Numbers drawn particularly rare"), 0, 1, 1},
    {O::RarePercent, K::UpDown, P::Statistical, "UpDown14", "Edit87", "UpDown14", nullptr, 5, 75, 30},
    {O::HistoryCheck, K::Check, P::Statistical, "CheckBox9", nullptr, "Chekcbox9",
     QT_TRANSLATE_NOOP("TipOption", "Tip must still comply with any               from the database"), 0, 1,
     1},
    {O::HistoryMaxHits, K::UpDown, P::Statistical, "UpDown6", "Edit42", "UpDown6", nullptr, 1, 10, 8},
    {O::RecentCheck, K::Check, P::Statistical, "CheckBox17", nullptr, "Chekcbox17",
     QT_TRANSLATE_NOOP("TipOption",
                       "Tip may not correspond to              in the last                draws"),
     0, 1, 1},
    {O::RecentMaxHits, K::UpDown, P::Statistical, "UpDown19", "Edit4", "UpDown19", nullptr, 1, 10, 5},
    {O::RecentDrawCount, K::UpDown, P::Statistical, "UpDown20", "Edit6", "UpDown20", nullptr, 1, 356, 12},
    {O::LastDrawLimits, K::Check, P::Statistical, "CheckBox4", nullptr, "Chekcbox4",
     QT_TRANSLATE_NOOP("TipOption",
                       "maximum             and minimum              number of the last drawing permit"),
     0, 1, 1},
    {O::LastDrawMax, K::UpDown, P::Statistical, "UpDown4", "Edit40", "UpDown4", nullptr, 0, 10, 0},
    {O::LastDrawMin, K::UpDown, P::Statistical, "UpDown21", "Edit7", "UpDown21", nullptr, 0, 10, 0},
    {O::PenultimateLimits, K::Check, P::Statistical, "CheckBox5", nullptr, "Chekcbox5",
     QT_TRANSLATE_NOOP("TipOption",
                       "maximum             and minimum              number of penultimate drawing permit"),
     0, 1, 1},
    {O::PenultimateMax, K::UpDown, P::Statistical, "UpDown5", "Edit41", "UpDown5", nullptr, 0, 10, 1},
    {O::PenultimateMin, K::UpDown, P::Statistical, "UpDown22", "Edit8", "UpDown22", nullptr, 0, 10, 0},
    {O::AntepenultimateLimits, K::Check, P::Statistical, "CheckBox23", nullptr, "Chekcbox23",
     QT_TRANSLATE_NOOP("TipOption",
                       "maximum             and minimum              number one before the draw permit"),
     0, 1, 1},
    {O::AntepenultimateMax, K::UpDown, P::Statistical, "UpDown11", "Edit84", "UpDown11", nullptr, 0, 10, 2},
    {O::AntepenultimateMin, K::UpDown, P::Statistical, "UpDown23", "Edit9", "UpDown23", nullptr, 0, 10, 0},
    {O::PreferNeighbours, K::Check, P::Statistical, "CheckBox19", nullptr, "Chekcbox19",
     QT_TRANSLATE_NOOP("TipOption", "adjacent numbers of the last draw, prefer"), 0, 1, 0},
    {O::UseLastDraws, K::Check, P::Statistical, "CheckBox31", nullptr, "Chekcbox31",
     QT_TRANSLATE_NOOP("TipOption", "Numbers of the last               contractions using"), 0, 1, 0},
    {O::LastDrawsCount, K::Choice, P::Statistical, "ComboBox3", nullptr, "ComboBox3", nullptr, -1, 2, 2},
    {O::UseSameDayDraws, K::Check, P::Statistical, "CheckBox30", nullptr, "Chekcbox30",
     QT_TRANSLATE_NOOP("TipOption", "Number of draws of a date in all years"), 0, 1, 0},
    {O::WeekdayChoice, K::Choice, P::Statistical, "ComboBox2", nullptr, "ComboBox2", nullptr, -1, 7, -1},

    {O::LimitMaxOverlap, K::Check, P::TicketOptimization, "CheckBox3", nullptr, "Chekcbox3",
     QT_TRANSLATE_NOOP("TipOption", "maximum of                 matches with other tips"), 0, 1, 1},
    {O::MaxOverlap, K::UpDown, P::TicketOptimization, "UpDown3", "Edit39", "UpDown3", nullptr, 0, 9, 4},
    {O::LimitMinOverlap, K::Check, P::TicketOptimization, "CheckBox24", nullptr, "Chekcbox24",
     QT_TRANSLATE_NOOP("TipOption", "minimum of                  matches with other tips"), 0, 1, 1},
    {O::MinOverlap, K::UpDown, P::TicketOptimization, "UpDown1", "Edit88", "UpDown1", nullptr, 0, 9, 1},
    {O::OverlapEveryTip, K::Check, P::TicketOptimization, "CheckBox27", nullptr, "Chekcbox27",
     QT_TRANSLATE_NOOP("TipOption", "Min / Max: Tip meet every need with every entry, this condition"), 0, 1,
     1},
    {O::RequirePair, K::Check, P::TicketOptimization, "CheckBox8", nullptr, "Chekcbox8",
     QT_TRANSLATE_NOOP("TipOption", "Tip enforcing one pairing per"), 0, 1, 0},
    {O::ForbidRuns, K::Check, P::TicketOptimization, "CheckBox18", nullptr, "Chekcbox18",
     QT_TRANSLATE_NOOP("TipOption", "no threesomes, foursomes ... pairs"), 0, 1, 1},
    {O::PreferFrequentPairs, K::Check, P::TicketOptimization, "CheckBox1", nullptr, "Chekcbox1",
     QT_TRANSLATE_NOOP("TipOption", "Numbers with a frequent pairs prefer education"), 0, 1, 0},
    {O::PreferRarePairs, K::Check, P::TicketOptimization, "CheckBox11", nullptr, "Chekcbox11",
     QT_TRANSLATE_NOOP("TipOption", "rarest"), 0, 1, 0},
    {O::PreferFrequentTriples, K::Check, P::TicketOptimization, "CheckBox6", nullptr, "Chekcbox6",
     QT_TRANSLATE_NOOP("TipOption", "Numbers with a common triad education prefer"), 0, 1, 0},
    {O::PreferRareTriples, K::Check, P::TicketOptimization, "CheckBox12", nullptr, "Chekcbox12",
     QT_TRANSLATE_NOOP("TipOption", "rarest"), 0, 1, 0},
    {O::PreferFrequentQuads, K::Check, P::TicketOptimization, "CheckBox7", nullptr, "Chekcbox7",
     QT_TRANSLATE_NOOP("TipOption", "Numbers with a frequent four-group prefer formation"), 0, 1, 0},
    {O::PreferRareQuads, K::Check, P::TicketOptimization, "CheckBox13", nullptr, "Chekcbox13",
     QT_TRANSLATE_NOOP("TipOption", "rarest"), 0, 1, 0},

    {O::CrossSumMin, K::UpDown, P::Mathematically, "UpDown2", "Edit37", "UpDown2", nullptr, 1, 750, 100},
    {O::CrossSumMax, K::UpDown, P::Mathematically, "UpDown15", "Edit38", "UpDown15", nullptr, 750, 1400,
     1200},
    {O::RequirePrimes, K::Check, P::Mathematically, "CheckBox22", nullptr, "Chekcbox22",
     QT_TRANSLATE_NOOP("TipOption", "at least                      prime numbers in any tip"), 0, 1, 0},
    {O::MinPrimes, K::UpDown, P::Mathematically, "UpDown10", "Edit83", "UpDown10", nullptr, 0, 6, 2},
    {O::RequireEven, K::Check, P::Mathematically, "CheckBox25", nullptr, "Chekcbox25",
     QT_TRANSLATE_NOOP("TipOption", "at least                      even numbers in any tip"), 0, 1, 0},
    {O::MinEven, K::UpDown, P::Mathematically, "UpDown16", "Edit89", "UpDown16", nullptr, 0, 6, 2},
    {O::RequireOdd, K::Check, P::Mathematically, "CheckBox26", nullptr, "Chekcbox26",
     QT_TRANSLATE_NOOP("TipOption", "at least                      odd numbers in any tip"), 0, 1, 0},
    {O::MinOdd, K::UpDown, P::Mathematically, "UpDown17", "Edit90", "UpDown17", nullptr, 0, 6, 2},

    {O::EditPool, K::Check, P::General, "CheckBox20", nullptr, "Chekcbox20",
     QT_TRANSLATE_NOOP("TipOption", "Edit List for Tip numbers"), 0, 1, 0},
    {O::PreferredOnly, K::Check, P::General, "CheckBox15", nullptr, "Chekcbox15",
     QT_TRANSLATE_NOOP("TipOption", "Tip for the preferred use numbers only!"), 0, 1, 0},
    {O::MaxRunsThousands, K::UpDown, P::General, "UpDown7", "Edit55", "UpDown7", nullptr, 1, 10000, 10},
}};

// Checks at compile time that row i describes the option whose integer value is i. info() and
// all() depend on this, because they index the table by that value.
constexpr bool tableInDeclarationOrder()
{
    // Covers every index up to kTipOptionCount. If the brace list has fewer rows, the remaining
    // rows are value-initialized with option 0 (NumbersPerTip), and any such row at index 1 or
    // above fails here.
    for (int i = 0; i < kTipOptionCount; ++i) {
        // One row out of place is enough to fail. For example, if TotalTips and TipsPerTicket were
        // swapped, row 1 would hold option 2.
        if (static_cast<int>(kOptions[static_cast<size_t>(i)].option) != i)
            return false;
    }
    // Reached only when every position matched its option.
    return true;
}
// Moves an order mismatch from a run-time lookup of the wrong row to a build error. If a TipOption
// is added or reordered, the table row must move to the same position.
static_assert(tableInDeclarationOrder(), "the option table must follow the order of TipOption");

} // namespace

namespace TipOptions {

// Returns the fixed facts of one option. The reference points into static storage, so it stays
// valid for the whole program.
const TipOptionInfo &info(TipOption option)
{
    // Direct indexing with no range check. The argument must be one of the declared TipOption
    // values, which the static_assert maps one-to-one onto rows.
    return kOptions[static_cast<size_t>(option)];
}

// Callers walk the returned pointer from 0 to kTipOptionCount - 1. Entry i is the option with
// integer value i, as TipOptionsModel::resetToDefaults relies on.
const TipOptionInfo *all()
{
    // Points at the first of kTipOptionCount contiguous rows of the constexpr array.
    return kOptions.data();
}

} // namespace TipOptions
} // namespace lucenta
