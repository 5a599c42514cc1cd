#include "DrawUpdate.h"

#include "DrawIntegrity.h"
#include "common/Formats.h"
#include "common/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// The hour from which today's draws are taken.
constexpr int kEveningHour = 19;

int monthKey(QDate day)
{
    return day.year() * 12 + day.month();
}

/// The key of a draw in the set of held draws: its day and Midday flag. A damaged record whose
/// date is no calendar day gets one no walked day has.
qint64 heldKey(OleDate date, bool midday)
{
    if (!isCalendarDay(date))
        return -1;
    return qint64(std::floor(date)) * 2 + (midday ? 1 : 0);
}

/// Whether what a day misses lies before the first stored draw: the days before it, and the Midday
/// draw of its own day when it is an evening draw. A history that begins there has no gap there.
bool isBeforeHistory(QDate day, const DrawRecord &first)
{
    const QDate firstDay = oleToDate(first.date);
    return day < firstDay || (day == firstDay && !first.isMidday());
}
} // namespace

DrawUpdate::DrawUpdate(const UpdateRequest &request, QObject *parent)
    : QObject(parent), m_request(request), m_stopWatch(new QTimer(this))
{
    m_stopWatch->setInterval(kStopPollMs);
    connect(m_stopWatch, &QTimer::timeout, this, &DrawUpdate::watchForStop);
}

QDate DrawUpdate::lastDay(const QDateTime &now)
{
    return now.time().hour() >= kEveningHour ? now.date() : now.date().addDays(-1);
}

QDate DrawUpdate::firstDay(Lottery lottery, QDate pickerDay, const std::optional<DrawRecord> &newest)
{
    const bool newestIsMidday = newest && newest->isMidday();
    QDate first = newestIsMidday ? pickerDay : pickerDay.addDays(1);
    const QDate firstDate = Lotteries::firstDate(lottery);
    if (!first.isValid() || first < firstDate)
        first = firstDate;
    if (newest && newest->date > 0) {
        const QDate newestDay = oleToDate(newest->date);
        const QDate afterNewest = newestIsMidday ? newestDay : newestDay.addDays(1);
        first = qMax(first, afterNewest);
    }
    return first;
}

QString DrawUpdate::missingDayPath(const QString &drawFilePath)
{
    return drawFilePath + u".missing"_s;
}

