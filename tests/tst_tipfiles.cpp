/*
 * Tests the tip printout and the tip files without a GUI. `Printout::lines` builds a heading of
 * three lines and then the tickets, and `Printout::write` stores those lines on disk. `TipFile`
 * proposes a file name from a draw date, limits the total tips to the number of lines in a file,
 * and writes and reads files line by line. Each case that writes to disk uses its own
 * `ProgramFolder`. The default locale is set once per run because the heading holds the day name.
 */
#include "DrawFixtures.h"
#include "tips/TipFile.h"

#include <QFile>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
// Builds `count` tips whose first number is padded to two digits; for example, `count` 3 gives
// "01,20,30", "02,20,30" and "03,20,30".
QStringList tipsNumbered(int count)
{
    QStringList tips;
    for (int i = 1; i <= count; ++i)
        tips << u"%1,20,30"_s.arg(i, 2, 10, QLatin1Char('0'));
    return tips;
}

// The date of every printout here, a Saturday, so that the day name in the heading depends only on
// the default locale.
const QDate kSaturday(2016, 3, 5);
} // namespace

class TestTipFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With English (Canada) as the default locale the heading reads "Saturday"; tests that switch
    // locale restore this one afterwards.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada)); }

    void printoutHeading()
    {
        // The heading does not depend on the tips: a title with the weekday and the date as
        // dd.MM.yy, a rule of 39 tildes, and an empty line.
        const QStringList lines = Printout::lines({}, 5, 1, kSaturday);
        QCOMPARE(lines.mid(0, 3),
                 (QStringList{u"Lucenta Tip from Saturday 05.03.16"_s, QString(39, u'~'), QString()}));
    }

    // Each ticket numbers its tips from 1 and closes with a line holding one blank; only whole
    // tickets are printed. With 12 tips, tickets of 5 and a total of 7, the second ticket is
    // started and printed whole, so tips 1 to 10 appear.
    void printoutTickets_data()
    {
        QTest::addColumn<int>("tips");
        QTest::addColumn<int>("tipsPerTicket");
        QTest::addColumn<int>("totalTips");
        QTest::addColumn<QStringList>("body");
        QTest::newRow("7 tips in tickets of 5")
            << 7 << 5 << 7
            << QStringList{u" 1. Tip:  01,20,30"_s, u" 2. Tip:  02,20,30"_s, u" 3. Tip:  03,20,30"_s,
                           u" 4. Tip:  04,20,30"_s, u" 5. Tip:  05,20,30"_s, u" "_s,
                           u" 1. Tip:  06,20,30"_s, u" 2. Tip:  07,20,30"_s, u" "_s};
        QTest::newRow("TotalTips larger than the list: the second ticket holds only its blank")
            << 3 << 5 << 7
            << QStringList{u" 1. Tip:  01,20,30"_s, u" 2. Tip:  02,20,30"_s, u" 3. Tip:  03,20,30"_s, u" "_s,
                           u" "_s};
        QTest::newRow("TotalTips smaller than the list: only the first 10")
            << 12 << 5 << 10
            << QStringList{u" 1. Tip:  01,20,30"_s, u" 2. Tip:  02,20,30"_s, u" 3. Tip:  03,20,30"_s,
                           u" 4. Tip:  04,20,30"_s, u" 5. Tip:  05,20,30"_s, u" "_s,
                           u" 1. Tip:  06,20,30"_s, u" 2. Tip:  07,20,30"_s, u" 3. Tip:  08,20,30"_s,
                           u" 4. Tip:  09,20,30"_s, u" 5. Tip:  10,20,30"_s, u" "_s};
        QTest::newRow("one tip a ticket")
            << 2 << 1 << 2 << QStringList{u" 1. Tip:  01,20,30"_s, u" "_s, u" 1. Tip:  02,20,30"_s, u" "_s};
        QTest::newRow("a started ticket is printed whole")
            << 12 << 5 << 7
            << QStringList{u" 1. Tip:  01,20,30"_s, u" 2. Tip:  02,20,30"_s, u" 3. Tip:  03,20,30"_s,
                           u" 4. Tip:  04,20,30"_s, u" 5. Tip:  05,20,30"_s, u" "_s,
                           u" 1. Tip:  06,20,30"_s, u" 2. Tip:  07,20,30"_s, u" 3. Tip:  08,20,30"_s,
                           u" 4. Tip:  09,20,30"_s, u" 5. Tip:  10,20,30"_s, u" "_s};
        QTest::newRow("empty list") << 0 << 5 << 5 << QStringList{u" "_s};
    }
    void printoutTickets()
    {
        QFETCH(int, tips);
        QFETCH(int, tipsPerTicket);
        QFETCH(int, totalTips);
        QFETCH(QStringList, body);
        // mid(3) drops the three heading lines so that only the ticket body is compared.
        QCOMPARE(Printout::lines(tipsNumbered(tips), tipsPerTicket, totalTips, kSaturday).mid(3), body);
    }

    void printoutFileIsUtf8WithCrLf()
    {
        ProgramFolder folder;
        const QString path = folder.file(Printout::fileName());
        // The German locale is set only around the call to lines(), so the title reads "Samstag"
        // while the rest of the test keeps the default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QStringList lines = Printout::lines({u"03,15"_s}, 5, 1, QDate(2016, 3, 5));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
        QVERIFY(Printout::write(path, lines));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The printout is written with CRLF after every line, including the last blank line.
        QCOMPARE(file.readAll(), QByteArray("Lucenta Tip from Samstag 05.03.16\r\n" + QByteArray(39, '~') +
                                            "\r\n\r\n 1. Tip:  03,15\r\n \r\n"));
        file.close(); // Windows does not replace a file that is open
        // A day name beyond Latin-1 survives.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // A Russian day name cannot be stored in Latin-1; reading the first line back as UTF-8
        // shows that it was kept.
        const QStringList russian = Printout::lines({}, 5, 1, QDate(2016, 3, 5));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
        QVERIFY(Printout::write(path, russian));
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(again.readLine()).trimmed(), russian.first());
    }

    void proposedName_data()
    {
        QTest::addColumn<QDate>("drawDate");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("name");
        // The name is the day after the draw as yyyyMMdd plus ".hlt". A fraction of 0.6 is past
        // noon on the OLE date, so it rounds to a further day: 20160306.
        QTest::newRow("the day after") << QDate(2016, 3, 4) << 0.0 << u"20160305.hlt"_s;
        QTest::newRow("over a month end") << QDate(2016, 2, 29) << 0.0 << u"20160301.hlt"_s;
        QTest::newRow("over a year end") << QDate(2022, 12, 31) << 0.0 << u"20230101.hlt"_s;
        QTest::newRow("a time of day before noon stays on the day")
            << QDate(2016, 3, 4) << 0.4 << u"20160305.hlt"_s;
        QTest::newRow("after noon it rounds up") << QDate(2016, 3, 4) << 0.6 << u"20160306.hlt"_s;
    }
    void proposedName()
    {
        QFETCH(QDate, drawDate);
        QFETCH(double, fraction);
        QFETCH(QString, name);
        QCOMPARE(TipFile::proposedName(toOleDate(drawDate) + fraction), name);
    }

    void totalTipsFromLines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("totalTips");
        // An empty file still yields 1, and any count above 120 is capped at 120.
        QTest::newRow("empty file") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("eight") << 8 << 8;
        QTest::newRow("120") << 120 << 120;
        QTest::newRow("beyond 120") << 121 << 120;
        QTest::newRow("far beyond") << 5000 << 120;
    }
    void totalTipsFromLines()
    {
        QFETCH(int, lines);
        QFETCH(int, totalTips);
        QCOMPARE(TipFile::totalTipsFor(lines), totalTips);
    }

    /// Lines come back as they were written: blank lines, blanks and 8-bit characters included.
    void roundTrip()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"20160305.hlt"_s);
        // The list covers an empty line, a line of only blanks, leading blanks and a non-ASCII
        // character.
        const QStringList tips{u"03,15,22"_s, QString(), u" 05, 07"_s, u"  "_s, u"Zw\u00f6lf"_s, u"70"_s};
        QVERIFY(TipFile::write(path, tips));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // "ö" is stored as the single byte 0xF6, so tip files are Latin-1 rather than UTF-8, with
        // CRLF line ends.
        QCOMPARE(file.readAll(), QByteArray("03,15,22\r\n\r\n 05, 07\r\n  \r\nZw\xf6lf\r\n70\r\n"));
        const auto read = TipFile::read(path);
        QVERIFY(read);
        QCOMPARE(read->lines, tips);
        // A list this short is read back without being marked as cut off.
        QVERIFY(!read->truncated);
    }

    void readingMissingFileFails()
    {
        ProgramFolder folder;
        const auto read = TipFile::read(folder.file(u"none.hlt"_s));
        // A file that does not exist yields a failure with a message.
        QVERIFY(!read);
        QVERIFY(!read.failure().text.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTipFiles)
#include "tst_tipfiles.moc"
