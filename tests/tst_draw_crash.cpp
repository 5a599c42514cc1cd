#include "DrawFixtures.h"
#include "SyntheticHistory.h"
#include "common/Formats.h"
#include "draws/DrawExport.h"
#include "draws/DrawMaintenance.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <csignal>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
QByteArray bytesOf(const std::vector<DrawRecord> &records)
{
    QByteArray bytes;
    for (const DrawRecord &r : records)
        bytes += r.toBytes();
    return bytes;
}
} // namespace

class TestDrawCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    /// A process that inserts, deletes and imports a draw in turn is killed at random moments: the
    /// file is always whole, either without the draw or with it.
    void killDuringEditsLeavesOldOrNewFile()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        const auto history = syntheticHistory(Lottery::Ontario, 20000, 11, QDate(1996, 4, 29));
        writeDraws(path, history);
        // A date between stored ones that holds no draw: the synthetic history has none missing, so
        // delete one first.
        const OleDate gap = history[9001].date;
        const auto without = DrawMaintenance::deleteDate(history, gap);
        writeDraws(path, without);
        QList<int> chosen;
        for (int n = 1; n <= 20; ++n)
            chosen << 3 * n;
        const auto entered = DrawMaintenance::enteredRecord(without.back(), gap, chosen);
        QVERIFY(entered);
        const QByteArray oldBytes = bytesOf(without);
        const QByteArray newBytes = bytesOf(DrawMaintenance::insertDraw(without, *entered));

        int seenOld = 0;
        int seenNew = 0;
        auto *random = QRandomGenerator::global();
        for (int round = 0; round < 200 && (round < 30 || !seenOld || !seenNew); ++round) {
            QProcess editor;
            editor.start(QStringLiteral(LUCENTA_CRASH_EDITOR), {path, Formats::date(gap)});
            QVERIFY2(editor.waitForReadyRead(30000), "the editor never finished its first edit");
            QThread::usleep(random->bounded(30000));
            ::kill(static_cast<pid_t>(editor.processId()), SIGKILL);
            QVERIFY(editor.waitForFinished(30000));
            QCOMPARE(editor.exitStatus(), QProcess::CrashExit);

            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            if (bytes == oldBytes)
                ++seenOld;
            else if (bytes == newBytes)
                ++seenNew;
            else
                QFAIL(qPrintable(
                    u"round %1: the file is neither the old nor the new one (%2 bytes)"_s.arg(round).arg(
                        bytes.size())));
        }
        QVERIFY(seenOld > 0);
        QVERIFY(seenNew > 0);
    }

    /// A replacement that cannot be made is reported and leaves nothing beside the file.
    void failedReplacementIsReportedAndLeavesNoWorkFile()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be: it cannot be replaced
        const QStringList before =
            QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        DrawFileError error;
        QVERIFY(!DrawFile::write(path, {draw({2023, 1, 1}, {})}, &error));
        QCOMPARE(error.kind, DrawFileError::Kind::Write);
        QVERIFY(error.message().contains(u"Orvanto.dat"_s));
        QCOMPARE(QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 before);
    }
};

QTEST_GUILESS_MAIN(TestDrawCrash)
#include "tst_draw_crash.moc"
