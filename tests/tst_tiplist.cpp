/*
 * Unit tests of the tip-list helpers and of the edit and delete operations on a Session, run
 * without widgets through SessionFixture and its RecordingUserInterface. The static TipList
 * functions turn a row into ticket and tip labels, parse a tip line into marked numbers, and
 * format chosen numbers back into a line. The other tests drive editSelectedTip through
 * numberSelectionResponder, a lambda that stands in for the number window, and then inspect the
 * tips, hits, status text and window state. init builds a new fixture and sets the current draw to
 * 1..20, so a tip's hit count is the number of its entries that are 20 or less.
 */
#include "DrawFixtures.h"
#include "RecordingUserInterface.h"
#include "SessionFixture.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"
#include "app/TipListOperations.h"
#include "common/TextFile.h"
#include "tips/NumberSelection.h"
#include "tips/TipList.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

using Numbers = std::vector<int>;
// Needed so that std::vector<int> can be used as a QTest data column and compared with QCOMPARE.
Q_DECLARE_METATYPE(Numbers)

class TestTipList : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    Session &session() { return m_fixture->session; }
    RecordingUserInterface &ui() { return m_fixture->ui; }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        // Zeroing first clears every draw slot, including those beyond the 20 filled next.
        session().updateState([&](MainWindowState &state) { state.currentDraw.numbers.fill(0); });
        session().updateState([](MainWindowState &state) {
            for (int i = 0; i < 20; ++i)
                state.currentDraw.numbers[size_t(i)] = i + 1; // 1..20 drawn
        });
    }

    void ticketPosition_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("tipsPerTicket");
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<QString>("tip");
        // Worked example: row 6 with 5 tips a ticket gives 6 / 5 = 1, shown as "2. ticket", and 6
        // % 5 = 1, shown as "2. tip".
        QTest::newRow("7th line, 5 a ticket") << 6 << 5 << u"2. ticket"_s << u"2. tip"_s;
        QTest::newRow("7th line, 1 a ticket") << 6 << 1 << u"7. ticket"_s << u"1. tip"_s;
        QTest::newRow("first line") << 0 << 5 << u"1. ticket"_s << u"1. tip"_s;
        QTest::newRow("last of a ticket") << 9 << 5 << u"2. ticket"_s << u"5. tip"_s;
        // Row -1 with 5 a ticket gives -1 / 5 = 0, shown as "1. ticket", and -1 % 5 = -1, shown as
        // "0. tip".
        QTest::newRow("no selection") << -1 << 5 << u"1. ticket"_s << u"0. tip"_s;
        // The truncating division, literally: with one tip a ticket no selection reads "0. ticket".
        QTest::newRow("no selection, 1 a ticket") << -1 << 1 << u"0. ticket"_s << u"1. tip"_s;
    }
    void ticketPosition()
    {
        QFETCH(int, row);
        QFETCH(int, tipsPerTicket);
        QFETCH(QString, ticket);
        QFETCH(QString, tip);
        const TicketPosition position = TipList::ticketPosition(row, tipsPerTicket);
        QCOMPARE(position.ticketText(), ticket);
        QCOMPARE(position.tipText(), tip);
    }

    void markedNumbers_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Numbers>("numbers");
        QTest::newRow("a tip") << u"03,15,22"_s << Numbers{3, 15, 22};
        QTest::newRow("empty line") << u""_s << Numbers{};
        // Zeros are passed over, while the first non-integer, empty element or value outside 1..70
        // stops the parsing and keeps what came before it.
        QTest::newRow("zeros are skipped") << u"0,05,0,7"_s << Numbers{5, 7};
        QTest::newRow("no integer ends the marking") << u"05,xx,22"_s << Numbers{5};
        QTest::newRow("outside 1..70 ends the marking") << u"05,71,22"_s << Numbers{5};
        QTest::newRow("negative ends the marking") << u"05,-2,22"_s << Numbers{5};
        // "05 " with its blank is not an integer, so parsing stops at the first element and
        // nothing is kept.
        QTest::newRow("trailing blank is no integer") << u"05 ,22"_s << Numbers{};
        QTest::newRow("empty element ends the marking") << u"05,,22"_s << Numbers{5};
        // The numbers are neither sorted nor deduplicated.
        QTest::newRow("unsorted and repeated") << u"40,3,40"_s << Numbers{40, 3, 40};
        // A line of 31 elements gives 26 ones: elements past the 26th are ignored.
        QTest::newRow("only 26 elements") << QString(u"1,"_s.repeated(30) + u"2"_s) << Numbers(26, 1);
    }
    void markedNumbers()
    {
        QFETCH(QString, line);
        QFETCH(Numbers, numbers);
        QCOMPARE(TipList::markedNumbers(line), numbers);
    }

    void tipText_data()
    {
        QTest::addColumn<Numbers>("chosen");
        QTest::addColumn<int>("numbersPerTip");
        QTest::addColumn<QString>("text");
        QTest::newRow("two digits") << Numbers{3, 7, 12} << 10 << u"03,07,12"_s;
        // Only the lowest NumbersPerTip numbers are kept, each written with two digits: 6 of the 7
        // chosen here.
        QTest::newRow("lowest NumbersPerTip only")
            << Numbers{1, 2, 3, 40, 50, 60, 70} << 6 << u"01,02,03,40,50,60"_s;
        QTest::newRow("nothing chosen") << Numbers{} << 10 << u""_s;
    }
    void tipText()
    {
        QFETCH(Numbers, chosen);
        QFETCH(int, numbersPerTip);
        QFETCH(QString, text);
        QCOMPARE(TipList::tipText(chosen, numbersPerTip), text);
    }

    void editingAnEmptyListAddsALine()
    {
        // Starts with a non-empty value so that the check proves the window really was shown with
        // no numbers chosen.
        Numbers shown{0};
        ui().numberSelectionResponder = [&](NumberSelection &window) {
            shown = window.chosenNumbers();
            window.setChosen(7, true);
            window.setChosen(3, true);
            window.setChosen(12, true);
            return ModalResult::Ok;
        };
        // Row -1 on an empty list adds a line and edits it; the returned row, 0, is the new line.
        QCOMPARE(editSelectedTip(session(), -1), 0);
        QCOMPARE(shown, Numbers{});
        QCOMPARE(session().tipBook().tips(), QStringList{u"03,07,12"_s});
        // The full check ran: 3, 7 and 12 are drawn.
        QCOMPARE(session().tipBook().hits(), QStringList{u"3"_s});
        // The status panel reports the best hit count, here 3.
        QCOMPARE(session().texts().statusText(WindowTexts::Panel::Result), u"Max Win:  3x"_s);
    }

    // With the full check switched off (as while the generator runs) an edited tip still reaches
    // the views: the change itself announces it, not the check that follows.
    void editWithTheCheckOffStillRefreshesTheViews()
    {
        session().tipBook().setTips({u"01,02,03"_s});
        session().setCheckEnabled(false);
        ui().numberSelectionResponder = [](NumberSelection &window) {
            window.setChosen(9, true);
            return ModalResult::Ok;
        };
        // The spy is created before the edit so that it catches the change signal the edit emits.
        QSignalSpy changes(&session().tipBook(), &TipBook::changed);
        QCOMPARE(editSelectedTip(session(), 0), 0);
        QCOMPARE(session().tipBook().tips(), QStringList{u"01,02,03,09"_s});
        QVERIFY(!changes.isEmpty());
        // With the check off, no hits are computed.
        QVERIFY(session().tipBook().hits().isEmpty());
    }

    // A tip file beyond the reader's size cap is read up to the cap, and the user is told so.
    void oversizedTipFileIsReported()
    {
        ProgramFolder folder;
        {
            QFile file(folder.file(u"tipps.txt"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each line is exactly 1 MiB including its CRLF, so the number of lines read shows
            // where the cap cut the file.
            const QByteArray line = QByteArray(1024 * 1024 - 2, '7') + "\r\n";
            // Using <= writes one line past the cap, so the file is always larger than the reader
            // accepts.
            for (qint64 written = 0; written <= TextFile::kMaxTextFileBytes; written += line.size())
                QCOMPARE(file.write(line), line.size());
        }
        RecordingUserInterface ui;
        Session session(folder.path(), ui);
        // Starting the session reads tipps.txt from the program folder, which is where the
        // truncation and the error come from.
        startSession(session);
        QCOMPARE(ui.errors.size(), 1);
        QVERIFY2(ui.errors.first().contains(u"only its first 64 lines"_s), qPrintable(ui.errors.first()));
        QCOMPARE(session.tipBook().tips().size(), 64);
    }

    void editingKeepsTheLowestNumbersPerTip()
    {
        session().preferences().options().setValue(TipOption::NumbersPerTip, 6);
        session().tipBook().setTips({u"01,02"_s, u"05,12,23,34,45,51,56,61,66,70"_s});
        Numbers shown;
        QList<NumberPool::Colour> colours;
        int pickCount = 0;
        bool editingButtons = false;
        // While editing, the window shows all ten numbers of the tip marked yellow, limits picks
        // to NumbersPerTip (6), and shows Random in place of Calculate.
        ui().numberSelectionResponder = [&](NumberSelection &window) {
            shown = window.chosenNumbers();
            colours << window.colour(5) << window.colour(70) << window.colour(6);
            pickCount = window.pickCount();
            editingButtons = window.isVisible(NumberSelection::Control::Random) &&
                             !window.isVisible(NumberSelection::Control::Calculate);
            window.setChosen(3, true);
            return ModalResult::Ok;
        };
        QCOMPARE(editSelectedTip(session(), 1), 1);
        QCOMPARE(shown, (Numbers{5, 12, 23, 34, 45, 51, 56, 61, 66, 70}));
        QCOMPARE(colours, (QList<NumberPool::Colour>{NumberPool::Colour::Yellow, NumberPool::Colour::Yellow,
                                                     NumberPool::Colour::Neutral}));
        QCOMPARE(pickCount, 6);
        QVERIFY(editingButtons);
        // After 3 is added the tip has eleven numbers; only the lowest six, 03 to 45, are kept.
        // Its hits are 3, 5 and 12, all 20 or less, which gives 3.
        QCOMPARE(session().tipBook().tips(), (QStringList{u"01,02"_s, u"03,05,12,23,34,45"_s}));
        QCOMPARE(session().tipBook().hits(), (QStringList{u"2"_s, u"3"_s}));

        // After the edit the window is back in calculation mode: Calculate shown, Random hidden,
        // its caption restored and no number coloured.
        const NumberSelection &window = session().numberSelection();
        QVERIFY(window.isVisible(NumberSelection::Control::Calculate));
        QVERIFY(!window.isVisible(NumberSelection::Control::Random));
        QCOMPARE(window.caption(), u"Select numbers for calculation"_s);
        for (int n = 1; n <= 70; ++n)
            QCOMPARE(window.colour(n), NumberPool::Colour::Neutral);
    }

    void leavingWithoutOkChangesNothing_data()
    {
        QTest::addColumn<ModalResult>("result");
        QTest::newRow("Abort") << ModalResult::Abort;
        // Retry is the result the Calculate button gives.
        QTest::newRow("Calculate") << ModalResult::Retry;
        QTest::newRow("closed") << ModalResult::Closed;
    }
    void leavingWithoutOkChangesNothing()
    {
        QFETCH(ModalResult, result);
        session().tipBook().setTips({u"01,02,03"_s});
        ui().numberSelectionResponder = [&](NumberSelection &window) {
            window.setChosen(40, true);
            return result;
        };
        editSelectedTip(session(), 0);
        QCOMPARE(session().tipBook().tips(), QStringList{u"01,02,03"_s});
        // The hit "3" shows the full check still ran over the unchanged tip 01,02,03.
        QCOMPARE(session().tipBook().hits(), QStringList{u"3"_s});
        QCOMPARE(session().numberSelection().caption(), u"Select numbers for calculation"_s);
    }

    void editingWithoutSelection()
    {
        session().tipBook().setTips({u"01,02,03"_s});
        bool shown = false;
        ui().numberSelectionResponder = [&](NumberSelection &) {
            shown = true;
            return ModalResult::Ok;
        };
        // Without a selected row, -1 comes back, only the hint is shown, and no check runs, so the
        // hits stay empty.
        QCOMPARE(editSelectedTip(session(), -1), -1);
        QCOMPARE(ui().messages, QStringList{u"First select a tip from"_s});
        QVERIFY(!shown);
        QVERIFY(session().tipBook().hits().isEmpty());
    }

    void cancellingOnAnEmptyListLeavesItEmpty()
    {
        // The blank line added for editing is removed again by the full check.
        editSelectedTip(session(), -1);
        QVERIFY(session().tipBook().tips().isEmpty());
        QVERIFY(session().tipBook().hits().isEmpty());
    }

    void deleteAllKeepsTheStatus()
    {
        session().tipBook().setTips({u"01,02,03"_s, u"04"_s});
        session().tipBook().setHits({u"3"_s, u"1"_s});
        session().texts().setStatusText(WindowTexts::Panel::Result, u"Max Win:  3x"_s);
        // Deleting all tips empties both lists but leaves the result status text as it was.
        deleteAllTips(session());
        QVERIFY(session().tipBook().tips().isEmpty());
        QVERIFY(session().tipBook().hits().isEmpty());
        QCOMPARE(session().texts().statusText(WindowTexts::Panel::Result), u"Max Win:  3x"_s);
    }
};

QTEST_GUILESS_MAIN(TestTipList)
#include "tst_tiplist.moc"