void DrawUpdate::start()
{
    m_running = true;
    m_result = {};
    m_day = m_request.pickerDay;
    m_lock = std::make_unique<FileLock>(m_request.drawFilePath);
    if (!m_lock->acquire()) {
        m_result.fileError =
            DrawFileError{DrawFileError::Kind::InUse, m_request.drawFilePath, m_lock->message()};
        finish(UpdateResult::Ending::FileFailed, m_lock->message());
        return;
    }
    DrawFileResult<DrawScan> scan = DrawFile::read(m_request.drawFilePath);
    if (!scan && scan.failure().kind == DrawFileError::Kind::Missing) {
        if (const auto created = DrawFile::create(m_request.drawFilePath); created)
            scan = DrawScan{};
        else
            scan = created.failure();
    }
    if (!scan) {
        m_result.fileError = scan.failure();
        finish(UpdateResult::Ending::FileFailed, scan.failure().message());
        return;
    }
    if (scan->partialTail) {
        // Draws appended after a partial record would all be read shifted.
        m_result.fileError = scan->readError();
        m_result.fileError->path = m_request.drawFilePath;
        finish(UpdateResult::Ending::FileFailed, m_result.fileError->message());
        return;
    }
    // The walk starts after the newest record: a damaged one (no calendar day, out of the lottery's
    // dates) would start it anywhere, and the draws would be appended around the damage.
    if (!scan->isEmpty()) {
        const DrawRecord &newest = scan->records.back();
        if (const QString problem =
                DrawIntegrity::dateProblem(newest.date, m_request.lottery, m_request.now.date());
            !problem.isEmpty()) {
            m_result.fileError =
                DrawFileError{DrawFileError::Kind::Damaged, m_request.drawFilePath,
                              QCoreApplication::translate("DrawUpdate", "the newest, record %1 (%2), %3")
                                  .arg(scan->size())
                                  .arg(Formats::date(newest.date), problem)};
            finish(UpdateResult::Ending::FileFailed, m_result.fileError->message());
            return;
        }
    }
    m_records = std::move(scan->records);
    for (const DrawRecord &r : m_records)
        m_held.insert(heldKey(r.date, r.isMidday()));
    std::optional<DrawRecord> newest;
    if (!m_records.empty()) {
        newest = m_records.back();
        m_buffer = *newest;
        if (newest->isMidday())
            m_storedMiddayDay = oleToDate(newest->date);
    }
    m_walkStart = firstDay(m_request.lottery, m_request.pickerDay, newest);
    m_lastDay = lastDay(m_request.now);
    // The days the last walk missed, each once more; none before the first stored draw (the days
    // before a history begins are no gap in it) and none the file now holds both draws of.
    if (const auto read = TextFile::readLines(missingDayPath(m_request.drawFilePath)); read && newest) {
        for (const QString &line : read->lines) {
            const QDate missed = QDate::fromString(line.trimmed(), u"dd.MM.yyyy"_s);
            if (!missed.isValid() || isBeforeHistory(missed, m_records.front()) || missed > m_lastDay)
                continue;
            const OleDate date = toOleDate(missed);
            const bool complete =
                m_held.contains(heldKey(date, false)) &&
                (m_request.lottery != Lottery::Ontario || m_held.contains(heldKey(date, true)));
            if (complete || m_retried.contains(missed))
                continue;
            m_retried.insert(missed);
            if (missed < m_walkStart)
                m_retryDays.append(missed);
        }
        std::sort(m_retryDays.begin(), m_retryDays.end());
    }
    m_day = m_retryDays.isEmpty() ? m_walkStart : m_retryDays.first();
    m_total = static_cast<int>(m_retryDays.size()) +
              (m_walkStart <= m_lastDay ? static_cast<int>(m_walkStart.daysTo(m_lastDay)) + 1 : 0);
    m_done = 0;
    m_monthKey = 0;
    m_request.control.report(0, m_total);
    scheduleNextDay();
}

void DrawUpdate::fetch(const QUrl &url)
{
    if (!m_fetcher) {
        auto created = PageSource::create();
        if (!created) {
            finish(UpdateResult::Ending::PageFailed, created.failure().text);
            return;
        }
        m_fetcher = std::move(created).value();
        m_fetcher->setSettings(m_request.fetch);
        m_fetcher->setFinishedHandler([this](const FetchResult &result) { onPageFetched(result); });
    }
    m_fetcher->fetch(url);
    m_stopWatch->start();
}

void DrawUpdate::watchForStop()
{
    if (!m_running || !m_fetcher || !m_fetcher->isBusy()) {
        m_stopWatch->stop();
        return;
    }
    if (m_request.control.shouldStop()) {
        // Waiting for a page: the request goes now, not when the site answers or the time runs out.
        m_stopWatch->stop();
        m_fetcher->abort();
        scheduleNextDay();
    }
}

void DrawUpdate::scheduleNextDay()
{
    // One day per turn of the event loop: the window handles its events (the stop button among
    // them) between two days.
    QTimer::singleShot(0, this, &DrawUpdate::nextDay);
}

void DrawUpdate::advance()
{
    if (!m_retryDays.isEmpty() && m_retryDays.first() == m_day)
        m_retryDays.removeFirst();
    if (!m_retryDays.isEmpty())
        m_day = m_retryDays.first();
    else
        m_day = m_day < m_walkStart ? m_walkStart : m_day.addDays(1);
}

