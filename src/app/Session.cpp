#include "Session.h"

#include "SessionSettings.h"
#include "common/Clock.h"
#include "common/TextFile.h"
#include "draws/DrawNavigation.h"
#include "draws/WindowRule.h"
#include "generator/RandomSource.h"
#include "stats/NumberDistribution.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
// The window design's date of the pickers, also their earliest date until the lottery is changed.
const QDate kDesignDate(2001, 10, 22);
const QString kTipsFile = u"tipps.txt"_s;
} // namespace

Session::Session(const QString &programDir, UserInterface &ui, QObject *parent)
    : QObject(parent), m_ui(ui), m_drawDate(toOleDate(kDesignDate), toOleDate(kDesignDate)),
      m_evaluationStart(toOleDate(kDesignDate), toOleDate(kDesignDate)), m_sameDay(toOleDate(kDesignDate), 0),
      m_drawCaption(), m_crossSumText(u"Summer cross"_s)
{
    m_state.programDir = programDir;
    if (!m_state.programDir.endsWith(u'/'))
        m_state.programDir += u'/';
    m_settingsPath = SettingsStore::defaultPath();
    connect(&m_options, &TipOptionsModel::valueChanged, this, [this](TipOption option, int value) {
        if (option == TipOption::MaxRunsThousands)
            m_state.runLimit = value * 1000;
    });
}

void Session::create()
{
    RandomSource::seedFromClock();
    m_state.runLimit = 100000;
    m_state.checkEnabled = false;

    // The settings switch the full check on and set the same-day date to tomorrow on their way.
    SessionSettings::load(*this);

    m_state.runLimit = m_options.value(TipOption::MaxRunsThousands) * 1000;
    if (m_proxyHost.isEmpty())
        m_proxyPort = u"80"_s;
    loadTipsFile();
    if (m_lotteryChoice < 0)
        setLotteryChoiceQuietly(1);
    m_state.soundFile = m_state.programDir + u"yippee.wav"_s;

    // The draw-date picker is still on its design date here; a start date the picker refuses is
    // ignored and the first activation sets the window again.
    applyWindowRule(m_evaluationStart, m_drawDate.date(), m_state.windowStart);
    m_drawDate.setDate(Clock::todayOle());
    Q_EMIT pickersChanged();
}

void Session::activate()
{
    // 1. The search by the draw-date picker's date (today at the first activation).
    // Without a draw file the search reports it, and closing that message activates the window
    // again: report it once per start so that the user can reach the update. The number
    // distribution could not open the file either, so it is skipped for the same reason.
    if (!drawFileExists()) {
        if (!m_missingDrawFileReported) {
            m_missingDrawFileReported = true;
            m_ui.showMessage(u"First read the data of draws"_s);
        }
    } else {
        // A file that exists but cannot be read (a partial last record) would report the same
        // error in the same endless cycle: while activating, an error already shown by the
        // previous activation is not shown again until an activation runs without it.
        m_activating = true;
        m_errorsThisActivation.clear();
        const auto finish = qScopeGuard([this] {
            m_activating = false;
            m_errorsShownByActivation = m_errorsThisActivation;
        });
        DrawNavigation(*this).search();

        // 2. The number distribution.
        runNumberDistribution(*this);
    }

    // 3. The "Cost per Tip" choice goes back to the one read at start.
    const int saved = m_state.savedStakeChoice;
    changeStakeChoice(saved >= 0 && saved < stakeEntries().size() ? saved : -1);
}

void Session::close()
{
    // The two saves do not depend on each other: a settings store that cannot be written must not
    // cost the user the tip list, and neither failure may pass unnoticed.
    QStringList failures;
    QString error;
    if (!SessionSettings::save(*this, &error))
        failures << u"The settings could not be saved to \"%1\": %2"_s.arg(settingsPath(), error);
    if (!TextFile::writeLines(m_state.programDir + kTipsFile, m_tipList, &error))
        failures << u"The tips could not be saved to \"%1\": %2"_s.arg(m_state.programDir + kTipsFile, error);
    if (!failures.isEmpty())
        m_ui.showError(failures.join(u'\n'));
}

void Session::loadTipsFile()
{
    const QString path = m_state.programDir + kTipsFile;
    if (!QFileInfo::exists(path))
        return;
    QString error;
    if (const auto lines = TextFile::readLines(path, &error)) {
        m_tipList = *lines;
        Q_EMIT tipsChanged();
    } else {
        // Said at once: the close would otherwise replace the unread tips without a word.
        m_ui.showError(u"The tips could not be read from \"%1\": %2"_s.arg(path, error));
    }
}

QStringList Session::stakeEntries()
{
    return {u"1"_s, u"2"_s, u"5"_s, u"10"_s};
}

void Session::setStakeChoice(int index)
{
    m_stakeChoice = index >= 0 && index < stakeEntries().size() ? index : -1;
    Q_EMIT stakeChoiceChanged(m_stakeChoice);
}

void Session::changeStakeChoice(int index)
{
    setStakeChoice(index);
    if (m_stakeChoice >= 0)
        m_state.ticketPrice = stakeEntries().at(m_stakeChoice).toInt();
    m_state.ticketPrice *= m_options.tipsPerTicket() * m_options.totalTips();
}

void Session::setLotteryChoiceQuietly(int index)
{
    m_lotteryChoice = index;
    m_lottery = Lotteries::fromChoiceIndex(index);
    m_state.drawFileName = Lotteries::drawFileName(m_lottery);
    Q_EMIT lotteryChanged(index);
}

QString Session::drawFilePath() const
{
    return DrawFile::locate(m_state.programDir, m_state.drawFileName);
}

bool Session::drawFileExists() const
{
    return QFileInfo::exists(drawFilePath());
}

std::optional<DrawScan> Session::readDraws()
{
    DrawFileError error;
    auto scan = DrawFile::read(drawFilePath(), &error);
    if (!scan)
        reportFileError(error);
    return scan;
}

void Session::reportFileError(const DrawFileError &error)
{
    const QString text = error.message();
    if (m_activating) {
        const bool shown = m_errorsThisActivation.contains(text) || m_errorsShownByActivation.contains(text);
        m_errorsThisActivation.insert(text);
        if (shown)
            return;
    }
    m_ui.showError(text);
}

void Session::setDrawTexts(const QString &caption, const QString &crossSum)
{
    m_drawCaption = caption;
    m_crossSumText = crossSum;
    Q_EMIT drawChanged();
}

void Session::setStatusText(Panel panel, const QString &text)
{
    m_status[static_cast<int>(panel)] = text;
    Q_EMIT statusChanged(panel, text);
}

void Session::setProxy(const QString &host, const QString &port)
{
    m_proxyHost = host;
    m_proxyPort = port;
}

} // namespace lucenta
