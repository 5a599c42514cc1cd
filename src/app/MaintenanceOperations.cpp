#include "MaintenanceOperations.h"

#include "NavigationOperations.h"
#include "Session.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/SafeSave.h"
#include "draws/DrawFileEdits.h"
#include "draws/DrawMaintenance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
constexpr qint64 kMaxImportFile = qint64(64) * 1024 * 1024;

QString entryErrorText(DrawMaintenance::EntryError error, qsizetype chosen)
{
    switch (error) {
    case DrawMaintenance::EntryError::WrongCount:
        return QCoreApplication::translate(
                   "Operations", "A draw has exactly 20 numbers; %1 are chosen. The draw file is unchanged.")
            .arg(chosen);
    case DrawMaintenance::EntryError::NumberOutOfRange:
        return QCoreApplication::translate(
            "Operations", "The numbers of a draw lie from 1 to 70. The draw file is unchanged.");
    case DrawMaintenance::EntryError::NoStoredDraw:
        break;
    }
    return {};
}

/// How the question before an edit names stored draws: "the draw", "the evening draw", "the
/// Midday and the evening draw", or with their number when there are more ("the 2 draws").
QString drawsText(const std::vector<DrawRecord> &records, Lottery lottery, bool countSeveral)
{
    const auto middays =
        std::count_if(records.cbegin(), records.cend(), [](const DrawRecord &r) { return r.isMidday(); });
    const auto evenings = static_cast<qsizetype>(records.size()) - middays;
    if (lottery == Lottery::Ontario) {
        if (middays == 1 && evenings == 0)
            return QCoreApplication::translate("Operations", "the Midday draw");
        if (middays == 0 && evenings == 1)
            return QCoreApplication::translate("Operations", "the evening draw");
        if (middays == 1 && evenings == 1 && !countSeveral)
            return QCoreApplication::translate("Operations", "the Midday and the evening draw");
        if (!countSeveral && middays == 0)
            return QCoreApplication::translate("Operations", "the %1 evening draws").arg(evenings);
        if (!countSeveral && evenings == 0)
            return QCoreApplication::translate("Operations", "the %1 Midday draws").arg(middays);
    }
    if (records.size() == 1)
        return QCoreApplication::translate("Operations", "the draw");
    return QCoreApplication::translate("Operations", "the %1 draws").arg(records.size());
}

std::vector<DrawRecord> recordsOf(const std::vector<DrawRecord> &records, OleDate date)
{
    std::vector<DrawRecord> out;
    std::copy_if(records.cbegin(), records.cend(), std::back_inserter(out),
                 [date](const DrawRecord &r) { return r.date == date; });
    return out;
}

/// Why a draw of `date` cannot be entered: a draw lies between the lottery's first draw date and
/// today (the program's clock). Empty when it can.
QString enteredDateProblem(OleDate date, Lottery lottery)
{
    if (std::isnan(date))
        return QCoreApplication::translate("Operations", "The date of a draw must be a calendar day. "
                                                         "The draw file is unchanged.");
    const QDate first = Lotteries::firstDate(lottery);
    if (date < toOleDate(first))
        return QCoreApplication::translate(
                   "Operations",
                   "The date lies before the first draw date of %1, %2. The draw file is unchanged.")
            .arg(Lotteries::shownName(lottery), Formats::date(first));
    if (std::floor(date) > Clock::todayOle())
        return QCoreApplication::translate("Operations",
                                           "The date lies after today, %1: no draw of it is known yet. The "
                                           "draw file is unchanged.")
            .arg(Formats::date(Clock::today()));
    return {};
}

/// Writes the entered draw over the records read before (`stored`). With `ask` the user is asked
/// first when it replaces stored draws; No leaves the file as it was. Whether the draw went to the
/// file.
Result<bool> writeEntered(Session &session, const std::vector<DrawRecord> &stored, OleDate date,
                          const QList<int> &numbers, std::optional<bool> midday, bool ask)
{
    if (const QString refused = enteredDateProblem(date, session.draws().lottery()); !refused.isEmpty())
        return Failure::message(refused);
    const DrawRecord newest = stored.empty() ? DrawRecord{} : stored.back();
    const auto entered = DrawMaintenance::enteredRecord(newest, date, numbers, midday);
    if (!entered)
        return Failure::message(
            entryErrorText(entered.failure(), QSet<int>(numbers.cbegin(), numbers.cend()).size()));
    const DrawMaintenance::Replace replace = DrawMaintenance::replaceRule(session.draws().lottery());
    if (ask) {
        const auto replaced = DrawMaintenance::replacedBy(stored, *entered, replace);
        if (!replaced.empty() &&
            !session.ui().confirm(
                QCoreApplication::translate("Operations", "Replace %1 of %2 with this draw?")
                    .arg(drawsText(replaced, session.draws().lottery(), false), Formats::date(date))))
            return false;
    }
    if (const Outcome inserted = session.draws().insert(*entered, replace); !inserted)
        return inserted.failure();
    return true;
}