void DrawUpdate::nextDay()
{
    if (!m_running)
        return;
    if (m_request.control.shouldStop()) {
        finish(UpdateResult::Ending::Stopped,
               QCoreApplication::translate("DrawUpdate", "The update was stopped at %1.")
                   .arg(QLocale::c().toString(m_day, u"dd.MM.yyyy"_s)));
        return;
    }
    if (m_day > m_lastDay) {
        finish(UpdateResult::Ending::Completed);
        return;
    }
    if (monthKey(m_day) != m_monthKey) {
        fetchMonth();
        return;
    }
    processDay();
}

QString DrawUpdate::monthName() const
{
    return QLocale::c().toString(m_day, u"MMMM yyyy"_s);
}

void DrawUpdate::fetchMonth()
{
    m_mainPage = {};
    m_middayPage = {};
    m_fetching = ResultsSite::PageKind::Main;
    Q_EMIT statusChanged(0, QCoreApplication::translate("DrawUpdate", "Loading"));
    fetch(ResultsSite::pageUrl(m_request.site, m_request.lottery, m_fetching, m_day.month(), m_day.year()));
}

void DrawUpdate::onPageFetched(const FetchResult &result)
{
    m_stopWatch->stop();
    if (!m_running)
        return;
    if (!result.statusLine.isEmpty())
        m_lastStatusLine = result.statusLine;
    const bool midday = m_fetching == ResultsSite::PageKind::Midday;
    const QString pageName = midday ? QCoreApplication::translate("DrawUpdate", "Midday page")
                                    : QCoreApplication::translate("DrawUpdate", "page");
    if (!result.ok) {
        Q_EMIT statusChanged(0, m_lastStatusLine);
        finish(UpdateResult::Ending::PageFailed,
               QCoreApplication::translate("DrawUpdate", "The %1 of %2 could not be fetched from %3: %4")
                   .arg(pageName, monthName(), result.url.toDisplayString(), result.error));
        return;
    }
    if (!ResultPage::arrivedInFull(result.body)) {
        // A transfer cut short: the last number it holds may be cut, too ("6" of "68").
        Q_EMIT statusChanged(0, m_lastStatusLine);
        finish(UpdateResult::Ending::PageFailed,
               QCoreApplication::translate("DrawUpdate", "The %1 of %2 could not be fetched from %3: %4")
                   .arg(pageName, monthName(), result.url.toDisplayString(),
                        QCoreApplication::translate("DrawUpdate",
                                                    "the page did not arrive in full (it ends before its "
                                                    "closing </html> or </table>).")));
        return;
    }
    ResultPage page = ResultPage::fromBody(result.body);
    // A page that lists no draw of a month that is over is not what the site should send (a
    // changed layout, an error page), but it is no reason to give up the other page or the months
    // after it: the walk goes on and the final message says so.
    const QDate monthEnd(m_day.year(), m_day.month(), m_day.daysInMonth());
    bool listsDraws = false;
    for (int d = 1; d <= m_day.daysInMonth() && !listsDraws; ++d)
        listsDraws = page.readDay(QDate(m_day.year(), m_day.month(), d), midday ? 1 : 2).status !=
                     ResultPage::DayReading::Status::NotListed;
    if (!listsDraws && monthEnd < m_request.now.date())
        m_emptyMonths.append({midday, QDate(m_day.year(), m_day.month(), 1)});
    if (midday)
        m_middayListsDraws = listsDraws;
    if (!midday) {
        m_mainPage = std::move(page);
        if (m_request.lottery == Lottery::Ontario) {
            m_fetching = ResultsSite::PageKind::Midday;
            fetch(ResultsSite::pageUrl(m_request.site, m_request.lottery, m_fetching, m_day.month(),
                                       m_day.year()));
            return;
        }
    } else {
        m_middayPage = std::move(page);
    }
    m_monthKey = monthKey(m_day);
    Q_EMIT statusChanged(0, m_lastStatusLine);
    Q_EMIT statusChanged(
        1, QCoreApplication::translate("DrawUpdate", "Not guarantee the accuracy of the figures!"));
    processDay();
}

