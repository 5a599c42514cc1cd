/*
 * Checks OptionCoupling and the TipOptions line tables without any widgets, on a bare
 * TipOptionsModel. Each coupling test builds a model, wraps it in an OptionCoupling, sets starting
 * values directly on the model, then calls one coupling entry point (valueAboutToChange,
 * arrowsPressed, arrowsReleased or applyStartUpRule) and reads values or bounds back. The
 * remaining tests check the static text rule for Total Tips, how a value field is described by its
 * caption line, and that each option has a line on its own page.
 */
#include "generator/OptionCoupling.h"
#include "generator/OptionLines.h"
#include "generator/TipOptionsModel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

using O = TipOption;

class TestOptionCoupling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Inputs from 1 to 120 are shown without leading zeros or a plus sign. Zero, empty text,
    // negatives, letters, a "$" prefix, values above 120 and digit runs too long for an int all
    // fall back to 120.
    void totalTipsTextRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << u"0"_s << u"120"_s;
        QTest::newRow("leading zeros") << u"007"_s << u"7"_s;
        QTest::newRow("empty") << QString() << u"120"_s;
        QTest::newRow("one") << u"1"_s << u"1"_s;
        QTest::newRow("upper bound") << u"120"_s << u"120"_s;
        QTest::newRow("above") << u"121"_s << u"120"_s;
        QTest::newRow("negative") << u"-5"_s << u"120"_s;
        QTest::newRow("plus sign") << u"+12"_s << u"12"_s;
        QTest::newRow("letters") << u"12a"_s << u"120"_s;
        QTest::newRow("hexadecimal") << u"$10"_s << u"120"_s;
        QTest::newRow("huge") << u"99999999999999999999999"_s << u"120"_s;
        QTest::newRow("many zeros") << u"0000000000000000000000042"_s << u"42"_s;
    }
    void totalTipsTextRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(OptionCoupling::totalTipsText(typed), shown);
    }

    // The coupling only moves the partner limit when the moved limit would cross it. For "last max
    // below min", max goes to 1 while min is 2, so min drops to 1. For "last max above min", max
    // goes to 3 while min is 2, so min stays 2. Equal values, as in "penultimate min below", leave
    // the partner alone. Moving an unrelated option changes nothing.
    void limitsOfTheLastDrawsMeet_data()
    {
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("newValue");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("otherBefore");
        QTest::addColumn<int>("otherAfter");
        QTest::newRow("last max below min") << int(O::LastDrawMax) << 1 << int(O::LastDrawMin) << 2 << 1;
        QTest::newRow("last max above min") << int(O::LastDrawMax) << 3 << int(O::LastDrawMin) << 2 << 2;
        QTest::newRow("penultimate max") << int(O::PenultimateMax) << 0 << int(O::PenultimateMin) << 4 << 0;
        QTest::newRow("antepenultimate max")
            << int(O::AntepenultimateMax) << 2 << int(O::AntepenultimateMin) << 3 << 2;
        QTest::newRow("last min above max") << int(O::LastDrawMin) << 5 << int(O::LastDrawMax) << 3 << 5;
        QTest::newRow("penultimate min") << int(O::PenultimateMin) << 2 << int(O::PenultimateMax) << 1 << 2;
        QTest::newRow("penultimate min below")
            << int(O::PenultimateMin) << 1 << int(O::PenultimateMax) << 1 << 1;
        QTest::newRow("antepenultimate min")
            << int(O::AntepenultimateMin) << 9 << int(O::AntepenultimateMax) << 2 << 9;
        QTest::newRow("other fields untouched")
            << int(O::NumbersPerTip) << 2 << int(O::LastDrawMin) << 4 << 4;
    }
    void limitsOfTheLastDrawsMeet()
    {
        QFETCH(int, moved);
        QFETCH(int, newValue);
        QFETCH(int, other);
        QFETCH(int, otherBefore);
        QFETCH(int, otherAfter);
        TipOptionsModel options;
        OptionCoupling coupling(options);
        options.setValue(static_cast<O>(other), otherBefore);
        // Only the partner is checked here; the moved option's own value is not set by this call.
        coupling.valueAboutToChange(static_cast<O>(moved), newValue);
        QCOMPARE(options.value(static_cast<O>(other)), otherAfter);
    }

    // A press on MaxOverlap's arrows caps MinOverlap's maximum at MaxOverlap's value (3), while
    // MaxOverlap's minimum stays at 0. A release on MinOverlap's arrows raises MaxOverlap's
    // minimum to MinOverlap's value (2).
    void overlapBoundsFollowTheArrows()
    {
        TipOptionsModel options;
        OptionCoupling coupling(options);
        options.setValue(O::MaxOverlap, 3);
        options.setValue(O::MinOverlap, 2);
        coupling.arrowsPressed(O::MaxOverlap);
        QCOMPARE(options.maximum(O::MinOverlap), 3);
        QCOMPARE(options.minimum(O::MaxOverlap), 0);
        coupling.arrowsReleased(O::MinOverlap);
        QCOMPARE(options.minimum(O::MaxOverlap), 2);
        // Releasing on MaxOverlap or pressing on MinOverlap moves nothing.
        options.setValue(O::MinOverlap, 1);
        coupling.arrowsReleased(O::MaxOverlap);
        coupling.arrowsPressed(O::MinOverlap);
        QCOMPARE(options.minimum(O::MaxOverlap), 2);
        QCOMPARE(options.maximum(O::MinOverlap), 3);
    }

    // MinEven and MinOdd share a budget of six. With MinOdd at its default, releasing on MinEven
    // gives it a maximum of 4, so MinOdd starts at 2. With MinEven at 1, releasing on MinOdd gives
    // 6 - 1 = 5. With MinOdd at 5, pressing on MinOdd caps MinEven at 6 - 5 = 1, and its value of
    // 1 already fits.
    void evenAndOddStayAtSixTogether()
    {
        TipOptionsModel options;
        OptionCoupling coupling(options);
        coupling.arrowsReleased(O::MinEven);
        QCOMPARE(options.maximum(O::MinEven), 4);
        options.setValue(O::MinEven, 1);
        coupling.arrowsReleased(O::MinOdd);
        QCOMPARE(options.maximum(O::MinOdd), 5);
        options.setValue(O::MinOdd, 5);
        coupling.arrowsPressed(O::MinOdd);
        QCOMPARE(options.maximum(O::MinEven), 1);
        QCOMPARE(options.value(O::MinEven), 1);
    }

    // At start-up a MaxOverlap below MinOverlap is raised to meet it, so 2 and 5 gives 5. A
    // MaxOverlap already above MinOverlap, such as 7, is kept.
    void startUpRuleRaisesTheMaximum()
    {
        TipOptionsModel options;
        OptionCoupling coupling(options);
        options.setValue(O::MaxOverlap, 2);
        options.setValue(O::MinOverlap, 5);
        coupling.applyStartUpRule();
        QCOMPARE(options.value(O::MaxOverlap), 5);
        options.setValue(O::MaxOverlap, 7);
        coupling.applyStartUpRule();
        QCOMPARE(options.value(O::MaxOverlap), 7);
    }

    // The description is the option's caption line. The option's own gap is written "[#]", any
    // other gap "[ ]", and label or trailing texts are joined in. An option that is the line's own
    // check box gets the caption with its gaps left blank.
    void valueFieldsAreDescribedByTheirLine_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("description");
        QTest::newRow("own caption") << int(O::HistoryCheck)
                                     << u"Tip must still comply with any               from the database"_s;
        QTest::newRow("single gap") << int(O::HistoryMaxHits)
                                    << u"Tip must still comply with any [#] from the database"_s;
        QTest::newRow("second gap") << int(O::RecentDrawCount)
                                    << u"Tip may not correspond to [ ] in the last [#] draws"_s;
        QTest::newRow("after the caption")
            << int(O::FrequentPercent) << u"Numbers that were drawn very often [#]"_s;
        QTest::newRow("label") << int(O::CrossSumMax) << u" cross sum : [ ] - [#] in the tip allow"_s;
        QTest::newRow("with a trailing text")
            << int(O::MaxRunsThousands) << u"Max calculation runs [#] thousand"_s;
        QTest::newRow("list") << int(O::LastDrawsCount) << u"Numbers of the last [#] contractions using"_s;
    }
    void valueFieldsAreDescribedByTheirLine()
    {
        QFETCH(int, option);
        QFETCH(QString, description);
        QCOMPARE(TipOptions::describe(static_cast<O>(option)), description);
    }

    // Options on the KenoTips page have no line. Every other option must have exactly one line,
    // and it must lie on the same page as the option. The control name is the failure message.
    void everyOptionOfTheOptionsPageIsOnOneLine()
    {
        for (int i = 0; i < kTipOptionCount; ++i) {
            const TipOptionInfo &info = TipOptions::all()[i];
            const OptionLine *line = TipOptions::lineOf(info.option);
            QVERIFY2((line != nullptr) == (info.page != OptionPage::KenoTips), info.control);
            if (line)
                QCOMPARE(line->page, info.page);
        }
    }
};

// The guiless main runs these tests without a widget application, since only the model and the
// static tables are used.
QTEST_GUILESS_MAIN(TestOptionCoupling)
#include "tst_option_coupling.moc"
