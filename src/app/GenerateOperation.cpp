#include "GenerateOperation.h"

#include "CheckOperations.h"
#include "NavigationOperations.h"
#include "Session.h"
#include "TipListOperations.h"
#include "common/Clock.h"
#include "common/RunControl.h"
#include "draws/DrawIntegrity.h"
#include "generator/DrawHistory.h"
#include "tips/TipList.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// The run's side effects on the session: the tip list, the status text, the chart, the pages, the
/// pool review in the number selection window and the event processing that keeps "Stop" alive.
class SessionGeneratorHost final : public GeneratorHost
{
public:
    SessionGeneratorHost(Session &session, ChartModel &chart) : m_session(session), m_chart(chart) {}

    QStringList tips() const override { return m_session.tipBook().tips(); }
    void clearTips() override { m_session.tipBook().setTipsAndHits({}, {}); }
    void appendTip(const QString &tip) override
    {
        QStringList tips = m_session.tipBook().tips();
        tips.append(tip);
        m_session.tipBook().setTips(tips);
    }
    void setStatus(const QString &text) override
    {
        m_session.texts().setStatusText(WindowTexts::Panel::Hint, text);
    }
    void showMessage(const QString &text) override { m_session.ui().showMessage(text); }
    void breathe() override { m_session.ui().processEvents(); }
    void chartChanged(bool showChartPage) override
    {
        m_session.setChart(m_chart);
        if (showChartPage)
            m_session.texts().showPage(WindowTexts::Page::Chart);
    }
    void showTipsPage() override { m_session.texts().showPage(WindowTexts::Page::KenoTips); }
    NumberSelection *poolReviewSelection() override { return &m_session.numberSelection(); }
    ModalResult showPoolReview(NumberSelection &selection) override
    {
        // The normal cursor while the user works in the window.
        m_session.ui().setBusy(false);
        const ModalResult result = m_session.ui().showNumberSelection(selection);
        m_session.ui().setBusy(true);
        return result;
    }

private:
    Session &m_session;
    ChartModel &m_chart;
};

/// The tip list while a run works on it: the session knows the list the run started from (saved in
/// place of a list the run emptied if the program closes meanwhile), and when the run is over the
/// change it made can be undone.
class RunTips final
{
public:
    explicit RunTips(Session &session)
        : m_session(session), m_change(session), m_hits(session.tipBook().hits())
    {
        m_session.tipBook().setTipsBeforeRun(m_change.before());
    }
    ~RunTips() { m_session.tipBook().setTipsBeforeRun(std::nullopt); }
    RunTips(const RunTips &) = delete;
    RunTips &operator=(const RunTips &) = delete;

    /// A run that emptied the list ("Delete before calculating") and produced no tip (aborted,
    /// stopped, gave up, failed) leaves the list it started from, unless the user emptied it.
    void keepEarlierTipsIfNoneCame(const GenerationResult &result)
    {
        if (m_session.tipBook().tipsBeforeRun() && result.newTips.isEmpty() &&
            !TipList::holdsTips(m_session.tipBook().tips()))
            m_session.tipBook().setTipsAndHits(m_change.before(), m_hits);
    }

private:
    Session &m_session;
    const UndoableTipChange m_change;
    const QStringList m_hits;
};

void finish(Session &session, const QString &caption, const QString &summary = {})
{
    session.setCheckEnabled(true);
    session.texts().setGenerateCaption(caption);
    session.texts().setRejectionSummary(summary);
}
} // namespace

Result<GenerationResult> runGeneration(Session &session)
{
    const RunScope run(session, Session::Run::Generating);
    if (!run)
        return Failure::message(Session::busyText());
    session.updateState([&](MainWindowState &state) {
        state.checkEnabled = false;
        state.runLimit = session.preferences().options().value(TipOption::MaxRunsThousands) * 1000;
    });
    session.texts().setRejectionSummary({});
    const BusyScope busy(session.ui());

    if (!session.draws().exists()) {
        finish(session, GenerateCaption::done);
        return Failure::message(QCoreApplication::translate("Operations", "First read the data of draws"));
    }
    const auto scan = session.draws().history();
    if (!scan) {
        finish(session, GenerateCaption::done);
        return scan.failure();
    }
    // Every history test reads the file to its end: a partial last record is a read error.
    if ((*scan)->partialTail) {
        finish(session, GenerateCaption::done);
        return (*scan)->readError().asFailure();
    }
    // Without one sound draw every test would start from a date before any draw, and the refusal
    // would name that date instead of the file.
    const auto &records = (*scan)->records;
    const QDate today = Clock::today();
    if (std::none_of(records.cbegin(), records.cend(), [&](const DrawRecord &r) {
            return DrawIntegrity::recordProblem(r, session.draws().lottery(), today).isEmpty();
        })) {
        finish(session, GenerateCaption::done);
        const QString file = QDir::toNativeSeparators(session.draws().path());
        return Failure::message(
            records.empty()
                ? QCoreApplication::translate("Operations",
                                              "The draw file \"%1\" holds no draws. Read the draws first: "
                                              "update the database or import them.")
                      .arg(file)
                : QCoreApplication::translate("Operations",
                                              "The draw file \"%1\" holds no valid draw. \"Check file\" "
                                              "lists its problems.")
                      .arg(file));
    }
    const DrawHistory history(records);

    ChartModel chart = session.chart();
    SessionGeneratorHost host(session, chart);
    RunTips runTips(session);
    TipGenerator generator(session.preferences().options(), history, session.random(), chart, host);
    RunControl control;
    control.stopRequested = [&session] { return session.stopRequested(); };
    generator.setRunControl(&control);
    GenerationResult result = generator.run(session.drawDatePicker(), session.evaluationStartPicker(),
                                            session.sameDayPicker().date());
    runTips.keepEarlierTipsIfNoneCame(result);

    switch (result.end) {
    case GenerationResult::End::PoolAborted:
        finish(session, GenerateCaption::aborted);
        return result;
    case GenerationResult::End::Failed:
        finish(session, GenerateCaption::done);
        return Failure::error(result.message);
    default:
        break;
    }

    // The end steps: the full check is back on, the CurrentDraw goes to the draw date the run left
    // (the same-day draws may have moved it) and every tip is checked against it.
    const QString summary =
        result.end == GenerationResult::End::LimitReached ? result.funnel.summary() : QString();
    session.setCheckEnabled(true);
    const Outcome positioned = DrawNavigation(session).search();
    if (!positioned.ok()) {
        finish(session, GenerateCaption::done, summary);
        return positioned.failure();
    }
    checkAllTips(session);
    finish(session, GenerateCaption::done, summary);
    if (result.end == GenerationResult::End::PoolTooSmall)
        return Failure::message(result.message);
    return result;
}

Result<GenerationResult> startGeneration(Session &session)
{
    if (session.isRunning())
        return Failure::message(Session::busyText());
    session.texts().setGenerateCaption(GenerateCaption::running);
    return runGeneration(session);
}

Outcome toggleGeneration(Session &session)
{
    if (session.run() == Session::Run::Generating) {
        session.requestStop();
        session.texts().setGenerateCaption(GenerateCaption::done);
        return {};
    }
    return startGeneration(session).outcome();
}

} // namespace lucenta