DrawUpdate::DayRead DrawUpdate::readPage(const ResultPage &page, bool midday)
{
    using Status = ResultPage::DayReading::Status;
    if (m_held.contains(heldKey(toOleDate(m_day), midday)))
        return DayRead::Stored; // a draw the file already holds: a walk that fills a gap passes it by
    const ResultPage::DayReading reading = page.readDay(m_day, midday ? 1 : 2);
    const QString what =
        u"%1%2"_s.arg(QLocale::c().toString(m_day, u"dd.MM.yyyy"_s),
                      midday ? QCoreApplication::translate("DrawUpdate", " (Midday)") : QString());
    switch (reading.status) {
    case Status::Doubled:
        m_result.warnings.append(
            QCoreApplication::translate("DrawUpdate",
                                        "The page lists %1 twice with different numbers; neither is stored.")
                .arg(what));
        return DayRead::NotStored;
    case Status::TooMany:
        m_result.warnings.append(
            QCoreApplication::translate("DrawUpdate",
                                        "The page lists more than 20 numbers for %1; it is not stored.")
                .arg(what));
        return DayRead::NotStored;
    case Status::TooFew:
        m_result.warnings.append(
            QCoreApplication::translate("DrawUpdate",
                                        "The page lists fewer than 20 numbers for %1; it is not stored.")
                .arg(what));
        return DayRead::NotStored;
    case Status::Unreadable:
        m_result.warnings.append(
            QCoreApplication::translate("DrawUpdate",
                                        "The page lists %1 with a value that is no number; it is not stored.")
                .arg(what));
        return DayRead::NotStored;
    case Status::NotListed:
        return DayRead::NotStored;
    case Status::Found:
        break;
    }
    if (!ResultPage::isStorable(reading.numbers)) {
        ++m_result.rejected;
        m_result.warnings.append(
            QCoreApplication::translate(
                "DrawUpdate", "The numbers of %1 are outside 1..70 or repeated; the draw is not stored.")
                .arg(what));
        return DayRead::NotStored;
    }
    if (!store(reading.numbers, midday))
        return DayRead::Failed;
    return DayRead::Stored;
}

void DrawUpdate::processDay()
{
    bool middayStored = true;
    if (!m_middayPage.isEmpty() && m_request.lottery == Lottery::Ontario && m_day != m_storedMiddayDay) {
        const DayRead middayRead = readPage(m_middayPage, true);
        if (middayRead == DayRead::Failed)
            return;
        middayStored = middayRead == DayRead::Stored;
    }
    const DayRead mainRead = readPage(m_mainPage, false);
    if (mainRead == DayRead::Failed)
        return;
    const bool stored = mainRead == DayRead::Stored;
    if (!stored)
        m_result.missingDays.append(m_day);
    else if (!middayStored && m_middayListsDraws)
        m_result.missingMiddayDays.append(m_day);
    if (m_retried.contains(m_day) && (!stored || (!middayStored && m_middayListsDraws)))
        m_result.givenUpDays.append(m_day);
    advance();
    ++m_done;
    m_request.control.report(m_done, m_total);
    scheduleNextDay();
}

