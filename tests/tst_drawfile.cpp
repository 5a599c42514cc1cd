/*
 * Checks the 40-byte draw record format and how DrawFile reads, writes, appends, creates and
 * locates files of these records. Each case builds its bytes by hand, through the fixtures or from
 * the real Ontario file, then compares what DrawFile hands back. Failures come back as a
 * DrawFileError whose kind (Missing, Read, Write) and message the tests inspect: a missing file, a
 * file cut inside a record, a failing device and a full disk each reach the caller this way. The
 * last case checks that the synthetic histories other tests depend on keep each lottery's pattern
 * of dates and numbers.
 */
#include "DrawFixtures.h"
#include "SmallDisk.h"
#include "SyntheticHistory.h"
#include "draws/DrawFile.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// A device whose reads fail, as a damaged disk would.
class FailingDevice final : public QIODevice
{
public:
    // Opened in the constructor so that DrawFile::read gets past the open state and reaches
    // readData at once.
    FailingDevice() { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char *, qint64) override
    {
        // The error string is set before returning -1 so the reader can quote it;
        // failingDeviceReportsReadError expects it in the message.
        setErrorString(u"Input/output error"_s);
        return -1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

/// One record written down byte by byte: 28.12.2022 Midday, numbers 9 .. 69, extras 1 2 3 4,
/// filler 0xAA.
QByteArray handWrittenRecord()
{
    // Built in file order: an 8-byte date, 20 number bytes, one byte, 4 extra bytes, then 7 bytes
    // of filler.
    QByteArray bytes;
    // 44923.0 as an IEEE-754 double is 0x40E5EF6000000000, stored little-endian.
    bytes += QByteArray::fromHex("0000000060efe540");
    // These 20 bytes are the numbers that recordLayoutByteForByte expects, in the same order.
    bytes += QByteArray::fromHex("090b0f1518192426282c2f3233373839 3b404145");
    // The test expects this byte to make isMidday() true and to come first in extraValues().
    bytes += char(1);
    bytes += QByteArray::fromHex("01020304");
    bytes += QByteArray(7, char(0xAA));
    return bytes;
}
} // namespace

class TestDrawFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordLayoutByteForByte()
    {
        const QByteArray bytes = handWrittenRecord();
        // 8 date + 20 numbers + 1 + 4 extras + 7 filler = 40 bytes, one whole record.
        QCOMPARE(bytes.size(), 40);
        const DrawRecord record = DrawRecord::fromBytes(bytes.constData());
        QCOMPARE(record.date, 44923.0);
        QCOMPARE(oleToDate(record.date), QDate(2022, 12, 28));
        const std::array<quint8, 20> numbers{9,  11, 15, 21, 24, 25, 36, 38, 40, 44,
                                             47, 50, 51, 55, 56, 57, 59, 64, 65, 69};
        QCOMPARE(record.numbers, numbers);
        QVERIFY(record.isMidday());
        // Five values: the lone byte at offset 28, then the four extras 1 2 3 4.
        QCOMPARE(record.extraValues(), (std::array<int, 5>{1, 1, 2, 3, 4}));
        // The sum of the twenty numbers: 263 for the first ten and 573 for the last ten, 836 in
        // all.
        QCOMPARE(record.crossSum(), 836);
        // Writing gives back every byte, the carried-over ones and the filler included.
        QCOMPARE(record.toBytes(), bytes);
    }

    void realFileRecords()
    {
        const auto scan = DrawFile::read(realOntarioFile());
        QVERIFY(scan);
        // The real file divides into whole records with no partial tail, so 179 records fill it
        // exactly.
        QCOMPARE(scan->size(), 179);
        QVERIFY(!scan->partialTail);
        const DrawRecord &first = scan->records.front();
        QCOMPARE(oleToDate(first.date), QDate(2022, 12, 27));
        QVERIFY(!first.isMidday());
        QCOMPARE(first.numbers[0], quint8(4));
        QCOMPARE(first.numbers[19], quint8(64));
        // The Midday draw of a date is stored before its evening draw.
        QCOMPARE(scan->records[1].date, scan->records[2].date);
        QVERIFY(scan->records[1].isMidday());
        QVERIFY(!scan->records[2].isMidday());
        QCOMPARE(oleToDate(scan->records.back().date), QDate(2023, 3, 28));
    }

