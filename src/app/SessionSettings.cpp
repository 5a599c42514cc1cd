#include "SessionSettings.h"

#include "Session.h"
#include "common/Clock.h"
#include "common/FileLock.h"
#include "common/Formats.h"
#include "generator/OptionCoupling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lucenta::SessionSettings {

namespace {

using S = SettingTarget;

// The "Cost per Tip" list holds four entries.
// A recent evaluation start is not kept from one run to the next.
constexpr int kRecentStartDays = 5;

QString damagedCopyPath(const QString &path)
{
    return path + u".damaged"_s;
}

QString storedKind(const StoredValue &value)
{
    if (std::holds_alternative<qint32>(value))
        return u"an integer"_s;
    if (std::holds_alternative<QString>(value))
        return u"a text"_s;
    return u"binary data of %1 bytes"_s.arg(std::get<QByteArray>(value).size());
}

QString expectedKind(SettingType type)
{
    switch (type) {
    case SettingType::Integer:
        return u"an integer"_s;
    case SettingType::Truth:
        return u"a truth value (an integer)"_s;
    case SettingType::Text:
        return u"a text"_s;
    case SettingType::Real:
        return u"an 8-byte real number"_s;
    }
    return {};
}

void applyEvaluationStart(Session &session, double day)
{
    // The picker refuses what is no calendar day as it refuses a day before its earliest one.
    DatePicker &picker = session.evaluationStartPicker();
    if (!picker.setDate(day))
        picker.setDate(picker.earliest());
}

void applyInteger(Session &session, const SettingRow &row, qint32 value)
{
    const auto set = [&session](auto edit) { session.updateState(edit); };
    switch (row.target) {
    case S::Option:
        session.options().setValue(row.option, row.type == SettingType::Truth ? (value != 0 ? 1 : 0) : value);
        break;
    case S::NewTicketSetting:
        set([value](MainWindowState &state) { state.newTicketSetting = value; });
        break;
    case S::PlusFive:
        set([value](MainWindowState &state) { state.plusFive = value != 0; });
        break;
    case S::Country:
        set([value](MainWindowState &state) { state.country = value; });
        break;
    case S::TipTop:
        set([value](MainWindowState &state) { state.tipTop = value; });
        break;
    case S::TipLeft:
        set([value](MainWindowState &state) { state.tipLeft = value; });
        break;
    case S::StakeChoice:
        set([value](MainWindowState &state) { state.savedStakeChoice = value; });
        session.setStakeChoice(value);
        break;
    case S::Lottery:
        // Any value but 1 is Keno Atlantic; the choice shows the lottery actually used.
        session.setLotteryChoiceQuietly(value == 1 ? 1 : 0);
        break;
    default:
        break;
    }
}

void applyText(Session &session, const SettingRow &row, const QString &text)
{
    switch (row.target) {
    case S::UrlEdit:
        session.setUrlEdit(text);
        break;
    case S::ProxyHost:
        session.setProxy(text, session.proxyPort());
        break;
    case S::ProxyPort:
        session.setProxy(session.proxyHost(), text);
        break;
    case S::ResultsSite:
        session.setResultsSite(text);
        break;
    default:
        break;
    }
}

/// Why a stored value does not fit its row, or nothing when it fits. A missing value fits, and so
/// does any evaluation start: an unreadable one falls back like a refused date.
QString valueProblem(const SettingRow &row, const std::optional<StoredValue> &stored)
{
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
        fits = row.target == S::EvaluationStart || (bytes && SettingsStore::realFromBytes(*bytes));
        break;
    }
    }
    if (fits)
        return {};
    return u"\"%1\" is stored as %2, not as %3"_s.arg(row.name(), storedKind(*stored),
                                                      expectedKind(row.type));
}

