/*
 * Applies one NAME=VALUE override from the command line to the session's preferences. The name is
 * first checked against the settings table, and the value is parsed by that row's type. An unknown
 * name that matches an option's control name gets a hint with the stored name instead.
 */
#include "SettingOverride.h"

#include "app/Session.h"
#include "app/SessionSettings.h"

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

/// The stored name of an option named by its control ("CheckBox9" is stored as "Chekcbox9").
QString storedNameOfControl(const QString &name)
{
    // Control names match case-insensitively; an empty result means no option has that control
    // name.
    for (int i = 0; i < kTipOptionCount; ++i) {
        const TipOptionInfo &info = TipOptions::all()[i];
        if (info.controlName().compare(name, Qt::CaseInsensitive) == 0)
            return info.storedName();
    }
    return {};
}

} // namespace

QString overrideSetting(Session &session, const QString &assignment)
{
    const qsizetype equals = assignment.indexOf(u'=');
    // Rejects an assignment with no = and one with nothing before it, e.g. "=5" gives equals 0.
    if (equals <= 0)
        return u"--set expects NAME=VALUE, not \"%1\""_s.arg(assignment);
    const QString name = assignment.left(equals).trimmed();
    const SettingRow *row = SettingsTable::find(name);
    if (!row) {
        const QString stored = storedNameOfControl(name);
        if (!stored.isEmpty() && stored != name)
            return u"Unknown setting \"%1\"; it is stored as \"%2\"."_s.arg(name, stored);
        return u"Unknown setting \"%1\"; \"options\" lists the stored names."_s.arg(name);
    }
    const auto value = SessionSettings::parseValueText(*row, assignment.mid(equals + 1));
    if (!value)
        return value.failure().text;
    session.preferences().overrideSetting(row->name(), *value);
    return {};
}

} // namespace lucenta
