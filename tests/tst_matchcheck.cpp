/*
 * Tests hit counting of comma-separated tips against a 20-number draw along four paths:
 * countMatches on raw text, the parse-once TipCounter, checkTip and checkAllTips on a session, and
 * fullCheck on a plain list. init gives every slot a fresh SessionFixture whose current draw is
 * sampleDraw, so session-based checks all count against that draw. Data-driven slots pair each
 * *_data table with the slot of the same name through QFETCH. Some tests compare the session paths
 * with the plain paths on the same input. A seeded random test cross-checks TipCounter against
 * countMatches on tens of thousands of texts.
 */
#include "DrawFixtures.h"
#include "MatchCheck.h"
#include "RecordingUserInterface.h"
#include "SessionFixture.h"
#include "app/CheckOperations.h"
#include "app/Session.h"
#include "tips/FullCheck.h"
#include "tips/TipCounter.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <array>
#include <numeric>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
DrawnNumbers drawnOf(std::initializer_list<int> numbers)
{
    // The record comes from the draw fixture; only its first drawn.size() numbers are copied, each
    // converted to int.
    const DrawRecord record = draw(QDate(2023, 1, 1), numbers);
    DrawnNumbers drawn{};
    for (size_t i = 0; i < drawn.size(); ++i)
        drawn[i] = record.numbers[i];
    return drawn;
}

/// The 20 numbers of a drawing that holds 3, 5, 15, 22 and no 1, 2, 4 or 7.
DrawnNumbers sampleDraw()
{
    // Twenty distinct values, so a tip element matches at most once here; 6 is also absent, so
    // "01,02,03" scores 1.
    return drawnOf({3, 5, 15, 22, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 23, 24, 25});
}
} // namespace

// Registers DrawnNumbers with Qt's meta-type system so it can travel in a QVariant.
Q_DECLARE_METATYPE(DrawnNumbers)

class TestMatchCheck : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    // Valid only after init has created m_fixture; before that the pointer is null.
    Session &session() { return m_fixture->session; }
    RecordingUserInterface &ui() { return m_fixture->ui; }

