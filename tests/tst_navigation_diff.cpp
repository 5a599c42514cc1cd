/*
 * Checks the navigation engine against a reference that does the same search and steps by reading
 * the draw file one record at a time from its start. Each round writes one random history into two
 * separate program folders. Some records get damaged or out-of-order dates, and the file sometimes
 * ends in a partial record. One session is started on each folder, and both get the same random
 * run of searches, backward steps and forward steps. The reference drives one session and
 * DrawNavigation drives the other. After every operation the two must agree on success, on the
 * failure text and on the Standing snapshot. The clock is fixed for the whole test case.
 */
#include "DrawFixtures.h"
#include "RecordingUserInterface.h"
#include "SyntheticHistory.h"
#include "app/CheckOperations.h"
#include "app/NavigationOperations.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"
#include "common/Clock.h"
#include "common/RandomSource.h"
#include "common/Rounding.h"
#include "draws/DrawCaption.h"
#include "draws/WindowRule.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {

/// The draw file read as the navigation was first written: opened for every operation and read
/// record by record from its start, with an end-of-file test before each read; a partial last
/// record fails as it is read.
class RecordReader final
{
public:
    explicit RecordReader(const QString &path) : m_file(path) {}
    bool open() { return m_file.open(QIODevice::ReadOnly); }
    // True once the position reaches the file size. While a partial record is left over it stays
    // false, so the next read is tried and fails.
    bool atEnd() const { return m_file.pos() >= m_file.size(); }
    /// The next record, or nothing on a read past the last complete one.
    std::optional<DrawRecord> next()
    {
        char bytes[DrawRecord::kSize];
        // A short read yields nothing rather than a record built from fewer than kSize bytes.
        if (m_file.read(bytes, DrawRecord::kSize) != DrawRecord::kSize)
            return std::nullopt;
        return DrawRecord::fromBytes(bytes);
    }
    QString path() const { return m_file.fileName(); }

private:
    QFile m_file;
};

/// Draw navigation done literally over the session's state, as the reference for the engine.
class LiteralNavigation final
{
public:
    explicit LiteralNavigation(Session &session) : m_session(session) {}

    // Moves to the first record dated on or after the picker's date. Each record read raises the
    // counter, and the count minus one becomes the draw counter. If no date reaches the target,
    // the last record read is taken. On a read failure, the draw and counter reached so far are
    // stored before the error is returned.
    Outcome search()
    {
        Session &s = m_session;
        if (!s.draws().exists())
            return Failure::message(u"First read the data of draws"_s);
        RecordReader file(s.draws().path());
        if (!file.open())
            return Failure::error(u"open"_s);
        // The picker may hold a fraction of a day, and it is rounded to a whole OleDate before any
        // comparison.
        const OleDate target = static_cast<OleDate>(roundHalfEven(s.drawDatePicker().date()));
        // The window start is set before the file is read, so it stays set even when a read fails.
        s.setWindowStart(target);
        CurrentDraw current = s.state().currentDraw;
        qint32 counter = 1;
        OleDate lastDate = 0;
        std::optional<DrawRecord> last;
        // Changes only the local copy and the texts. The session sees the draw only when
        // setCurrentDraw runs.
        const auto take = [&](const DrawRecord &record, int blanks) {
            current.take(record);
            s.texts().setDrawTexts(DrawCaption::caption(record, blanks, false),
                                   DrawCaption::crossSumText(record.crossSum()));
        };
        // Stores the draw and counter reached so far, so a failed read leaves the session as far
        // as it got.
        const auto failed = [&] {
            s.setCurrentDraw(current, counter);
            return readFailure(file);
        };
        if (!file.atEnd()) {
            last = file.next();
            if (!last)
                return failed();
            lastDate = last->date;
            // The first record passes 3 to caption, and every later record passes 2.
            if (last->date >= target)
                take(*last, 3);
        }
        // Stops at the first record whose own date reaches the target. Dates are not sorted, so an
        // out-of-order late date ends the search early, while a damaged date of 0 never does.
        while (!file.atEnd() && target > lastDate) {
            last = file.next();
            if (!last)
                return failed();
            ++counter;
            lastDate = last->date;
            if (last->date >= target)
                take(*last, 2);
        }
        // Turns the number of records read into the zero-based index of the last one. Stopping on
        // the third record gives 2, and an empty file also leaves 0.
        --counter;
        // When the whole file was read, its last record is taken with 2, even if it was taken
        // already. A last date of 0, from an empty file or a zeroed date, skips this step.
        if (file.atEnd() && lastDate > 0)
            take(*last, 2);
        s.setCurrentDraw(current, counter);
        // If the picker refuses the draw's date, it falls back to the first day of the session's
        // lottery.
        if (!s.drawDatePicker().setDate(current.date))
            s.drawDatePicker().setDate(Lotteries::firstDay(s.draws().lottery()));
        checkAllTips(s);
        return {};
    }