/// After a draw went to the file: the window starts at the newest stored draw.
Outcome startWindowAtNewest(Session &session)
{
    const auto scan = session.draws().history();
    if (!scan)
        return scan.outcome();
    if (!(*scan)->isEmpty())
        session.setWindowStart((*scan)->records.back().date);
    return {};
}
} // namespace

Outcome insertDraw(Session &session, OleDate date, const QList<int> &numbers, bool midday)
{
    const RunScope run(session, Session::Run::EditingDraws);
    if (!run)
        return Failure::message(Session::busyText());
    const bool ontario = session.draws().lottery() == Lottery::Ontario;
    if (midday && !ontario)
        return Failure::message(QCoreApplication::translate(
            "Operations", "Keno Atlantic has no Midday draw. The draw file is unchanged."));
    const auto scan = session.draws().readForEdit();
    if (!scan)
        return scan.outcome();
    const auto written = writeEntered(session, scan->records, date, numbers,
                                      ontario ? std::optional<bool>(midday) : std::nullopt, false);
    if (!written)
        return written.outcome();
    return *written ? startWindowAtNewest(session) : Outcome();
}

Outcome insertEditDraw(Session &session)
{
    const RunScope run(session, Session::Run::EditingDraws);
    if (!run)
        return Failure::message(Session::busyText());
    const auto scan = session.draws().readForEdit(true);
    if (!scan)
        return scan.outcome();
    // An empty file gives a zero record and proposes the lottery's first draw date.
    const DrawRecord newest = scan->isEmpty() ? DrawRecord{} : scan->records.back();
    session.setWindowStart(newest.date);
    const bool ontario = session.draws().lottery() == Lottery::Ontario;
    // The proposal is the draw after the newest one: after an Ontario Midday draw the evening draw of
    // its date; after an evening draw the next day's Midday draw where the file holds Midday draws.
    OleDate proposed = newest.date > 0 ? newest.date + 1 : Lotteries::firstDay(session.draws().lottery());
    bool proposedMidday = false;
    if (ontario && newest.date > 0) {
        if (newest.isMidday())
            proposed = newest.date;
        else
            proposedMidday = std::any_of(scan->records.cbegin(), scan->records.cend(),
                                         [](const DrawRecord &r) { return r.isMidday(); });
    }
    // A date the user typed into the draw-date field (and did not search) is the draw they mean to
    // enter: the proposal takes it.
    const OleDate typed = session.drawDatePicker().date();
    if (typed > 0 && typed != session.state().currentDraw.date && typed != proposed) {
        proposed = typed;
        proposedMidday =
            ontario &&
            std::any_of(scan->records.cbegin(), scan->records.cend(),
                        [](const DrawRecord &r) { return r.isMidday(); }) &&
            std::none_of(scan->records.cbegin(), scan->records.cend(),
                         [typed](const DrawRecord &r) { return r.date == typed && r.isMidday(); });
    }
    NumberSelection &selection = session.numberSelection();
    selection.prepareDrawEntry(ontario);
    selection.setDate(proposed);
    selection.setMiddayDraw(proposedMidday);
    Outcome outcome;
    bool written = false;
    // A refused entry (too few or too many numbers) is said, and the window opens again with the
    // numbers and the date as they were, for the user to correct.
    while (session.ui().showNumberSelection(selection) == ModalResult::Ok) {
        QList<int> chosen;
        for (const int n : selection.chosenNumbers())
            chosen << n;
        const std::optional<bool> midday =
            ontario ? std::optional<bool>(selection.middayDraw()) : std::nullopt;
        if (const auto entered = DrawMaintenance::enteredRecord(newest, selection.date(), chosen, midday);
            !entered) {
            session.ui().showMessage(
                entryErrorText(entered.failure(), QSet<int>(chosen.cbegin(), chosen.cend()).size()));
            continue;
        }
        const auto entered = writeEntered(session, scan->records, selection.date(), chosen, midday, true);
        written = entered.ok() && *entered;
        outcome = written ? startWindowAtNewest(session) : entered.outcome();
        break;
    }
    const OleDate storedDate = selection.date();
    const bool storedMidday = ontario && selection.middayDraw();
    selection.finishDrawEntry();
    QString storedText;
    if (written) {
        // Said in the status bar, and the draw on screen is the one stored.
        const QString which = !ontario       ? QCoreApplication::translate("Operations", "the draw")
                              : storedMidday ? QCoreApplication::translate("Operations", "the Midday draw")
                                             : QCoreApplication::translate("Operations", "the evening draw");
        storedText = QCoreApplication::translate("Operations", "Stored: %1 of %2")
                         .arg(which, Formats::date(storedDate));
        if (const auto history = session.draws().history()) {
            const auto &records = (*history)->records;
            const auto it = std::find_if(records.cbegin(), records.cend(), [&](const DrawRecord &r) {
                return r.date == storedDate && (!ontario || r.isMidday() == storedMidday);
            });
            if (it != records.cend()) {
                // The step forward below lands on it from the place before it (before the
                // file's start for the oldest draw).
                CurrentDraw draw = session.state().currentDraw;
                const auto index = static_cast<qint32>(it - records.cbegin());
                draw.take(records[static_cast<size_t>(std::max(index - 1, 0))]);
                session.setCurrentDraw(draw, index - 1);
            }
        }
    }
    // The step forward runs also after a cancel, a No or a refused entry; the first failure is
    // reported.
    const Outcome stepped = DrawNavigation(session).stepForward();
    if (!storedText.isEmpty())
        session.texts().setStatusText(WindowTexts::Panel::Hint, storedText);
    return outcome.ok() ? stepped : outcome;
}