/// The values of the store that the load reports as not fitting their rows.
QStringList valueProblems(const SettingsStore &store)
{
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
    if (!stored) {
        if (row.setWhenMissing)
            applyInteger(session, row, row.integerDefault());
        return {};
    }
    if (QString problem = valueProblem(row, stored); !problem.isEmpty())
        return problem;
    switch (row.type) {
    case SettingType::Integer:
    case SettingType::Truth:
        applyInteger(session, row, std::get<qint32>(*stored));
        break;
    case SettingType::Text:
        applyText(session, row, std::get<QString>(*stored));
        break;
    case SettingType::Real: {
        // Only an evaluation start gets this far without a readable real; it then falls back.
        const auto *bytes = std::get_if<QByteArray>(&*stored);
        const double real = bytes ? SettingsStore::realFromBytes(*bytes).value_or(NAN) : NAN;
        if (row.target == S::EvaluationStart)
            applyEvaluationStart(session, real);
        else
            session.updateState([real](MainWindowState &state) { state.ticketPrice = real; });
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
    case StartUpStep::OverlapRule:
        OptionCoupling(session.options()).applyStartUpRule();
        break;
    case StartUpStep::ExtraOptionDate:
        session.sameDayPicker().setDate(Clock::nowOle() + 1);
        session.setCheckEnabled(true);
        break;
    }
}

void report(Session &session, const QString &path, const QStringList &fileProblems,
            const QStringList &valueProblems, bool nothingLoaded)
{
    if (fileProblems.isEmpty() && valueProblems.isEmpty())
        return;
    const QString shownPath = QDir::toNativeSeparators(path);
    QString text = u"Not all settings could be read from \"%1\":"_s.arg(shownPath);
    for (const QString &problem : fileProblems + valueProblems)
        text += u"\n- "_s + problem;
    text += nothingLoaded ? u"\n\nThe program starts with its default settings."_s
                          : u"\n\nThese settings keep their defaults; all others were loaded."_s;
    if (QFileInfo::exists(path)) {
        text +=
            u" The next saving of the settings, when the main window closes, keeps the damaged file as \"%1\"."_s
                .arg(QDir::toNativeSeparators(damagedCopyPath(path)));
    }
    session.ui().showError(text);
}

StoredValue currentStoredValue(Session &session, const SettingRow &row)
{
    const MainWindowState &state = session.state();
    switch (row.target) {
    case S::Option:
        return qint32(session.options().value(row.option));
    case S::NewTicketSetting:
        return state.newTicketSetting;
    case S::PlusFive:
        // Kept by an option of a window that is never shown, so it is always off.
        return qint32(0);
    case S::Country:
        return state.country;
    case S::TipTop:
        return state.tipTop;
    case S::TipLeft:
        return state.tipLeft;
    case S::StakeChoice:
        return qint32(session.stakeChoice());
    case S::Lottery:
        return qint32(session.lotteryChoice());
    case S::TicketPrice:
        return SettingsStore::realBytes(state.ticketPrice);
    case S::UrlEdit:
        return session.urlEdit();
    case S::ProxyHost:
        return session.proxyHost();
    case S::ProxyPort:
        return session.proxyPort();
    case S::ResultsSite:
        return session.resultsSite();
    case S::EvaluationStart: {
        DatePicker &picker = session.evaluationStartPicker();
        if (picker.date() > Clock::todayOle() - kRecentStartDays)
            picker.setDate(picker.earliest());
        return SettingsStore::realBytes(picker.date());
    }
    }
    return qint32(0);
}

std::optional<bool> parseTruth(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == u"1"_s || t == u"on"_s || t == u"true"_s || t == u"yes"_s)
        return true;
    if (t == u"0"_s || t == u"off"_s || t == u"false"_s || t == u"no"_s)
        return false;
    return std::nullopt;
}

QString realText(double value)
{
    QString text = QString::number(value, 'g', 15);
    return text.replace(u'.', u',');
}

} // namespace