bool DrawUpdate::store(const std::array<int, DrawRecord::kNumbers> &numbers, bool midday)
{
    DrawRecord record = m_buffer;
    record.date = toOleDate(m_day);
    for (size_t i = 0; i < numbers.size(); ++i)
        record.numbers[i] = static_cast<quint8>(numbers[i]);
    record.midday = midday ? 1 : 0;
    // Its place by date: after every draw of an earlier day, and on its own day a Midday draw
    // before the evening draw.
    auto place = m_records.end();
    while (place != m_records.begin()) {
        const DrawRecord &before = *(place - 1);
        if (before.date < record.date || (before.date == record.date && before.isMidday() && !midday))
            break;
        --place;
    }
    const bool appended = place == m_records.end();
    place = m_records.insert(place, record);
    const DrawFileResult<void> written = appended ? DrawFile::append(m_request.drawFilePath, {record})
                                                  : DrawFile::write(m_request.drawFilePath, m_records);
    if (!written) {
        m_records.erase(place);
        m_result.fileError = written.failure();
        finish(UpdateResult::Ending::FileFailed, written.failure().message());
        return false;
    }
    m_held.insert(heldKey(record.date, midday));
    m_buffer = record;
    ++m_result.stored;
    Q_EMIT drawStored(record);
    return true;
}

namespace {

/// "05.03.2023", or "05.03.2023 .. 09.03.2023" for a run of days.
QStringList dayRuns(const QList<QDate> &days)
{
    QStringList runs;
    const QLocale c = QLocale::c();
    for (qsizetype i = 0; i < days.size();) {
        qsizetype j = i;
        while (j + 1 < days.size() && days[j].addDays(1) == days[j + 1])
            ++j;
        runs.append(i == j ? c.toString(days[i], u"dd.MM.yyyy"_s)
                           : c.toString(days[i], u"dd.MM.yyyy"_s) + u" .. "_s +
                                 c.toString(days[j], u"dd.MM.yyyy"_s));
        i = j + 1;
    }
    return runs;
}

} // namespace

