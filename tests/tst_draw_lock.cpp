#include "CliRunner.h"
#include "DrawFixtures.h"
#include "ResultsSiteServer.h"

#include <QProcess>
#include <QSet>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;
using Fault = ResultsSiteServer::Fault;

namespace {

QStringList insertArguments(QDate day, int first)
{
    QStringList arguments{u"insert"_s, day.toString(u"dd.MM.yyyy"_s)};
    for (int n = first; n < first + 20; ++n)
        arguments << QString::number(n);
    return arguments;
}

QSet<QDate> daysIn(const QString &path)
{
    QSet<QDate> days;
    if (const auto scan = DrawFile::read(path))
        for (const DrawRecord &r : scan->records)
            days.insert(oleToDate(r.date));
    return days;
}

std::unique_ptr<QProcess> startCli(const QString &dir, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    env.insert(u"LUCENTA_SETTINGS"_s, QDir(dir).filePath(u"settings.conf"_s));
    process->setProcessEnvironment(env);
    process->start(cliPath(), QStringList{u"--dir"_s, dir, u"--lottery"_s, u"ontario"_s} + arguments);
    return process;
}

} // namespace

class TestDrawLock : public QObject
{
    Q_OBJECT

    ResultsSiteServer m_site;

private Q_SLOTS:
    void initTestCase()
    {
        const auto scan = DrawFile::read(realOntarioFile());
        QVERIFY(scan);
        m_site.setHistory(Lottery::Ontario, scan->records);
        m_site.setFault(Fault::Stall);
        QVERIFY(m_site.start());
    }

    /// Inserts and deletes of many processes at once: every one that reports success is in the
    /// file afterwards, none lost to another process that read the file before it was written.
    void concurrentEditsLoseNothing()
    {
        for (int round = 0; round < 3; ++round) {
            ProgramFolder folder;
            const QString path = folder.file(u"Orvanto.dat"_s);
            QVERIFY(QFile::copy(realOntarioFile(), path));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            std::vector<std::unique_ptr<QProcess>> processes;
            QList<QDate> inserted;
            QList<QDate> deleted;
            for (int i = 0; i < 8; ++i) {
                inserted << QDate(2023, 4, 1 + i);
                processes.push_back(startCli(folder.dir.path(), insertArguments(inserted.last(), 1 + i)));
                deleted << QDate(2023, 3, 1 + i);
                processes.push_back(
                    startCli(folder.dir.path(), {u"delete"_s, deleted.last().toString(u"dd.MM.yyyy"_s)}));
            }
            // Under a heavy load a process may wait longer than the lock allows and refuse: that is
            // said, not lost. Every edit that reported success must be in the file.
            QList<bool> succeeded;
            for (auto &process : processes) {
                QVERIFY(process->waitForFinished(60000));
                const QByteArray err = process->readAllStandardError();
                QVERIFY2(process->exitCode() == 0 || err.contains("is in use by lucenta-cli"),
                         err.constData());
                succeeded << (process->exitCode() == 0);
            }
            QVERIFY(succeeded.count(true) >= 2);
            const QSet<QDate> days = daysIn(path);
            for (int i = 0; i < inserted.size(); ++i) {
                if (succeeded[2 * i])
                    QVERIFY2(days.contains(inserted[i]),
                             qPrintable(u"round %1: the draw of %2 was lost"_s.arg(round).arg(
                                 inserted[i].toString())));
                if (succeeded[2 * i + 1])
                    QVERIFY2(!days.contains(deleted[i]),
                             qPrintable(u"round %1: the delete of %2 was lost"_s.arg(round).arg(
                                 deleted[i].toString())));
            }
        }
    }

    /// While an update holds the draw file (waiting for a page that does not come), an edit of
    /// another process waits, then gives up with a message that names the update's process; the
    /// file is unchanged. A lock whose process was killed is taken over.
    void editWaitsForTheUpdateThenRefuses()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        QVERIFY(QFile::copy(realOntarioFile(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        m_site.clearRequests();
        auto update =
            startCli(folder.dir.path(), {u"--now"_s, u"05.04.2023 20:00"_s, u"--timeout"_s, u"60000"_s,
                                         u"--site"_s, m_site.siteUrl().toString(), u"update"_s});
        QTRY_VERIFY_WITH_TIMEOUT(!m_site.requests().isEmpty(), 20000);

        const CliResult refused =
            runCliServing(QStringList{u"--dir"_s, folder.dir.path(), u"--lottery"_s, u"ontario"_s} +
                              insertArguments(QDate(2023, 4, 6), 1),
                          {{u"LUCENTA_SETTINGS"_s, folder.file(u"settings.conf"_s)}});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(u"is in use by lucenta-cli (process %1)"_s.arg(update->processId())),
                 qPrintable(refused.err));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();

        update->kill(); // SIGKILL: the lock file stays behind, its process gone
        QVERIFY(update->waitForFinished(10000));
        QVERIFY(QFile::exists(path + u".lock"_s));
        const CliResult taken =
            runCliServing(QStringList{u"--dir"_s, folder.dir.path(), u"--lottery"_s, u"ontario"_s} +
                              insertArguments(QDate(2023, 4, 6), 1),
                          {{u"LUCENTA_SETTINGS"_s, folder.file(u"settings.conf"_s)}});
        QVERIFY2(taken.exitCode == 0, qPrintable(taken.err));
        QVERIFY(daysIn(path).contains(QDate(2023, 4, 6)));
    }
};

QTEST_GUILESS_MAIN(TestDrawLock)
#include "tst_draw_lock.moc"
