// Seeded random damage to the files the program reads: the real draw file, tip texts and tip files,
// and settings files. Every run must end without a crash or a memory error (the sanitizer build
// stops at the first one), within a generous time, and leave every file it only read untouched.
// LUCENTA_FUZZ_SEED=N repeats a failed run with the seed it printed.

#include "CliRunner.h"
#include "DrawFixtures.h"
#include "MatchCheck.h"
#include "SessionFixture.h"
#include "TableShapes.h"
#include "app/CheckOperations.h"
#include "app/NavigationOperations.h"
#include "app/SessionSettings.h"
#include "app/SettingsStore.h"
#include "app/SettingsTable.h"
#include "common/Formats.h"
#include "common/TextFile.h"
#include "draws/DrawCaption.h"
#include "draws/DrawExport.h"
#include "draws/DrawFile.h"
#include "draws/DrawImport.h"
#include "draws/DrawNavigator.h"
#include "draws/ResultPage.h"
#include "tips/TipCounter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {

/// A bound against hangs only: one input takes milliseconds, even in the sanitizer build.
constexpr qint64 kHangBoundMs = 10000;

// Runs per test. Each run draws fresh damage from the same generator, so more runs try more inputs
// at the cost of time. kTipFileRuns also sets the run count of damagedDrawTables.
constexpr int kDrawFileRuns = 1500;
constexpr int kTipTextRuns = 2000;
constexpr int kTipFileRuns = 300;
constexpr int kSettingsRuns = 1200;
constexpr int kSessionRuns = 300;
constexpr int kSessionSettingsRuns = 150;
constexpr int kCliRuns = 4;
constexpr int kResultPageRuns = 300;

// If the variable is unset or is not an unsigned integer, toUInt clears ok and the fixed default
// is used. A run without the variable therefore repeats the same damage every time.
quint32 fuzzSeed()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("LUCENTA_FUZZ_SEED").toUInt(&ok);
    return ok ? seed : 20260101u;
}

