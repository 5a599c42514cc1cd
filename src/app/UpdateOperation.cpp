/*
 * Runs the draw update engine for the session: start() checks the proxy and results site, builds
 * an UpdateRequest from the session and the overrides, marks the session as updating and creates
 * the DrawUpdate whose signals drive the rest. When the engine finishes, onFinished() ends the
 * run, turns its result into an UpdateReport, moves the draw-date picker and searches, then emits
 * finished().
 */
#include "UpdateOperation.h"

#include "EvaluationOperation.h"
#include "NavigationOperations.h"
#include "Session.h"
#include "common/Clock.h"
#include "draws/DrawCaption.h"
#include "draws/ResultsSite.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

UpdateOperation::UpdateOperation(Session &session, QObject *parent) : QObject(parent), m_session(session) {}

UpdateOperation::~UpdateOperation() = default;

Outcome UpdateOperation::start(const UpdateOverrides &overrides, const RunControl &control)
{
    // One run at a time: a busy session gets the busy text as a message, not an error.
    if (m_session.isRunning())
        return Failure::message(Session::busyText());
    const QString host = overrides.proxyHost.value_or(m_session.preferences().proxyHost());
    const QString port = overrides.proxyPort.value_or(m_session.preferences().proxyPort());
    const std::optional<HttpProxy> proxy = ResultsSite::proxy(host, port);
    // Both checks come before beginRun(), so a bad port or address leaves the session unchanged.
    if (!proxy)
        return Failure::error(ResultsSite::invalidPortMessage(port));
    const QString address = overrides.site.value_or(m_session.preferences().resultsSite());
    const std::optional<QUrl> site = ResultsSite::siteUrl(address);
    if (!site)
        return Failure::message(
            QCoreApplication::translate(
                "Operations", "The results site \"%1\" is no web address (http:// or https:// and a host).")
                .arg(address));

    UpdateRequest request;
    request.lottery = m_session.draws().lottery();
    request.drawFilePath = m_session.draws().path();
    request.pickerDay = oleToDate(m_session.drawDatePicker().date());
    request.now = Clock::now();
    request.site = *site;
    request.fetch.proxy = *proxy;
    if (overrides.timeoutMs)
        request.fetch.timeoutMs = *overrides.timeoutMs;
    if (overrides.deadlineMs)
        request.fetch.deadlineMs = *overrides.deadlineMs;

    request.control.progress = control.progress;
    // The control is captured by value so the request keeps its own copy; a stop request from
    // either the session or the control stops the engine.
    request.control.stopRequested = [this, control] {
        return m_session.stopRequested() || control.shouldStop();
    };

    m_session.beginRun(Session::Run::Updating);
    m_update = std::make_unique<DrawUpdate>(request);
    connect(m_update.get(), &DrawUpdate::statusChanged, this, [this](int panel, const QString &text) {
        m_session.texts().setStatusText(panel == 0 ? WindowTexts::Panel::Result : WindowTexts::Panel::Hint,
                                        text);
    });
    connect(m_update.get(), &DrawUpdate::drawStored, this, &UpdateOperation::onStored);
    connect(m_update.get(), &DrawUpdate::finished, this, &UpdateOperation::onFinished);
    m_update->start();
    return {};
}

void UpdateOperation::stop()
{
    if (!m_update)
        return;
    m_session.requestStop();
}

bool UpdateOperation::showsEvaluation(const UpdateReport &report)
{
    return report.result.stored > 0;
}

void UpdateOperation::onStored(const DrawRecord &record)
{
    // The draw file has a new record, so the session's cached history is forgotten before anything
    // reads it.
    m_session.draws().forget();
    m_session.texts().setDrawTexts(DrawCaption::caption(record, 3, record.isMidday()),
                                   DrawCaption::crossSumText(record.crossSum()));
    m_session.setWindowStart(record.date);
}

void UpdateOperation::onFinished(const UpdateResult &result)
{
    // The engine is done with its signal; it goes when control is back in the event loop.
    m_update.release()->deleteLater();
    m_session.draws().forget();
    m_session.endRun();

    UpdateReport report;
    report.result = result;
    // A stopped update says so first: the days it names as missing may only be the days it did
    // not come to.
    QStringList lines = result.warnings;
    // Only a stopped update's message is put before the warnings; a failed one's message becomes
    // the outcome instead.
    if (result.ending == UpdateResult::Ending::Stopped && !result.message.isEmpty())
        lines.prepend(result.message);
    report.warning = lines.join(u'\n');
    // FileFailed is reported as an error, PageFailed as a plain message; every other ending leaves
    // the outcome empty.
    if (result.ending == UpdateResult::Ending::FileFailed)
        report.outcome = Failure::error(result.message);
    else if (result.ending == UpdateResult::Ending::PageFailed)
        report.outcome = Failure::message(result.message);

    // Completion: the full check on, the newest draw on screen, its evaluation.
    m_session.setCheckEnabled(true);
    // The picker is set before the search, because the search positions the CurrentDraw by the
    // picker's date.
    m_session.drawDatePicker().setDate(toOleDate(result.nextDay));
    const Outcome search = DrawNavigation(m_session).search();
    // A search failure is reported only when the update itself had none, so the update's own
    // failure is kept.
    if (report.outcome.ok() && !search.ok())
        report.outcome = search;
    report.evaluation = evaluationMessage(m_session);
    Q_EMIT finished(report);
}

} // namespace lucenta
