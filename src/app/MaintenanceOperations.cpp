#include "MaintenanceOperations.h"

#include "NavigationOperations.h"
#include "Session.h"
#include "common/Formats.h"
#include "common/SafeSave.h"
#include "draws/DrawFileEdits.h"
#include "draws/DrawMaintenance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
constexpr qint64 kMaxImportFile = qint64(64) * 1024 * 1024;

Failure fileFailure(const DrawFileError &error)
{
    return Failure::error(error.message());
}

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

/// Writes the entered draw over the records read before (`stored`). With `ask` the user is asked
/// first when it replaces stored draws; No leaves the file as it was.
Outcome writeEntered(Session &session, const std::vector<DrawRecord> &stored, OleDate date,
                     const QList<int> &numbers, std::optional<bool> midday, bool ask)
{
    const DrawRecord newest = stored.empty() ? DrawRecord{} : stored.back();
    DrawMaintenance::EntryError entryError{};
    const auto entered = DrawMaintenance::enteredRecord(newest, date, numbers, &entryError, midday);
    if (!entered)
        return Failure::message(
            entryErrorText(entryError, QSet<int>(numbers.cbegin(), numbers.cend()).size()));
    const DrawMaintenance::Replace replace = DrawMaintenance::replaceRule(session.lottery());
    if (ask) {
        const auto replaced = DrawMaintenance::replacedBy(stored, *entered, replace);
        if (!replaced.empty() &&
            !session.ui().confirm(
                QCoreApplication::translate("Operations", "Replace %1 of %2 with this draw?")
                    .arg(drawsText(replaced, session.lottery(), false), Formats::date(date))))
            return {};
    }
    DrawFileError error;
    const bool written = DrawFileEdits::insert(session.drawFilePath(), *entered, &error, replace);
    session.forgetHistory();
    if (!written)
        return fileFailure(error);
    const auto scan = session.history();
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
    const bool ontario = session.lottery() == Lottery::Ontario;
    if (midday && !ontario)
        return Failure::message(QCoreApplication::translate(
            "Operations", "Keno Atlantic has no Midday draw. The draw file is unchanged."));
    DrawFileError error;
    const auto scan = DrawFileEdits::readForEdit(session.drawFilePath(), &error);
    if (!scan)
        return fileFailure(error);
    return writeEntered(session, scan->records, date, numbers,
                        ontario ? std::optional<bool>(midday) : std::nullopt, false);
}

