#pragma once

#include "DrawFile.h"
#include "Lottery.h"
#include "PageSource.h"
#include "ResultPage.h"
#include "ResultsSite.h"
#include "common/FileLock.h"
#include "common/RunControl.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace lucenta {

/// What an update is asked to do.
struct UpdateRequest
{
    Lottery lottery = Lottery::Ontario;
    /// The draw file of the lottery; created empty when missing.
    QString drawFilePath;
    /// The draw-date picker's day when the update starts.
    QDate pickerDay;
    /// The local date and time the update runs at: today is walked only from 19:00 on.
    QDateTime now;
    /// Scheme and host (and an optional folder) of the results site.
    QUrl site;
    FetchSettings fetch;
    /// Asked before every day whether to stop, and while a page is awaited; told the days walked of
    /// the days to walk.
    RunControl control;
};

/// How an update ended and what it did.
struct UpdateResult
{
    enum class Ending
    {
        Completed,  ///< walked up to the last day due
        Stopped,    ///< the user stopped it between two days
        PageFailed, ///< a month's page could not be fetched
        FileFailed  ///< the draw file, or the list of days to try again, could not be read or written
    };
    Ending ending = Ending::Completed;
    /// Draws appended to the file.
    int stored = 0;
    /// Draws found on a page whose numbers are not 20 distinct numbers of 1..70: not stored.
    int rejected = 0;
    /// The day after the last day processed: where the draw-date picker stands at the end, so that
    /// the search that follows finds the newest stored draw.
    QDate nextDay;
    /// The message for the user when the update did not complete or was stopped ("The update was
    /// stopped at 14.03.2023.").
    QString message;
    /// What the user should know although nothing failed: the walked days without their draw, the
    /// days a page lists twice or with too many numbers, the pages of months that are over that
    /// list no draw at all. One sentence a line.
    QStringList warnings;
    /// The walked days for which no (evening) draw was stored, in walk order.
    QList<QDate> missingDays;
    /// The walked Ontario days whose evening draw is there but whose Midday draw was not found on a
    /// Midday page that lists draws of that month, in walk order.
    QList<QDate> missingMiddayDays;
    /// The days the last update missed that were missed again: named once, not tried again.
    QList<QDate> givenUpDays;
    /// The draw file's error when it ended with FileFailed.
    std::optional<DrawFileError> fileError;

    bool failed() const { return ending == Ending::PageFailed || ending == Ending::FileFailed; }
};

/// The internet update as an engine: walks day by day from the first missing day up to the last
/// day due, fetches each month's page(s) once, and appends the draw(s) of every day to the draw
/// file, each as soon as it is found. The walk is driven by the replies of the network and by the
/// event loop, one day per turn, so a window that runs it stays responsive. A stop request of the
/// run control takes effect before the next day starts (the day in progress is finished), and cuts
/// a request that is waiting for the site within kStopPollMs.
///
/// The first day is the later of the day after the draw-date picker's day (the picker's day
/// itself when the newest stored draw is a Midday draw) and the day after the newest stored draw
/// (its own day when it is a Midday draw, whose evening draw is then still missing), and never
/// before the lottery's first date. The days the last walk missed a draw of, which the file
/// missingDayPath() remembers, come first: only their months are fetched, once each, and a day
/// missed a second time is given up. A draw already in the file is never stored twice, and one
/// that fills a gap goes to its place by date. No day before the first stored draw is remembered
/// or tried again.
///
/// Only a failed fetch ends the walk early. A page that does not list a day is passed over like
/// any unlisted day; the day is named in `warnings`. The draw file is locked (FileLock) for the
/// whole walk.
class DrawUpdate final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawUpdate)

public:
    explicit DrawUpdate(const UpdateRequest &request, QObject *parent = nullptr);

    /// How often a request waiting for the site looks at the run control's stop request.
    static constexpr int kStopPollMs = 20;

    /// Starts the walk; finished() follows, also when nothing is due.
    void start();
    bool isRunning() const { return m_running; }

    /// The last day the walk processes for a local time: today from 19:00 on, yesterday before.
    static QDate lastDay(const QDateTime &now);
    /// The first day to walk, given the newest stored draw (nothing for an empty file).
    static QDate firstDay(Lottery lottery, QDate pickerDay, const std::optional<DrawRecord> &newest);
    /// The file beside the draw file that holds the days the last walk found no draw for, one
    /// "dd.MM.yyyy" a line.
    static QString missingDayPath(const QString &drawFilePath);

Q_SIGNALS:
    /// A status-bar text: panel 0 for "Loading" and the status line, panel 1 for hints.
    void statusChanged(int panel, const QString &text);
    /// A draw was appended to the file.
    void drawStored(const lucenta::DrawRecord &record);
    void finished(const lucenta::UpdateResult &result);

private:
    void nextDay();
    void fetchMonth();
    void fetch(const QUrl &url);
    void watchForStop();
    void onPageFetched(const FetchResult &result);
    void processDay();
    /// What reading a page for the day came to: the day's draw stored (or held already), none
    /// stored, or the update ended on a failed write.
    enum class DayRead
    {
        Stored,
        NotStored,
        Failed
    };
    DayRead readPage(const ResultPage &page, bool midday);
    bool store(const std::array<int, DrawRecord::kNumbers> &numbers, bool midday);
    void advance();
    /// Keeps the days to retry for the next update; a failure when the file of them is not written.
    Outcome rememberMissingDays();
    void finish(UpdateResult::Ending ending, const QString &message = {});
    void scheduleNextDay();
    QString monthName() const;

    UpdateRequest m_request;
    std::unique_ptr<PageSource> m_fetcher;
    QTimer *m_stopWatch;
    std::unique_ptr<FileLock> m_lock;
    std::vector<DrawRecord> m_records; ///< the file's records, kept up to date with every store
    QSet<qint64> m_held;               ///< day number * 2 + Midday flag of every record
    QList<QDate> m_retryDays;          ///< the days the last walk missed that are still to be tried, in order
    QSet<QDate> m_retried;             ///< every day the last walk missed: missed again, it is given up
    QDate m_walkStart;                 ///< the first day after the newest stored draw to walk
    bool m_middayListsDraws = false;   ///< the Midday page held lists a draw of its month
    QList<std::pair<bool, QDate>>
        m_emptyMonths; ///< Midday page or not, of months that are over listing no draw
    bool m_running = false;

    QDate m_day;
    QDate m_lastDay;
    int m_total = 0;
    int m_done = 0;
    int m_monthKey = 0;      ///< year * 12 + month of the pages held; 0 before the first fetch
    QDate m_storedMiddayDay; ///< the day of a stored Midday draw whose evening draw may be missing
    ResultsSite::PageKind m_fetching = ResultsSite::PageKind::Main;
    ResultPage m_mainPage;
    ResultPage m_middayPage;
    QString m_lastStatusLine;
    DrawRecord m_buffer; ///< the record last read or written: new records take over its extra bytes
    UpdateResult m_result;
};

} // namespace lucenta
