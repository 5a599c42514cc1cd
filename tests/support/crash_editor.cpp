// Edits a draw file over and over until it is killed: insert a draw, delete its date, import it
// from text, delete it again, ... Each edit takes the file from one whole state to the other, so a
// kill at any moment must leave one of the two. Prints "edited" after the first edit.
//
//   crash_editor FILE DD.MM.YYYY

#include "common/Formats.h"
#include "draws/DrawExport.h"
#include "draws/DrawFile.h"
#include "draws/DrawFileEdits.h"
#include "draws/DrawImport.h"
#include "draws/DrawMaintenance.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

using namespace lucenta;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString path = args[1];
    const auto day = Formats::parseDate(args[2]);
    if (!day)
        return 2;
    const OleDate date = toOleDate(*day);
    QList<int> chosen;
    for (int n = 1; n <= 20; ++n)
        chosen << 3 * n;

    for (long step = 0;; ++step) {
        const auto scan = DrawFileEdits::readForEdit(path);
        if (!scan || scan->isEmpty())
            return 3;
        bool done = false;
        if (DrawMaintenance::holdsDate(scan->records, date)) {
            done = DrawFileEdits::removeDate(path, date, Lottery::Ontario).ok();
        } else if (step % 4 == 0) {
            const auto entered = DrawMaintenance::enteredRecord(scan->records.back(), date, chosen);
            done = DrawFileEdits::insert(path, *entered, Lottery::Ontario).ok();
        } else {
            DrawRecord line;
            line.date = date;
            for (int i = 0; i < 20; ++i)
                line.numbers[static_cast<size_t>(i)] = static_cast<quint8>(chosen[i]);
            const QByteArray text = DrawExport::textLine(line).toLatin1() + "\r\n";
            done = DrawFileEdits::import(path, text, Lottery::Ontario).ok();
        }
        if (!done)
            return 4;
        if (step == 0) {
            std::puts("edited");
            std::fflush(stdout);
        }
    }
}
