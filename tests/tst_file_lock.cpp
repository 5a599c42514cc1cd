#include "CliRunner.h"
#include "DrawFixtures.h"
#include "common/FileLock.h"
#include "draws/DrawExport.h"
#include "draws/DrawFileEdits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
void writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

/// One evening draw of 06.01.2023 in the export's text form.
QByteArray importLine()
{
    DrawRecord line = draw(QDate(2023, 1, 6), {});
    for (int i = 0; i < 20; ++i)
        line.numbers[static_cast<size_t>(i)] = static_cast<quint8>(3 * (i + 1));
    return DrawExport::textLine(line).toLatin1() + "\r\n";
}
} // namespace

/// What a refused lock tells the user: the reason, the lock file and what to do.
class TestFileLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    /// Each case a lock that cannot be taken, and the words its message must hold. None of them
    /// waits for a holder that is not there.
    void refusalsSayWhy_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("missing folder")
            << u"missing folder"_s
            << QStringList{u"does not exist"_s, QDir::toNativeSeparators(u"/gone\""_s)};
        QTest::newRow("lock is a folder")
            << u"folder"_s << QStringList{u"is a folder"_s, u"Orvanto.dat.lock"_s, u"Remove it"_s};
        QTest::newRow("lock is a dangling link")
            << u"link"_s << QStringList{u"is a link"_s, u"Orvanto.dat.lock"_s, u"Remove it"_s};
        QTest::newRow("lock of another computer")
            << u"other host"_s
            << QStringList{u"on the computer \"elsewhere\""_s, u"remove the lock file"_s,
                           u"Orvanto.dat.lock"_s};
        QTest::newRow("lock of a process here")
            << u"held"_s << QStringList{u"on this computer"_s, u"Orvanto.dat.lock"_s};
    }
    void refusalsSayWhy()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, words);
        ProgramFolder folder;
        QString path = folder.file(u"Orvanto.dat"_s);
        const QString lockPath = FileLock::lockPath(path);
        FileLock holder(path);
        if (setup == u"missing folder"_s) {
            path = folder.file(u"gone/Orvanto.dat"_s);
        } else if (setup == u"folder"_s) {
            QVERIFY(QDir().mkdir(lockPath));
        } else if (setup == u"link"_s) {
#ifdef Q_OS_WIN
            QSKIP("a link on Windows (QFile::link) is a shortcut file of its own, not a symbolic link");
#endif
            QVERIFY(QFile::link(folder.file(u"nowhere"_s), lockPath));
        } else if (setup == u"other host"_s) {
            // A lock written years ago by a program on another computer, in QLockFile's form.
            writeText(lockPath, "4711\nlucenta-cli\nelsewhere\n");
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addYears(-3),
                                     QFileDevice::FileModificationTime));
        } else {
            QVERIFY(holder.acquire());
        }
        FileLock lock(path);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!lock.acquire(setup == u"held"_s || setup == u"other host"_s ? 200 : 20000));
        QVERIFY2(timer.elapsed() < 10000, "waited for a holder that is not there");
        for (const QString &word : words)
            QVERIFY2(lock.message().contains(word), qPrintable(lock.message()));
        QVERIFY2(!lock.message().contains(u"disk is full"_s), qPrintable(lock.message()));
        // The refused lock file is left as it was.
        if (setup == u"folder"_s)
            QVERIFY(QFileInfo(lockPath).isDir());
        if (setup == u"link"_s)
            QVERIFY(QFileInfo(lockPath).isSymLink());
    }

    /// A dry run of an import only reads: it goes on while another process holds the lock, and
    /// writes nothing (no lock file either).
    void dryRunNeedsNoLock()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, {draw(QDate(2023, 1, 5), {1, 2, 3})});
        const QByteArray before = fileBytes(path);

        const auto report =
            DrawFileEdits::import(path, importLine(), Lottery::Ontario, DateOrder::Undecided, true);
        QVERIFY2(report, qPrintable(report ? QString() : report.failure().message()));
        QCOMPARE(report->added, 1);
        QVERIFY(!QFile::exists(FileLock::lockPath(path)));

        FileLock other(path);
        QVERIFY(other.acquire());
        const QString input = folder.file(u"new.csv"_s);
        writeText(input, importLine());
        const CliResult dry = runCli({u"--dir"_s, folder.dir.path(), u"--lottery"_s, u"ontario"_s,
                                      u"import"_s, input, u"--dry-run"_s});
        QCOMPARE(dry.exitCode, 0);
        QVERIFY2(!dry.err.contains(u"in use"_s), qPrintable(dry.err));
        // The real import still waits for the lock and refuses.
        const CliResult real =
            runCli({u"--dir"_s, folder.dir.path(), u"--lottery"_s, u"ontario"_s, u"import"_s, input});
        QCOMPARE(real.exitCode, 1);
        QVERIFY2(real.err.contains(u"in use"_s), qPrintable(real.err));
        QCOMPARE(fileBytes(path), before);
    }
};

QTEST_GUILESS_MAIN(TestFileLock)
#include "tst_file_lock.moc"