// memcpy copies the double's bit pattern with no numeric conversion, so NaN, infinities and
// negative zero keep their exact bits. qToLittleEndian then stores them as 8 bytes, least
// significant first, ready to be written over the first 8 bytes of a record.
QByteArray doubleBytes(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(8, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

/// Day numbers that a damaged record may hold: no day at all, beyond the calendar, at its edges.
const QList<double> &oddDays()
{
    // Built once, on the first call, as a function-local static. The list covers non-finite
    // values, the largest finite values, the smallest denormal, values on and just outside the
    // kFirstOleDay and kEndOleDay bounds, negative zero, and values with a half-day fraction.
    static const QList<double> days{std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::max(),
                                    -std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::denorm_min(),
                                    9223372036854774784.0, // ff ff ff ff ff ff df 43
                                    -9223372036854774784.0,
                                    1e300,
                                    1e9,
                                    -1e9,
                                    kEndOleDay,
                                    kEndOleDay - 0.5,
                                    kFirstOleDay,
                                    kFirstOleDay - 1,
                                    -0.0,
                                    44922.5};
    // The same list object is returned on every call, so pick() always chooses among these entries
    // in the same order.
    return days;
}

/// Damages bytes: flipped bits, odd bytes and day numbers, cut, repeated and inserted pieces.
class Mutator final
{
public:
    // Seeded QRandomGenerator: the same seed gives the same sequence only if the calls come in the
    // same order. Any added or removed call to below() shifts all later damage for that seed.
    explicit Mutator(quint32 seed) : m_random(seed) {}

    // Returns a value in 0..n-1. For n <= 0 it returns 0 without calling bounded, so callers can
    // pass the size of an empty array.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(m_random.bounded(n)); }
    // True for percent out of 100 draws on average. For example, chance(30) is true when
    // below(100) falls in 0..29. A percent of 100 or more is always true, and 0 or less is never
    // true.
    bool chance(int percent) { return below(100) < percent; }
    // Callers must pass a non-empty list, because index 0 is chosen even when the size is 0.
    template <typename T> const T &pick(const QList<T> &list) { return list[below(int(list.size()))]; }

    // bytes is taken by value, so the caller's original stays intact. The rounds stack, each
    // damaging the result of the one before. With rounds 0 the copy comes back unchanged, which
    // some callers rely on to read undamaged input.
    QByteArray mutate(QByteArray bytes, int rounds)
    {
        // Each round calls mutateOnce, which draws from the generator, so the round count also
        // shifts the damage of later runs.
        for (int r = 0; r < rounds; ++r)
            mutateOnce(bytes);
        return bytes;
    }

private:
    // Picks one of nine kinds of damage with equal odds. at lies in 0..size, so an insert can land
    // at the end. The byte-wise cases reduce it with % size to stay in range: with size 10 and at
    // 10, byte 0 is hit.
    void mutateOnce(QByteArray &bytes)
    {
        // The explicit length lets the array start with NUL bytes instead of ending at the first
        // one. Separators, signs, digits, quotes, brackets and line ends make damage that reaches
        // the parsers' own syntax.
        static const QByteArray oddBytes("\x00\x01\x7f\x80\xff,\n\r\"\\ -+0123456789=:;[]\t", 27);
        // The size is taken before any change, and cases 4 to 7 use it to pick positions.
        const int size = int(bytes.size());
        const int at = below(size + 1);
        switch (below(9)) {
        case 0:
            // Flips one bit. For example, 0x30 ^ (1 << 3) gives 0x38, turning the digit 0 into 8.
            if (size > 0)
                bytes[at % size] = char(bytes[at % size] ^ (1 << below(8)));
            break;
        case 1:
            // Replaces one byte with a byte chosen from oddBytes.
            if (size > 0)
                bytes[at % size] = oddBytes[below(int(oddBytes.size()))];
            break;
        case 2: {
            // Inserts 1 to 8 bytes of any value at at, which may be the end of the array.
            QByteArray piece;
            for (int i = below(8) + 1; i > 0; --i)
                piece += char(below(256));
            bytes.insert(at, piece);
            break;
        }
        case 3:
            // Removes 1 to 64 bytes from at. QByteArray::remove stops at the end of the array, and
            // with at equal to the size it removes nothing.
            bytes.remove(at, below(64) + 1);
            break;
        case 4:
            if (size > 0)
                bytes.insert(at, bytes.mid(below(size), below(120) + 1));
            break;
        case 5:
            // Truncation happens only in 30 percent of the times this case is drawn, so cut files
            // are rarer than other damage. With at equal to the size nothing is cut.
            if (chance(30))
                bytes.truncate(at);
            break;
        case 6: // a record's date
            if (size >= 8) {
                // Picks an offset in steps of 40 bytes, the stride this case treats as a record,
                // including the offset just past the last whole record. For example, with size 83
                // the offset is 0, 40 or 80, and 80 is skipped because 88 > 83.
                const int record = below(size / 40 + 1) * 40;
                if (record + 8 <= size)
                    bytes.replace(record, 8, doubleBytes(pick(oddDays())));
            }
            break;
        case 7: // one of a record's numbers or its Midday flag
            // Hits bytes 8 to 28 of a 40-byte stride. The largest index is (size/40 - 1) * 40 +
            // 28, which stays below size because size >= 40.
            if (size >= 40)
                bytes[below(size / 40) * 40 + 8 + below(21)] =
                    char(pick(QList<int>{0, 1, 70, 71, 127, 128, 255}));
            break;
        case 8:
            // Inserts a run of 1 to 300 copies of one odd byte, such as a long run of separators
            // or NUL bytes.
            bytes.insert(at, QByteArray(below(300) + 1, oddBytes[below(int(oddBytes.size()))]));
            break;
        }
    }

    QRandomGenerator m_random;
};

/// A file that a read must leave as it was: its bytes and its modification time.
struct ReadOnlyWitness
{
    // The path is kept so that unchanged() can read the file again.
    QString path;
    QByteArray bytes;
    QDateTime modified;

    // If the file can't be opened, the witness holds empty bytes and a null time. unchanged() then
    // fails, because it also requires the file to exist.
    static ReadOnlyWitness of(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {path, {}, {}};
        // Both the bytes and the modification time are taken, so a rewrite with identical bytes is
        // caught as well.
        return {path, file.readAll(), QFileInfo(path).lastModified()};
    }
    bool unchanged() const
    {
        // Reads the file afresh and compares it. A file that was deleted fails even if its bytes
        // were empty before.
        const ReadOnlyWitness now = of(path);
        return now.bytes == bytes && now.modified == modified && QFileInfo::exists(path);
    }
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile closes the file when it goes out of scope, so the bytes are on disk before the code
    // under test opens the path.
    QFile file(path);
    // True only if the file opened, was emptied, and every byte was written. A short write counts
    // as a failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

/// The caption's date: a day name, then a day and month that exist, or the word for no date.
bool isCaptionDate(const QString &text)
{
    // A run of non-space characters, one space, then dd.mm.yy with a two-digit year. Day and month
    // are each checked against their own range (01-31, 01-12), not against each other. So
    // "00.00.00" is refused, but "31.02.23" would pass.
    static const QRegularExpression pattern(u"^\\S+ (0[1-9]|[12]\\d|3[01])\\.(0[1-9]|1[0-2])\\.\\d\\d$"_s);
    // The text Formats::invalidDate() returns is accepted as the caption for a record with no
    // date.
    return text == Formats::invalidDate() || pattern.match(text).hasMatch();
}

DrawnNumbers drawnOf(const DrawRecord &record)
{
    // Value-initialised, so any slots not filled below stay zero.
    DrawnNumbers drawn{};
    // Copies the first drawn.size() numbers of the record, in their stored order.
    for (size_t i = 0; i < drawn.size(); ++i)
        drawn[i] = record.numbers[i];
    return drawn;
}

QString context(quint32 seed, int run)
{
    // The run index says which run failed, and the seed lets LUCENTA_FUZZ_SEED replay the whole
    // sequence up to that run. Each test derives its generator from this seed.
    return u"seed %1, run %2"_s.arg(seed).arg(run);
}

/// A store holding every row of the settings table with a value of its type, plus values of others.
SettingsStore completeStore()
{
    // The result is serialized and used as the undamaged original that both settings tests damage.
    SettingsStore store;
    int n = 0;
    for (const SettingRow &row : SettingsTable::rows()) {
        switch (row.type) {
        case SettingType::Integer:
        case SettingType::Truth:
            // n++ % 3 adds 0, 1 or 2 to the default in turn, so not every stored value equals its
            // default. Truth rows get such integers too.
            store.setValue(row.name(), qint32(row.integerDefault() + (n++ % 3)));
            break;
        case SettingType::Text:
            // The text holds a quote, a backslash and a line break, all of which the serializer
            // has to escape for the line format to survive.
            store.setValue(row.name(), u"host \"quoted\" \\ back\nslash"_s);
            break;
        case SettingType::Real:
            // Real rows get a day number a few days after 1 Jan 2015, encoded through
            // SettingsStore::realBytes. n grows for every Integer, Truth and Real row, so each
            // Real row gets a different day.
            store.setValue(row.name(), SettingsStore::realBytes(toOleDate(QDate(2015, 1, 1)) + n++));
            break;
        }
    }
    // Names outside the settings table: a text, an empty byte array and a negative integer. The
    // round trips must keep these too.
    store.setValue(u"Fremd"_s, u"kept"_s);
    store.setValue(u"Leer"_s, QByteArray());
    store.setValue(u"Negativ"_s, qint32(-7));
    return store;
}

/// Line-level damage that keeps lines readable: a value of another type, a name in other case, a
/// repeated or lost line.
QByteArray mutateLines(Mutator &mutator, const QByteArray &text)
{
    // Splitting text that ends in '\n' leaves a last empty element, so join restores the final
    // line break.
    QList<QByteArray> lines = text.split('\n');
    // below(4) gives 0 to 3, and the loop runs while r >= 0, so it damages 1 to 4 times. It stops
    // early once every line has been removed.
    for (int r = mutator.below(4); r >= 0 && !lines.isEmpty(); --r) {
        const int i = mutator.below(int(lines.size()));
        switch (mutator.below(4)) {
        case 0:
            // A dword value becomes either a hex prefix or a broken quoted text, so the value no
            // longer fits its row's type.
            lines[i].replace("dword:", mutator.chance(50) ? QByteArray("hex:") : QByteArray("\"x\"x"));
            // A quoted text value becomes a dword prefix followed by its old text. For example,
            // ="abc" turns into =dword:0000000abc".
            lines[i].replace("=\"", "=dword:0000000");
            break;
        case 1:
            lines[i] = lines[i].toUpper();
            break;
        case 2:
            // Duplicates line i at any position, including after the last line, so a name appears
            // twice.
            lines.insert(mutator.below(int(lines.size()) + 1), lines[i]);
            break;
        case 3:
            // Removes line i, so a setting is missing from the file.
            lines.removeAt(i);
            break;
        }
    }
    return lines.join('\n');
}

const QStringList &seedTips()
{
    // The inputs include well-formed tips, spaced numbers, twenty numbers in descending order, an
    // empty tip, commas only, signs, a hex prefix and a tab, values beyond the int range, and 28
    // elements, more than the 26 that damagedTipTexts allows elementCount to report.
    static const QStringList tips{
        u"01,02,03,04,05,06,07,08,09,10"_s,
        u"4 , 7,9"_s,
        u"70,69,68,67,66,65,64,63,62,61,60,59,58,57,56,55,54,53,52,51"_s,
        u""_s,
        u",,,"_s,
        u"+5,-3,0x10,  12 ,\t13"_s,
        u"99999999999999999999,2147483648,-2147483648,1"_s,
        u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28"_s};
    return tips;
}

/// A tip list of a few damaged tips, blank lines among them.
QStringList damagedTipList(Mutator &mutator)
{
    QStringList tips;
    // Produces 1 to 8 tips, because the loop runs from below(8) down to 0.
    for (int i = mutator.below(8); i >= 0; --i) {
        const QByteArray seed = mutator.pick(seedTips()).toLatin1();
        // One in five tips is an empty string, standing for a blank line. The others are seed tips
        // damaged 0 to 3 times. fromLatin1 maps every byte to a character, so no byte fails to
        // convert.
        tips << (mutator.chance(20) ? QString()
                                    : QString::fromLatin1(mutator.mutate(seed, mutator.below(4))));
    }
    return tips;
}

/// The damaged real draw file.
QByteArray damagedDrawFile(Mutator &mutator, const QByteArray &original)
{
    // Damages the file 1 to 6 times, so every run works on bytes that differ from the original.
    return mutator.mutate(original, 1 + mutator.below(6));
}

QByteArray realDrawFile()
{
    QFile real(realOntarioFile());
    // If the file can't be opened, an empty array comes back. damagedDrawFiles then fails its size
    // check instead of fuzzing nothing.
    return real.open(QIODevice::ReadOnly) ? real.readAll() : QByteArray();
}

} // namespace

class TestFuzz : public QObject
{
    Q_OBJECT

    quint32 m_seed = fuzzSeed();
    // A temporary directory shared by the tests that write files. It is removed when the test
    // object is destroyed.
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Fails the whole test case early if the temporary directory could not be made, since every
    // file test writes into it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The seed is printed before any test runs, so a failure deep inside a test can still be
        // replayed.
        qInfo("fuzz seed %u (set LUCENTA_FUZZ_SEED to repeat)", m_seed);
    }

    void damagedDrawFiles()
    {
        const QByteArray original = realDrawFile();
        // The real file must hold exactly 179 whole records, so all damage starts from a known
        // state.
        QCOMPARE(original.size(), 179 * DrawRecord::kSize);
        // The tips include a short valid tip, twenty numbers, and one with spaces, an empty
        // element and a non-number.
        const QStringList tips{u"04,07,09,13,22"_s, u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"_s,
                               u" 70 ,69,,x,1"_s};
        Mutator mutator(m_seed);
        // The same path is overwritten on every run.
        const QString path = m_dir.filePath(u"Orvanto.dat"_s);
        for (int run = 0; run < kDrawFileRuns; ++run) {
            const QString where = context(m_seed, run);
            const QByteArray bytes = damagedDrawFile(mutator, original);
            QVERIFY(writeFile(path, bytes));
            // The witness is taken after the write, so only the read below is checked for leaving
            // the file alone.
            const ReadOnlyWitness witness = ReadOnlyWitness::of(path);
            QElapsedTimer timer;
            timer.start();

            // The read must succeed on any bytes. A failure message is shown only when it doesn't.
            const auto scan = DrawFile::read(path);
            QVERIFY2(scan, qPrintable(where + u": "_s + (scan ? QString() : scan.failure().message())));
            // The count is the number of whole records. For example, three records plus 5 extra
            // bytes give a size of 3 and a partial tail.
            QCOMPARE(scan->size(), bytes.size() / DrawRecord::kSize);
            QCOMPARE(scan->partialTail, bytes.size() % DrawRecord::kSize != 0);
            for (const DrawRecord &record : scan->records) {
                // A date is shown as a day that reads back as itself, or as no date: never "00.00.0000".
                const QString date = Formats::date(record.date);
                // A calendar day must survive formatting and parsing unchanged. Any other value,
                // such as NaN or 1e300, must format as the no-date text.
                if (isCalendarDay(record.date))
                    QVERIFY2(Formats::parseDate(date) == oleToDate(record.date),
                             qPrintable(where + u": "_s + date));
                else
                    QCOMPARE(date, Formats::invalidDate());
                const QString caption = DrawCaption::caption(record, 2, record.isMidday());
                // indexOf returns -1 when the caption has no double space, and left(-1) then
                // returns the whole caption, which must still pass as a date.
                const QString captionDate = caption.left(caption.indexOf(u"  "_s));
                QVERIFY2(isCaptionDate(captionDate), qPrintable(where + u": "_s + caption));
                // The bound assumes at most 20 numbers, each a byte of at most 255, since damage
                // can put any byte into a number.
                QVERIFY(record.crossSum() >= 0 && record.crossSum() <= 20 * 255);
            }
            // The parse-once counter agrees with the literal check on a few of the (damaged) draws.
            for (int i = 0; i < 5 && !scan->isEmpty(); ++i) {
                // A record is chosen at random up to five times. The loop is skipped for a file
                // with no whole records.
                const DrawRecord &record = scan->records[size_t(mutator.below(int(scan->size())))];
                const DrawNumbers numbers(record);
                for (const QString &tip : tips) {
                    // The tip length runs from 0 to 27, one past the 26 that the counter allows.
                    const int perTip = mutator.below(28);
                    QCOMPARE(TipCounter(tip).count(numbers, perTip),
                             countMatches(tip, drawnOf(record), perTip));
                }
            }
            // Navigation steps to both ends of the damaged file: the last complete record is taken,
            // a step onto the partial last record fails as a read error.
            const DrawNavigator navigator(*scan);
            // Starts from the second record, the last but one, and the last record. For an empty
            // scan, size() - 1 is -1, which exercises a start before the first record.
            for (const qint32 from : {qint32(1), qint32(scan->size() - 1), qint32(scan->size())}) {
                qint32 counter = from;
                OleDate date = 0;
                OleDate windowStart = 0;
                DatePicker drawDate;
                DatePicker evaluationStart;
                const NavigationResult result =
                    navigator.stepForward({counter, date, windowStart, drawDate, evaluationStart});
                // The step goes from `from` to from + 1. For example, with 179 whole records and a
                // partial tail, starting at 178 reaches 179, so the step must fail.
                const bool reachesTail = from + 1 >= scan->size() && scan->partialTail;
                QCOMPARE(result.ok(), !reachesTail);
                // A record is taken only when the step succeeds and there is at least one record.
                QCOMPARE(result.taken.has_value(), !reachesTail && !scan->isEmpty());
                if (result.taken) // as bytes: a NaN date is unequal to itself
                    QCOMPARE(
                        navigator.record(result.taken->position).toBytes(),
                        scan->records[size_t(std::min<qsizetype>(from + 1, scan->size() - 1))].toBytes());
            }
            // The time bound covers the read and all the checks of this run, so a slow parse or a
            // slow navigation both fail here.
            QVERIFY2(timer.elapsed() < kHangBoundMs, qPrintable(where));
            // Checked after every access, so navigation and captioning must not write to the file
            // either.
            QVERIFY2(witness.unchanged(), qPrintable(where));
        }
    }

    /// The saved March 2023 page with entries of other months and years slipped in between its
    /// rows, days listed twice (with the same or other numbers), cut off anywhere, below a title
    /// line that names one of its days, and random damage. Other months' entries and the title
    /// change nothing; a day listed twice with other numbers is refused, with the same numbers it
    /// reads as before; a cut page is not whole, and none of its days reads other numbers than
    /// the whole page; no input crashes or hangs.
    void damagedResultPages()
    {
        // The page comes from the test data directory that the build defines, so the test needs no
        // network access.
        QFile saved(QStringLiteral(LUCENTA_TEST_DATA_DIR "/pages/ontario-daily-keno-2023-03.html"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray original = saved.readAll();
        // The undamaged page is parsed once. Its lines are the source of every damaged variant
        // below.
        const ResultPage page = ResultPage::fromBody(original);
        // Reads each of March's 31 days in order, so index d - 1 holds day d.
        auto readAll = [](const ResultPage &p) {
            QList<ResultPage::DayReading> days;
            for (int d = 1; d <= 31; ++d)
                days.append(p.readDay(QDate(2023, 3, d), 2));
            return days;
        };
        // Compares readings pairwise by status and numbers. Both lists come from readAll, so they
        // always hold 31 entries.
        auto same = [](const QList<ResultPage::DayReading> &a, const QList<ResultPage::DayReading> &b) {
            for (qsizetype i = 0; i < a.size(); ++i) {
                if (a[i].status != b[i].status || a[i].numbers != b[i].numbers)
                    return false;
            }
            return true;
        };
        const QList<ResultPage::DayReading> before = readAll(page);
        // The index of each line that opens a day's entry. Entries are taken as three lines from
        // there.
        QList<qsizetype> rows; // the lines that start a day's entry
        for (qsizetype i = 0; i < page.lineCount(); ++i) {
            if (page.line(i).contains(u"drawdate"_s))
                rows.append(i);
        }
        // At least 20 entries must be found, so the page format still has the marker this test
        // depends on.
        QVERIFY(rows.size() >= 20);
        Mutator mutator(m_seed);
        for (int run = 0; run < kResultPageRuns; ++run) {
            const QString where = context(m_seed, run);
            QStringList lines;
            for (qsizetype i = 0; i < page.lineCount(); ++i)
                lines.append(page.line(i));
            const qsizetype row = mutator.pick(rows);
            const QStringList entry = lines.mid(row, 3);
            // The day comes from the entry's first line. If there's no match, toInt gives 0 and
            // the next check fails.
            const int day =
                QRegularExpression(u"March (\\d+), 2023"_s).match(entry.first()).captured(1).toInt();
            QVERIFY2(day > 0, qPrintable(where));
            QElapsedTimer timer;
            timer.start();
            switch (mutator.below(6)) {
            case 0: { // the same day of another year or month, with other numbers, between two rows
                QStringList foreign = entry;
                // The year is moved forward or back, and half the time the month changes too, so
                // the inserted entry never dates from March 2023.
                foreign[0].replace(u", 2023"_s, mutator.chance(50) ? u", 2099"_s : u", 2022"_s);
                if (mutator.chance(50))
                    foreign[0].replace(u"March"_s, u"April"_s);
                // Every number between tags on the second line becomes 1, so the foreign entry
                // can't pass for a copy.
                foreign[1].replace(QRegularExpression(u">\\d+<"_s), u">1<"_s);
                const qsizetype at = mutator.pick(rows);
                for (qsizetype k = 2; k >= 0; --k)
                    lines.insert(at, foreign[k]);
                QVERIFY2(same(readAll(ResultPage::fromText(lines.join(u"\r\n"_s))), before),
                         qPrintable(where));
                break;
            }
            case 1: { // the day twice with other numbers: refused, the other days as they were
                QStringList twin = entry;
                // Every number cell on the third line becomes 71, so the twin contradicts the
                // original entry for the same day.
                twin[2].replace(QRegularExpression(u">(\\d+)</span></td>"_s), u">71</span></td>"_s);
                const qsizetype at = mutator.pick(rows);
                for (qsizetype k = 2; k >= 0; --k)
                    lines.insert(at, twin[k]);
                auto after = readAll(ResultPage::fromText(lines.join(u"\r\n"_s)));
                QVERIFY2(after[day - 1].status == ResultPage::DayReading::Status::Doubled, qPrintable(where));
                // The doubled day is put back to its old reading, so the comparison checks only
                // that the other days stayed the same.
                after[day - 1] = before[day - 1];
                QVERIFY2(same(after, before), qPrintable(where));
                break;
            }
            case 2: { // the day twice, the same numbers: read as before
                const qsizetype at = mutator.pick(rows);
                for (qsizetype k = 2; k >= 0; --k)
                    lines.insert(at, entry[k]);
                QVERIFY2(same(readAll(ResultPage::fromText(lines.join(u"\r\n"_s))), before),
                         qPrintable(where));
                break;
            }
            case 3: { // cut off in transfer, anywhere
                // Half of the cuts fall just after a number's first digit, where a cut number reads
                // as another.
                qsizetype cut = mutator.below(int(original.size()));
                // lastIndexOf searches backward from cut. The marker is five characters long, so
                // adding 6 keeps one character after it, the number's first digit. With no marker
                // found, cut stays as drawn.
                if (mutator.chance(50)) {
                    const qsizetype marker = original.lastIndexOf("ber\">", cut);
                    cut = marker >= 0 ? marker + 6 : cut;
                }
                const QByteArray part = original.left(cut);
                // Whole only from its closing tag on (a cut before "<html" holds no rows to read).
                if (cut > original.indexOf("<html"))
                    QVERIFY2(ResultPage::arrivedInFull(part) == (cut >= original.lastIndexOf("</html") + 6),
                             qPrintable(where + u" cut at %1"_s.arg(cut)));
                const auto after = readAll(ResultPage::fromBody(part));
                for (qsizetype d = 0; d < after.size(); ++d) {
                    // A cut page may lose days, but any day it still reads as found must have the
                    // same numbers as on the whole page.
                    if (after[d].status == ResultPage::DayReading::Status::Found)
                        QVERIFY2(before[d].status == after[d].status && before[d].numbers == after[d].numbers,
                                 qPrintable(where + u" cut at %1, day %2"_s.arg(cut).arg(d + 1)));
                }
                break;
            }
            case 4: { // a first line whose title names a day of the page
                // The title names the very day that was chosen, and the readings must still not
                // change.
                lines.prepend(u"<html><head><title>Results of March %1, 2023</title></head>"_s.arg(day));
                QVERIFY2(same(readAll(ResultPage::fromText(lines.join(u"\r\n"_s))), before),
                         qPrintable(where));
                break;
            }
            default: { // random damage: read without a crash
                // Random damage of 1 to 12 rounds to the raw bytes. Only the absence of a crash
                // and a non-zero first number are checked.
                const QByteArray damaged = mutator.mutate(original, 1 + mutator.below(12));
                const auto after = readAll(ResultPage::fromBody(damaged));
                for (const auto &reading : after) {
                    if (reading.status == ResultPage::DayReading::Status::Found)
                        QVERIFY2(reading.numbers[0] != 0, qPrintable(where));
                }
                break;
            }
            }
            // The bound covers parsing and reading all 31 days of the variant made in this run.
            QVERIFY2(timer.elapsed() < kHangBoundMs, qPrintable(where));
        }
    }

    void damagedTipTexts()
    {
        // The same inputs as seedTips(), kept here as this test's own list.
        const QStringList seeds{
            u"01,02,03,04,05,06,07,08,09,10"_s,
            u"4 , 7,9"_s,
            u"70,69,68,67,66,65,64,63,62,61,60,59,58,57,56,55,54,53,52,51"_s,
            u""_s,
            u",,,"_s,
            u"+5,-3,0x10,  12 ,\t13"_s,
            u"99999999999999999999,2147483648,-2147483648,1"_s,
            u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28"_s};
        QFile real(realOntarioFile());
        QVERIFY(real.open(QIODevice::ReadOnly));
        // Reads from the open QFile rather than a path. The scan must hold records so that the
        // draws below can be picked.
        const auto scan = DrawFile::read(real);
        QVERIFY(scan && !scan->isEmpty());
        // Numbers no real draw holds: zero, negatives, out-of-range values and the int extremes,
        // to be written into drawn numbers.
        const QList<int> oddNumbers{0,
                                    -1,
                                    1,
                                    70,
                                    71,
                                    127,
                                    128,
                                    255,
                                    std::numeric_limits<int>::max(),
                                    std::numeric_limits<int>::min()};
        // XOR with a constant gives this test its own sequence from the same seed.
        Mutator mutator(m_seed ^ 0x5eedu);
        for (int run = 0; run < kTipTextRuns; ++run) {
            const QString where = context(m_seed, run);
            QString text =
                QString::fromLatin1(mutator.mutate(mutator.pick(seeds).toLatin1(), 1 + mutator.below(5)));
            if (mutator.chance(10))
                text.insert(mutator.below(int(text.size()) + 1),
                            QChar(char16_t(0x80 + mutator.below(0xff00))));
            if (mutator.chance(3))
                text = text.repeated(1 + mutator.below(2000));
            DrawnNumbers drawn = drawnOf(scan->records[size_t(mutator.below(int(scan->size())))]);
            if (mutator.chance(40)) {
                // In 40 percent of runs, 1 to 6 positions of the draw are overwritten with odd
                // numbers. The same position can be hit twice.
                for (int i = mutator.below(6); i >= 0; --i)
                    drawn[size_t(mutator.below(20))] = mutator.pick(oddNumbers);
            }
            QElapsedTimer timer;
            timer.start();
            const TipCounter counter(text);
            // The counter must report 0 to 26 elements, with the leading integers never more than
            // that.
            QVERIFY(counter.elementCount() >= 0 && counter.elementCount() <= 26);
            QVERIFY(counter.leadingIntegers() <= counter.elementCount());
            // The tip lengths include -1 and 27 outside 0..26, the edges 0, 1, 10, 20 and 26, and
            // one random value.
            for (const int perTip : {-1, 0, 1, 10, 20, 26, 27, mutator.below(30)}) {
                const int hits = countMatches(text, drawn, perTip);
                // The hits may be at most 20 times the clamped tip length. For example, a length
                // of 27 allows 520, while -1 allows 0.
                QVERIFY2(hits >= 0 && hits <= 20 * std::clamp(perTip, 0, 26), qPrintable(where));
                // The counter, which parses the text once, must agree exactly with countMatches on
                // the same text, draw and length.
                QVERIFY2(counter.count(DrawNumbers(drawn), perTip) == hits,
                         qPrintable(where + u": "_s + text.left(200)));
            }
            QVERIFY2(timer.elapsed() < kHangBoundMs, qPrintable(where));
        }
    }

    /// Draw tables in every shape, damaged: the reader neither crashes nor hangs, keeps the stored
    /// draws as they are and adds only draws of 20 distinct numbers of 1..70.
    void damagedDrawTables()
    {
        const auto scan = DrawFile::read(realOntarioFile());
        QVERIFY(scan);
        // The first 100 records are the stored draws. The import gets records from 90 to the end,
        // so ten draws overlap what is already stored. The real file must hold at least 100
        // records.
        const std::vector<DrawRecord> stored(scan->records.begin(), scan->records.begin() + 100);
        const std::vector<DrawRecord> more(scan->records.begin() + 90, scan->records.end());
        // The same draws are rendered in each table shape the test fixtures offer, plus the
        // program's own text export.
        const QList<QByteArray> shapes{TableShapes::webTable(more),
                                       TableShapes::csvDownload(more),
                                       TableShapes::semicolonIso(more),
                                       TableShapes::frenchWeekdays(more),
                                       TableShapes::clipboardPlain(more),
                                       htmlTableText(TableShapes::clipboardHtml(more)).toUtf8(),
                                       DrawExport::exportDraws(more, 0, 1e9, DrawExport::Form::Text)};
        // The shapes with their own paths through the reader: UTF-16 (with and without a byte-order
        // mark), JSON, saved pages (one with tables in tables), lines in two encodings, a merged heading.
        QList<QByteArray> files;
        for (const char *name :
             {"unicode-text-le.txt", "unicode-text-be.txt", "unicode-text-le-no-mark.txt",
              "unicode-text-be-no-mark.txt", "results.json", "wrapped.json", "saved-page.html",
              "nested-tables.html", "mixed-encodings.txt", "merged-heading.csv", "iso-utc.csv",
              "midday-only.csv", "bonus-cells-heading.tsv"}) {
            // The sample files come from the test data directory, and a missing one fails with its
            // name.
            QFile file(QStringLiteral(LUCENTA_TEST_DATA_DIR "/import-shapes/") + QString::fromLatin1(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            files << file.readAll();
        }
        const QList<QByteArray> allShapes = shapes + files;
        Mutator mutator(m_seed ^ 0x7AB1u);
        for (int run = 0; run < kTipFileRuns; ++run) {
            const QString where = context(m_seed, run);
            QByteArray bytes = mutator.pick(allShapes);
            // Half of the runs get line damage first. Every run then gets 1 to 8 rounds of byte
            // damage.
            bytes = mutator.chance(50) ? mutateLines(mutator, bytes) : bytes;
            bytes = mutator.mutate(bytes, 1 + mutator.below(8));
            QElapsedTimer timer;
            timer.start();
            // Each run chooses one of the first three values of the date order and of the draw
            // choice.
            const auto order = static_cast<DateOrder>(mutator.below(3));
            const auto draw = static_cast<DrawChoice>(mutator.below(3));
            const ImportReport report = DrawImport::merge(stored, bytes, Lottery::Ontario, order, {}, draw);
            // A refused import must not have added any draws.
            QVERIFY2(!report.refused() || report.added == 0, qPrintable(where));
            QVERIFY2(timer.elapsed() < kHangBoundMs, qPrintable(where));
            // The merged list holds the stored draws plus exactly the number reported as added.
            QCOMPARE(report.records.size(), stored.size() + size_t(report.added));
            size_t next = 0;
            for (const DrawRecord &r : report.records) {
                // The stored draws must appear in their order as a subsequence. Any other record
                // has to be a new draw and is checked below.
                if (next < stored.size() && r == stored[next]) {
                    ++next;
                    continue;
                }
                auto numbers = r.numbers;
                std::sort(numbers.begin(), numbers.end());
                // Sorting first makes any repeated number adjacent, so adjacent_find catches
                // duplicates.
                QVERIFY2(std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end(),
                         qPrintable(where));
                QVERIFY2(numbers.front() >= 1 && numbers.back() <= 70, qPrintable(where));
            }
            // Every stored draw was found, so none was dropped or changed.
            QVERIFY2(next == stored.size(), qPrintable(where));
            for (size_t i = 1; i < report.records.size(); ++i) {
                const DrawRecord &a = report.records[i - 1], &b = report.records[i];
                // Dates strictly increase, except for two draws on one date, where the midday draw
                // comes first.
                QVERIFY2(a.date < b.date || (a.date == b.date && a.isMidday() && !b.isMidday()),
                         qPrintable(where));
            }
        }
    }

    void damagedTipFiles()
    {
        // CRLF line ends, a blank line and spaced numbers are what the reader has to split.
        const QByteArray original = "01,02,03,04,05,06,07,08,09,10\r\n4 , 7,9\r\n\r\n70,69,68\r\n";
        // XOR with a constant gives this test its own sequence from the same seed.
        Mutator mutator(m_seed ^ 0x7157u);
        const QString path = m_dir.filePath(u"tipps.txt"_s);
        for (int run = 0; run < kTipFileRuns; ++run) {
            const QString where = context(m_seed, run);
            QByteArray bytes = mutator.mutate(original, 1 + mutator.below(8));
            if (mutator.chance(3))
                bytes = bytes.repeated(1 + mutator.below(20000));
            QVERIFY(writeFile(path, bytes));
            const ReadOnlyWitness witness = ReadOnlyWitness::of(path);
            QElapsedTimer timer;
            timer.start();
            // Reading lines must succeed on any bytes.
            const auto read = TextFile::readLines(path);
            QVERIFY2(read, qPrintable(where));
            for (const QString &line : read->lines) {
                // No line may keep a line break, whatever mix of CR and LF the damage left.
                QVERIFY(!line.contains(u'\n'));
                // Each line is counted against the draw 4, 7, 9 with tips of 10 numbers, by the
                // counter and by the literal check.
                QCOMPARE(TipCounter(line).count(DrawnNumbers{4, 7, 9}, 10),
                         countMatches(line, {4, 7, 9}, 10));
            }
            QVERIFY2(timer.elapsed() < kHangBoundMs, qPrintable(where));
            QVERIFY2(witness.unchanged(), qPrintable(where));
        }
    }

    void damagedSettingsFiles()
    {
        // The undamaged original: every table row with a value of its type, plus names from
        // outside the table.
        const QByteArray original = completeStore().serialize();
        Mutator mutator(m_seed ^ 0x5e77u);
        const QString path = m_dir.filePath(u"Orvanto.conf"_s);
        const QString copyPath = m_dir.filePath(u"copy.conf"_s);
        for (int run = 0; run < kSettingsRuns; ++run) {
            const QString where = context(m_seed, run);
            QByteArray bytes = mutator.chance(50) ? mutateLines(mutator, original) : original;
            // 0 to 4 rounds of byte damage, so some runs read text with line damage only, or with
            // none.
            bytes = mutator.mutate(bytes, mutator.below(5));
            QVERIFY(writeFile(path, bytes));
            const ReadOnlyWitness witness = ReadOnlyWitness::of(path);
            QElapsedTimer timer;
            timer.start();

            QStringList problems;
            // The problems reported for the damaged file are not checked here, only what the store
            // kept.
            const SettingsStore store = SettingsStore::read(path, &problems);
            // Whatever was read comes back unchanged from its own saving, without a problem.
            QStringList again;
            // Serializing the store and parsing it back must report no problem and give the same
            // names and values.
            const SettingsStore reread = SettingsStore::parse(store.serialize(), &again);
            QVERIFY2(again.isEmpty(), qPrintable(where + u": "_s + again.join(u"; "_s)));
            QCOMPARE(reread.names(), store.names());
            for (const QString &name : store.names())
                QVERIFY2(reread.value(name) == store.value(name), qPrintable(where + u": "_s + name));
            // Runs 0, 10, 20 and so on also write the store to a file and read it back, testing
            // disk I/O without doing it on every run.
            if (run % 10 == 0) {
                QVERIFY(store.write(copyPath));
                QStringList copyProblems;
                QCOMPARE(SettingsStore::read(copyPath, &copyProblems).names(), store.names());
                QVERIFY(copyProblems.isEmpty());
            }
            QVERIFY2(timer.elapsed() < kHangBoundMs, qPrintable(where));
            // Reading and round-tripping must leave the damaged file exactly as it was written.
            QVERIFY2(witness.unchanged(), qPrintable(where));
        }
    }

    /// Search, steps and the full check of a session over a damaged history and damaged tips.
    void damagedInputThroughTheSession()
    {
        const QByteArray original = realDrawFile();
        SessionFixture fixture;
        Session &session = fixture.session;
        // Checking is switched on, so checkAllTips below does its full work on every run.
        session.setCheckEnabled(true);
        session.draws().setLotteryChoice(1);
        const QString path = fixture.folder.file(u"Orvanto.dat"_s);
        Mutator mutator(m_seed ^ 0x5e55u);
        for (int run = 0; run < kSessionRuns; ++run) {
            const QString where = context(m_seed, run);
            // The damaged file replaces the one at the session's draw path. forget() is called
            // after every write, and path() must still name this file.
            QVERIFY(writeFile(path, damagedDrawFile(mutator, original)));
            session.draws().forget();
            QCOMPARE(session.draws().path(), path);
            const ReadOnlyWitness witness = ReadOnlyWitness::of(path);
            // The tips and the tip length change on every run, with the length from 1 to 20.
            session.tipBook().setTips(damagedTipList(mutator));
            session.preferences().options().setValue(TipOption::NumbersPerTip, 1 + mutator.below(20));
            // A day number from 44900 to 45099.5, half of them with a half-day fraction.
            session.drawDatePicker().setDate(44900 + mutator.below(200) + mutator.below(2) * 0.5);
            QElapsedTimer timer;
            timer.start();

            DrawNavigation navigation(session);
            // A search comes first, then 0 to 5 random steps back or forward. Each result goes
            // through session.report.
            session.report(navigation.search());
            for (int step = mutator.below(6); step > 0; --step)
                session.report(mutator.chance(50) ? navigation.stepBack() : navigation.stepForward());
            // Every tip is checked against whatever draw the search and the steps left the session
            // on.
            checkAllTips(session);

            const QString caption = session.texts().drawCaption();
            // The caption is either empty or begins with a valid caption date before its double
            // space.
            QVERIFY2(caption.isEmpty() || isCaptionDate(caption.left(caption.indexOf(u"  "_s))),
                     qPrintable(where + u": "_s + caption));
            // Whatever the damage, the date picker must hold a calendar day.
            QVERIFY2(isCalendarDay(session.drawDatePicker().date()), qPrintable(where));
            // One hit entry per tip.
            QCOMPARE(session.tipBook().hits().size(), session.tipBook().tips().size());
            quint32 tallied = 0;
            // The histogram's counts, added up, may not exceed the number of tips.
            for (const quint32 n : session.state().hitHistogram)
                tallied += n;
            QVERIFY2(tallied <= quint32(session.tipBook().tips().size()), qPrintable(where));
            QVERIFY2(timer.elapsed() < kHangBoundMs, qPrintable(where));
            QVERIFY2(witness.unchanged(), qPrintable(where));
        }
    }

    /// Loading and saving a damaged settings file: whatever the load reports on survives in the
    /// ".damaged" copy, and the saved file reads back without a problem.
    void damagedSettingsThroughTheSession()
    {
        ProgramFolder folder;
        RecordingUserInterface ui;
        Session session(folder.path(), ui);
        const QString path = folder.file(u"Orvanto.conf"_s);
        // The copy that is expected beside the settings file when the load reports a problem.
        const QString copyPath = path + u".damaged"_s;
        session.preferences().setSettingsPath(path);
        const QByteArray original = completeStore().serialize();
        Mutator mutator(m_seed ^ 0x5e70u);
        for (int run = 0; run < kSessionSettingsRuns; ++run) {
            const QString where = context(m_seed, run);
            QByteArray bytes = mutator.chance(50) ? mutateLines(mutator, original) : original;
            // 0 to 3 rounds of byte damage, after line damage in half of the runs.
            bytes = mutator.mutate(bytes, mutator.below(4));
            QVERIFY(writeFile(path, bytes));
            // The last run's copy and errors are cleared, so both reflect this run only.
            QFile::remove(copyPath);
            ui.errors.clear();
            QElapsedTimer timer;
            timer.start();

            SessionSettings::load(session);
            // Taken right after the load, before saving can record errors of its own.
            const bool reported = !ui.errors.isEmpty();
            QVERIFY2(SessionSettings::save(session), qPrintable(where));
            QStringList problems;
            // The file just saved must read back without a problem.
            SettingsStore::read(path, &problems);
            QVERIFY2(problems.isEmpty(), qPrintable(where + u": "_s + problems.join(u"; "_s)));
            // After a reported problem, the copy must exist and hold exactly the damaged bytes.
            // Without one, no copy may be made.
            if (reported) {
                QFile copy(copyPath);
                QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(where + u": "_s + ui.errors.join(u' ')));
                QVERIFY2(copy.readAll() == bytes, qPrintable(where));
            } else {
                QVERIFY2(!QFile::exists(copyPath), qPrintable(where));
            }
            QVERIFY2(timer.elapsed() < kHangBoundMs, qPrintable(where));
        }
    }

    /// Every command that reads the draw file, over the real draws with the newest record dated
    /// beyond any calendar or after today: each ends with success or a reported failure within the
    /// bound (a date of 1e9 once walked a billion days), and no edit writes around the damage.
    void damagedDatesThroughEveryCommand_data()
    {
        // One data row per date value written over the last record.
        QTest::addColumn<double>("date");
        QTest::newRow("1e9") << 1e9;
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        // A date far beyond the --today given below.
        QTest::newRow("after today") << toOleDate(QDate(2203, 3, 1));
    }
    void damagedDatesThroughEveryCommand()
    {
        QFETCH(double, date);
        // A sanitizer stop exits with 86, outside the 0..2 range the test accepts, so a stop fails
        // the exit-code check.
        const QMap<QString, QString> environment{{u"ASAN_OPTIONS"_s, u"exitcode=86"_s},
                                                 {u"UBSAN_OPTIONS"_s, u"exitcode=86:print_stacktrace=1"_s}};
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        QByteArray bytes = realDrawFile();
        // Only the first 8 bytes of the last record, its date, change. The rest of the real draws
        // stay intact.
        bytes.replace(bytes.size() - DrawRecord::kSize, 8, doubleBytes(date));
        QVERIFY(writeFile(path, bytes));
        // A tip file and a one-draw table give the tip and import commands real input.
        QVERIFY(writeFile(folder.file(u"tipps.txt"_s), "01,02,03,04,05\r\n10,20,30,40,50,60,70\r\n"));
        const QString table = folder.file(u"draws.csv"_s);
        QVERIFY(writeFile(table, "20.03.2023,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n"));
        QStringList twenty;
        for (int n = 1; n <= 20; ++n)
            twenty << QString::number(n);
        const QStringList base{u"--dir"_s,   folder.path(),   u"--lottery"_s, u"ontario"_s,
                               u"--today"_s, u"28.03.2023"_s, u"--from"_s,    u"01.01.2023"_s};
        // Pairs run in order: saving and loading the same tip file, and inserting and deleting the
        // same date. The update command is pointed at a loopback address, so its network path runs
        // without reaching outside.
        const QList<QStringList> commands{
            {u"draws"_s},
            {u"stats"_s, u"numbers"_s, u"--chance"_s},
            {u"stats"_s, u"overdue"_s},
            {u"nav"_s, u"28.03.2023"_s, u"back"_s, u"forward"_s, u"forward"_s},
            {u"check"_s, u"28.03.2023"_s},
            {u"evaluate"_s, u"28.03.2023"_s},
            {u"search-tips"_s, u"2"_s},
            {u"tip-distribution"_s},
            {u"tips"_s, u"save"_s, folder.file(u"saved.hlt"_s)},
            {u"tips"_s, u"load"_s, folder.file(u"saved.hlt"_s)},
            {u"print"_s},
            {u"backtest"_s, u"once"_s, u"--date"_s, u"01.03.2023"_s, u"--seed"_s, u"3"_s},
            {u"backtest"_s, u"next"_s, u"--date"_s, u"01.03.2023"_s},
            {u"generate"_s, u"--seed"_s, u"5"_s},
            QStringList{u"insert"_s, u"20.03.2023"_s} + twenty,
            {u"delete"_s, u"20.03.2023"_s},
            {u"import"_s, table},
            {u"import"_s, table, u"--dry-run"_s},
            {u"update"_s, u"--site"_s, u"http://127.0.0.1:9/"_s},
            {u"export"_s, u"20.03.2023"_s, folder.file(u"one.txt"_s)},
            {u"export-all"_s, folder.file(u"all.csv"_s), u"--csv"_s},
            {u"check-file"_s}};
        // Taken once before all commands, so any command that writes the draw file fails from that
        // command on.
        const ReadOnlyWitness witness = ReadOnlyWitness::of(path);
        for (const QStringList &command : commands) {
            QElapsedTimer timer;
            timer.start();
            const CliResult result = runCli(base + command, environment);
            const QString where = command.join(u' ');
            // Exit codes 0 to 2 count as success or a reported failure. Anything else, including
            // 86, fails with the start of stderr.
            QVERIFY2(result.exitCode >= 0 && result.exitCode <= 2,
                     qPrintable(where + u" ended with "_s + QString::number(result.exitCode) + u"\n"_s +
                                result.err.left(2000)));
            QVERIFY2(timer.elapsed() < kHangBoundMs, qPrintable(where));
            QVERIFY2(witness.unchanged(), qPrintable(where));
            if (command.first() == u"check-file"_s)
                QVERIFY2(result.out.contains(u"date: record 179 "_s), qPrintable(result.out));
        }
    }

    /// The reading commands of the command line on damaged files: they end with success or a
    /// reported failure, never with a crash or a sanitizer's stop, and change no file.
    void damagedInputThroughTheCommandLine()
    {
        const QByteArray drawFile = realDrawFile();
        const QByteArray settings = completeStore().serialize();
        // A sanitizer's stop ends the program with a status of its own, unlike a reported failure.
        const QMap<QString, QString> environment{{u"ASAN_OPTIONS"_s, u"exitcode=86"_s},
                                                 {u"UBSAN_OPTIONS"_s, u"exitcode=86:print_stacktrace=1"_s}};
        // XOR with a constant gives this test its own sequence from the same seed.
        Mutator mutator(m_seed ^ 0xc11u);
        for (int run = 0; run < kCliRuns; ++run) {
            const QString where = context(m_seed, run);
            // A fresh folder on every run, so no file carries over between runs.
            ProgramFolder folder;
            QVERIFY(writeFile(folder.file(u"Orvanto.dat"_s), damagedDrawFile(mutator, drawFile)));
            QVERIFY(
                writeFile(folder.file(u"tipps.txt"_s), damagedTipList(mutator).join(u"\r\n"_s).toLatin1()));
            // The settings always get line damage, then two rounds of byte damage.
            QVERIFY(
                writeFile(folder.file(u"Orvanto.conf"_s), mutator.mutate(mutateLines(mutator, settings), 2)));
            // The witnesses are taken after writing and before any command, so none of the reading
            // commands may change the three files.
            QList<ReadOnlyWitness> witnesses;
            for (const QString &name : {u"Orvanto.dat"_s, u"tipps.txt"_s, u"Orvanto.conf"_s})
                witnesses << ReadOnlyWitness::of(folder.file(name));
            // A date string formatted from a day number 44900 to 45019, used by navigation, check
            // and the range end.
            const QString date = Formats::date(44900.0 + mutator.below(120));
            const QStringList base{u"--dir"_s, folder.path(), u"--lottery"_s, u"ontario"_s};
            for (const QStringList &command :
                 {QStringList{u"draws"_s}, QStringList{u"nav"_s, date, u"back"_s, u"forward"_s, u"forward"_s},
                  QStringList{u"check"_s, date}, QStringList{u"options"_s},
                  QStringList{u"--from"_s, u"01.01.2022"_s, u"--to"_s, date, u"stats"_s, u"pairs"_s}}) {
                const CliResult result = runCli(base + command, environment);
                QVERIFY2(result.exitCode >= 0 && result.exitCode <= 2,
                         qPrintable(where + u": "_s + command.join(u' ') + u" ended with "_s +
                                    QString::number(result.exitCode) + u"\n"_s + result.err.left(2000)));
            }
            // Checked after all commands, and a failure names the file that changed.
            for (const ReadOnlyWitness &witness : witnesses)
                QVERIFY2(witness.unchanged(), qPrintable(where + u": "_s + witness.path));
        }
    }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestFuzz)
#include "tst_fuzz.moc"
