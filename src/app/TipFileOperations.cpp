#include "TipFileOperations.h"

#include "NavigationOperations.h"
#include "Session.h"
#include "TipListOperations.h"
#include "common/Clock.h"
#include "tips/TipFile.h"

using namespace Qt::StringLiterals;

namespace lucenta {

QString proposedTipFileName(const Session &session)
{
    return TipFile::proposedName(session.drawDatePicker().date());
}

Outcome saveTips(Session &session, const QString &path)
{
    QString error;
    if (!TipFile::write(path, session.tipList(), &error))
        return Failure::error(u"Cannot write \"%1\": %2"_s.arg(path, error));
    return {};
}

Outcome loadTips(Session &session, const QString &path)
{
    if (!path.isEmpty()) {
        QString error;
        const auto lines = TipFile::read(path, &error);
        if (!lines)
            return Failure::error(u"Cannot read \"%1\": %2"_s.arg(path, error));
        // The old hit counts go with the old tips; the search below checks the new ones.
        const UndoableTipChange change(session);
        session.setTipsAndHits(*lines, {});
        session.options().setValue(TipOption::TotalTips, TipFile::totalTipsFor(lines->size()));
    }
    return DrawNavigation(session).search();
}

Result<QString> printTips(Session &session)
{
    const QString path = session.state().programDir + Printout::fileName();
    const QStringList lines = Printout::lines(session.tipList(), session.options().tipsPerTicket(),
                                              session.options().totalTips(), Clock::today());
    QString error;
    if (!Printout::write(path, lines, &error))
        return Failure::error(u"Cannot write \"%1\": %2"_s.arg(path, error));
    return path;
}

} // namespace lucenta
