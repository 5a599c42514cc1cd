#include "SessionFixture.h"
#include "app/MaintenanceOperations.h"
#include "app/NavigationOperations.h"
#include "common/Clock.h"
#include "common/FileLock.h"
#include "common/Formats.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
using Records = std::vector<DrawRecord>;

/// 03.01 Midday and evening, 05.01 Midday and evening; the newest record carries extra bytes.
Records history()
{
    Records r{draw({2023, 1, 3}, {1, 2}, true), draw({2023, 1, 3}, {3, 4}), draw({2023, 1, 5}, {5, 6}, true),
              draw({2023, 1, 5}, {7, 8})};
    r.back().extras = {7, 8, 9, 10};
    return r;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Records readBack(const QString &path)
{
    const auto scan = DrawFile::read(path);
    return scan ? scan->records : Records{};
}

struct Fixture : SessionFixture
{
    QString path;
    Fixture()
    {
        session.draws().setLotteryChoice(1);
        path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, history());
    }
    void searchFor(QDate date)
    {
        session.drawDatePicker().setEarliest(Lotteries::firstDay(Lottery::Ontario));
        QVERIFY(session.drawDatePicker().setDate(toOleDate(date)));
        QVERIFY(DrawNavigation(session).search().ok());
    }
};

QList<int> numbers(int first, int count)
{
    QList<int> list;
    for (int n = first; n < first + count; ++n)
        list << n;
    return list;
}
} // namespace

class TestMaintenanceOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    /// The window is prepared for draw entry; what the user leaves it with decides what is written.
    void drawEntry_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("question");
        QTest::newRow("OK, proposed draw: appended")
            << int(ModalResult::Ok) << QDate() << 20 << true << 5 << QString() << QString();
        QTest::newRow("OK, Midday of a date of two draws, Yes: replaced")
            << int(ModalResult::Ok) << QDate(2023, 1, 3) << 20 << true << 4 << QString()
            << u"Replace the Midday draw of 03.01.2023 with this draw?"_s;
        QTest::newRow("OK, Midday of a date of two draws, No: unchanged")
            << int(ModalResult::Ok) << QDate(2023, 1, 3) << 20 << false << 4 << QString()
            << u"Replace the Midday draw of 03.01.2023 with this draw?"_s;
        QTest::newRow("OK with 19 numbers: refused")
            << int(ModalResult::Ok) << QDate() << 19 << true << 4 << u"19 are chosen"_s << QString();
        QTest::newRow("OK with 21 numbers: refused")
            << int(ModalResult::Ok) << QDate() << 21 << true << 4 << u"21 are chosen"_s << QString();
        QTest::newRow("Abort") << int(ModalResult::Abort) << QDate() << 20 << true << 4 << QString()
                               << QString();
    }
    void drawEntry()
    {
        QFETCH(int, result);
        QFETCH(QDate, date);
        QFETCH(int, chosen);
        QFETCH(bool, yes);
        QFETCH(int, records);
        QFETCH(QString, failure);
        QFETCH(QString, question);
        Fixture f;
        f.searchFor(QDate(2023, 1, 5)); // the Midday draw of the newest date
        f.ui.confirmAnswer = yes;
        QFile original(f.path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray originalBytes = original.readAll();
        original.close();
        QString caption;
        OleDate proposed = 0;
        bool dateShown = false;
        bool choiceShown = false;
        bool middayProposed = false;
        int calls = 0;
        QList<int> picksOnReturn;
        f.ui.numberSelectionResponder = [&](NumberSelection &window) {
            // A refused entry opens the window again with its numbers: the user leaves it then.
            if (++calls > 1) {
                for (const int n : window.chosenNumbers())
                    picksOnReturn << n;
                return ModalResult::Abort;
            }
            caption = window.caption();
            proposed = window.date();
            dateShown = window.isVisible(NumberSelection::Control::DateField);
            choiceShown = window.isVisible(NumberSelection::Control::DrawChoice);
            middayProposed = window.middayDraw();
            for (const int n : numbers(30, chosen))
                window.setChosen(n, true);
            if (date.isValid())
                window.setDate(toOleDate(date));
            return static_cast<ModalResult>(result);
        };
        const Outcome outcome = insertEditDraw(f.session);
        QCOMPARE(caption, u"numbers and confirm with OK"_s);
        // After the evening draw of 05.01 comes the Midday draw of 06.01.
        QCOMPARE(proposed, toOleDate(QDate(2023, 1, 6)));
        QVERIFY(middayProposed);
        QVERIFY(dateShown);
        QVERIFY(choiceShown);
        QCOMPARE(f.ui.confirmations, question.isEmpty() ? QStringList{} : QStringList{question});
        QVERIFY(outcome.ok());
        QCOMPARE(calls, failure.isEmpty() ? 1 : 2);
        if (!failure.isEmpty()) {
            QVERIFY2(f.ui.messages.join(u'|').contains(failure), qPrintable(f.ui.messages.join(u'|')));
            QCOMPARE(picksOnReturn.size(), chosen);
        }
        const Records stored = readBack(f.path);
        QCOMPARE(int(stored.size()), records);
        if (!yes || !failure.isEmpty() || result != int(ModalResult::Ok)) {
            QFile after(f.path);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), originalBytes);
        }
        if (!question.isEmpty() && yes) {
            // Only the Midday draw went; the evening draw of the date stays.
            QCOMPARE(stored[1], history()[1]);
            QVERIFY(stored[0].isMidday());
            QCOMPARE(stored[0].numbers.front(), quint8(30));
        }
        // The window is back in its usual form.
        QCOMPARE(f.session.numberSelection().caption(), u"Select figures for calculation"_s);
        QVERIFY(!f.session.numberSelection().isVisible(NumberSelection::Control::DateField));
        QVERIFY(!f.session.numberSelection().isVisible(NumberSelection::Control::DrawChoice));
        // A stored draw is the one shown: appended at the end, or replaced in place (the Midday draw
        // of 03.01, the file's first). Without a write the step forward ran from position 2 (the
        // Midday draw of 05.01) to the next record, or the last one.
        const bool replaced =
            !question.isEmpty() && yes && failure.isEmpty() && result == int(ModalResult::Ok);
        QCOMPARE(f.session.state().drawCounter, records == 5 ? 4 : replaced ? 0 : qMin(3, records - 1));
        if (records == 5) {
            QCOMPARE(stored.back().date, toOleDate(QDate(2023, 1, 6)));
            QCOMPARE(stored.back().extras, history().back().extras);
            QCOMPARE(stored.back().numbers.front(), quint8(30));
            QVERIFY(stored.back().isMidday());
        }
    }

    void deleteTheDateOfAMiddayDraw()
    {
        Fixture f;
        f.searchFor(QDate(2023, 1, 3));
        QCOMPARE(f.session.state().currentDraw.extras[0], 1); // the Midday draw
        QVERIFY(deleteDraws(f.session, f.session.state().currentDraw.date).ok());
        const Records stored = readBack(f.path);
        QCOMPARE(stored, (Records{history()[2], history()[3]}));
        // The search from the deleted date lands on the next draw.
        QCOMPARE(f.session.state().currentDraw.date, toOleDate(QDate(2023, 1, 5)));
    }

    /// The draws of the date change between the question and the answer (another window replaced
    /// one): nothing goes, and the message says what the file holds now.
    void deleteRechecksAfterTheAnswer()
    {
        Fixture f;
        f.searchFor(QDate(2023, 1, 5));
        Records changed = history();
        changed[3].numbers[0] = 70;
        f.ui.whileAsked = [&] { writeDraws(f.path, changed); };
        const Outcome outcome = deleteShownDraws(f.session);
        QCOMPARE(f.ui.confirmations, QStringList{u"Delete the 2 draws of 05.01.2023?"_s});
        QVERIFY(!outcome.ok());
        QVERIFY2(outcome.failure().text.contains(u"nothing was deleted"_s),
                 qPrintable(outcome.failure().text));
        QCOMPARE(readBack(f.path), changed);

        // Asked again, the answer holds.
        f.ui.whileAsked = nullptr;
        QVERIFY(deleteShownDraws(f.session).ok());
        QCOMPARE(readBack(f.path), (Records{history()[0], history()[1]}));
    }

    /// The count of deleted draws is taken under the lock: a draw of the date that another program
    /// added while this one waited for the lock is counted with the others.
    void deleteCountsUnderTheLock()
    {
        Fixture f;
        const Records full = history();
        writeDraws(f.path, {full[0], full[1], full[2]});
        FileLock other(f.path);
        QVERIFY(other.acquire());
        std::thread writer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            writeDraws(f.path, full);
            other.release();
        });
        const Result<qsizetype> removed = deleteDraws(f.session, toOleDate(QDate(2023, 1, 5)));
        writer.join();
        QVERIFY(removed.ok());
        QCOMPARE(*removed, qsizetype(2));
        QCOMPARE(readBack(f.path), (Records{full[0], full[1]}));
    }

    void exportTheDrawDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("lines");
        QTest::newRow("Midday and evening") << QDate(2023, 1, 5) << 2;
        QTest::newRow("no draw") << QDate(2023, 1, 4) << 0;
    }
    void exportTheDrawDate()
    {
        QFETCH(QDate, date);
        QFETCH(int, lines);
        Fixture f;
        const QString file = f.folder.file(u"Zahlen.txt"_s);
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content that the export replaces\r\n");
        old.close();
        f.session.drawDatePicker().setEarliest(0);
        QVERIFY(f.session.drawDatePicker().setDate(toOleDate(date)));
        const auto written = exportDrawDate(f.session, file);
        QVERIFY(written);
        QCOMPARE(*written, qsizetype(lines));
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QCOMPARE(bytes.count("\r\n"), lines);
        if (lines)
            QVERIFY(bytes.startsWith(QByteArray(Formats::date(date).toLatin1() + ',')));
    }

    void importStops_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<bool>("bySession");
        QTest::newRow("before the first line") << 0 << false;
        QTest::newRow("after 2000 lines") << 2000 << false;
        QTest::newRow("before the last line") << 2999 << false;
        QTest::newRow("the session's stop request") << 5 << true;
        QTest::newRow("never") << -1 << false;
    }
    /// A stop asked between the lines of a table ends the import there: the draw file keeps its
    /// bytes, nothing of the table is written, and neither the stop nor the progress is heard of
    /// after it. Without a stop every draw of the table is added.
    void importStops()
    {
        QFETCH(int, stopAt);
        QFETCH(bool, bySession);
        Fixture f;
        // The table reaches into 2031: the program's clock stands after its last day.
        Clock::setFixed(QDateTime(QDate(2032, 1, 1), QTime(12, 0)));
        const auto resetClock = qScopeGuard([] { Clock::reset(); });
        QByteArray table;
        for (int d = 0; d < 3000; ++d)
            table += DrawExport::textLine(draw(QDate(2023, 1, 6).addDays(d), {9, 10})).toLatin1() + '\n';
        const QByteArray before = fileBytes(f.path);

        int asked = 0;
        int heardAfterStop = 0;
        bool stopped = false;
        bool editing = true;
        ImportOptions options;
        options.control.stopRequested = [&] {
            editing = editing && f.session.run() == Session::Run::EditingDraws;
            if (stopped)
                ++heardAfterStop;
            if (asked++ == stopAt) {
                stopped = true;
                if (bySession) {
                    f.session.requestStop();
                    return false;
                }
            }
            return stopped;
        };
        options.control.progress = [&](qint64 done, qint64 total) {
            QCOMPARE(total, qint64(3000));
            if (stopped)
                ++heardAfterStop;
            QVERIFY(done <= qMax(stopAt, 0) || stopAt < 0);
        };
        const auto imported = importText(f.session, table, options);
        QVERIFY(editing);
        QCOMPARE(heardAfterStop, 0);
        QCOMPARE(f.session.run(), Session::Run::Idle);
        if (stopAt < 0) {
            QVERIFY2(imported.ok(), qPrintable(imported.failure().text));
            QCOMPARE(imported->added, 3000);
            QCOMPARE(readBack(f.path).size(), size_t(3004));
            return;
        }
        QVERIFY(!imported.ok());
        QCOMPARE(imported.failure().text, u"The import was stopped; the draw file is unchanged."_s);
        QCOMPARE(asked, stopAt + 1);
        QCOMPARE(fileBytes(f.path), before);
    }

    void failuresAreReported()
    {
        Fixture f;
        QVERIFY(QFile::remove(f.path));
        QVERIFY(!insertDraw(f.session, toOleDate(QDate(2023, 1, 6)), numbers(1, 20)).ok());
        QVERIFY(!deleteDraws(f.session, toOleDate(QDate(2023, 1, 3))).ok());
        QVERIFY(!checkDrawFile(f.session).ok());
        const auto missing = readImportFile(f.folder.file(u"nothing.csv"_s));
        QVERIFY(!missing.ok());
        QVERIFY(missing.failure().text.contains(u"nothing.csv"_s));
        QVERIFY(!QFile::exists(f.path));
    }
};

QTEST_GUILESS_MAIN(TestMaintenanceOperations)
#include "tst_maintenance_ops.moc"
