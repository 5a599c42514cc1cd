#include "CliRunner.h"
#include "DrawFixtures.h"
#include "SmallDisk.h"
#include "app/SettingsStore.h"
#include "backtest/AnalysisReport.h"
#include "common/SafeSave.h"
#include "common/TextFile.h"
#include "draws/DrawFileEdits.h"
#include "tips/TipFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void setContents(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

/// A device whose writes fail as a full disk does after `budget` bytes.
class FullDevice final : public QIODevice
{
public:
    explicit FullDevice(qint64 budget) : m_budget(budget) { open(QIODevice::WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 n = qMin(size, m_budget);
        written.append(data, n);
        m_budget -= n;
        if (n == 0) {
            // What a file on a full disk reports: Qt passes the system's own message on.
#ifdef Q_OS_WIN
            setErrorString(qt_error_string(ERROR_DISK_FULL));
#else
            setErrorString(QString::fromLocal8Bit(std::strerror(ENOSPC)));
#endif
            return -1;
        }
        return n;
    }

private:
    qint64 m_budget;
};

using Writer = std::function<Outcome(const QString &path)>;

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestSafeSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SafeSave::failWritesAfterForTests(-1); }

    /// writeAll reports a device that takes only part of the bytes, and names a full disk plainly.
    void writeAllChecksEveryByte_data()
    {
        QTest::addColumn<qint64>("budget");
        QTest::newRow("nothing fits") << qint64(0);
        QTest::newRow("a page fits") << qint64(4096);
    }

    void writeAllChecksEveryByte()
    {
        QFETCH(qint64, budget);
        FullDevice device(budget);
        const Outcome written = SafeSave::writeAll(device, QByteArray(10000, 'a'));
        QVERIFY(!written);
        QCOMPARE(written.failure().text, u"The disk is full."_s);
        QCOMPARE(device.written.size(), budget);

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(SafeSave::writeAll(buffer, "abc"));
        QCOMPARE(buffer.data(), QByteArray("abc"));
    }

    /// Every writer of the program goes through the save helper: a write failure injected there
    /// fails the writer with "The disk is full." and the old file stays byte for byte.
    void everyWriterKeepsTheOldFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<qint64>("budget");
        const std::vector<DrawRecord> draws(300, draw(QDate(2023, 3, 1), {1, 2, 3}));
        const QStringList lines(500, u"01,02,03,04,05,06,07,08,09,10"_s);
        const QList<std::pair<const char *, Writer>> writers{
            {"draw file",
             [=](const QString &p) -> Outcome {
                 const auto written = DrawFile::write(p, draws);
                 if (!written)
                     return written.failure().asFailure();
                 return {};
             }},
            {"text file (tipps.txt, Analyse.txt)",
             [=](const QString &p) { return TextFile::writeLines(p, lines); }},
            {"tip file", [=](const QString &p) { return TipFile::write(p, lines); }},
            {"printout", [=](const QString &p) { return Printout::write(p, lines); }},
            {"settings",
             [=](const QString &p) {
                 SettingsStore store;
                 for (int i = 0; i < 400; ++i)
                     store.setValue(u"Value%1"_s.arg(i), StoredValue(QString(40, u'v')));
                 return store.write(p);
             }},
        };
        for (const auto &[name, writer] : writers) {
            QTest::addRow("%s, disk full", name) << writer << qint64(0);
            QTest::addRow("%s, one page free", name) << writer << qint64(4096);
        }
    }

    void everyWriterKeepsTheOldFile()
    {
        QFETCH(Writer, writer);
        QFETCH(qint64, budget);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(u"target"_s);
        setContents(path, "the old contents\r\n");
        SafeSave::failWritesAfterForTests(budget);
        const Outcome failed = writer(path);
        QVERIFY(!failed);
        QVERIFY2(failed.failure().text.contains(u"The disk is full."_s), qPrintable(failed.failure().text));
        QCOMPARE(contents(path), QByteArray("the old contents\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"target"_s});

        SafeSave::failWritesAfterForTests(-1);
        const Outcome written = writer(path);
        QVERIFY2(written, qPrintable(written.failure().text));
        QVERIFY(contents(path).size() > 4096);
    }

    /// The real command line on a full file system: each command fails with the full disk named,
    /// and the file it would have replaced keeps its contents.
    void fullDiskThroughTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("freeBytes");
        QStringList insert{u"insert"_s, u"29.03.2023"_s};
        for (int n = 1; n <= 20; ++n)
            insert << QString::number(n);
        const QList<std::tuple<const char *, QStringList, QString, bool>> cases{
            {"insert", insert, u"Orvanto.dat"_s, true},
            {"delete", {u"delete"_s, u"28.03.2023"_s}, u"Orvanto.dat"_s, true},
            {"export-all", {u"export-all"_s, u"@/export.txt"_s}, u"export.txt"_s, true},
            {"tips save", {u"tips"_s, u"save"_s, u"@/saved.hlt"_s}, u"saved.hlt"_s, false},
            {"print", {u"print"_s}, u"Tipp.txt"_s, false},
        };
        for (const auto &[name, args, target, bigger] : cases) {
            QTest::addRow("%s, disk full", name) << args << target << qint64(0);
            if (bigger) // files larger than a page fail with one page free, too
                QTest::addRow("%s, one page free", name) << args << target << qint64(4096);
        }
    }

    void fullDiskThroughTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, target);
        QFETCH(qint64, freeBytes);
