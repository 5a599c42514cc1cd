#include "Session.h"

#include "SessionSettings.h"
#include "common/Clock.h"
#include "common/TextFile.h"
#include "draws/WindowRule.h"

#include <QFileInfo>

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
    // Without a draw file the search reports it, and closing that message activates the window
    // again: report it once per start so that the user can reach the update.
    if (!drawFileExists()) {
        if (!m_missingDrawFileReported) {
            m_missingDrawFileReported = true;
            m_ui.showMessage(u"First read the data of draws"_s);
        }
        return;
    }
}

void Session::close()
{
    if (!SessionSettings::save(*this))
        return;
    if (!TextFile::writeLines(m_state.programDir + kTipsFile, m_tipList))
        return;
}

void Session::loadTipsFile()
{
    const QString path = m_state.programDir + kTipsFile;
    if (!QFileInfo::exists(path))
        return;
    if (const auto lines = TextFile::readLines(path)) {
        m_tipList = *lines;
        Q_EMIT tipsChanged();
    }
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
    m_ui.showError(error.message());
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
