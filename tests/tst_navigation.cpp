/*
 * Tests DrawNavigation on draw files written into a temporary program folder: search by date,
 * stepping forward and back, and selecting a lottery. Each slot checks the current draw, draw
 * counter, caption, cross-sum text, both date pickers and the window start. init fixes the clock
 * at 29.03.2023 10:15 and builds a folder, a recording interface and a started session; cleanup
 * fails any test that leaves recorded errors, then resets the clock. useHistory writes records to
 * the draw file and keeps a copy, so verifyOn can compare the state with the record at a position.
 * Each operation's result is passed to session().report, after which the messages and errors
 * checked here appear on the recording interface.
 */
#include "DrawFixtures.h"
#include "RecordingUserInterface.h"
#include "SyntheticHistory.h"
#include "app/NavigationOperations.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"
#include "common/Clock.h"

#include <QFile>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// 02.01 evening, 03.01 Midday and evening, 05.01 and 07.01: a date with two draws, gaps, both ends.
std::vector<DrawRecord> smallHistory()
{
    // Record 1 is the Midday draw of 03.01 and record 2 that day's evening draw.
    std::vector<DrawRecord> records{
        draw(QDate(2020, 1, 2), {1, 2, 3}),    draw(QDate(2020, 1, 3), {4, 5, 6}, true),
        draw(QDate(2020, 1, 3), {7, 8, 9}),    draw(QDate(2020, 1, 5), {10, 11, 12}),
        draw(QDate(2020, 1, 7), {13, 14, 15}),
    };
    // Four extras per record; a search reads them back as {0, 9, 8, 7, 6}, with 0 in the first
    // slot.
    records[0].extras = {9, 8, 7, 6};
    records[2].extras = {1, 1, 1, 1};
    return records;
}

// OleDate counts days, so the tests add fractions for times of day and subtract 365 for a year.
OleDate day(int y, int m, int d)
{
    return toOleDate(QDate(y, m, d));
}
} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<RecordingUserInterface> m_ui;
    // Declared after m_ui and m_folder, so it is destroyed before the interface it reports to.
    std::unique_ptr<Session> m_session;
    std::vector<DrawRecord> m_records;

    Session &session() { return *m_session; }
    const MainWindowState &state() const { return m_session->state(); }
    // A new DrawNavigation per call; what carries over between operations lives in the session.
    DrawNavigation nav() { return DrawNavigation(*m_session); }

    // Defaults to the Ontario file name; the copy in m_records is what verifyOn compares against.
    void useHistory(const std::vector<DrawRecord> &records, const QString &name = u"Orvanto.dat"_s)
    {
        m_records = records;
        writeDraws(m_folder->file(name), records);
    }
    void searchFor(OleDate date)
    {
        // A date the picker refuses fails the test, and the search does not run.
        QVERIFY(session().drawDatePicker().setDate(date));
        session().report(nav().search());
    }
    /// The CurrentDraw is record `position` and the counter says so.
    void verifyOn(qsizetype position)
    {
        // position must lie within m_records.
        const DrawRecord &record = m_records[size_t(position)];
        QCOMPARE(state().drawCounter, position);
        QCOMPARE(state().currentDraw.date, record.date);
        for (size_t i = 0; i < record.numbers.size(); ++i)
            QCOMPARE(state().currentDraw.numbers[i], int(record.numbers[i]));
        QCOMPARE(session().texts().crossSumText(), u"cross sum: %1"_s.arg(record.crossSum()));
        QCOMPARE(session().drawDatePicker().date(), record.date);
    }