#ifdef Q_OS_WIN
        QSKIP("a small disk is a tmpfs mounted for the test, which needs Linux; the injected failures "
              "above cover the writers");
#endif
        SmallDisk disk(256);
        if (!disk.mounted)
            QSKIP(qPrintable(
                u"cannot mount a small tmpfs here (%1); the injected failures above cover the writers"_s.arg(
                    disk.why)));
        QVERIFY(QFile::copy(realOntarioFile(), disk.file(u"Orvanto.dat"_s)));
        QFile::setPermissions(disk.file(u"Orvanto.dat"_s), QFile::ReadOwner | QFile::WriteOwner);
        setContents(disk.file(u"tipps.txt"_s), QByteArray("01,02,03,04,05,06,07,08,09,10\r\n").repeated(50));
        if (target != u"Orvanto.dat"_s)
            setContents(disk.file(target), "the old contents\r\n");
        const QByteArray before = contents(disk.file(target));
        QVERIFY(disk.fill(freeBytes));

        for (QString &argument : arguments)
            argument.replace(u"@"_s, disk.dir.path());
        const CliResult result =
            runCli(QStringList{u"--dir"_s, disk.dir.path(), u"--lottery"_s, u"ontario"_s} + arguments,
                   {{u"LUCENTA_SETTINGS"_s, disk.file(u"settings.conf"_s)}});
        QVERIFY2(result.exitCode != 0, qPrintable(result.out + result.err));
        QVERIFY2(result.err.contains(u"The disk is full."_s), qPrintable(result.err));
        QCOMPARE(contents(disk.file(target)), before);
    }

    /// Another program holds the target open while it is saved (a second copy of the program reading
    /// it, an antivirus program, a spreadsheet). Windows does not replace an open file: the save waits
    /// for a holder that lets go within moments, and refuses plainly, the old file unchanged and no
    /// work file left, when the holder keeps it. Linux replaces the file under the holder.
    void fileHeldOpenByAnotherProgram_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::newRow("lets go after 300 ms") << 300;
        QTest::newRow("keeps it open") << -1;
    }
    void fileHeldOpenByAnotherProgram()
    {
        QFETCH(int, holdMs);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        const std::vector<DrawRecord> old{draw(QDate(2023, 3, 1), {1, 2, 3})};
        const std::vector<DrawRecord> edited{draw(QDate(2023, 3, 1), {1, 2, 3}),
                                             draw(QDate(2023, 3, 2), {4, 5, 6})};
        writeDraws(path, old);
        const QByteArray before = contents(path);

        std::promise<void> opened;
        std::promise<void> letGo;
        std::thread holder([&, released = letGo.get_future()] {
            QFile file(path);
            const bool open = file.open(QIODevice::ReadOnly);
            opened.set_value();
            if (open) {
                if (holdMs < 0)
                    released.wait();
                else
                    released.wait_for(std::chrono::milliseconds(holdMs));
            }
        });
        opened.get_future().wait();
        const auto saved = DrawFile::write(path, edited);
        const DrawFileError error = saved ? DrawFileError{} : saved.failure();
        letGo.set_value();
        holder.join();

        QCOMPARE(QDir(folder.path()).entryList({u"Orvanto.dat*"_s}, QDir::Files | QDir::Hidden),
                 QStringList{u"Orvanto.dat"_s});
#ifdef Q_OS_WIN
        const bool replacedUnderTheHolder = holdMs >= 0;
#else
        const bool replacedUnderTheHolder = true;
#endif
        if (replacedUnderTheHolder) {
            QVERIFY2(saved, qPrintable(error.message()));
            QCOMPARE(DrawFile::read(path)->size(), 2);
        } else {
            QVERIFY(!saved);
            QVERIFY2(error.message().contains(u"Another program holds the file open"_s),
                     qPrintable(error.message()));
            QVERIFY2(error.message().contains(u"The file is unchanged"_s), qPrintable(error.message()));
            QCOMPARE(contents(path), before);
        }
    }

    /// A read that comes while another copy of the program replaces the file, or while another
    /// program holds it without sharing: Windows refuses the open for those moments, and the read
    /// waits for them instead of reporting the draw file unreadable; a holder that keeps it gets
    /// the system's reason, named with the file.
    void readWaitsWhileTheFileIsHeld_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::newRow("lets go after 300 ms") << 300;
        QTest::newRow("keeps it") << -1;
    }
    void readWaitsWhileTheFileIsHeld()
    {
#ifndef Q_OS_WIN
        QSKIP("only Windows refuses to open a file that another program holds");
#else
        QFETCH(int, holdMs);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, {draw(QDate(2023, 3, 1), {1, 2, 3}), draw(QDate(2023, 3, 2), {4, 5, 6})});
        // Held as a replacement holds it: no other open of any kind meanwhile.
        HANDLE held = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                  GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        std::thread holder([&] {
            if (holdMs >= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                CloseHandle(held);
            }
        });
        const auto scan = DrawFile::read(path);
        const auto tips = TextFile::readLines(path);
        holder.join();
        if (holdMs >= 0) {
            QVERIFY2(scan, qPrintable(scan ? QString() : scan.failure().message()));
            QCOMPARE(scan->size(), 2);
            QVERIFY(tips);
        } else {
            CloseHandle(held);
            QVERIFY(!scan);
            QVERIFY2(scan.failure().message().contains(QDir::toNativeSeparators(path)),
                     qPrintable(scan.failure().message()));
            QVERIFY(!tips);
        }