Outcome insertEditDraw(Session &session)
{
    const RunScope run(session, Session::Run::EditingDraws);
    if (!run)
        return Failure::message(Session::busyText());
    DrawFileError error;
    const auto scan = DrawFileEdits::readForEdit(session.drawFilePath(), &error);
    if (!scan)
        return fileFailure(error);
    // An empty file gives a zero record and proposes the lottery's first draw date.
    const DrawRecord newest = scan->isEmpty() ? DrawRecord{} : scan->records.back();
    session.setWindowStart(newest.date);
    const bool ontario = session.lottery() == Lottery::Ontario;
    // The proposal is the draw after the newest one: after an Ontario Midday draw the evening draw of
    // its date; after an evening draw the next day's Midday draw where the file holds Midday draws.
    OleDate proposed = newest.date > 0 ? newest.date + 1 : Lotteries::firstDay(session.lottery());
    bool proposedMidday = false;
    if (ontario && newest.date > 0) {
        if (newest.isMidday())
            proposed = newest.date;
        else
            proposedMidday = std::any_of(scan->records.cbegin(), scan->records.cend(),
                                         [](const DrawRecord &r) { return r.isMidday(); });
    }
    NumberSelection &selection = session.numberSelection();
    selection.prepareDrawEntry(ontario);
    selection.setDate(proposed);
    selection.setMiddayDraw(proposedMidday);
    Outcome outcome;
    if (session.ui().showNumberSelection(selection) == ModalResult::Ok) {
        QList<int> chosen;
        for (const int n : selection.chosenNumbers())
            chosen << n;
        outcome = writeEntered(session, scan->records, selection.date(), chosen,
                               ontario ? std::optional<bool>(selection.middayDraw()) : std::nullopt, true);
    }
    selection.finishDrawEntry();
    // The step forward runs also after a cancel, a No or a refused entry; the first failure is
    // reported.
    const Outcome stepped = DrawNavigation(session).stepForward();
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
        DrawFileError error;
        const auto removal = DrawFileEdits::removeDate(session.drawFilePath(), date, &error, expected);
        session.forgetHistory();
        if (!removal)
            return fileFailure(error);
        if (removal->unexpected) {
            // Another window or program changed the date's draws between the question and the answer.
            (void)DrawNavigation(session).search();
            return Failure::message(
                QCoreApplication::translate("Operations",
                                            "The draws of %1 changed in the draw file while you were asked; "
                                            "nothing was deleted. It now holds %2 of that date.")
                    .arg(Formats::date(date), removal->found.empty()
                                                  ? QCoreApplication::translate("Operations", "no draw")
                                                  : drawsText(removal->found, session.lottery(), true)));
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

Outcome deleteCurrentDraw(Session &session)
{
    return deleteDraws(session, session.state().currentDraw.date).outcome();
}

Outcome deleteShownDraws(Session &session)
{
    // The date the user sees: the draw date is applied first, so the draw line and the question name
    // the draws that go.
    if (const Outcome searched = DrawNavigation(session).search(); !searched)
        return searched;
    const OleDate date = session.state().currentDraw.date;
    const auto scan = session.history();
    if (!scan)
        return scan.outcome();
    const auto going = recordsOf((*scan)->records, date);
    if (going.empty())
        return {};
    if (!session.ui().confirm(QCoreApplication::translate("Operations", "Delete %1 of %2?")
                                  .arg(drawsText(going, session.lottery(), true), Formats::date(date))))
        return {};
    // The answer may come long after the question: only the draws it named go.
    return removeDraws(session, date, &going).outcome();
}

Result<qsizetype> exportDraws(Session &session, const QString &file, OleDate from, OleDate to,
                              DrawExport::Form form)
{
    DrawFileError error;
    const auto scan = DrawFile::read(session.drawFilePath(), &error);
    if (!scan)
        return fileFailure(error);
    // Reading goes through every record: a partial last one is a read error.
    if (scan->partialTail)
        return fileFailure(scan->readError());
    const QByteArray bytes = DrawExport::exportDraws(scan->records, from, to, form);
    if (QString detail; !SafeSave::replace(file, bytes, &detail))
        return Failure::error(u"Cannot write file \"%1\". %2"_s.arg(QDir::toNativeSeparators(file), detail));
    return DrawExport::countInRange(scan->records, from, to);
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
    return in.readAll();
}

QString dateOrderMessage(const ImportReport &report)
{
    return u"The dates such as \"%1\" read as day/month and as month/day alike; nothing was imported. "
           "Give their order: --date-order dmy (dd/mm/yyyy) or --date-order mdy (mm/dd/yyyy)."_s.arg(
               report.undecidedExample);
}

Result<ImportReport> importText(Session &session, const QByteArray &text, const ImportOptions &options)
{
    // A preview only reads; an import edits the draw file.
    const RunScope run(session, Session::Run::EditingDraws);
    if (!run && !options.dryRun)
        return Failure::message(Session::busyText());
    // The session's stop request belongs to the run this import holds; a preview holds none.
    const bool ownRun = static_cast<bool>(run);
    ReadControl reading;
    if (options.control.progress)
        reading.progress = [&options](qsizetype done, qsizetype total) {
            options.control.report(done, total);
        };
    reading.stop = [&] { return options.control.shouldStop() || (ownRun && session.stopRequested()); };
    DrawFileError error;
    auto report = DrawFileEdits::import(session.drawFilePath(), text, session.lottery(), &error,
                                        options.order, options.dryRun, reading);
    if (!report)
        return fileFailure(error);
    if (report->dateOrderUndecided)
        return Failure::message(dateOrderMessage(*report));
    if (report->stopped)
        return Failure::message(
            QCoreApplication::translate("Operations", "The import was stopped; the draw file is unchanged."));
    if (options.dryRun)
        return std::move(*report);
    session.forgetHistory();
    if (const Outcome searched = DrawNavigation(session).search(); !searched)
        return searched.failure();
    return std::move(*report);
}

Result<ImportReport> importDraws(Session &session, const QString &file, const ImportOptions &options)
{
    const auto text = readImportFile(file);
    if (!text)
        return text.failure();
    return importText(session, *text, options);
}

Result<ImportReport> previewImport(Session &session, const QByteArray &text, DateOrder order)
{
    DrawFileError error;
    auto report = DrawFileEdits::import(session.drawFilePath(), text, session.lottery(), &error, order, true);
    if (!report)
        return fileFailure(error);
    return std::move(*report);
}

Result<IntegrityReport> checkDrawFile(Session &session)
{
    const QString path = session.drawFilePath();
    DrawFileError error;
    const auto scan = DrawFile::read(path, &error);
    if (!scan)
        return fileFailure(error);
    return DrawIntegrity::check(*scan, session.lottery(), QFileInfo(path).size());
}

} // namespace lucenta
