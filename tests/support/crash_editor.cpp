// Edits a draw file over and over until it is killed: insert a draw, delete its date, import it
// from text, delete it again, ... Each edit takes the file from one whole state to the other, so a
// kill at any moment must leave one of the two. Prints "edited" after the first edit.
//
//   crash_editor FILE DD.MM.YYYY

#include "common/Formats.h"
#include "draws/DrawExport.h"
#include "draws/DrawFile.h"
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
        DrawFileError error;
        const auto scan = DrawFile::read(path, &error);
        if (!scan || scan->partialTail || scan->isEmpty())
            return 3;
        std::vector<DrawRecord> records;
        if (DrawMaintenance::holdsDate(scan->records, date)) {
            records = DrawMaintenance::deleteDate(scan->records, date);
        } else if (step % 4 == 0) {
            const auto entered = DrawMaintenance::enteredRecord(scan->records.back(), date, chosen);
            records = DrawMaintenance::insertDraw(scan->records, *entered);
        } else {
            DrawRecord line;
            line.date = date;
            for (int i = 0; i < 20; ++i)
                line.numbers[static_cast<size_t>(i)] = static_cast<quint8>(chosen[i]);
            const QByteArray text = DrawExport::textLine(line).toLatin1() + "\r\n";
            records = DrawImport::merge(scan->records, text, Lottery::Ontario).records;
        }
        if (!DrawFile::write(path, records, &error))
            return 4;
        if (step == 0) {
            std::puts("edited");
            std::fflush(stdout);
        }
    }
}