#endif
    }

    /// A save never removes a file beside its target, however much the name looks like a work
    /// file and however old it is: "Orvanto.dat.backup" is the user's.
    void filesBesideTheTargetStay_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Writer>("write");
        QTest::newRow("draw file") << u"Orvanto.dat"_s << Writer([](const QString &path) -> Outcome {
            const auto inserted =
                DrawFileEdits::insert(path, draw(QDate(2023, 3, 2), {4, 5, 6}), Lottery::Ontario);
            if (!inserted)
                return inserted.failure().asFailure();
            return {};
        });
        QTest::newRow("tip list") << u"tipps.txt"_s << Writer([](const QString &path) {
            return TextFile::writeLines(path, {u"1 2 3"_s});
        });
        QTest::newRow("settings") << u"settings.conf"_s << Writer([](const QString &path) {
            SettingsStore store;
            store.setValue(u"UpDown1"_s, qint32(3));
            return store.write(path);
        });
    }
    void filesBesideTheTargetStay()
    {
        QFETCH(QString, target);
        QFETCH(Writer, write);
        ProgramFolder folder;
        const QString path = folder.file(target);
        writeDraws(folder.file(u"Orvanto.dat"_s), {draw(QDate(2023, 3, 1), {1, 2, 3})});
        QStringList besides;
        for (const QString &suffix : {u".backup"_s, u".2023Q1"_s, u".orig01"_s, u".aB3dE9"_s})
            besides << path + suffix;
        for (const QString &file : besides) {
            setContents(file, QByteArray(3000, 'u'));
            QFile old(file);
            QVERIFY(old.open(QIODevice::ReadWrite));
            QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-30),
                                    QFileDevice::FileModificationTime));
        }

        const Outcome written = write(path);
        QVERIFY2(written, qPrintable(written.failure().text));
        for (const QString &file : besides)
            QCOMPARE(contents(file), QByteArray(3000, 'u'));
    }
};

QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safe_save.moc"