void load(Session &session)
{
    const QString path = session.settingsPath();
    QStringList fileProblems;
    SettingsStore store = SettingsStore::read(path, &fileProblems);
    const bool nothingLoaded = store.isEmpty() && !fileProblems.isEmpty();
    const SettingsStore &overrides = session.settingOverrides();
    for (const QString &name : overrides.names())
        store.setValue(name, *overrides.value(name));

    QStringList valueProblems;
    for (const SettingRow &row : SettingsTable::rows()) {
        const QString problem = applyRow(session, row, store.value(row.name()));
        if (!problem.isEmpty())
            valueProblems << problem;
        runStartUpStep(session, row.after);
    }
    report(session, path, fileProblems, valueProblems, nothingLoaded);
}

bool save(Session &session, QString *error)
{
    const QString path = session.settingsPath();
    // Read, merged and written under the lock: two windows closing at once keep each other's
    // unknown values. The lock lies beside the file, so its folder comes first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    FileLock lock(path);
    if (!lock.acquire()) {
        if (error)
            *error = lock.message();
        return false;
    }
    // The file as the load would find it: whatever the load reported on is kept as it was, a value
    // of the wrong type included, since the store written below replaces that value by its default.
    QStringList problems;
    const SettingsStore onDisk = SettingsStore::read(path, &problems);
    problems << valueProblems(onDisk);
    if (!problems.isEmpty() && QFileInfo::exists(path)) {
        QFile::remove(damagedCopyPath(path));
        QFile::copy(path, damagedCopyPath(path));
    }

    SettingsStore store;
    for (const SettingRow &row : SettingsTable::rows())
        store.setValue(row.name(), currentStoredValue(session, row));
    for (const QString &name : onDisk.names()) {
        if (!SettingsTable::find(name))
            store.setValue(name, *onDisk.value(name));
    }
    return store.write(path, error);
}

std::optional<StoredValue> parseValueText(const SettingRow &row, const QString &text, QString *error)
{
    const auto fail = [&](const QString &expected) -> std::optional<StoredValue> {
        if (error)
            *error = u"%1 expects %2, not \"%3\""_s.arg(row.name(), expected, text);
        return std::nullopt;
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
        const int value = text.trimmed().toInt(&ok);
        if (row.target == S::Option) {
            const TipOptionInfo &info = TipOptions::info(row.option);
            if (!ok || value < info.minimum || value > info.maximum)
                return fail(u"an integer %1..%2"_s.arg(info.minimum).arg(info.maximum));
        } else if (!ok) {
            return fail(u"an integer"_s);
        }
        return StoredValue(qint32(value));
    }
    case SettingType::Text:
        return StoredValue(text);
    case SettingType::Real:
        if (row.target == S::EvaluationStart) {
            const auto date = Formats::parseDate(text);
            if (!date)
                return fail(u"a date dd.mm.yyyy"_s);
            return StoredValue(SettingsStore::realBytes(toOleDate(*date)));
        }
        bool ok = false;
        const double value = QString(text.trimmed()).replace(u',', u'.').toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return fail(u"a number"_s);
        return StoredValue(SettingsStore::realBytes(value));
    }
    return std::nullopt;
}

QString currentValueText(Session &session, const SettingRow &row)
{
    const MainWindowState &state = session.state();
    switch (row.target) {
    case S::Option:
        return QString::number(session.options().value(row.option));
    case S::NewTicketSetting:
        return QString::number(state.newTicketSetting);
    case S::PlusFive:
        return state.plusFive ? u"1"_s : u"0"_s;
    case S::Country:
        return QString::number(state.country);
    case S::TipTop:
        return QString::number(state.tipTop);
    case S::TipLeft:
        return QString::number(state.tipLeft);
    case S::StakeChoice:
        return QString::number(session.stakeChoice());
    case S::Lottery:
        return QString::number(session.lotteryChoice());
    case S::TicketPrice:
        return realText(state.ticketPrice);
    case S::UrlEdit:
        return session.urlEdit();
    case S::ProxyHost:
        return session.proxyHost();
    case S::ProxyPort:
        return session.proxyPort();
    case S::ResultsSite:
        return session.resultsSite();
    case S::EvaluationStart:
        return Formats::date(session.evaluationStartPicker().date());
    }
    return {};
}

} // namespace lucenta::SessionSettings