Outcome DrawUpdate::rememberMissingDays()
{
    const QLocale c = QLocale::c();
    auto isGivenUp = [this](QDate day) { return m_result.givenUpDays.contains(day); };
    QList<QDate> evening = m_result.missingDays;
    evening.removeIf(isGivenUp);
    QList<QDate> midday = m_result.missingMiddayDays;
    midday.removeIf(isGivenUp);

    // Tried once more by the next update: the days missed now for the first time, and the days of
    // the last walk this one did not come to (it was stopped, or a page failed). A day before the
    // first stored draw is no gap in the history.
    QList<QDate> retry = m_retryDays + evening + midday;
    if (!m_records.empty()) {
        const DrawRecord &first = m_records.front();
        retry.removeIf([&first](QDate day) { return isBeforeHistory(day, first); });
    } else {
        retry.clear();
    }
    std::sort(retry.begin(), retry.end());
    retry.erase(std::unique(retry.begin(), retry.end()), retry.end());
    const QString path = missingDayPath(m_request.drawFilePath);
    Outcome written;
    if (!retry.isEmpty()) {
        QStringList lines;
        for (const QDate day : std::as_const(retry))
            lines.append(c.toString(day, u"dd.MM.yyyy"_s));
        if (const Outcome saved = TextFile::writeLines(path, lines); !saved)
            written = Failure::error(QCoreApplication::translate("DrawUpdate", "Cannot write file \"%1\". %2")
                                         .arg(path, saved.failure().text));
    } else if (QFile::exists(path)) {
        QFile::remove(path);
    }

    auto sentence = [](const QList<QDate> &days, const char *one, const char *many) {
        const QStringList runs = dayRuns(days);
        return days.size() == 1
                   ? QCoreApplication::translate("DrawUpdate", one).arg(runs.first())
                   : QCoreApplication::translate("DrawUpdate", many).arg(days.size()).arg(runs.join(u", "_s));
    };
    QStringList said;
    if (!evening.isEmpty())
        said.append(sentence(evening, QT_TRANSLATE_NOOP("DrawUpdate", "No draw was found for %1."),
                             QT_TRANSLATE_NOOP("DrawUpdate", "No draw was found for %1 days: %2.")));
    if (!midday.isEmpty())
        said.append(sentence(midday, QT_TRANSLATE_NOOP("DrawUpdate", "No Midday draw was found for %1."),
                             QT_TRANSLATE_NOOP("DrawUpdate", "No Midday draw was found for %1 days: %2.")));
    // Only a retry the file keeps is promised, and only for the days it keeps: the days named before
    // the first stored draw are not tried again.
    QList<QDate> named = evening + midday;
    std::sort(named.begin(), named.end());
    QList<QDate> promised = named;
    promised.removeIf([&retry](QDate day) { return !retry.contains(day); });
    if (written.ok() && !promised.isEmpty())
        said.append(
            promised == named
                ? QCoreApplication::translate("DrawUpdate", "The next update tries these days once more.")
                : QCoreApplication::translate("DrawUpdate", "The next update tries %1 once more.")
                      .arg(dayRuns(promised).join(u", "_s)));
    if (!m_result.givenUpDays.isEmpty())
        said.append(QCoreApplication::translate("DrawUpdate",
                                                "No draw was found again for %1; it is not tried again.")
                        .arg(dayRuns(m_result.givenUpDays).join(u", "_s)));
    if (!said.isEmpty())
        m_result.warnings.prepend(said.join(u' '));
    // Months in a row share one line: an Ontario history from before the Midday draws began has
    // years of empty Midday pages.
    std::stable_sort(m_emptyMonths.begin(), m_emptyMonths.end(),
                     [](const auto &a, const auto &b) { return !a.first && b.first; }); // evening pages first
    for (qsizetype i = 0; i < m_emptyMonths.size();) {
        const bool midday = m_emptyMonths[i].first;
        qsizetype j = i;
        while (j + 1 < m_emptyMonths.size() && m_emptyMonths[j + 1].first == midday &&
               m_emptyMonths[j].second.addMonths(1) == m_emptyMonths[j + 1].second)
            ++j;
        const QString first = c.toString(m_emptyMonths[i].second, u"MMMM yyyy"_s);
        const QString last = c.toString(m_emptyMonths[j].second, u"MMMM yyyy"_s);
        // Whole sentences for each case: a translation cannot build the plural of a page's name.
        if (i == j)
            m_result.warnings.append(
                midday
                    ? QCoreApplication::translate("DrawUpdate", "The Midday page of %1 lists no draws.")
                          .arg(first)
                    : QCoreApplication::translate("DrawUpdate", "The page of %1 lists no draws.").arg(first));
        else
            m_result.warnings.append(
                midday
                    ? QCoreApplication::translate("DrawUpdate", "The Midday pages of %1 .. %2 list no draws.")
                          .arg(first, last)
                    : QCoreApplication::translate("DrawUpdate", "The pages of %1 .. %2 list no draws.")
                          .arg(first, last));
        i = j + 1;
    }
    return written;
}

void DrawUpdate::finish(UpdateResult::Ending ending, const QString &message)
{
    m_running = false;
    m_stopWatch->stop();
    if (m_fetcher)
        m_fetcher->abort();
    QString finalMessage = message;
    if (m_lock && m_lock->isLocked()) {
        if (m_done > 0) {
            if (const Outcome remembered = rememberMissingDays(); !remembered) {
                // The retry is lost unless the user hears of it: the update has failed.
                const QString &error = remembered.failure().text;
                if (ending == UpdateResult::Ending::PageFailed ||
                    ending == UpdateResult::Ending::FileFailed) {
                    m_result.warnings.append(error);
                } else {
                    ending = UpdateResult::Ending::FileFailed;
                    finalMessage = error;
                }
            }
        }
        m_lock->release();
    }
    m_result.ending = ending;
    m_result.message = finalMessage;
    // Stopped among the days the last walk missed, the newest stored draw is still the one before
    // the walk's first day.
    m_result.nextDay = qMax(m_day, m_walkStart.isValid() ? m_walkStart : m_day);
    // Always after start() has returned: a caller that waits for finished() must not miss it.
    QTimer::singleShot(0, this, [this, result = m_result] { Q_EMIT finished(result); });
}

} // namespace lucenta
