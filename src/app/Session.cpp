#include "Session.h"

#include "common/OleDate.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lucenta {

namespace {
// The window design's date of the pickers, also their earliest date until the lottery is changed.
const QDate kDesignDate(2001, 10, 22);
/// What the navigation reports for a history without draws.
QString noDrawsText()
{
    return QCoreApplication::translate("Operations", "First read the data of draws");
}

QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
} // namespace

Session::Session(const QString &programDir, UserInterface &ui, QObject *parent)
    : QObject(parent), m_programDir(withSlash(programDir)), m_ui(ui), m_draws(m_programDir),
      m_tipBook(m_programDir, ui), m_drawDate(toOleDate(kDesignDate), toOleDate(kDesignDate)),
      m_evaluationStart(toOleDate(kDesignDate), toOleDate(kDesignDate)), m_sameDay(toOleDate(kDesignDate), 0),
      m_numberSelection(m_random)
{
    watchPicker(m_drawDate);
    watchPicker(m_evaluationStart);
    watchPicker(m_sameDay);
    connect(&m_preferences.options(), &TipOptionsModel::valueChanged, this,
            [this](TipOption option, int value) {
                if (option == TipOption::MaxRunsThousands)
                    m_state.runLimit = value * 1000;
            });
}

void Session::beginActivation()
{
    m_activating = true;
    m_failuresThisActivation.clear();
}

void Session::endActivation()
{
    m_activating = false;
    m_failuresShownByActivation = m_failuresThisActivation;
}

const Outcome &Session::report(const Outcome &outcome)
{
    if (outcome.ok())
        return outcome;
    const Failure &failure = outcome.failure();
    const QString cause = failureCause(failure);
    if (m_activating) {
        // Closing the message box activates the window again: a failure the previous activation
        // or the user's action before it showed is not shown again until an activation runs
        // without it. One action, one message.
        const bool shown =
            m_failuresThisActivation.contains(cause) || m_failuresShownByActivation.contains(cause);
        m_failuresThisActivation.insert(cause);
        if (shown)
            return outcome;
    } else {
        m_failuresShownByActivation.insert(cause);
    }
    if (failure.kind == Failure::Kind::Message)
        m_ui.showMessage(failure.text);
    else
        m_ui.showError(failure.text);
    return outcome;
}

QString Session::failureCause(const Failure &failure) const
{
    // A missing draw file is one cause, however an operation words it: the search asks for the
    // draws, a step cannot open the file.
    if (!m_draws.exists()) {
        const QString path = m_draws.path();
        const QString file = QFileInfo(path).fileName();
        if (failure.text == noDrawsText() || failure.text.contains(file))
            return QCoreApplication::translate("Operations", "missing draw file ") + path;
    }
    return failure.text;
}

void Session::changeStakeChoice(int index)
{
    m_preferences.setStakeChoice(index);
    const int choice = m_preferences.stakeChoice();
    if (choice >= 0)
        m_state.ticketPrice = Preferences::stakeEntries().at(choice).toInt();
    m_state.ticketPrice *= m_preferences.options().tipsPerTicket() * m_preferences.options().totalTips();
}

void Session::setCurrentDraw(const CurrentDraw &draw, qint32 drawCounter)
{
    m_state.currentDraw = draw;
    m_state.drawCounter = drawCounter;
    Q_EMIT stateChanged();
}

void Session::setWindowStart(OleDate date)
{
    m_state.windowStart = date;
    Q_EMIT stateChanged();
}

void Session::setWindowEnd(OleDate date)
{
    m_state.windowEnd = date;
    Q_EMIT stateChanged();
}

void Session::setCheckEnabled(bool enabled)
{
    m_state.checkEnabled = enabled;
    Q_EMIT stateChanged();
}

void Session::setHitCount(quint8 hitCount)
{
    m_state.hitCount = hitCount;
    Q_EMIT stateChanged();
}

void Session::setChart(ChartModel chart)
{
    m_chart = std::move(chart);
    Q_EMIT chartChanged();
}

void Session::watchPicker(DatePicker &picker)
{
    picker.setChangeHandler([this] { Q_EMIT pickersChanged(); });
}

bool Session::beginRun(Run run)
{
    if (m_run != Run::Idle || run == Run::Idle)
        return false;
    m_run = run;
    m_stopRequested = false;
    Q_EMIT runChanged(m_run);
    return true;
}

void Session::endRun()
{
    m_run = Run::Idle;
    m_stopRequested = false;
    Q_EMIT runChanged(m_run);
}

void Session::requestStop()
{
    if (m_run != Run::Idle)
        m_stopRequested = true;
}

QString Session::busyText()
{
    return QCoreApplication::translate("Operations", "Not while a calculation is running.");
}

} // namespace lucenta