namespace {
/// Removes the draws of `date` (with `expected`: only when they are still those records); the
/// number removed, counted under the lock.
Result<qsizetype> removeDraws(Session &session, OleDate date, const std::vector<DrawRecord> *expected)
{
    const RunScope run(session, Session::Run::EditingDraws);
    if (!run)
        return Failure::message(Session::busyText());
    qsizetype removed = 0;
    {
        BusyScope busy(session.ui());
        const auto removal = session.draws().removeDate(date, expected);
        if (!removal)
            return removal.failure();
        if (removal->unexpected) {
            // Another window or program changed the date's draws between the question and the answer.
            (void)DrawNavigation(session).search();
            return Failure::message(
                QCoreApplication::translate("Operations",
                                            "The draws of %1 changed in the draw file while you were asked; "
                                            "nothing was deleted. It now holds %2 of that date.")
                    .arg(Formats::date(date),
                         removal->found.empty()
                             ? QCoreApplication::translate("Operations", "no draw")
                             : drawsText(removal->found, session.draws().lottery(), true)));
        }
        removed = removal->removed;
    }
    if (const Outcome searched = DrawNavigation(session).search(); !searched)
        return searched.failure();
    return removed;
}
} // namespace

Result<qsizetype> deleteDraws(Session &session, OleDate date)
{
    return removeDraws(session, date, nullptr);
}

Outcome deleteShownDraws(Session &session)
{
    // The date the user sees: the draw date is applied first, so the draw line and the question name
    // the draws that go.
    if (const Outcome searched = DrawNavigation(session).search(); !searched)
        return searched;
    const OleDate date = session.state().currentDraw.date;
    const auto scan = session.draws().history();
    if (!scan)
        return scan.outcome();
    const auto going = recordsOf((*scan)->records, date);
    if (going.empty())
        return {};
    if (!session.ui().confirm(
            QCoreApplication::translate("Operations", "Delete %1 of %2?")
                .arg(drawsText(going, session.draws().lottery(), true), Formats::date(date))))
        return {};
    // The answer may come long after the question: only the draws it named go.
    return removeDraws(session, date, &going).outcome();
}

Result<qsizetype> exportDraws(Session &session, const QString &file, OleDate from, OleDate to,
                              DrawExport::Form form)
{
    const auto history = session.draws().history();
    if (!history)
        return history.failure();
    const DrawScan &scan = **history;
    // Reading goes through every record: a partial last one is a read error.
    if (scan.partialTail)
        return scan.readError().asFailure();
    const QByteArray bytes = DrawExport::exportDraws(scan.records, from, to, form);
    if (const Outcome saved = SafeSave::replace(file, bytes); !saved)
        return Failure::error(
            u"Cannot write file \"%1\". %2"_s.arg(QDir::toNativeSeparators(file), saved.failure().text));
    return DrawExport::countInRange(scan.records, from, to);
}

