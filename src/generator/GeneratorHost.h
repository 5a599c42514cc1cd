#pragma once

#include "tips/ModalResult.h"

#include <QString>
#include <QStringList>

namespace lucenta {

class NumberSelection;

/// What a generation run asks of whoever hosts it: the side effects the window shows. The command
/// line, the tests and the backtests use BasicGeneratorHost (no window); the window's host forwards
/// to the session and its widgets. A run calls these on the thread it runs on.
class GeneratorHost
{
public:
    virtual ~GeneratorHost() = default;

    /// The tip list: read when the run starts, emptied in "Delete before calculating" mode, and
    /// extended by one line per accepted tip as the run goes.
    virtual QStringList tips() const = 0;
    virtual void clearTips() = 0;
    virtual void appendTip(const QString &tip) = 0;

    /// The second status panel. During the search the run hands over the text of the latest attempt
    /// whenever it lets the window breathe, so what can be seen is always the current attempt.
    virtual void setStatus(const QString &text) = 0;
    /// A message box with one OK button ("ERROR" for a tip line that does not parse).
    virtual void showMessage(const QString &text) { Q_UNUSED(text) }
    /// Lets the window handle pending input: a click on "Stop" arrives here. Called often enough
    /// that a stop is noticed within a few hundredths of a second, never once per attempt.
    virtual void breathe() {}

    /// A statistic refilled the chart model; `showChartPage` when it also shows the "Chart" page.
    virtual void chartChanged(bool showChartPage) { Q_UNUSED(showChartPage) }
    /// The search is about to start: the "Keno-Tips" page comes to the front.
    virtual void showTipsPage() {}
    /// The run moved the draw-date or evaluation-start picker, or the CurrentDraw (navigation).
    virtual void datesChanged() {}

    /// The review of the prepared pool in a newly created number selection window. The host returns
    /// the selection to fill (the one every later user of that window gets) ...
    virtual NumberSelection *poolReviewSelection() { return nullptr; }
    /// ... and shows it modally: Ok keeps the pool, Retry ("Calculate") rebuilds it from the window,
    /// anything else aborts the run. Without a window the review counts as closed.
    virtual ModalResult showPoolReview(NumberSelection &selection)
    {
        Q_UNUSED(selection)
        return ModalResult::Closed;
    }
};

/// A host without a window: keeps the tip list and the status text in memory. Tests, the command
/// line and the backtests run the generator through it.
class BasicGeneratorHost : public GeneratorHost
{
public:
    explicit BasicGeneratorHost(QStringList tips = {}) : m_tips(std::move(tips)) {}

    QStringList tips() const override { return m_tips; }
    void clearTips() override { m_tips.clear(); }
    void appendTip(const QString &tip) override { m_tips.append(tip); }
    void setStatus(const QString &text) override { m_status = text; }
    void showMessage(const QString &text) override { m_messages.append(text); }

    QString status() const { return m_status; }
    const QStringList &messages() const { return m_messages; }
    void setTips(const QStringList &tips) { m_tips = tips; }

private:
    QStringList m_tips;
    QString m_status;
    QStringList m_messages;
};

} // namespace lucenta
