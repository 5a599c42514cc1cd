/*
 * Tests converting dates and times to and from OLE day numbers, which count days as doubles with
 * day 0 on 30.12.1899 and the time as the fraction. It also checks how values that fall on no
 * calendar day are reported and refused, the half-to-even rounding, fixed number and date texts
 * and their parsing, and the fixed clock. Several slots change the default QLocale, because the
 * day names follow it, and set the previous one back at their end.
 */
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/OleDate.h"
#include "common/Rounding.h"
#include "draws/DatePicker.h"
#include "draws/DrawCaption.h"

#include <QTest>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;
using namespace lucenta;

namespace {
/// The double held by 8 little-endian bytes, as a draw record stores its date.
double fromBytes(const char (&bytes)[9])
{
    // The array has 9 elements because the string literal adds a terminating NUL; only the first 8
    // bytes are read. memcpy moves the bits into the double without breaking aliasing rules.
    const quint64 bits = qFromLittleEndian<quint64>(bytes);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
} // namespace

class TestDates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oleDayNumbers_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("day");
        QTest::newRow("day 0") << QDate(1899, 12, 30) << 0.0;
        QTest::newRow("day 1") << QDate(1899, 12, 31) << 1.0;
        QTest::newRow("before the epoch") << QDate(1899, 12, 29) << -1.0;
        // OLE dates have no 29.02.1900 (unlike spreadsheet serials): 28.02 and 01.03 are neighbours.
        QTest::newRow("28.02.1900") << QDate(1900, 2, 28) << 60.0;
        QTest::newRow("01.03.1900") << QDate(1900, 3, 1) << 61.0;
        QTest::newRow("Ontario first draw") << QDate(1996, 4, 29) << 35184.0;
        QTest::newRow("Atlantic first draw") << QDate(2001, 10, 22) << 37186.0;
        QTest::newRow("real file, first record") << QDate(2022, 12, 27) << 44922.0;
        QTest::newRow("leap day 2024") << QDate(2024, 2, 29) << 45351.0;
    }
    // Each row must hold in both directions: from date to day number and back.
    void oleDayNumbers()
    {
        QFETCH(QDate, date);
        QFETCH(double, day);
        QCOMPARE(toOleDate(date), day);
        QCOMPARE(oleToDate(day), date);
    }

    void oleTimeOfDay()
    {
        const QDateTime noon(QDate(2023, 3, 1), QTime(12, 0));
        // The fraction .5 is noon and .75 is 18:00; oleToDate drops the time and keeps the day.
        QCOMPARE(toOleDateTime(noon), 44986.5);
        QCOMPARE(oleToDate(44986.75), QDate(2023, 3, 1));
        QCOMPARE(oleToDateTime(44986.75), QDateTime(QDate(2023, 3, 1), QTime(18, 0)));
    }

    void dayNumbersOutsideTheCalendar_data()
    {
        QTest::addColumn<double>("day");
        QTest::addColumn<QDate>("date"); // invalid: no calendar day
        constexpr double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QDate();
        QTest::newRow("NaN of a damaged record") << fromBytes("\xff\xff\xff\xff\xff\xff\xff\xff") << QDate();
        QTest::newRow("infinity") << inf << QDate();
        QTest::newRow("minus infinity") << -inf << QDate();
        QTest::newRow("just below 2^63") << fromBytes("\xff\xff\xff\xff\xff\xff\xdf\x43") << QDate();
        QTest::newRow("just above -2^63") << fromBytes("\xff\xff\xff\xff\xff\xff\xdf\xc3") << QDate();
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << QDate();
        // The calendar here runs from 1.1.100 to 31.12.9999; one day past either end is no date.
        QTest::newRow("1.1.10000") << 2958466.0 << QDate();
        QTest::newRow("31.12.9999 evening") << 2958465.75 << QDate(9999, 12, 31);
        QTest::newRow("1.1.100") << -657434.0 << QDate(100, 1, 1);
        // For negative day numbers the fraction is a time counted away from day 0. So -657434.5 is
        // noon of day -657434, that is 1.1.100, not the day before.
        QTest::newRow("1.1.100 noon, counted away from day 0") << -657434.5 << QDate(100, 1, 1);
        QTest::newRow("31.12.99") << -657435.0 << QDate();
        // The smallest positive double still lands on day 0.
        QTest::newRow("smallest positive double")
            << std::numeric_limits<double>::denorm_min() << QDate(1899, 12, 30);
    }
    void dayNumbersOutsideTheCalendar()
    {
        QFETCH(double, day);
        QFETCH(QDate, date);
        // isCalendarDay, oleToDate and oleToDateTime must all agree on which values are days.
        QCOMPARE(isCalendarDay(day), date.isValid());
        QCOMPARE(oleToDate(day), date);
        QCOMPARE(oleToDateTime(day).isValid(), date.isValid());
        if (date.isValid()) {
            QCOMPARE(oleToDateTime(day).date(), date);
            QCOMPARE(Formats::date(day), date.toString(u"dd.MM.yyyy"_s));
            return;
        }
        // Shown as what it is, never as a made-up "00.00.0000".
        QCOMPARE(Formats::date(day), u"invalid date"_s);
        QCOMPARE(Formats::shortDayDate(oleToDate(day)), u"invalid date"_s);
        QCOMPARE(Formats::longDayDate(oleToDate(day)), u"invalid date"_s);
        DrawRecord record;
        record.date = day;
        record.numbers[0] = 7;
        // An invalid date only replaces the date text; the midday label and the 20 number columns,
        // with unused zeros, are still printed.
        QCOMPARE(DrawCaption::caption(record, 2, true),
                 u"invalid date   (Midday)   7  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0"_s);
        // A date field never takes such a day: it keeps the date it had.
        DatePicker picker(toOleDate(QDate(2020, 1, 1)), toOleDate(QDate(2001, 10, 22)));
        QVERIFY(!picker.setDate(day));
        QCOMPARE(picker.date(), toOleDate(QDate(2020, 1, 1)));
    }

    // An invalid calendar date has no day number: NaN, which no date field takes and no window
    // contains, instead of an overflowing subtraction.
    void invalidDateHasNoDayNumber()
    {
        QVERIFY(std::isnan(toOleDate(QDate())));
        // A negative day of the month gives an invalid QDate, which also maps to NaN.
        QVERIFY(std::isnan(toOleDate(QDate(2023, 3, -5))));
        QVERIFY(!isCalendarDay(toOleDate(QDate())));
    }

    void roundingHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        // Exact halves go to the even neighbour: 700.5 becomes 700 and 701.5 becomes 702.
        QTest::newRow("700.5 down to even") << 700.5 << qint64(700);
        QTest::newRow("701.5 up to even") << 701.5 << qint64(702);
        QTest::newRow("12.5") << 12.5 << qint64(12);
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("1.5") << 1.5 << qint64(2);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("-3.5") << -3.5 << qint64(-4);
        // 2104 / 3 is 701.333..., which rounds down to 701.
        QTest::newRow("701.333") << 2104.0 / 3 << qint64(701);
        QTest::newRow("just above half") << 2.5000001 << qint64(3);
        QTest::newRow("just below half") << 2.4999999 << qint64(2);
        QTest::newRow("whole") << 44922.0 << qint64(44922);
        // A day number with an evening time rounds up to the next whole day.
        QTest::newRow("day with evening time") << 44922.75 << qint64(44923);
    }
    void roundingHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(roundHalfEven(value), rounded);
    }

    void fixedFormats()
    {
        QCOMPARE(Formats::date(QDate(2001, 10, 22)), u"22.10.2001"_s);
        QCOMPARE(Formats::date(QDate(2023, 3, 5)), u"05.03.2023"_s);
        QCOMPARE(Formats::time(QTime(9, 5)), u"09:05"_s);
        QCOMPARE(Formats::compactDate(QDate(2016, 3, 5)), u"20160305"_s);
        // The group and decimal separators are fixed as "." and ",", whatever the locale.
        QCOMPARE(Formats::thousands(1200), u"1.200"_s);
        QCOMPARE(Formats::thousands(750), u"750"_s);
        QCOMPARE(Formats::thousands(1234567), u"1.234.567"_s);
        QCOMPARE(Formats::decimal(1234.5, 2), u"1.234,50"_s);
        QCOMPARE(Formats::decimal(-0.25, 2), u"-0,25"_s);
    }

    /// The hand-written date formats give what QString::arg and the locale's day names give, for
    /// every day of the years a history can hold and for dates of damaged records (years below
    /// 1000, before year 1).
    void fastFormatsMatchTheReference()
    {
        const auto two = [](int value) { return u"%1"_s.arg(value, 2, 10, QLatin1Char('0')); };
        const auto reference = [&](QDate d) -> QString {
            // The year is padded to four digits, so year 7 reads "0007".
            return u"%1.%2.%3"_s.arg(two(d.day()), two(d.month())).arg(d.year(), 4, 10, QLatin1Char('0'));
        };
        const auto referenceDay = [&](QDate d, QLocale::FormatType format) -> QString {
            return QLocale().dayName(d.dayOfWeek(), format) + u' ' + two(d.day()) + u'.' + two(d.month()) +
                   u'.' + two(d.year() % 100);
        };
        // Holds the default locale so it can be set back after the loops.
        const QLocale previous;
        for (const QLocale &locale :
             {QLocale(QLocale::English, QLocale::Canada), QLocale(QLocale::French, QLocale::Canada)}) {
            QLocale::setDefault(locale);
            for (const auto &[from, to] :
                 {std::pair{QDate(1899, 12, 1), QDate(1900, 2, 1)},
                  std::pair{QDate(1995, 1, 1), QDate(2031, 1, 1)},
                  std::pair{QDate(-12, 1, 1), QDate(-11, 1, 1)}, std::pair{QDate(7, 1, 1), QDate(8, 1, 1)},
                  std::pair{QDate(9998, 12, 1), QDate(9999, 12, 31)}}) {
                for (QDate d = from; d <= to; d = d.addDays(1)) {
                    QCOMPARE(Formats::date(d), reference(d));
                    QCOMPARE(Formats::shortDayDate(d), referenceDay(d, QLocale::ShortFormat));
                    QCOMPARE(Formats::longDayDate(d), referenceDay(d, QLocale::LongFormat));
                }
            }
        }
        QLocale::setDefault(previous);
    }

    void dayNameFormatsUseTheLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // In German the short day name carries its own full stop: "Di.".
        QCOMPARE(Formats::shortDayDate(QDate(2023, 3, 28)), u"Di. 28.03.23"_s);
        QCOMPARE(Formats::longDayDate(QDate(2023, 3, 28)), u"Dienstag 28.03.23"_s);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
        QCOMPARE(Formats::shortDayDate(QDate(2023, 3, 28)), u"Tue 28.03.23"_s);
        QLocale::setDefault(previous);
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("plain") << u"28.03.2023"_s << QDate(2023, 3, 28);
        QTest::newRow("no leading zeros") << u"1.2.2023"_s << QDate(2023, 2, 1);
        QTest::newRow("blanks around") << u" 01.02.2023 "_s << QDate(2023, 2, 1);
        QTest::newRow("no such day") << u"30.02.2023"_s << QDate();
        // Only four-digit years and "." separators are accepted; single-digit days and months and
        // surrounding blanks are allowed.
        QTest::newRow("two-digit year") << u"01.02.23"_s << QDate();
        QTest::newRow("other separator") << u"2023-02-01"_s << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }
    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        const auto parsed = Formats::parseDate(text);
        // value_or maps a rejected text to an invalid QDate, so the rejected rows compare equal to
        // QDate().
        QCOMPARE(parsed.value_or(QDate()), expected);
    }

    void clockCanBeFixed()
    {
        const QDateTime moment(QDate(2023, 3, 28), QTime(21, 30));
        Clock::setFixed(moment);
        QCOMPARE(Clock::now(), moment);
        // 28.03.2023 is day 45013. The result is whole, so todayOle leaves out the 21:30 of the
        // fixed moment.
        QCOMPARE(Clock::todayOle(), 45013.0);
        QCOMPARE(Formats::parseDateTime(u"28.03.2023 21:30"_s).value(), moment);
        Clock::reset();
        QVERIFY(!Clock::isFixed());
        // After reset, now follows the real clock again; 5 seconds allow for a slow run.
        QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 5);
    }
};

// Provides main with a QCoreApplication and runs every slot of TestDates.
QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
