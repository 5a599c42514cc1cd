#include "CliRunner.h"
#include "DrawFixtures.h"
#include "RecordingUserInterface.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"
#include "app/SettingsStore.h"
#include "app/SettingsTable.h"
#include "common/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <csignal>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {

QStringList fileLines(const QString &path)
{
    const auto read = TextFile::readLines(path);
    return read ? read->lines : QStringList{u"<unreadable>"_s};
}

/// The stored name of an option's row.
QString storedName(TipOption option)
{
    for (const SettingRow &row : SettingsTable::rows()) {
        if (row.target == SettingTarget::Option && row.option == option)
            return row.name();
    }
    return {};
}

std::optional<StoredValue> storedValue(const QString &settingsPath, TipOption option)
{
    QStringList problems;
    return SettingsStore::read(settingsPath, &problems).value(storedName(option));
}

/// A window's session on a shared program folder and settings file, as it starts.
struct Window
{
    RecordingUserInterface ui;
    Session session;

    Window(const QString &folder, const QString &settings) : session(folder, ui)
    {
        session.preferences().setSettingsPath(settings);
        startSession(session);
    }
};

const QStringList kOldTips{u"1 2 3 4 5 6 7 8 9 10"_s};
const QStringList kTipsOfA{u"11 12 13 14 15 16 17 18 19 20"_s, u"21 22 23 24 25 26 27 28 29 30"_s};
const QStringList kTipsOfB{u"31 32 33 34 35 36 37 38 39 40"_s};

/// Whether process `pid` handles SIGTERM itself: the window program does once its window is up.
#ifndef Q_OS_WIN
bool catchesTerm(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}
#endif

} // namespace

