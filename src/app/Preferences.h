#pragma once

#include "LanguageChoice.h"
#include "SettingsStore.h"
#include "generator/TipOptionsModel.h"

#include <QObject>
#include <QStringList>
#include <optional>

namespace lucenta {

/// What the player set up and the program keeps from one run to the next: the generator's options,
/// the "Cost per Tip" choice, the proxy, the results site, the window's language, and where the
/// settings file is with what this run knows of it.
class Preferences final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Preferences)

public:
    explicit Preferences(QObject *parent = nullptr);

    TipOptionsModel &options() { return m_options; }
    const TipOptionsModel &options() const { return m_options; }

    /// The "Cost per Tip" choice: the item index of "1", "2", "5" or "10" (-1 when none is selected).
    int stakeChoice() const { return m_stakeChoice; }
    /// Sets the choice as the program does when it shows a stored value: nothing is recomputed.
    void setStakeChoice(int index);
    /// Entries of the "Cost per Tip" choice.
    static QStringList stakeEntries();

    QString proxyHost() const { return m_proxyHost; }
    QString proxyPort() const { return m_proxyPort; }
    void setProxy(const QString &host, const QString &port);
    /// Scheme and host of the results site whose monthly pages the update reads.
    QString resultsSite() const { return m_resultsSite; }
    void setResultsSite(const QString &address) { m_resultsSite = address; }
    /// The window's language; it takes effect at the next start of the window program.
    LanguageChoice language() const { return m_language; }
    void setLanguage(LanguageChoice choice) { m_language = choice; }
    QString urlEdit() const { return m_urlEdit; }
    void setUrlEdit(const QString &text) { m_urlEdit = text; }

    /// The per-user settings file read at start and written at close (SettingsStore::defaultPath()).
    QString settingsPath() const { return m_settingsPath; }
    void setSettingsPath(const QString &path) { m_settingsPath = path; }
    /// A value that replaces the stored one when the settings are loaded, for this run only.
    void overrideSetting(const QString &name, const StoredValue &value) { m_overrides.setValue(name, value); }
    const SettingsStore &settingOverrides() const { return m_overrides; }
    /// The settings as this run held them after its start or its last save (nothing before): a
    /// value that still equals its entry here was not changed by this run.
    const std::optional<SettingsStore> &settingsAsKnown() const { return m_settingsAsKnown; }
    void setSettingsAsKnown(SettingsStore settings) { m_settingsAsKnown = std::move(settings); }
    /// The settings file as this run last read or wrote it: a stored value that differs from its
    /// entry here was changed by another window or program since.
    const SettingsStore &settingsFileAsKnown() const { return m_settingsFileAsKnown; }
    void setSettingsFileAsKnown(SettingsStore settings) { m_settingsFileAsKnown = std::move(settings); }

Q_SIGNALS:
    void stakeChoiceChanged(int index);

private:
    TipOptionsModel m_options;
    int m_stakeChoice = 0;
    QString m_proxyHost;
    QString m_proxyPort = QStringLiteral("80");
    QString m_resultsSite;
    LanguageChoice m_language = LanguageChoice::System;
    QString m_urlEdit;
    QString m_settingsPath;
    SettingsStore m_overrides;
    std::optional<SettingsStore> m_settingsAsKnown;
    SettingsStore m_settingsFileAsKnown;
};

} // namespace lucenta
