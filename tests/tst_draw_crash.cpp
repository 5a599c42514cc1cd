#include "DrawFixtures.h"
#include "SyntheticHistory.h"
#include "common/Formats.h"
#include "draws/DrawExport.h"
#include "draws/DrawFileEdits.h"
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
#ifdef Q_OS_WIN
            editor.kill(); // TerminateProcess: no chance to finish anything either
#else
            ::kill(static_cast<pid_t>(editor.processId()), SIGKILL);
#endif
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
        const auto written = DrawFile::write(path, {draw({2023, 1, 1}, {})});
        QVERIFY(!written);
        QCOMPARE(written.failure().kind, DrawFileError::Kind::Write);
        QVERIFY(written.failure().message().contains(u"Orvanto.dat"_s));
        QCOMPARE(QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 before);
    }

    /// Every record after a partial one would be rewritten shifted: the edits refuse such a file
    /// and leave it as it is.
    void editsRefuseAFileEndingInAPartialRecord()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"KenoAl.dat"_s);
        QByteArray bytes = draw({2023, 1, 1}, {}).toBytes() + QByteArray(7, 'x');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const auto removal = DrawFileEdits::removeDate(path, toOleDate(QDate(2023, 1, 1)), Lottery::Ontario);
        QVERIFY(!removal);
        QCOMPARE(removal.failure().kind, DrawFileError::Kind::Read);
        QVERIFY(!DrawFileEdits::import(path, "02.01.2023,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20;",
                                       Lottery::Atlantic));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void importCreatesAMissingFile()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"KenoAl.dat"_s);
        const auto report = DrawFileEdits::import(
            path, "02.01.2023,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20;\n", Lottery::Atlantic);
        QVERIFY(report);
        QCOMPARE(report->added, 1);
        const auto scan = DrawFile::read(path);
        QVERIFY(scan);
        QCOMPARE(scan->size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDrawCrash)
#include "tst_draw_crash.moc"
