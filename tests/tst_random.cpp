/*
 * Tests the program's linear congruential random source, the lucky-number prompt that reseeds it,
 * and the scaled cross sum. RandomSource is driven directly with fixed seeds and compared with
 * values worked out by hand. The prompt tests build a Session over a temporary program folder with
 * a RecordingUserInterface. That interface returns the queued answers to each prompt and records
 * the questions, messages and errors it was shown, which the tests then check together with the
 * session's seed and hint status.
 */
#include "DrawFixtures.h"
#include "RecordingUserInterface.h"
#include "app/LuckyNumberOperation.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"
#include "common/RandomSource.h"
#include "generator/ScaledCrossSum.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

class TestRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Traced with the update rule: seed 0 becomes 0 * 134775813 + 1 = 1, and 1 * 100 div 2^32 is
    // 0. The next seed, 134775814, gives 13477581400 div 4294967296 = 3.
    void seedZeroGivesZeroThenThree()
    {
        RandomSource random(0);
        QCOMPARE(random.random(100), 0);
        QCOMPARE(random.seed(), 1u);
        QCOMPARE(random.random(100), 3);
    }

    // Expected values worked out apart from the program: seed' = seed * 134775813 + 1 mod 2^32,
    // result = seed' * N div 2^32.
    void oneStep_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("result");
        QTest::addColumn<quint32>("nextSeed");
        QTest::newRow("lucky 12345") << 12345u << 70 << 26 << 1655067934u;
        // The seed column is unsigned, so the lucky number -5 enters as its two's complement
        // 4294967291.
        QTest::newRow("seed of -5") << 4294967291u << 70 << 59 << 3621088232u;
        QTest::newRow("largest N") << 2147483647u << 2147483647 << 1006353917 << 2012707836u;
        // With N = 1 the result is seed' div 2^32, which is 0 for every 32-bit seed'.
        QTest::newRow("N 1 is always 0") << 4294967295u << 1 << 0 << 4160191484u;
        QTest::newRow("N 10") << 987654321u << 10 << 6 << 2715504502u;
    }
    void oneStep()
    {
        QFETCH(quint32, seed);
        QFETCH(int, n);
        QFETCH(int, result);
        QFETCH(quint32, nextSeed);
        RandomSource random(seed);
        QCOMPARE(random.random(n), result);
        QCOMPARE(random.seed(), nextSeed);
    }

    // The first value, 26, matches the "lucky 12345" row. Each later value continues from the seed
    // the previous call left.
    void sequenceFromALuckyNumber()
    {
        RandomSource random(12345);
        QList<int> values;
        for (int i = 0; i < 8; ++i)
            values << random.random(70);
        QCOMPARE(values, (QList<int>{26, 20, 5, 38, 44, 23, 30, 5}));
    }

    // The seed is forced to 0 first, so a non-zero seed afterwards shows that starting the session
    // replaced it.
    void startUpSeedsFromTheClock()
    {
        ProgramFolder dir;
        RecordingUserInterface ui;
        Session session(dir.path(), ui);
        session.random().setSeed(0);
        startSession(session);
        QVERIFY(session.random().seed() != 0);
    }

    // Each row queues one answer, and an empty optional is the user cancelling. Rows that keep
    // seed 77 and the hint "before" show that a rejected answer changes neither. Accepted answers
    // are whole decimal numbers that fit 32 bits, with negatives wrapped to unsigned; the range in
    // the question text is not checked.
    void luckyNumber_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("status");
        QTest::newRow("number") << std::optional<QString>(u"12345"_s) << 12345u
                                << u"set lucky number 12345"_s;
        QTest::newRow("negative in two's complement")
            << std::optional<QString>(u"-5"_s) << 4294967291u << u"set lucky number -5"_s;
        QTest::newRow("range in the title not enforced")
            << std::optional<QString>(u"2000000000"_s) << 2000000000u << u"set lucky number 2000000000"_s;
        QTest::newRow("cancel keeps the seed and confirms it")
            << std::optional<QString>() << 77u << u"set lucky number 77"_s;
        QTest::newRow("no integer") << std::optional<QString>(u"seven"_s) << 77u << u"before"_s;
        QTest::newRow("trailing blank") << std::optional<QString>(u"12 "_s) << 77u << u"before"_s;
        QTest::newRow("beyond 32 bits") << std::optional<QString>(u"4294967296"_s) << 77u << u"before"_s;
        QTest::newRow("empty") << std::optional<QString>(u""_s) << 77u << u"before"_s;
    }
    void luckyNumber()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(quint32, seed);
        QFETCH(QString, status);
        ProgramFolder dir;
        RecordingUserInterface ui;
        Session session(dir.path(), ui);
        // The hint is preset so the rows that reject input can prove the status line was left
        // untouched.
        session.texts().setStatusText(WindowTexts::Panel::Hint, u"before"_s);
        session.random().setSeed(77);
        ui.answers.push_back(answer);
        askLuckyNumber(session);
        // The question carries the current seed, 77, as its preset after the last separator.
        QCOMPARE(
            ui.questions,
            QStringList{u"you lucky number (1-99999999)?|Enter your lucky number for the random one!|77"_s});
        QCOMPARE(session.random().seed(), seed);
        QCOMPARE(session.texts().statusText(WindowTexts::Panel::Hint), status);
        // Neither a rejected answer nor a cancel raises a message or an error; only the unchanged
        // hint shows what happened.
        QVERIFY(ui.messages.isEmpty() && ui.errors.isEmpty());
    }

    // With no answer queued, the unsigned seed 4294967291 is both offered and confirmed in its
    // signed form, -5.
    void presetShowsTheSeedSigned()
    {
        ProgramFolder dir;
        RecordingUserInterface ui;
        Session session(dir.path(), ui);
        session.random().setSeed(4294967291u);
        askLuckyNumber(session);
        QVERIFY(ui.questions.first().endsWith(u"|-5"_s));
        QCOMPARE(session.texts().statusText(WindowTexts::Panel::Hint), u"set lucky number -5"_s);
    }

    // The rows fit sum * 20 / count rounded to nearest, with halves going to the even neighbour:
    // 347 * 20 / 10 = 694 and 3 * 20 / 2 = 30. 5 * 20 / 8 = 12.5 gives 12, 3 * 20 / 8 = 7.5 gives
    // 8, and 100 * 20 / 3 = 666.7 gives 667.
    void scaledCrossSum_data()
    {
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("10 numbers, sum 347") << 347 << 10 << 694;
        QTest::newRow("1 and 2") << 3 << 2 << 30;
        QTest::newRow("12.5 goes down to even") << 5 << 8 << 12;
        QTest::newRow("7.5 goes up to even") << 3 << 8 << 8;
        QTest::newRow("17.5 goes up to even") << 7 << 8 << 18;
        QTest::newRow("thirds") << 100 << 3 << 667;
        QTest::newRow("sum 0") << 0 << 5 << 0;
    }
    void scaledCrossSum()
    {
        QFETCH(int, sum);
        QFETCH(int, count);
        QFETCH(int, expected);
        QCOMPARE(lucenta::scaledCrossSum(sum, count), expected);
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
