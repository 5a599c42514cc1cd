#include "DrawUpdate.h"

#include <QLocale>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// The hour from which today's draws are taken.
constexpr int kEveningHour = 19;

int monthKey(QDate day)
{
    return day.year() * 12 + day.month();
}
} // namespace

DrawUpdate::DrawUpdate(const UpdateRequest &request, QObject *parent) : QObject(parent), m_request(request)
{
    m_fetcher.setSettings(request.fetch);
    connect(&m_fetcher, &PageFetcher::finished, this, &DrawUpdate::onPageFetched);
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

void DrawUpdate::start()
{
    m_running = true;
    m_result = {};
    DrawFileError error;
    std::optional<DrawScan> scan = DrawFile::read(m_request.drawFilePath, &error);
    if (!scan && error.kind == DrawFileError::Kind::Missing) {
        if (DrawFile::create(m_request.drawFilePath, &error))
            scan = DrawScan{};
    }
    if (!scan) {
        m_result.fileError = error;
        m_day = m_request.pickerDay;
        finish(UpdateResult::Ending::FileFailed, error.message());
        return;
    }
    if (scan->partialTail) {
        // Draws appended after a partial record would all be read shifted.
        m_result.fileError = scan->readError();
        m_result.fileError->path = m_request.drawFilePath;
        m_day = m_request.pickerDay;
        finish(UpdateResult::Ending::FileFailed, m_result.fileError->message());
        return;
    }
    std::optional<DrawRecord> newest;
    if (!scan->isEmpty()) {
        newest = scan->records.back();
        m_buffer = *newest;
        if (newest->isMidday())
            m_storedMiddayDay = oleToDate(newest->date);
    }
    m_day = firstDay(m_request.lottery, m_request.pickerDay, newest);
    m_lastDay = lastDay(m_request.now);
    m_total = m_day <= m_lastDay ? static_cast<int>(m_day.daysTo(m_lastDay)) + 1 : 0;
    m_done = 0;
    m_monthKey = 0;
    Q_EMIT progress(0, m_total);
    scheduleNextDay();
}

void DrawUpdate::scheduleNextDay()
{
    // One day per turn of the event loop: the window handles its events (the stop button among
    // them) between two days.
    QTimer::singleShot(0, this, &DrawUpdate::nextDay);
}

void DrawUpdate::nextDay()
{
    if (!m_running)
        return;
    if (m_stopRequested) {
        finish(UpdateResult::Ending::Stopped,
               u"The update was stopped before %1."_s.arg(QLocale::c().toString(m_day, u"dd.MM.yyyy"_s)));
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
    Q_EMIT statusChanged(0, u"Loading"_s);
    m_fetcher.fetch(
        ResultsSite::pageUrl(m_request.site, m_request.lottery, m_fetching, m_day.month(), m_day.year()));
}

void DrawUpdate::onPageFetched(const FetchResult &result)
{
    if (!m_running)
        return;
    if (!result.statusLine.isEmpty())
        m_lastStatusLine = result.statusLine;
    const QString pageName = m_fetching == ResultsSite::PageKind::Midday ? u"Midday page"_s : u"page"_s;
    if (!result.ok) {
        Q_EMIT statusChanged(0, m_lastStatusLine);
        finish(UpdateResult::Ending::PageFailed,
               u"The %1 of %2 could not be fetched from %3: %4"_s.arg(
                   pageName, monthName(), result.url.toDisplayString(), result.error));
        return;
    }
    ResultPage page = ResultPage::fromBody(result.body);
    // A page that lists no draw of its month at all is not the page the walk needs (a changed
    // layout, an error page): walking on would skip the month's draws for good.
    bool listsDraws = false;
    for (int d = 1; d <= m_day.daysInMonth() && !listsDraws; ++d) {
        const int following = m_fetching == ResultsSite::PageKind::Midday ? 1 : 2;
        listsDraws = page.extractDraw(QDate(m_day.year(), m_day.month(), d), following).has_value();
    }
    if (!listsDraws) {
        Q_EMIT statusChanged(0, m_lastStatusLine);
        finish(UpdateResult::Ending::PageFailed, u"The %1 of %2 from %3 lists no draws."_s.arg(
                                                     pageName, monthName(), result.url.toDisplayString()));
        return;
    }
    if (m_fetching == ResultsSite::PageKind::Main) {
        m_mainPage = std::move(page);
        if (m_request.lottery == Lottery::Ontario) {
            m_fetching = ResultsSite::PageKind::Midday;
            m_fetcher.fetch(ResultsSite::pageUrl(m_request.site, m_request.lottery, m_fetching, m_day.month(),
                                                 m_day.year()));
            return;
        }
    } else {
        m_middayPage = std::move(page);
    }
    m_monthKey = monthKey(m_day);
    Q_EMIT statusChanged(0, m_lastStatusLine);
    Q_EMIT statusChanged(1, u"Not guarantee the accuracy of the figures!"_s);
    processDay();
}

void DrawUpdate::processDay()
{
    if (!m_middayPage.isEmpty() && m_request.lottery == Lottery::Ontario && m_day != m_storedMiddayDay) {
        if (const auto numbers = m_middayPage.extractDraw(m_day, 1)) {
            if (!store(*numbers, true))
                return;
        }
    }
    if (!m_mainPage.isEmpty()) {
        if (const auto numbers = m_mainPage.extractDraw(m_day, 2)) {
            if (!store(*numbers, false))
                return;
        }
    }
    m_day = m_day.addDays(1);
    ++m_done;
    Q_EMIT progress(m_done, m_total);
    scheduleNextDay();
}

bool DrawUpdate::store(const std::array<int, DrawRecord::kNumbers> &numbers, bool midday)
{
    if (!ResultPage::isStorable(numbers)) {
        ++m_result.rejected;
        return true;
    }
    DrawRecord record = m_buffer;
    record.date = toOleDate(m_day);
    for (size_t i = 0; i < numbers.size(); ++i)
        record.numbers[i] = static_cast<quint8>(numbers[i]);
    record.midday = midday ? 1 : 0;
    DrawFileError error;
    if (!DrawFile::append(m_request.drawFilePath, {record}, &error)) {
        m_result.fileError = error;
        finish(UpdateResult::Ending::FileFailed, error.message());
        return false;
    }
    m_buffer = record;
    ++m_result.stored;
    Q_EMIT drawStored(record);
    return true;
}

void DrawUpdate::finish(UpdateResult::Ending ending, const QString &message)
{
    m_running = false;
    m_fetcher.abort();
    m_result.ending = ending;
    m_result.message = message;
    m_result.nextDay = m_day;
    Q_EMIT finished(m_result);
}

} // namespace lucenta