/// Two windows, or a window and lucenta-cli, on the same program folder and settings: each writes
/// only what it changed, and a change of the other is never overwritten without asking.
class TestTwoPrograms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    /// Window A lowers "Numbers per Tip" and closes; window B, which changed only "Total Tips",
    /// closes after it: both changes stay.
    void settingsKeepTheOtherWindowsChanges()
    {
        ProgramFolder folder;
        const QString settings = folder.file(u"Orvanto.conf"_s);
        Window a(folder.path(), settings);
        Window b(folder.path(), settings);
        const int numbers = a.session.preferences().options().value(TipOption::NumbersPerTip);
        const int total = b.session.preferences().options().value(TipOption::TotalTips) + 3;
        a.session.preferences().options().setValue(TipOption::NumbersPerTip, numbers - 1);
        b.session.preferences().options().setValue(TipOption::TotalTips, total);
        closeSession(a.session);
        closeSession(b.session);
        QCOMPARE(a.ui.errors + b.ui.errors, QStringList());
        QCOMPARE(storedValue(settings, TipOption::NumbersPerTip), StoredValue(qint32(numbers - 1)));
        QCOMPARE(storedValue(settings, TipOption::TotalTips), StoredValue(qint32(total)));

        // A third window starts with both, and a value it changes back is written back.
        Window c(folder.path(), settings);
        QCOMPARE(c.session.preferences().options().value(TipOption::NumbersPerTip), numbers - 1);
        c.session.preferences().options().setValue(TipOption::NumbersPerTip, numbers);
        closeSession(c.session);
        QCOMPARE(storedValue(settings, TipOption::NumbersPerTip), StoredValue(qint32(numbers)));
    }

    /// Window A saves its tips first; what B's close does with "tipps.txt" depends on whether B
    /// changed its own list and what the user answers when both did.
    void tipListOfTheOtherWindow_data()
    {
        QTest::addColumn<bool>("bChanges");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("copied"); // B's tips in a tip file of their own
        QTest::newRow("B unchanged") << false << 0 << kTipsOfA << false;
        QTest::newRow("keep mine") << true << 0 << kTipsOfB << false;
        QTest::newRow("keep theirs") << true << 1 << kTipsOfA << false;
        QTest::newRow("save mine as tip file") << true << 2 << kTipsOfA << true;
        QTest::newRow("question closed") << true << -1 << kTipsOfA << true;
    }
    void tipListOfTheOtherWindow()
    {
        QFETCH(bool, bChanges);
        QFETCH(int, answer);
        QFETCH(QStringList, expected);
        QFETCH(bool, copied);
        ProgramFolder folder;
        const QString settings = folder.file(u"Orvanto.conf"_s);
        const QString tips = folder.file(u"tipps.txt"_s);
        QVERIFY(TextFile::writeLines(tips, kOldTips));
        Window a(folder.path(), settings);
        Window b(folder.path(), settings);
        QCOMPARE(b.session.tipBook().tips(), kOldTips);
        a.session.tipBook().setTips(kTipsOfA);
        if (bChanges)
            b.session.tipBook().setTips(kTipsOfB);
        b.ui.chooseAnswer = answer;
        closeSession(a.session);
        closeSession(b.session);

        QCOMPARE(a.ui.choiceQuestions, QStringList());
        QCOMPARE(b.ui.choiceQuestions.size(), bChanges ? 1 : 0);
        QCOMPARE(b.ui.errors, QStringList());
        QCOMPARE(fileLines(tips), expected);
        const QStringList tipFiles = QDir(folder.path()).entryList({u"*.hlt"_s}, QDir::Files);
        QCOMPARE(tipFiles.size(), copied ? 1 : 0);
        if (copied) {
            QCOMPARE(fileLines(folder.file(tipFiles.first())), kTipsOfB);
            QCOMPARE(b.ui.messages.size(), 1);
            QVERIFY2(b.ui.messages.first().contains(tipFiles.first()), qPrintable(b.ui.messages.first()));
        }
    }

    /// A window that never changed its list leaves a file it could only read in part as it is: a
    /// tip list beyond the reader's limit keeps the lines the window did not read.
    void partlyReadTipsAreNotReplaced()
    {
        ProgramFolder folder;
        const QString tips = folder.file(u"tipps.txt"_s);
        {
            QFile file(tips);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray block = QByteArray("01,02,03,04,05,06,07,08,09,10\r\n").repeated(1 << 15);
            while (file.size() <= TextFile::kMaxTextFileBytes)
                QCOMPARE(file.write(block), block.size());
        }
        const qint64 size = QFileInfo(tips).size();
        Window window(folder.path(), folder.file(u"Orvanto.conf"_s));
        QCOMPARE(window.ui.errors.size(), 1); // only part of it was read
        window.ui.errors.clear();
        closeSession(window.session);
        QCOMPARE(window.ui.errors, QStringList());
        QCOMPARE(QFileInfo(tips).size(), size);
    }

    /// The real programs: a window that was never touched stays open while lucenta-cli generates
    /// tips and another window lowers "Numbers per Tip"; then the window is closed (the way a
    /// log-out closes it). The tips of lucenta-cli and the other window's setting stay.
    void windowAndCommandLine()
    {
#ifdef Q_OS_WIN
        QSKIP("the window is closed the way a Linux log-out closes it (SIGTERM, watched in /proc); "
              "Windows closes a program through its windows, which the offscreen platform has none of");
#else
        ProgramFolder folder;
        const QString settings = folder.file(u"Orvanto.conf"_s);
        const QString tips = folder.file(u"tipps.txt"_s);
        QVERIFY(QFile::copy(realOntarioFile(), folder.file(u"Orvanto.dat"_s)));
        QVERIFY(TextFile::writeLines(tips, kOldTips));

        QProcess window;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"LUCENTA_HOME"_s, folder.dir.path());
        environment.insert(u"LUCENTA_SETTINGS"_s, settings);
        window.setProcessEnvironment(environment);
        window.start(QStringLiteral(LUCENTA_WINDOW), {});
        QVERIFY(window.waitForStarted());
        QElapsedTimer started;
        started.start();
        while (!catchesTerm(window.processId()) && started.elapsed() < 60000 &&
               window.state() == QProcess::Running)
            QTest::qWait(50);
        QVERIFY2(catchesTerm(window.processId()), window.readAllStandardError().constData());

        const CliResult generated =
            runCli({u"--lottery"_s, u"ontario"_s, u"--seed"_s, u"5"_s, u"generate"_s},
                   {{u"LUCENTA_HOME"_s, folder.dir.path()}, {u"LUCENTA_SETTINGS"_s, settings}});
        QCOMPARE(generated.exitCode, 0);
        const QStringList tipsOfCli = fileLines(tips);
        QVERIFY(!tipsOfCli.isEmpty() && tipsOfCli != kOldTips);
        QVERIFY(generated.out.startsWith(tipsOfCli.first()));

        Window other(folder.path(), settings);
        const int numbers = other.session.preferences().options().value(TipOption::NumbersPerTip);
        other.session.preferences().options().setValue(TipOption::NumbersPerTip, numbers - 1);
        closeSession(other.session);
        QCOMPARE(other.ui.errors, QStringList());

        ::kill(static_cast<pid_t>(window.processId()), SIGTERM);
        QVERIFY(window.waitForFinished(60000));
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(fileLines(tips), tipsOfCli);
        QCOMPARE(storedValue(settings, TipOption::NumbersPerTip), StoredValue(qint32(numbers - 1)));
#endif
    }
};

QTEST_GUILESS_MAIN(TestTwoPrograms)
#include "tst_two_programs.moc"
