/*
 * Player settings: the constructor starts the results site and settings path at their defaults,
 * and setStakeChoice keeps only indexes within the stake entries.
 */
#include "Preferences.h"

#include "draws/ResultsSite.h"

using namespace Qt::StringLiterals;

namespace lucenta {

Preferences::Preferences(QObject *parent)
    : QObject(parent), m_resultsSite(ResultsSite::defaultAddress()),
      m_settingsPath(SettingsStore::defaultPath())
{}

void Preferences::setStakeChoice(int index)
{
    // Example: index 4 or -2 becomes -1; the signal is sent even when the value is unchanged.
    m_stakeChoice = index >= 0 && index < stakeEntries().size() ? index : -1;
    Q_EMIT stakeChoiceChanged(m_stakeChoice);
}

QStringList Preferences::stakeEntries()
{
    return {u"1"_s, u"2"_s, u"5"_s, u"10"_s};
}

void Preferences::setProxy(const QString &host, const QString &port)
{
    m_proxyHost = host;
    m_proxyPort = port;
}

} // namespace lucenta