    // Reads counter+1 records from the start to reach the next or previous draw. Forward first
    // applies the window rule and raises the counter. Back lowers it, but not below 0. Forward
    // then sets the counter to the index of the last record read, so a step past the end stays on
    // the last draw. Back keeps the lowered counter as it is.
    Outcome step(bool forward)
    {
        Session &s = m_session;
        RecordReader file(s.draws().path());
        // Here a missing file and a file that will not open give the same missing-file error.
        if (!s.draws().exists() || !file.open())
            return Failure::error(
                DrawFileError{DrawFileError::Kind::Missing, s.draws().path(), {}}.message());
        qint32 counter = s.state().drawCounter;
        if (forward) {
            OleDate windowStart = s.state().windowStart;
            applyWindowRule(s.evaluationStartPicker(), s.drawDatePicker().date(), windowStart);
            s.setWindowStart(windowStart);
            ++counter;
        } else {
            // From counter 0 the counter stays 0, so stepping back from the first draw reads it
            // again.
            counter = std::max(counter - 1, 0);
        }
        CurrentDraw current = s.state().currentDraw;
        std::optional<DrawRecord> last;
        qint32 read = 0;
        // Example: with 5 records and counter 4, a forward step makes the counter 5, reads all 5
        // records and ends with counter 4.
        while (read <= counter && !file.atEnd()) {
            last = file.next();
            if (!last) {
                s.setCurrentDraw(current, counter);
                return readFailure(file);
            }
            ++read;
        }
        // No record read means the file is empty. The counter becomes 0 and the current draw is
        // left unchanged.
        if (!last) {
            counter = 0;
        } else {
            if (forward)
                counter = read - 1;
            // Unlike search, only the date and numbers are copied, and caption's third argument
            // follows the record's midday flag.
            current.takeDateAndNumbers(*last);
            s.texts().setDrawTexts(DrawCaption::caption(*last, 2, last->isMidday()),
                                   DrawCaption::crossSumText(last->crossSum()));
        }
        s.setCurrentDraw(current, counter);
        // Only a backward step moves the window start to the draw's date. Forward has already
        // changed it before reading.
        if (!forward)
            s.setWindowStart(current.date);
        s.drawDatePicker().setDate(current.date);
        checkAllTips(s);
        return {};
    }

private:
    static Failure readFailure(const RecordReader &file)
    {
        return Failure::error(
            DrawFileError{DrawFileError::Kind::Read, file.path(), u"Read beyond end of file"_s}.message());
    }
    Session &m_session;
};

// Everything either navigation may change, gathered in one struct so a single defaulted equality
// compares the whole result, tip hits included.
struct Standing
{
    qint32 drawCounter;
    OleDate date;
    std::array<int, DrawRecord::kNumbers> numbers;
    std::array<int, 5> extras;
    OleDate windowStart;
    OleDate drawDate;
    OleDate evaluationStart;
    QString caption;
    QString crossSum;
    QStringList hits;
    bool operator==(const Standing &) const = default;
};

Standing standing(const Session &s)
{
    const MainWindowState &state = s.state();
    return {state.drawCounter,
            state.currentDraw.date,
            state.currentDraw.numbers,
            state.currentDraw.extras,
            state.windowStart,
            s.drawDatePicker().date(),
            s.evaluationStartPicker().date(),
            s.texts().drawCaption(),
            s.texts().crossSumText(),
            s.tipBook().hits()};
}

// The failure message shows only these fields. Numbers, extras, cross sum and hits are compared
// but not printed.
QString describe(const Standing &s)
{
    return u"counter %1 date %2 window %3 picker %4 start %5 caption '%6'"_s.arg(s.drawCounter)
        .arg(s.date)
        .arg(s.windowStart)
        .arg(s.drawDate)
        .arg(s.evaluationStart)
        .arg(s.caption);
}

} // namespace