private Q_SLOTS:
    // Blank lines are dropped in one pass: a list of 300,000 tips alternating with blank lines
    // (minutes when each removal moved the rest of the list) keeps every tip.
    void blankLinesOfAHugeListGoInOnePass()
    {
        QStringList tips;
        // Each blank follows a tip, so no two blanks are adjacent and every blank is dropped:
        // 300,000 lines become 150,000 tips with one hit entry each.
        for (int i = 0; i < 150000; ++i)
            tips << u"01,02,03"_s << QString();
        const FullCheckResult result = lucenta::fullCheck(tips, sampleDraw(), 10);
        QCOMPARE(result.tips.size(), 150000);
        QCOMPARE(result.hits.size(), 150000);
        QVERIFY(result.tips.count(QString()) == 0);
    }

    void init()
    {
        // A fresh fixture per slot keeps tips, options, histogram and recorded sounds from leaking
        // between tests.
        m_fixture = std::make_unique<SessionFixture>();
        session().updateState([&](MainWindowState &state) { state.currentDraw.numbers = sampleDraw(); });
    }

    // Rows give text, NumbersPerTip and expected hits against sampleDraw; counting stops at the
    // first element that is not a number.
    void singleCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("numbersPerTip");
        QTest::addColumn<int>("hits");
        QTest::newRow("all three") << u"03,15,22"_s << 10 << 3;
        QTest::newRow("two of 03,04,22") << u"03,04,22"_s << 10 << 2;
        // Only 03 and 04 are compared, so 22 is never reached and the count is 1.
        QTest::newRow("first NumbersPerTip elements only") << u"03,04,22"_s << 2 << 1;
        QTest::newRow("blank after a comma is harmless") << u"03, 04, 22"_s << 10 << 2;
        QTest::newRow("tab and control characters before an element") << u"\t03,\x01\x1f"
                                                                         "22"_s
                                                                      << 10 << 2;
        // "03 " is not a number, so the count stops at zero before 15 is looked at.
        QTest::newRow("blank before a comma ends the count") << u"03 ,15"_s << 10 << 0;
        QTest::newRow("letters end the count") << u"05,xx,22"_s << 10 << 1;
        QTest::newRow("empty text") << u""_s << 10 << 0;
        QTest::newRow("only blanks") << u"   "_s << 10 << 0;
        // Each element is compared on its own: 3 and 3 both hit, and 22 hits, giving 3.
        QTest::newRow("a repeated number counts twice") << u"3,3,22"_s << 10 << 3;
        QTest::newRow("padding zeros never match") << u"05,15,0,0,0"_s << 10 << 2;
        QTest::newRow("zeros before the numbers") << u"0,0,05,15"_s << 10 << 2;
        QTest::newRow("a group of four with NumbersPerTip 2") << u"3,5,15,22"_s << 2 << 2;
        QTest::newRow("trailing comma") << u"03,22,"_s << 10 << 2;
        QTest::newRow("empty element in the middle") << u"03,,22"_s << 10 << 1;
        // +3 and 5 hit; -22 is read as a number that is not drawn, so counting goes on past it.
        QTest::newRow("signs") << u"+3,-22,5"_s << 10 << 2;
        QTest::newRow("semicolon is no separator") << u"3;22,5"_s << 10 << 0;
        QTest::newRow("20 characters") << u"00000000000000000003,5"_s << 10 << 2;
        // One digit more than the previous row makes the first element invalid, so 5 is never
        // reached.
        QTest::newRow("21 characters are no number") << u"000000000000000000003,5"_s << 10 << 0;
        QTest::newRow("beyond 32 bits") << u"99999999999,5"_s << 10 << 0;
        QTest::newRow("a no-break space is no blank") << u"\u00a03,5"_s << 10 << 0;
        QTest::newRow("NumbersPerTip 0") << u"3,5"_s << 0 << 0;
    }
    // The same row through all paths; checkTip also stores the count in the state's hitCount.
    void singleCheck()
    {
        QFETCH(QString, text);
        QFETCH(int, numbersPerTip);
        QFETCH(int, hits);
        QCOMPARE(countMatches(text, sampleDraw(), numbersPerTip), hits);
        QCOMPARE(TipCounter(text).count(sampleDraw(), numbersPerTip), hits);
        // Rows with NumbersPerTip below 2 go only through the free functions; 2 is the lower bound
        // the option is given in these tests.
        if (numbersPerTip >= 2) {
            session().preferences().options().setValue(TipOption::NumbersPerTip, numbersPerTip);
            QCOMPARE(checkTip(session(), text), hits);
            QCOMPARE(int(session().state().hitCount), hits);
        }
    }

    void twentyNumbersAgainstTheirOwnDraw()
    {
        const DrawnNumbers drawn = sampleDraw();
        QStringList all;
        for (const int n : drawn)
            all << QString::number(n);
        // The upper bound is widened first so the option can hold 20.
        session().preferences().options().setBounds(TipOption::NumbersPerTip, 2, 20);
        session().preferences().options().setValue(TipOption::NumbersPerTip, 20);
        session().tipBook().setTips({all.join(u',')});
        QCOMPARE(checkAllTips(session()), 20);
        // The histogram is indexed by hit count 0..20; the one tip lands in bin 20.
        QCOMPARE(session().state().hitHistogram[20], 1u);
        // With the usual NumbersPerTip only the first 10 are compared.
        session().preferences().options().setBounds(TipOption::NumbersPerTip, 2, 10);
        // Narrowing the bounds alone brings the check down to 10 hits, so the stored value follows
        // the new upper bound.
        QCOMPARE(checkAllTips(session()), 10);
    }

    // Columns are the input list, the list after blank lines are dropped, one hit string per
    // remaining tip, the result status and the expected sound count. The status stays empty when
    // the best tip has no hits, otherwise it reads "Max Win:  Nx". One sound plays for each tip
    // with 3 or more hits: hits 3, 1, 4, 3 give 3 sounds.
    void fullCheck_data()
    {
        QTest::addColumn<QStringList>("tips");
        QTest::addColumn<QStringList>("tipsAfter");
        QTest::addColumn<QStringList>("hits");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("sounds");

        QTest::newRow("empty list") << QStringList() << QStringList() << QStringList() << QString() << 0;
        QTest::newRow("best tip without hits")
            << QStringList{u"01,02"_s, u"04,07"_s} << QStringList{u"01,02"_s, u"04,07"_s}
            << QStringList{u"0"_s, u"0"_s} << QString() << 0;
        QTest::newRow("five hits") << QStringList{u"03,05,15,22,08"_s, u"01"_s}
                                   << QStringList{u"03,05,15,22,08"_s, u"01"_s} << QStringList{u"5"_s, u"0"_s}
                                   << u"Max Win:  5x"_s << 1;
        QTest::newRow("blank middle line goes")
            << QStringList{u"03,05"_s, u"  "_s, u"03,05,15"_s} << QStringList{u"03,05"_s, u"03,05,15"_s}
            << QStringList{u"2"_s, u"3"_s} << u"Max Win:  3x"_s << 1;
        // The empty line is dropped and the tab line right after it stays, scoring 0.
        QTest::newRow("of two blank lines the second stays")
            << QStringList{u"03"_s, u""_s, u"\t"_s, u"05"_s} << QStringList{u"03"_s, u"\t"_s, u"05"_s}
            << QStringList{u"1"_s, u"0"_s, u"1"_s} << u"Max Win:  1x"_s << 0;
        QTest::newRow("blank last line ends the pass") << QStringList{u"03"_s, u" "_s} << QStringList{u"03"_s}
                                                       << QStringList{u"1"_s} << u"Max Win:  1x"_s << 0;
        QTest::newRow("sound for each tip with 3 or more")
            << QStringList{u"03,05,15"_s, u"01,02,03"_s, u"03,05,15,22"_s, u"05,15,22"_s}
            << QStringList{u"03,05,15"_s, u"01,02,03"_s, u"03,05,15,22"_s, u"05,15,22"_s}
            << QStringList{u"3"_s, u"1"_s, u"4"_s, u"3"_s} << u"Max Win:  4x"_s << 3;
    }
    void fullCheck()
    {
        QFETCH(QStringList, tips);
        QFETCH(QStringList, tipsAfter);
        QFETCH(QStringList, hits);
        QFETCH(QString, status);
        QFETCH(int, sounds);
        // Histogram and status are preset so the asserts prove the check overwrites or clears them
        // rather than adding to them.
        session().updateState([&](MainWindowState &state) { state.hitHistogram.fill(9); });
        session().texts().setStatusText(WindowTexts::Panel::Result, u"old"_s);
        session().tipBook().setTips(tips);
        const int best = checkAllTips(session());
        QCOMPARE(session().tipBook().tips(), tipsAfter);
        QCOMPARE(session().tipBook().hits(), hits);
        QCOMPARE(session().texts().statusText(WindowTexts::Panel::Result), status);
        QCOMPARE(ui().sounds.size(), sounds);
        for (const QString &sound : std::as_const(ui().sounds))
            QCOMPARE(sound, m_fixture->folder.dir.path() + u"/yippee.wav"_s);
        // Best and histogram are rebuilt from the hits column: hits {3, 1, 4, 3} give best 4 and
        // bins 1, 3, 4 holding 1, 2, 1.
        int expectedBest = 0;
        std::array<quint32, 21> histogram{};
        for (const QString &h : hits) {
            expectedBest = std::max(expectedBest, h.toInt());
            ++histogram[size_t(h.toInt())];
        }
        QCOMPARE(best, expectedBest);
        QCOMPARE(session().state().hitHistogram, histogram);
    }

    // The tip search checks draw after draw with the list parsed once. Each check drops blank lines
    // (of two in a row only the first), so the list shrinks from check to check; the prepared list
    // must follow it, and a list changed between two checks is parsed again.
    void preparedListFollowsRepeatedChecks()
    {
        // Ten lines with runs of blanks; after four checks four lines remain.
        const QStringList lines{u"03,05"_s, u""_s, u" "_s,        u"\t"_s,   u"05,15,22"_s,
                                u""_s,      u""_s, u"01,02,03"_s, u"x,03"_s, u" "_s};
        QStringList plainList = lines;
        session().tipBook().setTips(lines);
        PreparedTips prepared(lines);
        DrawnNumbers drawn = sampleDraw();
        // Each pass shifts the draw by three and puts 70 - check first, so every check sees a
        // different draw.
        for (int check = 0; check < 4; ++check) {
            session().updateState([&](MainWindowState &state) { state.currentDraw.numbers = drawn; });
            const FullCheckResult plain = lucenta::fullCheck(plainList, drawn, 10);
            // The prepared list must give the same list, hits, histogram and best as a plain
            // fullCheck on the list left by the previous pass.
            const int best = checkAllTips(session(), prepared);
            QCOMPARE(session().tipBook().tips(), plain.tips);
            QCOMPARE(session().tipBook().hits(), plain.hits);
            QCOMPARE(session().state().hitHistogram, plain.histogram);
            QCOMPARE(best, plain.best);
            QCOMPARE(prepared.lines(), plain.tips);
            // The next plain pass starts from the shortened list, just as the session's tip book
            // does.
            plainList = plain.tips;
            std::rotate(drawn.begin(), drawn.begin() + 3, drawn.end());
            drawn[0] = 70 - check;
        }
        QCOMPARE(plainList.size(), 4);
        // A list set between two checks is taken as it is.
        session().tipBook().setTips({u"03,05,15"_s});
        // The tip book no longer matches the prepared lines, so the prepared list must parse the
        // new list again.
        QCOMPARE(checkAllTips(session(), prepared), 3);
        QCOMPARE(prepared.lines(), QStringList{u"03,05,15"_s});
    }

    // With checking switched off the call returns 0 and zeroes the histogram, but leaves hits,
    // status and sounds untouched.
    void switchedOffOnlyClearsTheHistogram()
    {
        session().tipBook().setTips({u"03,05,15"_s});
        session().tipBook().setHits({u"7"_s});
        session().texts().setStatusText(WindowTexts::Panel::Result, u"Max Win:  7x"_s);
        session().updateState([&](MainWindowState &state) { state.hitHistogram.fill(4); });
        session().updateState([&](MainWindowState &state) { state.checkEnabled = false; });
        QCOMPARE(checkAllTips(session()), 0);
        QCOMPARE(session().state().hitHistogram, (std::array<quint32, 21>{}));
        QCOMPARE(session().tipBook().hits(), QStringList{u"7"_s});
        QCOMPARE(session().texts().statusText(WindowTexts::Panel::Result), u"Max Win:  7x"_s);
        QVERIFY(ui().sounds.isEmpty());
    }

    void damagedDrawBeyondTwentyIsNotTallied()
    {
        // A draw of twenty 5s: each 5 of the tip matches twenty times.
        DrawnNumbers fives;
        // Twenty 5s, so the tip "5,5" scores 2 × 20 = 40.
        fives.fill(5);
        session().updateState([&](MainWindowState &state) { state.currentDraw.numbers = fives; });
        session().tipBook().setTips({u"5,5"_s, u"03"_s});
        // 40 lies beyond the 21 histogram bins, so only the "03" tip's zero is tallied; best and
        // status still show 40.
        QCOMPARE(checkAllTips(session()), 40);
        QCOMPARE(session().tipBook().hits(), (QStringList{u"40"_s, u"0"_s}));
        std::array<quint32, 21> histogram{};
        histogram[0] = 1;
        QCOMPARE(session().state().hitHistogram, histogram);
        QCOMPARE(session().texts().statusText(WindowTexts::Panel::Result), u"Max Win:  40x"_s);
    }

    /// The parse-once counter against the literal check, on random and malformed texts, ordinary
    /// and damaged draws and every NumbersPerTip.
    void parseOnceCounterAgreesWithTheLiteralCheck()
    {
        // A fixed seed makes a failing text reproducible.
        QRandomGenerator random(20230329);
        const QStringList pieces{u"0"_s,
                                 u"00"_s,
                                 u"07"_s,
                                 u"7"_s,
                                 u"70"_s,
                                 u"71"_s,
                                 u"127"_s,
                                 u"128"_s,
                                 u"255"_s,
                                 u"-3"_s,
                                 u"+5"_s,
                                 u"x"_s,
                                 u" "_s,
                                 u"\t"_s,
                                 u"\x01"_s,
                                 u""_s,
                                 u"3 "_s,
                                 u" 3"_s,
                                 u","_s,
                                 u";"_s,
                                 u"\u00a0"_s,
                                 u"99999999999"_s,
                                 u"00000000000000000012"_s,
                                 u"000000000000000000012"_s,
                                 u"2147483647"_s,
                                 u"-2147483648"_s,
                                 u"2147483648"_s};
        const auto randomDraw = [&random](int kind) {
            DrawnNumbers drawn{};
            if (kind == 0) { // an ordinary draw: 20 distinct of 1..70
                std::vector<int> all(70);
                std::iota(all.begin(), all.end(), 1);
                for (size_t i = 0; i < drawn.size(); ++i) {
                    // Partial shuffle: position i swaps with a random index in [i, 69], giving 20
                    // distinct numbers of 1..70.
                    std::swap(all[i], all[i + random.bounded(quint32(70 - i))]);
                    drawn[i] = all[i];
                }
            } else if (kind == 1) { // damaged bytes: repeats, 0 and numbers above 70
                std::array<int, 6> few{};
                for (int &v : few)
                    v = random.bounded(4) == 0 ? random.bounded(256) : random.bounded(0, 72);
                for (int &n : drawn)
                    n = few[random.bounded(6)];
            } else { // scratch values of other callers
                for (int &n : drawn)
                    n = random.bounded(-5, 300);
            }
            return drawn;
        };

        int texts = 0;
        qint64 comparisons = 0;
        qint64 nonZero = 0;
        for (; texts < 60000; ++texts) {
            QString text;
            // A third of the texts are random characters; the comma appears twice in the alphabet,
            // so it is drawn twice as often.
            if (texts % 3 == 0) { // characters at random
                static const QString alphabet = u"0123456789,, \t-+x\x01"_s;
                const int length = int(random.bounded(40));
                for (int i = 0; i < length; ++i)
                    text += alphabet[qsizetype(random.bounded(quint32(alphabet.size())))];
            } else { // elements, mostly numbers, with separators and damage
                // Up to 31 elements: one separator in ten and one element in four is a malformed
                // piece, the rest commas and numbers 1..70, some padded to two digits.
                const int elements = int(random.bounded(32));
                for (int i = 0; i < elements; ++i) {
                    if (i > 0)
                        text += random.bounded(10) == 0
                                    ? pieces[qsizetype(random.bounded(quint32(pieces.size())))]
                                    : u","_s;
                    text += random.bounded(4) == 0 ? pieces[qsizetype(random.bounded(quint32(pieces.size())))]
                                                   : QString::number(random.bounded(1, 71))
                                                         .rightJustified(random.bounded(2) ? 2 : 1, u'0');
                }
            }
            // One counter per text, reused for four draws and four option values: the parse-once
            // path under test.
            const TipCounter counter(text);
            for (int d = 0; d < 4; ++d) {
                // Three ordinary draws, then one of kind 1 or 2.
                const DrawnNumbers drawn = randomDraw(d == 3 ? int(random.bounded(1, 3)) : 0);
                const DrawNumbers prepared(drawn);
                // A random NumbersPerTip in 0..26 plus the usual 2, 10 and 20.
                for (const int numbersPerTip : {int(random.bounded(0, 27)), 2, 10, 20}) {
                    const int expected = countMatches(text, drawn, numbersPerTip);
                    const int actual = counter.count(prepared, numbersPerTip);
                    if (expected != actual) {
                        QStringList numbers;
                        for (const int n : drawn)
                            numbers << QString::number(n);
                        QFAIL(qPrintable(
                            u"text \"%1\", NumbersPerTip %2, draw %3: literal %4, counter %5"_s.arg(
                                text, QString::number(numbersPerTip), numbers.join(u' '),
                                QString::number(expected), QString::number(actual))));
                    }
                    ++comparisons;
                    // Comparisons with a non-zero literal count are tallied for the coverage check
                    // below.
                    nonZero += expected > 0;
                }
            }
        }
        QCOMPARE(texts, 60000);
        // The texts must exercise real counting, not only the early stops.
        QVERIFY2(nonZero > comparisons / 5, qPrintable(u"%1 of %2"_s.arg(nonZero).arg(comparisons)));
    }

    void counterFromRecordsEqualsCounterFromNumbers()
    {
        // The fixture record gets 20 numbers from the 4 given, so record and copied array describe
        // the same draw.
        const DrawRecord record = draw(QDate(2023, 1, 1), {3, 5, 15, 22});
        DrawnNumbers drawn{};
        for (size_t i = 0; i < drawn.size(); ++i)
            drawn[i] = record.numbers[i];
        const TipCounter counter(u"03,05,15,22,70,69"_s);
        // A DrawNumbers built from the record must count like one built from the int array and
        // like the literal check.
        QCOMPARE(counter.count(DrawNumbers(record), 10), counter.count(DrawNumbers(drawn), 10));
        QCOMPARE(counter.count(DrawNumbers(record), 10), countMatches(u"03,05,15,22,70,69"_s, drawn, 10));
    }
};

// Generates main without a GUI application; the moc include below is needed because the Q_OBJECT
// class lives in this .cpp.
QTEST_GUILESS_MAIN(TestMatchCheck)
#include "tst_matchcheck.moc"
