#pragma once

#include "common/Outcome.h"
#include "draws/DrawUpdate.h"

#include <QObject>
#include <memory>
#include <optional>

namespace lucenta {

class Session;

/// Where and how an update fetches when the settings are not to be used as they are: the
/// command line's --site and --proxy, and the tests' short time-out.
struct UpdateOverrides
{
    std::optional<QString> site;
    std::optional<QString> proxyHost;
    std::optional<QString> proxyPort;
    std::optional<int> timeoutMs;
    std::optional<int> deadlineMs;
};

/// How an update ended, for the window and the command line to show: its failure (if any), the
/// draws it added and the evaluation message of the tips against the newest draw.
struct UpdateReport
{
    Outcome outcome;
    UpdateResult result;
    /// The warnings of an update that did its work, one sentence a line; empty when there are none.
    QString warning;
    QString evaluation;
};

/// The internet update of the selected lottery's draw file ("update database", the update button
/// of "Keno-Tips", `lucenta-cli update`). It runs the update engine from the draw-date picker's
/// day and shows its progress in the session: "Loading" and the status line in the first panel,
/// the caption and cross sum of every draw it stores. At its end (also after Stop or a failure)
/// the full check is switched on, the search by the day after the last day processed positions the
/// CurrentDraw on the newest draw, and the evaluation of the tips against it is made.
class UpdateOperation final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateOperation)

public:
    explicit UpdateOperation(Session &session, QObject *parent = nullptr);
    ~UpdateOperation() override;

    /// Starts the update. Fails at once, before anything is fetched, when the proxy port is no
    /// whole number of 1..65535 or the results site is no web address; nothing is changed then.
    /// `control` is told the days walked; the update stops at the session's stop request (stop())
    /// or at the control's.
    Outcome start(const UpdateOverrides &overrides = {}, const RunControl &control = {});
    /// Ends the update before the next day; the day in progress is finished, a request waiting for
    /// the site is cut.
    void stop();
    bool isRunning() const { return m_update != nullptr; }
    /// Whether the window shows the evaluation message after the update: only when it added draws
    /// (the evaluation of an unchanged newest draw is one click away on the tips page).
    static bool showsEvaluation(const UpdateReport &report);

Q_SIGNALS:
    void finished(const lucenta::UpdateReport &report);

private:
    void onStored(const DrawRecord &record);
    void onFinished(const UpdateResult &result);

    Session &m_session;
    std::unique_ptr<DrawUpdate> m_update;
};

} // namespace lucenta