class TestNavigationDiff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fixed clock keeps anything the sessions derive from the current time the same in both
    // sessions and across runs.
    void initTestCase() { Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15))); }
    void cleanupTestCase() { Clock::reset(); }

    /// Random histories (empty, damaged dates, dates out of order, a partial last record) and
    /// random runs of searches and steps: the engine leaves the session exactly as the literal
    /// record-by-record navigation does, failures included.
    void sameAsRecordByRecord()
    {
        // A fixed seed makes every round and operation repeatable.
        RandomSource random(20230329);
        const auto below = [&](int n) { return static_cast<int>(random.random(n)); };
        for (int round = 0; round < 150; ++round) {
            const bool atlantic = below(2) == 0;
            const Lottery lottery = atlantic ? Lottery::Atlantic : Lottery::Ontario;
            // About a quarter of the rounds get 0 to 2 records and the rest 0 to 39. Each history
            // is seeded by its round number.
            std::vector<DrawRecord> records = syntheticHistory(lottery, below(4) == 0 ? below(3) : below(40),
                                                               quint32(round), QDate(2019, 12, 28));
            for (DrawRecord &record : records) {
                // About one record in ten gets a damaged date: zero, 40 days earlier, or a fixed
                // date in 1990.
                switch (below(30)) {
                case 0:
                    record.date = 0;
                    break;
                case 1:
                    record.date -= 40;
                    break;
                case 2:
                    record.date = toOleDate(QDate(1990, 1, 1));
                    break;
                default:
                    break;
                }
            }
            // Each session has its own folder and interface, so neither sees the other's files or
            // messages.
            ProgramFolder folderA;
            ProgramFolder folderB;
            RecordingUserInterface uiA;
            RecordingUserInterface uiB;
            Session literal(folderA.path(), uiA);
            Session engine(folderB.path(), uiB);
            const QString name = Lotteries::drawFileName(lottery);
            const bool partial = below(4) == 0;
            // Both copies get the same bytes, including the same 1 to 39 trailing filler bytes
            // that leave a partial record.
            for (const QString &path : {folderA.file(name), folderB.file(name)}) {
                writeDraws(path, records);
                if (partial) {
                    QFile file(path);
                    QVERIFY(file.open(QIODevice::Append));
                    file.write(QByteArray(1 + below(39), '\x07'));
                }
            }
            for (Session *s : {&literal, &engine}) {
                startSession(*s);
                s->report(DrawNavigation(*s).selectLottery(atlantic ? 0 : 1));
                // The same two tips in both sessions give the tip hits in Standing something to
                // compare.
                s->tipBook().setTips({u"01,02,03,04,05"_s, u"10,20,30"_s});
            }
            LiteralNavigation reference(literal);
            DrawNavigation navigation(engine);
            for (int op = 0; op < 25; ++op) {
                // Kind 0 is a search, 1 a step back and 2 a step forward. About one step in eight
                // also moves the date picker first.
                const int kind = below(3);
                if (kind == 0 || below(8) == 0) {
                    // A date around the history, sometimes half way between two days.
                    const OleDate first =
                        records.empty() ? toOleDate(QDate(2020, 1, 1)) : records.front().date;
                    const OleDate date =
                        first - 3 + below(int(records.size()) + 8) + (below(4) == 0 ? 0.5 : 0.0);
                    literal.drawDatePicker().setDate(date);
                    engine.drawDatePicker().setDate(date);
                }
                if (below(10) == 0) {
                    const OleDate start = toOleDate(QDate(2020, 1, 1)) + below(60);
                    literal.evaluationStartPicker().setDate(start);
                    engine.evaluationStartPicker().setDate(start);
                }
                // The reference runs first on its own session, then the engine runs on the other.
                const Outcome expected = kind == 0 ? reference.search() : reference.step(kind == 2);
                const Outcome got = kind == 0   ? navigation.search()
                                    : kind == 1 ? navigation.stepBack()
                                                : navigation.stepForward();
                const QString where = u"round %1 op %2 kind %3"_s.arg(round).arg(op).arg(kind);
                QCOMPARE(got.ok(), expected.ok());
                // The two sessions have folders of their own.
                const auto text = [](const Outcome &outcome, const ProgramFolder &folder) {
                    QString message = outcome.failure().text;
                    // Failure texts contain the file path, so each session's folder is replaced by
                    // DIR before the texts are compared.
                    return message.replace(QDir::toNativeSeparators(folder.path()), u"DIR"_s);
                };
                if (!got)
                    QCOMPARE(text(got, folderB), text(expected, folderA));
                QVERIFY2(standing(engine) == standing(literal),
                         qPrintable(where + u"\n engine  "_s + describe(standing(engine)) + u"\n literal "_s +
                                    describe(standing(literal))));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestNavigationDiff)
#include "tst_navigation_diff.moc"
