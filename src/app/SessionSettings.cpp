/*
 * Loads, saves, parses and prints the settings table's rows through kTargets, which gives each
 * SettingTarget its own apply, save and print functions. load() reads the store, lays the
 * overrides over it and applies the rows in table order. Each row's start-up step runs right after
 * that row, and all problems are reported in one message. save() rereads the file under a lock and
 * keeps a copy of a damaged file. It then merges row by row: a value changed elsewhere but not in
 * this session stays, every other row takes the session's value, and names not in the table
 * survive. rememberAsKnown() records the baseline that save() uses to tell "changed here" apart.
 */
#include "SessionSettings.h"

#include "Session.h"
#include "common/Clock.h"
#include "common/FileLock.h"
#include "common/Formats.h"
#include "generator/OptionCoupling.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

using namespace Qt::StringLiterals;

namespace lucenta::SessionSettings {

namespace {

using S = SettingTarget;

// The "Cost per Tip" list holds four entries.
// A recent evaluation start is not kept from one run to the next.
constexpr int kRecentStartDays = 5;

QString realText(double value)
{
    // 15 significant digits with a decimal comma: 2.5 prints as "2,5".
    QString text = QString::number(value, 'g', 15);
    return text.replace(u'.', u',');
}

QString damagedCopyPath(const QString &path)
{
    return path + u".damaged"_s;
}

QString storedKind(const StoredValue &value)
{
    // Anything that is neither an integer nor a text is taken to be a byte array.
    if (std::holds_alternative<qint32>(value))
        return QCoreApplication::translate("SessionSettings", "an integer");
    if (std::holds_alternative<QString>(value))
        return QCoreApplication::translate("SessionSettings", "a text");
    return QCoreApplication::translate("SessionSettings", "binary data of %1 bytes")
        .arg(std::get<QByteArray>(value).size());
}

QString expectedKind(SettingType type)
{
    switch (type) {
    case SettingType::Integer:
        return QCoreApplication::translate("SessionSettings", "an integer");
    case SettingType::Truth:
        return QCoreApplication::translate("SessionSettings", "a truth value (an integer)");
    case SettingType::Text:
        return QCoreApplication::translate("SessionSettings", "a text");
    case SettingType::Real:
        return QCoreApplication::translate("SessionSettings", "an 8-byte real number");
    }
    // Reached only for a value outside the enum's cases.
    return {};
}

void applyEvaluationStart(Session &session, double day)
{
    // The picker refuses what is no calendar day as it refuses a day before its earliest one.
    DatePicker &picker = session.evaluationStartPicker();
    // A NaN coming from applyRow() is refused here too, so an unreadable start ends on the
    // picker's earliest date.
    if (!picker.setDate(day))
        picker.setDate(picker.earliest());
}

/// A row's value as it is applied: a whole number (integers and truth values), a text or a real.
using RowValue = std::variant<qint32, QString, double>;

/// Where the rows of one target live in the session: how a loaded value is applied, which value
/// is saved and how the value is printed, side by side.
struct TargetAccess
{
    // The key access() looks up; each target in the table must have exactly one entry there.
    SettingTarget target;
    void (*apply)(Session &session, const SettingRow &row, const RowValue &value);
    StoredValue (*save)(Session &session, const SettingRow &row);
    QString (*print)(Session &session, const SettingRow &row);
};

qint32 whole(const RowValue &value)
{
    return std::get<qint32>(value);
}

template <typename Edit> void setState(Session &session, Edit edit)
{
    session.updateState(edit);
}

const std::array<TargetAccess, 15> kTargets{{
    {S::Option,
     [](Session &s, const SettingRow &row, const RowValue &v) {
         // Truth option rows store any nonzero value as 1, so 7 becomes 1.
         s.preferences().options().setValue(
             row.option, row.type == SettingType::Truth ? (whole(v) != 0 ? 1 : 0) : whole(v));
     },
     [](Session &s, const SettingRow &row) -> StoredValue {
         return qint32(s.preferences().options().value(row.option));
     },
     [](Session &s, const SettingRow &row) {
         return QString::number(s.preferences().options().value(row.option));
     }},
    {S::NewTicketSetting,
     [](Session &s, const SettingRow &, const RowValue &v) {
         // setState() goes through updateState(), so every state row applied emits stateChanged().
         setState(s, [n = whole(v)](MainWindowState &state) { state.newTicketSetting = n; });
     },
     [](Session &s, const SettingRow &) -> StoredValue { return s.state().newTicketSetting; },
     [](Session &s, const SettingRow &) { return QString::number(s.state().newTicketSetting); }},
    {S::PlusFive,
     [](Session &s, const SettingRow &, const RowValue &v) {
         setState(s, [on = whole(v) != 0](MainWindowState &state) { state.plusFive = on; });
     },
     // Kept by an option of a window that is never shown, so it is always saved off.
     [](Session &, const SettingRow &) -> StoredValue { return qint32(0); },
     [](Session &s, const SettingRow &) { return s.state().plusFive ? u"1"_s : u"0"_s; }},
    {S::Country,
     [](Session &s, const SettingRow &, const RowValue &v) {
         setState(s, [n = whole(v)](MainWindowState &state) { state.country = n; });
     },
     [](Session &s, const SettingRow &) -> StoredValue { return s.state().country; },
     [](Session &s, const SettingRow &) { return QString::number(s.state().country); }},
    {S::TipTop,
     [](Session &s, const SettingRow &, const RowValue &v) {
         setState(s, [n = whole(v)](MainWindowState &state) { state.tipTop = n; });
     },
     [](Session &s, const SettingRow &) -> StoredValue { return s.state().tipTop; },
     [](Session &s, const SettingRow &) { return QString::number(s.state().tipTop); }},
    {S::TipLeft,
     [](Session &s, const SettingRow &, const RowValue &v) {
         setState(s, [n = whole(v)](MainWindowState &state) { state.tipLeft = n; });
     },
     [](Session &s, const SettingRow &) -> StoredValue { return s.state().tipLeft; },
     [](Session &s, const SettingRow &) { return QString::number(s.state().tipLeft); }},
    {S::StakeChoice,
     [](Session &s, const SettingRow &, const RowValue &v) {
         // The value goes both into savedStakeChoice, which activateSession() restores, and into
         // the preferences' current choice.
         setState(s, [n = whole(v)](MainWindowState &state) { state.savedStakeChoice = n; });
         s.preferences().setStakeChoice(whole(v));
     },
     [](Session &s, const SettingRow &) -> StoredValue { return qint32(s.preferences().stakeChoice()); },
     [](Session &s, const SettingRow &) { return QString::number(s.preferences().stakeChoice()); }},
    {S::Lottery,
     // Any value but 1 is Keno Atlantic; the choice shows the lottery actually used.
     [](Session &s, const SettingRow &, const RowValue &v) {
         s.draws().setLotteryChoice(whole(v) == 1 ? 1 : 0);
     },
     [](Session &s, const SettingRow &) -> StoredValue { return qint32(s.draws().lotteryChoice()); },
     [](Session &s, const SettingRow &) { return QString::number(s.draws().lotteryChoice()); }},
    {S::TicketPrice,
     [](Session &s, const SettingRow &, const RowValue &v) {
         setState(s, [real = std::get<double>(v)](MainWindowState &state) { state.ticketPrice = real; });
     },
     [](Session &s, const SettingRow &) -> StoredValue {
         // The price is stored as the store's byte form of a real, the same form rangeProblem()
         // and valueProblem() read back.
         return SettingsStore::realBytes(s.state().ticketPrice);
     },
     [](Session &s, const SettingRow &) { return realText(s.state().ticketPrice); }},
    {S::UrlEdit,
     [](Session &s, const SettingRow &, const RowValue &v) {
         s.preferences().setUrlEdit(std::get<QString>(v));
     },
     [](Session &s, const SettingRow &) -> StoredValue { return s.preferences().urlEdit(); },
     [](Session &s, const SettingRow &) { return s.preferences().urlEdit(); }},
    {S::ProxyHost,
     [](Session &s, const SettingRow &, const RowValue &v) {
         // The host and port rows each replace only their own half and keep the other from the
         // preferences.
         s.preferences().setProxy(std::get<QString>(v), s.preferences().proxyPort());
     },
     [](Session &s, const SettingRow &) -> StoredValue { return s.preferences().proxyHost(); },
     [](Session &s, const SettingRow &) { return s.preferences().proxyHost(); }},
    {S::ProxyPort,
     [](Session &s, const SettingRow &, const RowValue &v) {
         s.preferences().setProxy(s.preferences().proxyHost(), std::get<QString>(v));
     },
     [](Session &s, const SettingRow &) -> StoredValue { return s.preferences().proxyPort(); },
     [](Session &s, const SettingRow &) { return s.preferences().proxyPort(); }},
    {S::ResultsSite,
     [](Session &s, const SettingRow &, const RowValue &v) {
         s.preferences().setResultsSite(std::get<QString>(v));
     },
     [](Session &s, const SettingRow &) -> StoredValue { return s.preferences().resultsSite(); },
     [](Session &s, const SettingRow &) { return s.preferences().resultsSite(); }},
    {S::EvaluationStart,
     [](Session &s, const SettingRow &, const RowValue &v) { applyEvaluationStart(s, std::get<double>(v)); },
     // Saved after its rule: a start within the recent days goes back to the earliest date.
     [](Session &s, const SettingRow &) -> StoredValue {
         DatePicker &picker = s.evaluationStartPicker();
         // Saving has a side effect on the picker. With today as T, a start of T-3 is later than
         // T-5 and is reset to the earliest date, while T-5 itself is kept.
         if (picker.date() > Clock::todayOle() - kRecentStartDays)
             picker.setDate(picker.earliest());
         return SettingsStore::realBytes(picker.date());
     },
     [](Session &s, const SettingRow &) { return Formats::date(s.evaluationStartPicker().date()); }},
    {S::Language,
     [](Session &s, const SettingRow &, const RowValue &v) {
         // Languages::fromStored() turns the stored integer into the enum before it is set.
         s.preferences().setLanguage(Languages::fromStored(whole(v)));
     },
     [](Session &s, const SettingRow &) -> StoredValue { return qint32(s.preferences().language()); },
     [](Session &s, const SettingRow &) {
         return QString::number(static_cast<int>(s.preferences().language()));
     }},
}};

const TargetAccess &access(SettingTarget target)
{
    // A linear search over the 15 entries; a missing target is caught only by the debug assertion.
    const auto found = std::find_if(kTargets.begin(), kTargets.end(),
                                    [target](const TargetAccess &a) { return a.target == target; });
    Q_ASSERT(found != kTargets.end());
    return *found;
}

/// The largest ticket price the settings take: far above any real one, so that a damaged value
/// cannot pass for a price.
constexpr double kMaxTicketPrice = 1e9;

/// Why a value of the right type lies outside what its row can hold, or nothing when it fits: an
/// option beyond its field's bounds, a ticket price that is no number, negative or absurdly large.
QString rangeProblem(const SettingRow &row, const StoredValue &stored)
{
    // Only integer option rows are range-checked here; truth option rows are not.
    if (row.target == S::Option && row.type == SettingType::Integer) {
        const TipOptionInfo &info = TipOptions::info(row.option);
        const qint32 value = std::get<qint32>(stored);
        if (value < info.minimum || value > info.maximum)
            return QCoreApplication::translate("SessionSettings", "\"%1\" holds %2, outside %3..%4")
                .arg(row.name())
                .arg(value)
                .arg(info.minimum)
                .arg(info.maximum);
    }
    if (row.target == S::TicketPrice) {
        // Reached from valueProblem() only after the type check passed for this row.
        const double price = *SettingsStore::realFromBytes(std::get<QByteArray>(stored));
        // NaN, -1 and 2e9 are rejected, while 0 and 1e9 are accepted.
        if (!std::isfinite(price) || price < 0 || price > kMaxTicketPrice)
            return QCoreApplication::translate("SessionSettings", "\"%1\" holds %2, which is no ticket price")
                .arg(row.name(), QString::number(price, 'g', 17));
    }
    return {};
}

/// Why a stored value does not fit its row, or nothing when it fits. A missing value fits, and so
/// does any evaluation start: an unreadable one falls back like a refused date.
QString valueProblem(const SettingRow &row, const std::optional<StoredValue> &stored)
{
    // A value absent from the store is never a problem; applyRow() handles it separately.
    if (!stored)
        return {};
    bool fits = false;
    switch (row.type) {
    case SettingType::Integer:
    case SettingType::Truth:
        fits = std::holds_alternative<qint32>(*stored);
        break;
    case SettingType::Text:
        fits = std::holds_alternative<QString>(*stored);
        break;
    case SettingType::Real: {
        const auto *bytes = std::get_if<QByteArray>(&*stored);
        // An evaluation start always fits, whatever its stored type. applyRow() then passes NaN
        // and the picker falls back.
        fits = row.target == S::EvaluationStart || (bytes && SettingsStore::realFromBytes(*bytes));
        break;
    }
    }
    if (!fits)
        return QCoreApplication::translate("SessionSettings", "\"%1\" is stored as %2, not as %3")
            .arg(row.name(), storedKind(*stored), expectedKind(row.type));
    return rangeProblem(row, *stored);
}

/// The values of the store that the load reports as not fitting their rows.
QStringList valueProblems(const SettingsStore &store)
{
    // save() uses this list to decide whether to keep a damaged copy, so it must match what load()
    // would report.
    QStringList problems;
    for (const SettingRow &row : SettingsTable::rows()) {
        const QString problem = valueProblem(row, store.value(row.name()));
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

/// Applies one row; returns a description of the problem when the stored value does not fit.
QString applyRow(Session &session, const SettingRow &row, const std::optional<StoredValue> &stored)
{
    const TargetAccess &target = access(row.target);
    // A missing value changes the session only for rows marked setWhenMissing with an integer or
    // truth type; other rows keep their current values.
    if (!stored) {
        // Only whole-number rows have a default to set.
        if (row.setWhenMissing && (row.type == SettingType::Integer || row.type == SettingType::Truth))
            target.apply(session, row, row.integerDefault());
        return {};
    }
    // A value that does not fit is not applied, so that row keeps the value it had before.
    if (QString problem = valueProblem(row, stored); !problem.isEmpty())
        return problem;
    switch (row.type) {
    case SettingType::Integer:
    case SettingType::Truth:
        target.apply(session, row, std::get<qint32>(*stored));
        break;
    case SettingType::Text:
        target.apply(session, row, std::get<QString>(*stored));
        break;
    case SettingType::Real: {
        // Only an evaluation start gets this far without a readable real; it then falls back.
        const auto *bytes = std::get_if<QByteArray>(&*stored);
        // Missing or unreadable bytes become NaN, which only the evaluation start can receive at
        // this point.
        target.apply(session, row, bytes ? SettingsStore::realFromBytes(*bytes).value_or(NAN) : NAN);
        break;
    }
    }
    return {};
}

void runStartUpStep(Session &session, StartUpStep step)
{
    switch (step) {
    case StartUpStep::None:
        break;
    // Runs after its row in table order, so it sees the options loaded up to that row.
    case StartUpStep::OverlapRule:
        OptionCoupling(session.preferences().options()).applyStartUpRule();
        break;
    case StartUpStep::ExtraOptionDate:
        // nowOle() + 1 is this moment tomorrow, and the full check is switched on along with it.
        session.sameDayPicker().setDate(Clock::nowOle() + 1);
        session.setCheckEnabled(true);
        break;
    }
}

void report(Session &session, const QString &path, const QStringList &fileProblems,
            const QStringList &valueProblems, bool nothingLoaded)
{
    // No problems, no message.
    if (fileProblems.isEmpty() && valueProblems.isEmpty())
        return;
    const QString shownPath = QDir::toNativeSeparators(path);
    QString text =
        QCoreApplication::translate("SessionSettings", "Not all settings could be read from \"%1\":")
            .arg(shownPath);
    // File-level problems are listed before the per-row ones.
    for (const QString &problem : fileProblems + valueProblems)
        text += u"\n- "_s + problem;
    // The closing sentence depends on whether the store came out empty after a file problem or
    // only some rows failed.
    text += nothingLoaded
                ? QCoreApplication::translate("SessionSettings",
                                              "\n\nThe program starts with its default settings.")
                : QCoreApplication::translate(
                      "SessionSettings", "\n\nThese settings keep their defaults; all others were loaded.");
    // The damaged copy is announced only when a file exists that save() can copy.
    if (QFileInfo::exists(path)) {
        text += QCoreApplication::translate("SessionSettings",
                                            " The next saving of the settings, when the main window "
                                            "closes, keeps the damaged file as \"%1\".")
                    .arg(QDir::toNativeSeparators(damagedCopyPath(path)));
    }
    session.ui().showError(text);
}

StoredValue currentStoredValue(Session &session, const SettingRow &row)
{
    return access(row.target).save(session, row);
}

std::optional<bool> parseTruth(const QString &text)
{
    // Comparison is case-insensitive after trimming: " Yes " is true, while "2" is neither and
    // yields nullopt.
    const QString t = text.trimmed().toLower();
    if (t == u"1"_s || t == u"on"_s || t == u"true"_s || t == u"yes"_s)
        return true;
    if (t == u"0"_s || t == u"off"_s || t == u"false"_s || t == u"no"_s)
        return false;
    return std::nullopt;
}

} // namespace

void load(Session &session)
{
    const QString path = session.preferences().settingsPath();
    QStringList fileProblems;
    SettingsStore store = SettingsStore::read(path, &fileProblems);
    // The baseline is the file as read, before the overrides are merged. save() then compares the
    // disk against the file itself, not against the overrides.
    session.preferences().setSettingsFileAsKnown(store);
    // An absent file with no reported problems does not count as nothing loaded.
    const bool nothingLoaded = store.isEmpty() && !fileProblems.isEmpty();
    const SettingsStore &overrides = session.preferences().settingOverrides();
    // Overrides replace values of the same name and then pass through the same fit checks as file
    // values.
    for (const QString &name : overrides.names())
        store.setValue(name, *overrides.value(name));

    QStringList valueProblems;
    for (const SettingRow &row : SettingsTable::rows()) {
        const QString problem = applyRow(session, row, store.value(row.name()));
        if (!problem.isEmpty())
            valueProblems << problem;
        // The start-up step runs even when its row's value was rejected or missing.
        runStartUpStep(session, row.after);
    }
    report(session, path, fileProblems, valueProblems, nothingLoaded);
}

Outcome save(Session &session)
{
    const QString path = session.preferences().settingsPath();
    // Read, merged and written under the lock: two windows closing at once keep each other's
    // unknown values. The lock lies beside the file, so its folder comes first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    FileLock lock(path);
    if (!lock.acquire())
        return Failure::error(lock.message());
    // The file as the load would find it: whatever the load reported on is kept as it was, a value
    // of the wrong type included, since the store written below replaces that value by its default.
    QStringList problems;
    const SettingsStore onDisk = SettingsStore::read(path, &problems);
    problems << valueProblems(onDisk);
    // QFile::copy() does not overwrite an existing file, so any older damaged copy is removed
    // first.
    if (!problems.isEmpty() && QFileInfo::exists(path)) {
        QFile::remove(damagedCopyPath(path));
        QFile::copy(path, damagedCopyPath(path));
    }

    const std::optional<SettingsStore> &known = session.preferences().settingsAsKnown();
    SettingsStore store;
    SettingsStore mine;
    for (const SettingRow &row : SettingsTable::rows()) {
        const StoredValue current = currentStoredValue(session, row);
        mine.setValue(row.name(), current);
        const auto stored = onDisk.value(row.name());
        // Without a baseline every row counts as changed here, so the session's values win.
        const bool changedHere = !known || known->value(row.name()) != current;
        // Compares the disk now with the file as this session last read or wrote it.
        const bool changedElsewhere = stored != session.preferences().settingsFileAsKnown().value(row.name());
        // Trace: the file held 3 at load and another window wrote 4. If this session still holds
        // 3, the 4 is kept; if the user changed it to 5, the 5 is written. A stored value that
        // does not fit is replaced by the session's value.
        if (!changedHere && changedElsewhere && stored && valueProblem(row, stored).isEmpty())
            store.setValue(row.name(), *stored);
        else
            store.setValue(row.name(), current);
    }
    // Names the table does not know survive the merge unchanged.
    for (const QString &name : onDisk.names()) {
        if (!SettingsTable::find(name))
            store.setValue(name, *onDisk.value(name));
    }
    // On a failed write neither baseline moves, so the next save merges against the same state.
    if (const Outcome written = store.write(path); !written)
        return written;
    // Two baselines are kept: the session's own values for "changed here" and the written file for
    // "changed elsewhere".
    session.preferences().setSettingsAsKnown(std::move(mine));
    session.preferences().setSettingsFileAsKnown(std::move(store));
    return {};
}

void rememberAsKnown(Session &session)
{
    SettingsStore known;
    for (const SettingRow &row : SettingsTable::rows())
        known.setValue(row.name(), currentStoredValue(session, row));
    session.preferences().setSettingsAsKnown(std::move(known));
}

Result<StoredValue> parseValueText(const SettingRow &row, const QString &text)
{
    const auto fail = [&](const QString &expected) -> Result<StoredValue> {
        return Failure::error(u"%1 expects %2, not \"%3\""_s.arg(row.name(), expected, text));
    };
    switch (row.type) {
    case SettingType::Truth: {
        const auto truth = parseTruth(text);
        if (!truth)
            return fail(u"1 or 0 (on or off)"_s);
        return StoredValue(qint32(*truth ? 1 : 0));
    }
    case SettingType::Integer: {
        bool ok = false;
        // Surrounding spaces are trimmed before base-10 parsing: " 12 " gives 12.
        const int value = text.trimmed().toInt(&ok);
        if (row.target == S::Option) {
            const TipOptionInfo &info = TipOptions::info(row.option);
            // Option rows must lie within the option's bounds: with bounds 1..10, "11" is refused.
            if (!ok || value < info.minimum || value > info.maximum)
                return fail(u"an integer %1..%2"_s.arg(info.minimum).arg(info.maximum));
        } else if (!ok) {
            return fail(QCoreApplication::translate("SessionSettings", "an integer"));
        }
        return StoredValue(qint32(value));
    }
    case SettingType::Text:
        return StoredValue(text);
    case SettingType::Real:
        if (row.target == S::EvaluationStart) {
            // Dates are accepted only in the dd.mm.yyyy form Formats::parseDate() reads. They are
            // stored as the real byte form of their OLE day.
            const auto date = Formats::parseDate(text);
            if (!date)
                return fail(u"a date dd.mm.yyyy"_s);
            return StoredValue(SettingsStore::realBytes(toOleDate(*date)));
        }
        bool ok = false;
        // A decimal comma is accepted, so "2,5" gives 2.5; infinity and NaN are refused as not a
        // number.
        const double value = QString(text.trimmed()).replace(u',', u'.').toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return fail(u"a number"_s);
        return StoredValue(SettingsStore::realBytes(value));
    }
    Q_UNREACHABLE();
    return fail(QString());
}

QString currentValueText(Session &session, const SettingRow &row)
{
    // Prints the session's current value with the row's print function, without the side effects
    // of the save functions.
    return access(row.target).print(session, row);
}

} // namespace lucenta::SessionSettings
