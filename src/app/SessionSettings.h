#pragma once

#include "SettingsStore.h"
#include "SettingsTable.h"

#include <QString>
#include <optional>

namespace lucenta {

class Session;

/// Loading and saving the per-user settings of a session: every row of the settings table, from
/// and to the controls and fields that keep them.
namespace SessionSettings {

/// Reads the store and applies it row by row in table order, with the start-up steps that run
/// between rows. A missing store is a first start. A damaged store or a value of the wrong type is
/// reported in one message; those values keep their defaults and every other value still loads.
void load(Session &session);

/// Writes every row from the session's current state (the evaluation-start date after its saving
/// rule), merged under the lock over the file as it is now: a value that this session did not
/// change since rememberAsKnown() and that another window or program changed in the file since
/// this session read it keeps the other's value, unless that does not fit its row. Values of the store that
/// the table does not know are kept. A failure when the file could not be written; the previous file is then
/// untouched.
Outcome save(Session &session);

/// Takes the session's current values as the ones it loaded: save() counts them as unchanged.
/// Before it, every value counts as changed.
void rememberAsKnown(Session &session);

/// Reads a value given on the command line for `row` ("1", "on", "12", "3,5", "01.02.2020", text).
/// Options must lie within their range. A failure naming what the row expects when the text does
/// not fit.
Result<StoredValue> parseValueText(const SettingRow &row, const QString &text);

/// The current value of a row in the form parseValueText() reads.
QString currentValueText(Session &session, const SettingRow &row);

} // namespace SessionSettings
} // namespace lucenta
