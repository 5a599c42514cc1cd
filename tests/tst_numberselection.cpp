/*
 * Exercises the number selection window through its public calls without showing it. It covers the
 * starting state, the weight rule applied when a number is chosen again, and saving and loading
 * lists of one CRLF line per number 1 to 70. It also covers the random run driven by pressRandom
 * and tickRandom, draw entry, and renew. Every window a test builds shares the single RandomSource
 * member, so tests that depend on random choices seed it first.
 */
#include "common/Clock.h"
#include "common/RandomSource.h"
#include "tips/NumberSelection.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace lucenta;

namespace {
// Gives an empty array when the file cannot be opened, so the comparison that follows fails.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestNumberSelection : public QObject
{
    Q_OBJECT

private:
    RandomSource m_random;

private Q_SLOTS:
    void newWindowHasEverythingChosen()
    {
        NumberSelection window(m_random);
        // A new window starts with all 70 numbers chosen and shows no weight text.
        QCOMPARE(window.chosenNumbers().size(), size_t(70));
        QCOMPARE(window.caption(), u"What numbers to calculate"_s);
        QVERIFY(!window.isVisible(NumberSelection::Control::Random));
        QVERIFY(!window.isVisible(NumberSelection::Control::DateField));
        QVERIFY(window.isVisible(NumberSelection::Control::Calculate));
        QCOMPARE(window.randomRun().caption(), u"&Random"_s);
        QCOMPARE(window.weight(1), QString());
    }

    void weightRule_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << u""_s << u"1"_s;
        QTest::newRow("integer") << u"4"_s << u"5"_s;
        QTest::newRow("zero from the generator") << u"0"_s << u"1"_s;
        QTest::newRow("negative") << u"-3"_s << u"-2"_s;
        QTest::newRow("no integer") << u"abc"_s << u"1"_s;
        // The rule adds one to an integer weight and counts empty or non-numeric text as 0. It
        // wraps at the 32-bit limit, as the last row shows.
        QTest::newRow("largest wraps round") << u"2147483647"_s << u"-2147483648"_s;
    }
    void weightRule()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        NumberSelection window(m_random);
        window.setWeight(9, before);
        window.setChosen(9, true); // already chosen: no change
        QCOMPARE(window.weight(9), before);
        window.setChosen(9, false);
        QCOMPARE(window.weight(9), before);
        // Only the change from not chosen to chosen applies the rule. Choosing a chosen number, or
        // clearing one, leaves the text as it is.
        window.setChosen(9, true);
        QCOMPARE(window.weight(9), after);
    }

    void savingAList()
    {
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(9, 0)));
        // The proposed name is built from the clock's date, so a fixed clock makes it predictable.
        QCOMPARE(NumberSelection::proposedListName(), u"20230329.hlw"_s);
        Clock::reset();
        QTemporaryDir dir;
        NumberSelection window(m_random);
        window.clearAll();
        window.setChosen(5, true);
        window.setWeight(5, u"2"_s);
        window.setChosen(9, true);
        window.setWeight(9, QString());
        const QString path = dir.filePath(u"list.hlw"_s);
        QVERIFY(window.saveList(path));
        QByteArray expected;
        for (int n = 1; n <= 70; ++n)
            expected += (n == 5 ? "2" : n == 9 ? "1" : "") + QByteArray("\r\n");
        QCOMPARE(fileBytes(path), expected);
        // Saving also writes that 1 back into the window.
        QCOMPARE(window.weight(9), u"1"_s);
    }

    void loadingAShortList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"short.hlw"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three lines: number 1 with weight 4, number 2 unchosen, number 3 with weight 1. Numbers
        // past the last line count as unchosen.
        file.write("4\r\n\r\n1\r\n");
        file.close();
        NumberSelection window(m_random);
        window.setColour(1, NumberPool::Colour::Yellow);
        QVERIFY(window.loadList(path));
        QVERIFY(window.isChosen(1) && window.isChosen(3));
        QCOMPARE(window.weight(1), u"4"_s);
        QCOMPARE(window.weight(3), u"1"_s);
        // Loading sets choice and weight but keeps colours.
        QCOMPARE(window.colour(1), NumberPool::Colour::Yellow);
        for (int n : {2, 4, 50, 70}) {
            QVERIFY(!window.isChosen(n));
            // After loading, every unchosen number gets weight 1.
            QCOMPARE(window.weight(n), u"1"_s);
        }
        // A list saved and loaded again gives the same choice and weights.
        window.setWeight(3, u"7"_s);
        const QString copy = dir.filePath(u"copy.hlw"_s);
        QVERIFY(window.saveList(copy));
        NumberSelection other(m_random);
        QVERIFY(other.loadList(copy));
        QCOMPARE(other.chosenNumbers(), window.chosenNumbers());
        for (int n = 1; n <= 70; ++n)
            QCOMPARE(other.weight(n), window.isChosen(n) ? window.weight(n) : u"1"_s);
        const Outcome missing = other.loadList(dir.filePath(u"missing.hlw"_s));
        // A missing file gives a failure with a non-empty text.
        QVERIFY(!missing);
        QVERIFY(!missing.failure().text.isEmpty());
    }

    // With six slots, each of the first six presses moves the run to the next slot and the caption
    // counts it. The seventh press ends the run, so the running signal fires twice in all.
    void randomRunPicksSixWithSevenPresses()
    {
        m_random.setSeed(12345);
        NumberSelection window(m_random);
        window.prepareTipEditing(6, {1, 2});
        QSignalSpy running(&window, &NumberSelection::randomRunningChanged);
        for (int press = 1; press <= 7; ++press) {
            window.pressRandom();
            if (press < 7) {
                window.tickRandom();
                window.tickRandom();
                // Ticks fill the slots, so six numbers are chosen after each press.
                QCOMPARE(window.randomRun().caption(), u"%1 Stopp"_s.arg(press));
                QCOMPARE(window.chosenNumbers().size(), size_t(6));
            }
        }
        QCOMPARE(running.size(), 2);
        QVERIFY(!window.randomRun().isRunning());
        QCOMPARE(window.randomRun().caption(), u"Zufall"_s);
        const auto chosen = window.chosenNumbers();
        QCOMPARE(chosen.size(), size_t(6));
        for (const int n : chosen)
            QCOMPARE(window.colour(n), NumberPool::Colour::Yellow);
        QCOMPARE(window.colour(1), NumberPool::Colour::Neutral);
    }

    void keptNumberStaysAndEveryTickChoosesAnew()
    {
        m_random.setSeed(99);
        NumberSelection window(m_random);
        window.prepareTipEditing(3, {});
        window.pressRandom();
        window.tickRandom();
        const auto first = window.chosenNumbers();
        for (const int n : first)
            QCOMPARE(window.weight(n), u"1"_s);
        window.pressRandom(); // keeps the number of slot 1
        for (int tick = 0; tick < 20; ++tick) {
            window.tickRandom();
            QCOMPARE(window.chosenNumbers().size(), size_t(3));
        }
        // The kept number was chosen anew by each of the 21 ticks, so the weight rule raised it 21 times.
        std::vector<int> keptNumbers;
        for (int n = 1; n <= 70; ++n) {
            if (window.weight(n) == u"21"_s)
                keptNumbers.push_back(n);
        }
        // Exactly one number reached 21, and it was part of the first choice.
        QCOMPARE(keptNumbers.size(), size_t(1));
        QVERIFY(window.isChosen(keptNumbers[0]));
        QVERIFY(std::find(first.begin(), first.end(), keptNumbers[0]) != first.end());
    }

    void pressBeforeTheFirstTickStillFillsEverySlot()
    {
        m_random.setSeed(3);
        NumberSelection window(m_random);
        window.prepareTipEditing(4, {});
        // Several presses before any tick still leave a single tick to fill all four slots.
        window.pressRandom();
        window.pressRandom();
        window.pressRandom();
        window.tickRandom();
        QCOMPARE(window.chosenNumbers().size(), size_t(4));
    }

    void leavingTheWindowEndsTheRun()
    {
        m_random.setSeed(5);
        NumberSelection window(m_random);
        window.prepareTipEditing(5, {});
        window.pressRandom();
        window.pressRandom();
        window.tickRandom();
        const auto chosen = window.chosenNumbers();
        // Closing the window stops the run and resets it to slot 1, and a later tick changes
        // nothing.
        window.windowClosed();
        QVERIFY(!window.randomRun().isRunning());
        QCOMPARE(window.randomRun().caption(), u"Zufall"_s);
        QCOMPARE(window.randomRun().currentSlot(), 1);
        window.tickRandom();
        QCOMPARE(window.chosenNumbers(), chosen);
    }

    void drawEntryPreparesAndRestores()
    {
        NumberSelection window(m_random);
        window.prepareDrawEntry();
        using C = NumberSelection::Control;
        for (const C c : {C::Save, C::Load, C::Random, C::Calculate})
            QVERIFY(!window.isVisible(c));
        QVERIFY(window.isVisible(C::DateField));
        // Draw entry asks for 20 numbers, clears the choice and sets the height to 390. Finishing
        // sets the height back to 330.
        QCOMPARE(window.pickCount(), 20);
        QCOMPARE(window.height(), 390);
        QVERIFY(window.chosenNumbers().empty());
        QCOMPARE(window.caption(), u"numbers and confirm with OK"_s);
        window.setChosen(4, true);
        window.setColour(4, NumberPool::Colour::Yellow);
        window.finishDrawEntry();
        QCOMPARE(window.height(), 330);
        for (const C c : {C::Save, C::Load, C::Calculate})
            QVERIFY(window.isVisible(c));
        QVERIFY(!window.isVisible(C::Random) && !window.isVisible(C::DateField));
        // Finishing keeps the choice but resets colours to neutral.
        QCOMPARE(window.colour(4), NumberPool::Colour::Neutral);
        QVERIFY(window.isChosen(4));
        QCOMPARE(window.caption(), u"Select figures for calculation"_s);
    }

    void renewStartsAfresh()
    {
        NumberSelection window(m_random);
        window.prepareTipEditing(3, {5});
        window.setWeight(5, u"9"_s);
        // renew returns to the new-window state: all 70 chosen, weights blank, random button
        // hidden.
        window.renew();
        QCOMPARE(window.chosenNumbers().size(), size_t(70));
        QCOMPARE(window.weight(5), QString());
        QVERIFY(!window.isVisible(NumberSelection::Control::Random));
    }
};

QTEST_GUILESS_MAIN(TestNumberSelection)
#include "tst_numberselection.moc"
