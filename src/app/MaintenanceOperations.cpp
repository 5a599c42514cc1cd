#include "MaintenanceOperations.h"

#include "NavigationOperations.h"
#include "Session.h"
#include "common/Formats.h"
#include "draws/DrawFileEdits.h"
#include "draws/DrawMaintenance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
        return u"A draw has exactly 20 numbers; %1 are chosen. The draw file is unchanged."_s.arg(chosen);
    case DrawMaintenance::EntryError::NumberOutOfRange:
        return u"The numbers of a draw lie from 1 to 70. The draw file is unchanged."_s;
    case DrawMaintenance::EntryError::NoStoredDraw:
        break;
    }
    return {};
}

/// The newest record of the file, the base of an entered draw. An empty file gives a zero record.
Result<DrawRecord> newestRecord(Session &session)
{
    DrawFileError error;
    const auto scan = DrawFileEdits::readForEdit(session.drawFilePath(), &error);
    if (!scan)
        return fileFailure(error);
    return scan->isEmpty() ? DrawRecord{} : scan->records.back();
}

Outcome writeEntered(Session &session, const DrawRecord &newest, OleDate date, const QList<int> &numbers)
{
    DrawMaintenance::EntryError entryError{};
    const auto entered = DrawMaintenance::enteredRecord(newest, date, numbers, &entryError);
    if (!entered)
        return Failure::message(
            entryErrorText(entryError, QSet<int>(numbers.cbegin(), numbers.cend()).size()));
    DrawFileError error;
    const bool written = DrawFileEdits::insert(session.drawFilePath(), *entered, &error);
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

Outcome insertDraw(Session &session, OleDate date, const QList<int> &numbers)
{
    const RunScope run(session, Session::Run::EditingDraws);
    if (!run)
        return Failure::message(Session::busyText());
    const auto newest = newestRecord(session);
    if (!newest)
        return newest.outcome();
    return writeEntered(session, *newest, date, numbers);
}

Outcome insertEditDraw(Session &session)
{
    const RunScope run(session, Session::Run::EditingDraws);
    if (!run)
        return Failure::message(Session::busyText());
    const auto newest = newestRecord(session);
    if (!newest)
        return newest.outcome();
    session.setWindowStart(newest->date);
    // An empty file proposes the lottery's first draw date.
    const OleDate proposed = newest->date > 0 ? newest->date + 1 : Lotteries::firstDay(session.lottery());
    NumberSelection &selection = session.numberSelection();
    selection.prepareDrawEntry();
    selection.setDate(proposed);
    Outcome outcome;
    if (session.ui().showNumberSelection(selection) == ModalResult::Ok) {
        QList<int> chosen;
        for (const int n : selection.chosenNumbers())
            chosen << n;
        outcome = writeEntered(session, *newest, selection.date(), chosen);
    }
    selection.finishDrawEntry();
    // The step forward runs also after a cancel or a refused entry; the first failure is reported.
    const Outcome stepped = DrawNavigation(session).stepForward();
    return outcome.ok() ? stepped : outcome;
}

Result<qsizetype> deleteDraws(Session &session, OleDate date)
{
    const RunScope run(session, Session::Run::EditingDraws);
    if (!run)
        return Failure::message(Session::busyText());
    qsizetype removed = 0;
    {
        BusyScope busy(session.ui());
        DrawFileError error;
        const auto before = DrawFileEdits::readForEdit(session.drawFilePath(), &error);
        if (!before)
            return fileFailure(error);
        removed = before->size() -
                  static_cast<qsizetype>(DrawMaintenance::deleteDate(before->records, date).size());
        const bool written = DrawFileEdits::removeDate(session.drawFilePath(), date, &error);
        session.forgetHistory();
        if (!written)
            return fileFailure(error);
    }
    if (const Outcome searched = DrawNavigation(session).search(); !searched)
        return searched.failure();
    return removed;
}

Outcome deleteCurrentDraw(Session &session)
{
    return deleteDraws(session, session.state().currentDraw.date).outcome();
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
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return Failure::error(
            u"Cannot write file \"%1\". %2"_s.arg(QDir::toNativeSeparators(file), out.errorString()));
    return DrawExport::countInRange(scan->records, from, to);
}

Result<qsizetype> exportDrawDate(Session &session, const QString &file)
{
    const OleDate date = session.drawDatePicker().date();
    session.setWindowStart(date);
    return exportDraws(session, file, date, date, DrawExport::Form::Text);
}

Result<ImportReport> importDraws(Session &session, const QString &file)
{
    const RunScope run(session, Session::Run::EditingDraws);
    if (!run)
        return Failure::message(Session::busyText());
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return Failure::error(
            u"Cannot open file \"%1\". %2"_s.arg(QDir::toNativeSeparators(file), in.errorString()));
    if (in.size() > kMaxImportFile)
        return Failure::error(u"Cannot import \"%1\": the file is too large for a list of draws."_s.arg(
            QDir::toNativeSeparators(file)));
    const QByteArray text = in.readAll();
    DrawFileError error;
    auto report = DrawFileEdits::import(session.drawFilePath(), text, session.lottery(), &error);
    session.forgetHistory();
    if (!report)
        return fileFailure(error);
    if (const Outcome searched = DrawNavigation(session).search(); !searched)
        return searched.failure();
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
