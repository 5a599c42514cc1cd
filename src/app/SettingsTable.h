#pragma once

#include "generator/TipOption.h"

#include <QList>
#include <QString>

namespace lucenta {

/// How a setting is stored and read back.
enum class SettingType
{
    Integer, ///< 32-bit integer value
    Truth,   ///< 32-bit integer value, 1 or 0; any value but 0 reads as true
    Text,    ///< string value
    Real,    ///< 8 bytes holding a little-endian IEEE-754 double
};

/// What a setting keeps: an option's control, or one of the other values that survive a run.
enum class SettingTarget
{
    Option,
    NewTicketSetting,
    PlusFive,
    Country,
    TipTop,
    TipLeft,
    StakeChoice,
    Lottery,
    TicketPrice,
    UrlEdit,
    ProxyHost,
    ProxyPort,
    ResultsSite,
    EvaluationStart,
    Language,
};

/// A start-up step that runs right after a row has been loaded.
enum class StartUpStep
{
    None,
    OverlapRule,     ///< the overlap maximum is raised to the minimum
    ExtraOptionDate, ///< the same-day date becomes tomorrow; the full check is switched on
};

/// One stored value: its name, type, what it keeps and what a first start gives it.
struct SettingRow
{
    SettingTarget target;
    TipOption option;       ///< for options; their name, caption and default come from the option table
    const char *storedName; ///< for the other values
    SettingType type;
    const char *description; ///< for the other values: what the user knows it as
    bool setWhenMissing;     ///< a missing value sets `defaultValue`; otherwise the control keeps its own
    int defaultValue;        ///< integers and truth values of the other rows
    StartUpStep after;

    QString name() const;
    QString caption() const;
    /// The first start's integer or truth value (options: the window design's value).
    int integerDefault() const;
};

namespace SettingsTable {
/// Every stored value, in the order start-up reads them.
const QList<SettingRow> &rows();
/// The row of a stored name (matched without regard to case), or nullptr.
const SettingRow *find(const QString &name);
} // namespace SettingsTable

} // namespace lucenta
