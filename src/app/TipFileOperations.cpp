/*
 * Connects the tip book to the TipFile and Printout formats: saving writes the current tips,
 * printing writes the printout into the program directory, and loading checks the file before the
 * tips, their undo and the TotalTips option change, then ends with a search by the draw date.
 * Failures come back as Outcome texts that name the path.
 */
#include "TipFileOperations.h"

#include "NavigationOperations.h"
#include "Session.h"
#include "TipListOperations.h"
#include "common/Clock.h"
#include "common/TextFile.h"
#include "tips/TipFile.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// A line of a file as a message quotes it: its start, with control characters shown as "?".
QString shownLine(const QString &line)
{
    // A line of 50 characters shows as its first 40 and "...", 43 in all; a line of 40 or fewer
    // shows whole.
    constexpr qsizetype kShown = 40;
    QString text = line.left(kShown);
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = u'?';
    }
    return line.size() > kShown ? text + u"..."_s : text;
}
} // namespace

QString proposedTipFileName(const Session &session)
{
    return TipFile::proposedName(session.drawDatePicker().date());
}

Outcome saveTips(Session &session, const QString &path)
{
    if (const Outcome written = TipFile::write(path, session.tipBook().tips()); !written)
        return Failure::error(u"Cannot write \"%1\": %2"_s.arg(path, written.failure().text));
    return {};
}

Outcome loadTips(Session &session, const QString &path)
{
    // An empty path skips the read but not the search at the end.
    if (!path.isEmpty()) {
        const auto read = TipFile::read(path);
        if (!read)
            return Failure::error(u"Cannot read \"%1\": %2"_s.arg(path, read.failure().text));
        const QStringList *lines = &read->lines;
        // A file of other things (a picture, a draw file) would replace the tips by lines of noise.
        if (const auto bad = TipFile::firstNonTipLine(*lines))
            return Failure::error(QCoreApplication::translate("Operations",
                                                              "\"%1\" is no tip file: line %2 holds no tip "
                                                              "(\"%3\"). The tips are unchanged.")
                                      .arg(QDir::toNativeSeparators(path))
                                      .arg(*bad + 1)
                                      .arg(shownLine(lines->at(*bad))));
        // A truncated file is only reported; its first lines still replace the tips.
        if (read->truncated) {
            session.ui().showMessage(
                u"The tip file \"%1\" is larger than %2 MiB: only its first %3 lines were read."_s.arg(
                    path, QString::number(TextFile::kMaxTextFileBytes / (1024 * 1024)),
                    QString::number(lines->size())));
        }
        // The old hit counts go with the old tips; the search below checks the new ones.
        const UndoableTipChange change(session);
        // The change object lives to the end of this block, so it records the old list for undo
        // after both the tips and TotalTips are set and before the search.
        session.tipBook().setTipsAndHits(*lines, {});
        session.preferences().options().setValue(TipOption::TotalTips, TipFile::totalTipsFor(lines->size()));
    }
    return DrawNavigation(session).search();
}

Result<QString> printTips(Session &session)
{
    const QString path = session.programDir() + Printout::fileName();
    const QStringList lines =
        Printout::lines(session.tipBook().tips(), session.preferences().options().tipsPerTicket(),
                        session.preferences().options().totalTips(), Clock::today());
    if (const Outcome written = Printout::write(path, lines); !written)
        return Failure::error(u"Cannot write \"%1\": %2"_s.arg(path, written.failure().text));
    return path;
}

} // namespace lucenta