    void writeReadRoundTripKeepsEveryByte()
    {
        ProgramFolder folder;
        auto history = syntheticHistory(Lottery::Ontario, 50, 3, QDate(2020, 1, 1));
        // Non-default extras and filler on one record show that those bytes survive writing and
        // reading too.
        history[7].extras = {9, 8, 7, 6};
        history[7].filler = {1, 2, 3, 4, 5, 6, 7};
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, history);
        // The file holds whole records only: 50 records of 40 bytes is 2000 bytes, with no header.
        QCOMPARE(QFileInfo(path).size(), qint64(50 * 40));
        const auto scan = DrawFile::read(path);
        QVERIFY(scan);
        QVERIFY(scan->records == history);

        const DrawRecord extra = draw(QDate(2020, 2, 1), {1, 2, 3});
        // Appending the record must put it after the 50 records already there, which makes it the
        // last of 51.
        QVERIFY(DrawFile::append(path, {extra}));
        const auto appended = DrawFile::read(path);
        QCOMPARE(appended->size(), 51);
        QCOMPARE(appended->records.back(), extra);
    }

    void partialRecordIsAReadErrorAtTheEnd()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"KenoAl.dat"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(draw(QDate(2020, 1, 1), {1}).toBytes());
        file.write(draw(QDate(2020, 1, 2), {2}).toBytes());
        // 2 whole records and 17 stray bytes make 97 bytes: read keeps the 2 and marks a partial
        // tail.
        file.write(QByteArray(17, '\x01'));
        file.close();

        const auto scan = DrawFile::read(path);
        QVERIFY(scan);
        QCOMPARE(scan->size(), 2);
        QVERIFY(scan->partialTail);
        // A reader that stops before the end never notices; one that reads on does.
        QVERIFY(!scan->atEnd(1));
        // Even at index 2, past the last whole record, atEnd stays false because the partial tail
        // is still unread.
        QVERIFY(!scan->atEnd(2));
        const DrawFileError error = scan->readError();
        QCOMPARE(error.kind, DrawFileError::Kind::Read);
        QVERIFY(error.message().contains(u"KenoAl.dat"_s));
    }

    void appendRefusesAFileEndingInAPartialRecord()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One record plus 7 stray bytes gives a file of 47 bytes.
        file.write(draw(QDate(2020, 1, 1), {1}).toBytes() + QByteArray(7, '\x05'));
        file.close();
        const auto appended = DrawFile::append(path, {draw(QDate(2020, 1, 2), {2})});
        QVERIFY(!appended);
        QCOMPARE(appended.failure().kind, DrawFileError::Kind::Read);
        // Append is refused with a Read error before it writes anything, so the file keeps its 47
        // bytes.
        QCOMPARE(QFileInfo(path).size(), qint64(47));

        // Appending to a missing file creates it.
        const QString fresh = folder.file(u"KenoAl.dat"_s);
        QVERIFY(DrawFile::append(fresh, {draw(QDate(2020, 1, 2), {2})}));
        QCOMPARE(DrawFile::read(fresh)->size(), 1);
    }

    /// A disk that fills up within a record: the write takes the bytes that fit, then the disk is
    /// full. The reason says so (not "Unknown error" from the short write), and the file is
    /// truncated back to its whole records.
    void appendOnAFullDisk()
    {
        SmallDisk disk(64);
        if (!disk.mounted)
            QSKIP(qPrintable(u"a small tmpfs cannot be mounted here: "_s + disk.why));
        const QString path = disk.file(u"Orvanto.dat"_s);
        // 102 records end 16 bytes before the end of a 4096-byte block: the next record fits in part.
        std::vector<DrawRecord> records;
        for (int i = 0; i < 102; ++i)
            records.push_back(draw(QDate(2020, 1, 1).addDays(i), {1 + i % 70}));
        QVERIFY(DrawFile::write(path, records));
        QVERIFY(disk.fill());
        const auto appended = DrawFile::append(path, {draw(QDate(2020, 6, 1), {5})});
        QVERIFY(!appended);
        const DrawFileError &error = appended.failure();
        QCOMPARE(error.kind, DrawFileError::Kind::Write);
        QVERIFY2(error.message().endsWith(u"The disk is full."_s), qPrintable(error.message()));
        // 102 records of 40 bytes is 4080: the 16 bytes that did fit of the new record are gone
        // again.
        QCOMPARE(QFileInfo(path).size(), qint64(102 * DrawRecord::kSize));
        QCOMPARE(DrawFile::read(path)->records, records);
    }

    void emptyAndMissingFiles()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"KenoAl.dat"_s);
        const auto missing = DrawFile::read(path);
        QVERIFY(!missing);
        // A file that does not exist is reported as Missing, apart from a Read failure.
        QCOMPARE(missing.failure().kind, DrawFileError::Kind::Missing);

        QVERIFY(DrawFile::create(path));
        const auto scan = DrawFile::read(path);
        QVERIFY(scan);
        QVERIFY(scan->isEmpty());
        // In an empty scan, index 0 is already the end.
        QVERIFY(scan->atEnd(0));
    }

    void failingDeviceReportsReadError()
    {
        FailingDevice device;
        // read also accepts any open QIODevice, not only a path.
        const auto scan = DrawFile::read(device);
        QVERIFY(!scan);
        QCOMPARE(scan.failure().kind, DrawFileError::Kind::Read);
        QVERIFY(scan.failure().message().contains(u"Input/output error"_s));
    }

    void readFromBuffer()
    {
        // Two copies of the same record, 80 bytes, read from memory.
        QByteArray bytes = handWrittenRecord() + handWrittenRecord();
        QBuffer buffer(&bytes);
        const auto scan = DrawFile::read(buffer);
        QVERIFY(scan);
        QCOMPARE(scan->size(), 2);
    }

    void fileNamesMatchWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("asked");
        QTest::newRow("exact") << u"Orvanto.dat"_s << u"Orvanto.dat"_s;
        QTest::newRow("upper case") << u"ORVANTO.DAT"_s << u"Orvanto.dat"_s;
        QTest::newRow("lower case") << u"kenoal.dat"_s << u"KenoAl.dat"_s;
    }
    void fileNamesMatchWithoutRegardToCase()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        ProgramFolder folder;
        writeDraws(folder.file(onDisk), {draw(QDate(2020, 1, 1), {5})});
        // locate finds the file whatever the case of its name and returns the name as it is on
        // disk.
        const QString located = DrawFile::locate(folder.path(), asked);
        QCOMPARE(QFileInfo(located).fileName(), onDisk);
        QVERIFY(DrawFile::read(located));
    }

    void missingFileLocatesToTheGivenName()
    {
        ProgramFolder folder;
        writeDraws(folder.file(u"Orvanto.dat"_s), {});
        // With no match, locate returns the asked name, even though another .dat file sits in the
        // folder.
        QCOMPARE(QFileInfo(DrawFile::locate(folder.path(), u"KenoAl.dat"_s)).fileName(), u"KenoAl.dat"_s);
    }

    void syntheticHistoriesFollowTheLotteries()
    {
        const auto atlantic = syntheticHistory(Lottery::Atlantic, 3, 1, QDate(2020, 1, 1));
        // Atlantic has one draw a day, so consecutive dates differ by exactly one day.
        QCOMPARE(atlantic[1].date - atlantic[0].date, 1.0);
        QVERIFY(!atlantic[0].isMidday());
        const auto ontario = syntheticHistory(Lottery::Ontario, 4, 1, QDate(2020, 1, 1));
        QCOMPARE(ontario[0].date, ontario[1].date);
        QVERIFY(ontario[0].isMidday());
        QVERIFY(!ontario[1].isMidday());
        for (const DrawRecord &record : ontario) {
            std::array<quint8, 20> sorted = record.numbers;
            std::sort(sorted.begin(), sorted.end());
            // After sorting, two equal neighbours would mean a number repeated within one draw.
            QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
            QVERIFY(sorted.front() >= 1 && sorted.back() <= 70);
        }
        // The same arguments must give the same history, so tests built on it can be repeated.
        QVERIFY(syntheticHistory(Lottery::Ontario, 10, 5, QDate(2020, 1, 1)) ==
                syntheticHistory(Lottery::Ontario, 10, 5, QDate(2020, 1, 1)));
    }
};

QTEST_GUILESS_MAIN(TestDrawFile)
#include "tst_drawfile.moc"