Result<qsizetype> exportDrawDate(Session &session, const QString &file)
{
    const OleDate date = session.drawDatePicker().date();
    session.setWindowStart(date);
    return exportDraws(session, file, date, date, DrawExport::Form::Text);
}

Result<QByteArray> readImportDevice(QIODevice &source, const QString &name)
{
    QByteArray text;
    while (!source.atEnd() || source.waitForReadyRead(-1)) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() && source.atEnd())
            break;
        text += chunk;
        if (text.size() > kMaxImportFile)
            return Failure::error(QCoreApplication::translate(
                                      "Operations", "Cannot import %1: it is too large for a list of draws.")
                                      .arg(name));
    }
    return text;
}

Result<QByteArray> readImportFile(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return Failure::error(
            u"Cannot open file \"%1\". %2"_s.arg(QDir::toNativeSeparators(file), in.errorString()));
    if (in.size() > kMaxImportFile)
        return Failure::error(u"Cannot import \"%1\": the file is too large for a list of draws."_s.arg(
            QDir::toNativeSeparators(file)));
    // A file of known size is read in one piece of its size; a device without one (a pipe) as it comes.
    return in.isSequential() || in.size() == 0 ? in.readAll() : in.read(in.size());
}

QString dateOrderMessage(const ImportReport &report)
{
    return u"The dates such as \"%1\" read as day/month and as month/day alike; nothing was imported. "
           "Give their order: --date-order dmy (dd/mm/yyyy) or --date-order mdy (mm/dd/yyyy)."_s.arg(
               report.undecidedExample);
}

QString refusalMessage(const ImportReport &report)
{
    if (report.dateOrderUndecided)
        return dateOrderMessage(report);
    if (report.wrongOrderLine > 0)
        return u"Line %1: \"%2\" is no date when read %3; nothing was imported. Give the order the file is "
               "written in: --date-order %4."_s.arg(report.wrongOrderLine)
                   .arg(report.wrongOrderDate,
                        report.dateOrderGiven == DateOrder::DayMonth ? u"day first"_s : u"month first"_s,
                        report.dateOrderGiven == DateOrder::DayMonth ? u"mdy"_s : u"dmy"_s);
    if (report.drawUndecided)
        return (report.undecidedDrawLines == 1
                    ? u"1 line does not say which draw it is, Midday or evening; "_s
                    : u"%1 lines do not say which draw they are, Midday or evening, and no date holds two of them; "_s
                          .arg(report.undecidedDrawLines)) +
               u"nothing was imported. Give --draw midday or --draw evening."_s;
    return report.refusal;
}

Result<ImportReport> importText(Session &session, const QByteArray &text, const ImportOptions &options)
{
    // A preview only reads; an import edits the draw file.
    const RunScope run(session, Session::Run::EditingDraws);
    if (!run && !options.dryRun)
        return Failure::message(Session::busyText());
    // The session's stop request belongs to the run this import holds; a preview holds none.
    const bool ownRun = static_cast<bool>(run);
    RunControl reading;
    reading.progress = options.control.progress;
    reading.stopRequested = [&] {
        return options.control.shouldStop() || (ownRun && session.stopRequested());
    };
    auto report = session.draws().import(text, options.order, options.dryRun, reading, options.draw);
    if (!report)
        return report.failure();
    if (report->stopped)
        return Failure::message(
            QCoreApplication::translate("Operations", "The import was stopped; the draw file is unchanged."));
    if (report->refused())
        return Failure::message(refusalMessage(*report));
    // A dry run, or an import that leaves the file without a draw: nothing to search.
    if (options.dryRun || report->records.empty())
        return std::move(report).value();
    if (const Outcome searched = DrawNavigation(session).search(); !searched)
        return searched.failure();
    return std::move(report).value();
}

Result<ImportReport> previewImport(Session &session, const QByteArray &text, DateOrder order, DrawChoice draw)
{
    return session.draws().import(text, order, true, {}, draw);
}

Result<IntegrityReport> checkDrawFile(Session &session)
{
    const auto scan = session.draws().history();
    if (!scan)
        return scan.failure();
    return DrawIntegrity::check(**scan, session.draws().lottery(), QFileInfo(session.draws().path()).size(),
                                Clock::today());
}

} // namespace lucenta