private Q_SLOTS:
    void init()
    {
        // Fixes "today" for activation and lottery selection, which move the draw-date picker to
        // the current date.
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15)));
        m_folder = std::make_unique<ProgramFolder>();
        m_ui = std::make_unique<RecordingUserInterface>();
        m_session = std::make_unique<Session>(m_folder->path(), *m_ui);
        startSession(*m_session);
    }
    void cleanup()
    {
        // Tests that expect errors clear them before returning, so this passes for them too.
        QVERIFY2(m_ui->errors.isEmpty(), qPrintable(m_ui->errors.join(u'\n')));
        Clock::reset();
    }

    // Columns are the searched date, the record found, the blanks in its caption and the expected
    // window start. Fractions of a day are rounded: +0.6 moves to the next day, while +0.5 stays
    // on 02.01 but moves up from 03.01.
    void search_data()
    {
        QTest::addColumn<OleDate>("date");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<OleDate>("windowStart");
        QTest::newRow("before the first draw") << day(2020, 1, 1) << 0 << 3 << day(2020, 1, 1);
        QTest::newRow("on the first draw") << day(2020, 1, 2) << 0 << 3 << day(2020, 1, 2);
        QTest::newRow("Midday and evening: the Midday draw, unmarked")
            << day(2020, 1, 3) << 1 << 2 << day(2020, 1, 3);
        // No draw on 04.01, so the search lands on the next one, 05.01 at position 3.
        QTest::newRow("a day without draw") << day(2020, 1, 4) << 3 << 2 << day(2020, 1, 4);
        QTest::newRow("the last draw") << day(2020, 1, 7) << 4 << 2 << day(2020, 1, 7);
        QTest::newRow("after the last draw") << day(2020, 2, 1) << 4 << 2 << day(2020, 2, 1);
        QTest::newRow("noon of an even day stays") << day(2020, 1, 2) + 0.5 << 0 << 3 << day(2020, 1, 2);
        QTest::newRow("noon of an odd day goes up") << day(2020, 1, 3) + 0.5 << 3 << 2 << day(2020, 1, 4);
        QTest::newRow("afternoon goes up") << day(2020, 1, 2) + 0.6 << 1 << 2 << day(2020, 1, 3);
    }
    void search()
    {
        QFETCH(OleDate, date);
        QFETCH(int, position);
        QFETCH(int, blanks);
        QFETCH(OleDate, windowStart);
        useHistory(smallHistory());
        // One tip, so the one hit entry proves the search also ran the full check.
        session().tipBook().setTips({u"04,05,06"_s});
        searchFor(date);
        verifyOn(position);
        QCOMPARE(session().texts().drawCaption(),
                 DrawNavigation::caption(m_records[size_t(position)], blanks, false));
        QCOMPARE(state().currentDraw.extras, m_records[size_t(position)].extraValues());
        // The window starts at the searched day, not at the draw found.
        QCOMPARE(state().windowStart, windowStart);
        QCOMPARE(session().tipBook().hits().size(), 1);
        QVERIFY(m_ui->messages.isEmpty());
    }

    void captionsAndMiddayMarker()
    {
        useHistory(smallHistory());
        searchFor(day(2020, 1, 2));
        QCOMPARE(
            session().texts().drawCaption(),
            u"Thu 02.01.20     1  2  3  70  69  68  67  66  65  64  63  62  61  60  59  58  57  56  55  54"_s);
        // The fixture pads the three given numbers with 70 down to 54, so the sum is 6 + (70 + 54)
        // × 17 / 2 = 1060.
        QCOMPARE(session().texts().crossSumText(), u"cross sum: %1"_s.arg(6 + (70 + 54) * 17 / 2));
        session().report(nav().stepForward());
        // Stepping onto a Midday draw marks it in the caption, unlike the search below.
        QCOMPARE(session().texts().drawCaption(),
                 u"Fri 03.01.20   (Midday)   4  5  6  70  69  68  67  66  65  64  63  62  "
                 "61  60  59  58  57  56  55  54"_s);
        session().report(nav().stepForward());
        verifyOn(2);
        QVERIFY(session().texts().drawCaption().startsWith(u"Fri 03.01.20    7  8  9  70"_s));
        // The search lands on the Midday draw but never marks it.
        searchFor(day(2020, 1, 3));
        QVERIFY(session().texts().drawCaption().startsWith(u"Fri 03.01.20    4  5  6"_s));
    }

    void aFoundLastRecordIsTakenTwice()
    {
        // The draw found is also the last one: taken once more, with the two-blank caption.
        useHistory({draw(QDate(2020, 1, 2), {1, 2, 3})});
        searchFor(day(2019, 12, 1));
        verifyOn(0);
        QCOMPARE(session().texts().drawCaption(), DrawNavigation::caption(m_records[0], 2, false));
    }

    void stepsWalkTheWholeHistory()
    {
        useHistory(syntheticHistory(Lottery::Ontario, 301, 5, QDate(2015, 6, 1)));
        const qsizetype last = qsizetype(m_records.size()) - 1;
        searchFor(day(2015, 6, 1));
        verifyOn(0);
        // Two steps past the end keep the last draw.
        for (qsizetype k = 1; k <= last + 2; ++k) {
            session().report(nav().stepForward());
            const qsizetype expected = std::min(k, last);
            verifyOn(expected);
            const DrawRecord &record = m_records[size_t(expected)];
            QCOMPARE(session().texts().drawCaption(), DrawNavigation::caption(record, 2, record.isMidday()));
        }
        // Two steps before the start keep draw 0, and each back step sets the window start to the
        // shown draw's date.
        for (qsizetype k = last - 1; k >= -2; --k) {
            session().report(nav().stepBack());
            verifyOn(std::max<qsizetype>(k, 0));
            QCOMPARE(state().windowStart, state().currentDraw.date);
        }
        session().report(nav().stepForward());
        verifyOn(1);
    }

    void stepsKeepTheExtrasOfTheSearch()
    {
        useHistory(smallHistory());
        searchFor(day(2020, 1, 2));
        // The extras of 02.01 stay through both steps, although record 2 holds other extras.
        const auto extras = state().currentDraw.extras;
        QCOMPARE(extras, (std::array<int, 5>{0, 9, 8, 7, 6}));
        session().report(nav().stepForward());
        session().report(nav().stepForward());
        verifyOn(2);
        QCOMPARE(state().currentDraw.extras, extras);
    }

    void stepForwardAppliesTheWindowRule()
    {
        useHistory(smallHistory());
        searchFor(day(2020, 1, 3));
        QVERIFY(session().evaluationStartPicker().setDate(day(2021, 1, 1)));
        session().report(nav().stepForward());
        // The rule takes the date of the draw being left.
        QCOMPARE(session().evaluationStartPicker().date(), day(2020, 1, 3) - 365);
        QCOMPARE(state().windowStart, day(2020, 1, 3) - 365);
        verifyOn(2);

        // A start date within the window is kept and becomes WindowStart.
        QVERIFY(session().evaluationStartPicker().setDate(day(2019, 12, 1)));
        session().report(nav().stepForward());
        QCOMPARE(state().windowStart, day(2019, 12, 1));
    }

    void windowRuleRefusedByThePickerChangesNothing()
    {
        // The pickers start with the design limit 22.10.2001: a year before 01.01.2002 is refused.
        useHistory({draw(QDate(2002, 1, 1), {1}), draw(QDate(2002, 1, 2), {2})});
        searchFor(day(2002, 1, 1));
        const OleDate windowStart = state().windowStart;
        QVERIFY(session().evaluationStartPicker().setDate(day(2003, 1, 1)));
        session().report(nav().stepForward());
        QCOMPARE(session().evaluationStartPicker().date(), day(2003, 1, 1));
        QCOMPARE(state().windowStart, windowStart);
        verifyOn(1);
    }

    void missingDrawFile()
    {
        session().texts().setDrawTexts(u"previous"_s, u"cross sum: 1"_s);
        session().updateState([&](MainWindowState &state) { state.drawCounter = 4; });
        // No draw file: every search repeats the message and leaves caption and counter alone.
        session().report(nav().search());
        session().report(nav().search());
        QCOMPARE(m_ui->messages,
                 (QStringList{u"First read the data of draws"_s, u"First read the data of draws"_s}));
        QCOMPARE(session().texts().drawCaption(), u"previous"_s);
        QCOMPARE(state().drawCounter, 4);
        // Steps report errors saying the file does not exist, not messages.
        session().report(nav().stepBack());
        session().report(nav().stepForward());
        QCOMPARE(m_ui->errors.size(), 2);
        QVERIFY(m_ui->errors[0].contains(u"does not exist"_s));
        QCOMPARE(session().texts().drawCaption(), u"previous"_s);
        // Cleared so cleanup accepts the test.
        m_ui->errors.clear();
    }

    void emptyDrawFileKeepsTheDraw()
    {
        useHistory(smallHistory());
        searchFor(day(2020, 1, 5));
        const QString caption = session().texts().drawCaption();
        const auto numbers = state().currentDraw.numbers;
        writeDraws(m_folder->file(u"Orvanto.dat"_s), {});
        for (const auto operation :
             {&DrawNavigation::search, &DrawNavigation::stepBack, &DrawNavigation::stepForward}) {
            // Counter set to 3 before each operation so the reset to 0 shows.
            session().updateState([&](MainWindowState &state) { state.drawCounter = 3; });
            DrawNavigation navigation(session());
            session().report((navigation.*operation)());
            QCOMPARE(state().drawCounter, 0);
            QCOMPARE(session().texts().drawCaption(), caption);
            QCOMPARE(state().currentDraw.numbers, numbers);
        }
        QVERIFY(m_ui->messages.isEmpty());
    }

    void partialLastRecordFailsOnlyWhenReached()
    {
        useHistory(smallHistory());
        QFile file(m_folder->file(u"Orvanto.dat"_s));
        QVERIFY(file.open(QIODevice::Append));
        // Seventeen extra bytes form an incomplete record after the last complete one.
        file.write(QByteArray(17, '\x01'));
        file.close();

        searchFor(day(2020, 1, 3));
        verifyOn(1);
        // Found before the partial record: no error, and not taken a second time.
        searchFor(day(2020, 1, 7));
        verifyOn(4);
        QCOMPARE(session().texts().drawCaption(), DrawNavigation::caption(m_records[4], 2, false));
        session().report(nav().stepBack());
        verifyOn(3);
        session().report(nav().stepForward());
        verifyOn(4);
        QVERIFY(m_ui->errors.isEmpty());

        // Past the last complete record the reader reaches the partial one.
        session().report(nav().stepForward());
        // Stepping past record 4 reaches the partial record: a read error, and the draw stays at
        // 02.01's successor, record 4.
        QCOMPARE(m_ui->errors.size(), 1);
        QVERIFY(m_ui->errors[0].contains(u"Read error"_s));
        QCOMPARE(state().currentDraw.date, m_records[4].date);
        searchFor(day(2020, 2, 1));
        QCOMPARE(m_ui->errors.size(), 2);
        // A search beyond the end also errors, but leaves the counter at 5 and the window at the
        // searched day.
        QCOMPARE(state().drawCounter, 5);
        QCOMPARE(state().windowStart, day(2020, 2, 1));
        m_ui->errors.clear();
    }

    void pickerFallsBackToTheLotteryFirstDate()
    {
        // A stray draw before the lottery's first date: the picker cannot show it.
        session().report(nav().selectLottery(1));
        m_ui->messages.clear();
        useHistory({draw(QDate(1995, 5, 1), {1}), draw(QDate(1996, 5, 1), {2})});
        searchFor(day(1996, 4, 29));
        verifyOn(1);
        session().report(nav().stepBack());
        QCOMPARE(state().currentDraw.date, day(1995, 5, 1));
        // Step back leaves a refused date alone.
        QCOMPARE(session().drawDatePicker().date(), day(1996, 5, 1));
        useHistory({draw(QDate(1995, 5, 1), {1})});
        searchFor(day(2000, 1, 1));
        QCOMPARE(state().currentDraw.date, day(1995, 5, 1));
        // Only the 1995 draw is found, and the picker falls back to Ontario's first date,
        // 29.04.1996.
        QCOMPARE(session().drawDatePicker().date(), day(1996, 4, 29));
    }

    void refusedFallbackKeepsThePicker()
    {
        // At start the pickers keep the design limit 22.10.2001, below Ontario's first date: the
        // fallback is refused too, the picker keeps its date and the full check still runs.
        useHistory({draw(QDate(1999, 3, 1), {1, 2, 3})});
        session().tipBook().setTips({u"01,02,03"_s});
        searchFor(day(2005, 1, 1));
        QCOMPARE(state().currentDraw.date, day(1999, 3, 1));
        QCOMPARE(session().drawDatePicker().date(), day(2005, 1, 1));
        // Three hits prove the full check ran despite the refused picker date.
        QCOMPARE(session().tipBook().hits(), QStringList{u"3"_s});
    }

    // Each lottery's index, draw file name and first date.
    void selectLottery_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QDate>("first");
        QTest::newRow("Keno Atlantic") << 0 << u"KenoAl.dat"_s << QDate(2001, 10, 22);
        QTest::newRow("Ontario Daily Keno") << 1 << u"Orvanto.dat"_s << QDate(1996, 4, 29);
    }
    void selectLottery()
    {
        QFETCH(int, index);
        QFETCH(QString, file);
        QFETCH(QDate, first);
        useHistory(
            syntheticHistory(index == 0 ? Lottery::Atlantic : Lottery::Ontario, 40, 3, QDate(2023, 2, 1)),
            file);
        // Coming from the other lottery, whose limits differ.
        session().report(nav().selectLottery(1 - index));
        QCOMPARE(m_ui->messages, QStringList{u"First read the data of draws"_s});
        session().report(nav().selectLottery(index));
        QCOMPARE(session().draws().fileName(), file);
        QCOMPARE(session().draws().lotteryChoice(), index);
        // Both pickers take the selected lottery's first date as their earliest, and the
        // evaluation start moves to it.
        QCOMPARE(session().drawDatePicker().earliest(), toOleDate(first));
        QCOMPARE(session().evaluationStartPicker().earliest(), toOleDate(first));
        QCOMPARE(session().evaluationStartPicker().date(), toOleDate(first));
        // The draw-date picker went to today, so the newest draw is shown.
        verifyOn(qsizetype(m_records.size()) - 1);
        // Still one message: selecting a lottery with a draw file adds none.
        QCOMPARE(m_ui->messages.size(), 1);
    }

    void activationShowsTheNewestDraw()
    {
        // The newest draw is yesterday's; today is 29.03.2023.
        useHistory(syntheticHistory(Lottery::Ontario, 20, 9, QDate(2023, 3, 19)));
        QCOMPARE(m_records.back().date, day(2023, 3, 28));
        session().tipBook().setTips({u"01,02,03,04,05,06,07,08,09,10"_s});
        // Activation searches from the draw-date picker and runs the full check.
        activateSession(session());
        verifyOn(19);
        QCOMPARE(session().tipBook().hits().size(), 1);
        // A later activation searches again from the picker's date.
        session().report(nav().stepBack());
        session().report(nav().stepBack());
        // From the evening draw of 27.03 the search by its date lands on that day's Midday draw.
        verifyOn(17);
        activateSession(session());
        verifyOn(16);
    }

    // The history is kept in memory between operations, but a draw file replaced in the meantime
    // (same size, within the same moment) is what the next search reads.
    void searchReadsADrawFileReplacedMeanwhile()
    {
        useHistory({draw(QDate(2020, 1, 2), {1, 2, 3}), draw(QDate(2020, 1, 3), {4, 5, 6})});
        searchFor(day(2020, 1, 3));
        verifyOn(1);
        useHistory({draw(QDate(2020, 1, 2), {1, 2, 3}), draw(QDate(2020, 1, 3), {7, 8, 9})});
        searchFor(day(2020, 1, 3));
        verifyOn(1);
        // Dates and counter match before and after, so only the first number shows the new file
        // was read.
        QCOMPARE(state().currentDraw.numbers[0], 7);
    }

    void activationReportsAMissingFileOnce()
    {
        // Two activations without a draw file give one message, while the search after them adds
        // another.
        activateSession(session());
        activateSession(session());
        QCOMPARE(m_ui->messages, QStringList{u"First read the data of draws"_s});
        session().report(nav().search());
        QCOMPARE(m_ui->messages.size(), 2);
    }
};

// Generates main without a GUI application; the moc include is needed for the Q_OBJECT class in
// this .cpp.
QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
