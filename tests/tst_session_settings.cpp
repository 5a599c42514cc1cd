/*
 * Drives a Session through start and close against a settings file in a fresh program folder,
 * checking how stored values are read, range-checked, defaulted and written back. Each test
 * usually writes a SettingsStore to the per-user path, calls start(), which points preferences at
 * that path before startSession reads it, and then inspects preferences, window state, draws and
 * the errors recorded by the user interface. init fixes the clock at kNow and cleanup resets it,
 * so the date rules see stable days. closeSession writes the store, which savedStore reads back. A
 * damaged file is expected to be reported once and kept beside the settings file as a ".damaged"
 * copy.
 */
#include "DrawFixtures.h"
#include "RecordingUserInterface.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"
#include "app/SessionSettings.h"
#include "app/SettingsTable.h"
#include "common/Clock.h"
#include "common/TextFile.h"

#include <QFile>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {

// The stored names in the order start-up reads them.
const QStringList kRowOrder{
    u"NeuerSchein"_s,     u"Chekcbox1"_s,       u"Chekcbox2"_s,     u"Chekcbox3"_s,
    u"Chekcbox4"_s,       u"Chekcbox5"_s,       u"Chekcbox6"_s,     u"Chekcbox7"_s,
    u"Chekcbox8"_s,       u"Chekcbox9"_s,       u"Chekcbox10"_s,    u"Chekcbox11"_s,
    u"Chekcbox12"_s,      u"Chekcbox13"_s,      u"Chekcbox14"_s,    u"Chekcbox15"_s,
    u"Chekcbox17"_s,      u"Chekcbox18"_s,      u"Chekcbox19"_s,    u"Chekcbox20"_s,
    u"Chekcbox22"_s,      u"Chekcbox23"_s,      u"Chekcbox24"_s,    u"Chekcbox25"_s,
    u"Chekcbox26"_s,      u"Chekcbox27"_s,      u"Chekcbox28"_s,    u"Chekcbox30"_s,
    u"Chekcbox31"_s,      u"Plus5"_s,           u"Land"_s,          u"TippTop"_s,
    u"TippLeft"_s,        u"System"_s,          u"ComboBox2"_s,     u"ComboBox3"_s,
    u"UpDown1"_s,         u"UpDown2"_s,         u"UpDown3"_s,       u"UpDown4"_s,
    u"UpDown5"_s,         u"UpDown6"_s,         u"UpDown7"_s,       u"UpDown8"_s,
    u"UpDown9"_s,         u"UpDown10"_s,        u"UpDown11"_s,      u"UpDown12"_s,
    u"UpDown13"_s,        u"UpDown14"_s,        u"UpDown15"_s,      u"UpDown16"_s,
    u"UpDown17"_s,        u"UpDown18"_s,        u"UpDown19"_s,      u"UpDown20"_s,
    u"UpDown21"_s,        u"UpDown22"_s,        u"UpDown23"_s,      u"Radio1"_s,
    u"Preis"_s,           u"URLEdit"_s,         u"ProxyHostEdit"_s, u"ProxyPortEdit"_s,
    u"ResultsSiteEdit"_s, u"DateTimePicker2"_s, u"Language"_s,
};

// The fixed "now" for every test: evaluation start dates are counted back from its date, and the
// same-day picker is expected one day after it.
const QDateTime kNow(QDate(2023, 3, 29), QTime(10, 15));
// The earliest date the evaluation start picker has by default. A fresh start saves it as
// DateTimePicker2, and every rejected stored date falls back to it.
const QDate kDesignDate(2001, 10, 22);

// Reads a real stored as bytes. Missing, non-byte or unreadable values all give -1e9, so a
// comparison against a price or an OLE date fails instead of passing on a zero.
double storedReal(const SettingsStore &store, const QString &name)
{
    const auto value = store.value(name);
    if (!value || !std::holds_alternative<QByteArray>(*value))
        return -1e9;
    return SettingsStore::realFromBytes(std::get<QByteArray>(*value)).value_or(-1e9);
}

/// A value in the option's range that differs from its default.
int otherValue(const TipOptionInfo &info)
{
    // A check flips: default 1 gives 0, default 0 gives 1.
    if (info.kind == OptionKind::Check)
        return info.defaultValue ? 0 : 1;
    // A choice takes item 1 when its default is item 0, and item 0 otherwise.
    if (info.kind == OptionKind::Choice)
        return info.defaultValue == 0 ? 1 : 0;
    // A number takes its minimum unless that is already the default, then one above it. Example:
    // default 10, minimum 2 gives 2; default 2, minimum 2 gives 3.
    return info.defaultValue == info.minimum ? info.minimum + 1 : info.minimum;
}

} // namespace

// Each test gets a new folder and a cleared recorder from init, so error counts and files never
// carry over between tests.
class TestSessionSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    // Collects every error the session reports. Tests compare its size to the exact number of
    // reports expected, usually zero or one.
    RecordingUserInterface m_ui;

    // The settings live in a "user" subfolder of the program folder, not beside the draw files.
    QString settingsFile() const { return m_folder->file(u"user/Orvanto.conf"_s); }

    // The settings path must be set before startSession, because the start reads the store from
    // it. overridesWinForThisRunOnly repeats these steps by hand to fit overrides in between.
    std::unique_ptr<Session> start()
    {
        auto session = std::make_unique<Session>(m_folder->path(), m_ui);
        session->preferences().setSettingsPath(settingsFile());
        startSession(*session);
        return session;
    }

    // A QVERIFY failure here returns only from this helper. The test is marked failed, but the
    // caller goes on.
    void writeStore(const SettingsStore &store) { QVERIFY(store.write(settingsFile())); }

    // Writes raw bytes without SettingsStore, to plant a damaged settings file or a plain file
    // where a folder is needed.
    void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Problems found while reading are only logged here. Tests that need a clean read call
    // SettingsStore::read themselves and check the list.
    SettingsStore savedStore()
    {
        QStringList problems;
        SettingsStore store = SettingsStore::read(settingsFile(), &problems);
        if (!problems.isEmpty())
            qWarning() << problems;
        return store;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_ui = RecordingUserInterface();
        Clock::setFixed(kNow);
    }
    void cleanup() { Clock::reset(); }

    // Start-up reads the rows in table order, and a full save writes them in the same order.
    void tableHoldsEveryStoredNameInReadingOrder()
    {
        QStringList names;
        for (const SettingRow &row : SettingsTable::rows())
            names << row.name();
        QCOMPARE(names, kRowOrder);
    }

    // No settings file exists yet: start reports nothing, and close writes every table row, with
    // the defaults below.
    void firstStartWritesEveryValue()
    {
        auto session = start();
        QVERIFY(m_ui.errors.isEmpty());
        closeSession(*session);
        const SettingsStore store = savedStore();
        QCOMPARE(store.names(), kRowOrder);
        const QList<std::pair<QString, qint32>> integers{
            {u"NeuerSchein"_s, 0}, {u"Chekcbox3"_s, 1}, {u"Chekcbox1"_s, 0},  {u"Plus5"_s, 0},
            {u"Land"_s, 1},        {u"TippTop"_s, 39},  {u"TippLeft"_s, 47},  {u"System"_s, 0},
            {u"ComboBox2"_s, -1},  {u"ComboBox3"_s, 2}, {u"UpDown3"_s, 4},    {u"UpDown15"_s, 1200},
            {u"UpDown7"_s, 10},    {u"Radio1"_s, 1},    {u"Chekcbox28"_s, 1}, {u"UpDown18"_s, 10},
        };
        for (const auto &[name, expected] : integers) {
            const auto value = store.value(name);
            QVERIFY2(value && std::holds_alternative<qint32>(*value), qPrintable(name));
            QVERIFY2(std::get<qint32>(*value) == expected, qPrintable(name));
        }
        // Text rows come back as QString. A real such as Preis is stored as bytes and read through
        // storedReal.
        QCOMPARE(std::get<QString>(*store.value(u"ProxyPortEdit"_s)), u"80"_s);
        QCOMPARE(std::get<QString>(*store.value(u"ProxyHostEdit"_s)), QString());
        QCOMPARE(std::get<QString>(*store.value(u"ResultsSiteEdit"_s)),
                 u"https://www.keno-results.example"_s);
        QCOMPARE(storedReal(store, u"Preis"_s), 0.0);
        QCOMPARE(storedReal(store, u"DateTimePicker2"_s), toOleDate(kDesignDate));
    }

    // Every tip option is set to a value off its default, together with window, stake, lottery,
    // proxy and date values. After close, a second session must read each of them back.
    void secondStartReproducesEveryValue()
    {
        {
            auto session = start();
            for (int i = 0; i < kTipOptionCount; ++i) {
                const TipOptionInfo &info = TipOptions::all()[i];
                session->preferences().options().setValue(info.option, otherValue(info));
            }
            // Window values change only through updateState, which hands the lambda the state to
            // edit.
            session->updateState([](MainWindowState &state) {
                state.newTicketSetting = 3;
                state.country = 2;
                state.tipTop = 11;
                state.tipLeft = 12;
                state.ticketPrice = 62.5;
            });
            session->preferences().setStakeChoice(3);
            // Choice 0 selects the Atlantic draw file, so the second start must open KenoAl.dat.
            session->draws().setLotteryChoice(0);
            session->preferences().setProxy(u"proxy.example"_s, u"3128"_s);
            session->preferences().setUrlEdit(u"https://lottery.example/"_s);
            // setDate returns false for a date it refuses, so this also checks that 2019-06-01
            // lies inside the picker's range.
            QVERIFY(session->evaluationStartPicker().setDate(toOleDate(QDate(2019, 6, 1))));
            closeSession(*session);
        }
        auto session = start();
        QVERIFY(m_ui.errors.isEmpty());
        for (int i = 0; i < kTipOptionCount; ++i) {
            const TipOptionInfo &info = TipOptions::all()[i];
            QVERIFY2(session->preferences().options().value(info.option) == otherValue(info), info.control);
        }
        const MainWindowState &state = session->state();
        QCOMPARE(state.newTicketSetting, 3);
        QCOMPARE(state.country, 2);
        QCOMPARE(state.tipTop, 11);
        QCOMPARE(state.tipLeft, 12);
        QCOMPARE(state.ticketPrice, 62.5);
        QCOMPARE(state.savedStakeChoice, 3);
        QCOMPARE(session->preferences().stakeChoice(), 3);
        QCOMPARE(session->draws().lotteryChoice(), 0);
        QCOMPARE(session->draws().fileName(), u"KenoAl.dat"_s);
        QCOMPARE(session->preferences().proxyHost(), u"proxy.example"_s);
        QCOMPARE(session->preferences().proxyPort(), u"3128"_s);
        QCOMPARE(session->preferences().urlEdit(), u"https://lottery.example/"_s);
        QCOMPARE(session->evaluationStartPicker().date(), toOleDate(QDate(2019, 6, 1)));
        // Saved as off whatever it was, so the second start reads it as off.
        QVERIFY(!state.plusFive);
        // runLimit is derived from the MaxRunsThousands option times 1000, not stored on its own.
        QCOMPARE(state.runLimit, otherValue(TipOptions::info(TipOption::MaxRunsThousands)) * 1000);
    }

    // Only UpDown18 is stored. Every other option, the window position, the lottery and the proxy
    // port must keep their defaults without any error.
    void missingValuesKeepTheirDefaults()
    {
        SettingsStore store;
        store.setValue(u"UpDown18"_s, qint32(6));
        writeStore(store);
        auto session = start();
        QCOMPARE(session->preferences().options().numbersPerTip(), 6);
        QCOMPARE(session->preferences().options().value(TipOption::LastDrawsCount), 2);
        QCOMPARE(session->preferences().options().value(TipOption::WeekdayChoice), -1);
        QCOMPARE(session->preferences().options().value(TipOption::MaxOverlap), 4);
        QVERIFY(session->state().plusFive);
        QCOMPARE(session->state().tipTop, 39);
        QCOMPARE(session->draws().lotteryChoice(), 1);
        QCOMPARE(session->preferences().proxyPort(), u"80"_s);
        QVERIFY(m_ui.errors.isEmpty());
    }

    // The stored maximum overlap (UpDown3, 2) is below the stored minimum (UpDown1, 5). Start
    // raises the maximum to 5 rather than lowering the minimum.
    void overlapMaximumIsRaisedToTheMinimumAtStart()
    {
        SettingsStore store;
        store.setValue(u"UpDown3"_s, qint32(2));
        store.setValue(u"UpDown1"_s, qint32(5));
        writeStore(store);
        auto session = start();
        QCOMPARE(session->preferences().options().value(TipOption::MaxOverlap), 5);
        QCOMPARE(session->preferences().options().value(TipOption::MinOverlap), 5);
    }

    /// A value beyond its field's bounds is a damaged setting like one of the wrong type: reported,
    /// and the option keeps its default (it used to be clamped without a word: 0xffffffff became 2).
    void storedValuesOutsideTheirRange_data()
    {
        // The row name, the integer stored under it, the option it feeds, the value that option
        // must end up with, and whether one error is expected.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("reported");
        QTest::newRow("above") << u"UpDown18"_s << 50 << int(TipOption::NumbersPerTip) << 10 << true;
        // A stored -1 is the signed reading of a dword holding ffffffff. It is out of range, so
        // NumbersPerTip keeps its default of 10.
        QTest::newRow("dword ffffffff") << u"UpDown18"_s << -1 << int(TipOption::NumbersPerTip) << 10 << true;
        QTest::newRow("below") << u"UpDown20"_s << -3 << int(TipOption::RecentDrawCount) << 12 << true;
        QTest::newRow("no such item") << u"ComboBox3"_s << 5 << int(TipOption::LastDrawsCount) << 2 << true;
        // -1 for a choice means no item is selected. It is accepted as it is, with no report.
        QTest::newRow("no item") << u"ComboBox3"_s << -1 << int(TipOption::LastDrawsCount) << -1 << false;
        // 356 is the top of the range itself and is loaded unchanged.
        QTest::newRow("upper bound") << u"UpDown20"_s << 356 << int(TipOption::RecentDrawCount) << 356
                                     << false;
        // A check holding 7 counts as on and is not reported.
        QTest::newRow("truth 7") << u"Chekcbox1"_s << 7 << int(TipOption::PreferFrequentPairs) << 1 << false;
    }
    void storedValuesOutsideTheirRange()
    {
        QFETCH(QString, name);
        QFETCH(int, stored);
        QFETCH(int, option);
        QFETCH(int, expected);
        QFETCH(bool, reported);
        SettingsStore store;
        store.setValue(name, qint32(stored));
        writeStore(store);
        auto session = start();
        QCOMPARE(session->preferences().options().value(static_cast<TipOption>(option)), expected);
        // The report quotes the row name and the stored number, for example "UpDown18" holds 50.
        QCOMPARE(m_ui.errors.size(), reported ? 1 : 0);
        if (reported)
            QVERIFY2(m_ui.errors.first().contains(u'"' + name + u"\" holds "_s + QString::number(stored)),
                     qPrintable(m_ui.errors.first()));
    }

    void lotteryFromTheStore_data()
    {
        QTest::addColumn<std::optional<int>>("stored");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("file");
        // Radio1 0 selects Atlantic (KenoAl.dat) and 1 selects Ontario (Orvanto.dat). Any other
        // stored number such as 7 or -1 falls to 0. A missing value keeps the default 1.
        QTest::newRow("0 Atlantic") << std::optional<int>(0) << 0 << u"KenoAl.dat"_s;
        QTest::newRow("1 Ontario") << std::optional<int>(1) << 1 << u"Orvanto.dat"_s;
        QTest::newRow("7 Atlantic") << std::optional<int>(7) << 0 << u"KenoAl.dat"_s;
        QTest::newRow("-1 Atlantic") << std::optional<int>(-1) << 0 << u"KenoAl.dat"_s;
        QTest::newRow("missing Ontario") << std::optional<int>() << 1 << u"Orvanto.dat"_s;
    }
    void lotteryFromTheStore()
    {
        QFETCH(std::optional<int>, stored);
        QFETCH(int, choice);
        QFETCH(QString, file);
        SettingsStore store;
        if (stored)
            store.setValue(u"Radio1"_s, qint32(*stored));
        writeStore(store);
        auto session = start();
        QCOMPARE(session->draws().lotteryChoice(), choice);
        QCOMPARE(session->draws().fileName(), file);
        // The pickers keep the window design's limit whatever the lottery.
        QCOMPARE(session->evaluationStartPicker().earliest(), toOleDate(kDesignDate));
    }

    // A stored stake choice of 9 is remembered in savedStakeChoice, but the active choice becomes
    // -1. That -1 is what close writes back.
    void stakeChoiceFromTheStore()
    {
        SettingsStore store;
        store.setValue(u"System"_s, qint32(9));
        writeStore(store);
        auto session = start();
        QCOMPARE(session->state().savedStakeChoice, 9);
        QCOMPARE(session->preferences().stakeChoice(), -1);
        closeSession(*session);
        QCOMPARE(std::get<qint32>(*savedStore().value(u"System"_s)), -1);
    }

    void evaluationStartSavingRule_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QDate>("earliest");
        QTest::addColumn<QDate>("saved");
        const QDate today = kNow.date();
        // A start date 0 to 4 days before kNow is saved as the picker's earliest date. From 5 days
        // back it is saved as it is, e.g. 5 days gives 2023-03-24. The last row shows the earliest
        // date is the picker's own, here 1996-04-29.
        QTest::newRow("today") << 0 << kDesignDate << kDesignDate;
        QTest::newRow("3 days") << 3 << kDesignDate << kDesignDate;
        QTest::newRow("4 days") << 4 << kDesignDate << kDesignDate;
        QTest::newRow("5 days") << 5 << kDesignDate << today.addDays(-5);
        QTest::newRow("a year") << 365 << kDesignDate << today.addDays(-365);
        QTest::newRow("3 days, Ontario limit") << 3 << QDate(1996, 4, 29) << QDate(1996, 4, 29);
    }
    void evaluationStartSavingRule()
    {
        QFETCH(int, daysAgo);
        QFETCH(QDate, earliest);
        QFETCH(QDate, saved);
        auto session = start();
        // The earliest date is set before the start date, so the saving rule sees the earliest it
        // should fall back to.
        session->evaluationStartPicker().setEarliest(toOleDate(earliest));
        QVERIFY(session->evaluationStartPicker().setDate(toOleDate(kNow.date().addDays(-daysAgo))));
        closeSession(*session);
        QCOMPARE(storedReal(savedStore(), u"DateTimePicker2"_s), toOleDate(saved));
    }

    void evaluationStartLoadingRule_data()
    {
        QTest::addColumn<StoredValue>("stored");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("kept") << StoredValue(SettingsStore::realBytes(toOleDate(QDate(2010, 5, 5))))
                              << QDate(2010, 5, 5);
        QTest::newRow("before the earliest date")
            << StoredValue(SettingsStore::realBytes(toOleDate(QDate(1999, 1, 1)))) << kDesignDate;
        QTest::newRow("not a number") << StoredValue(SettingsStore::realBytes(std::nan(""))) << kDesignDate;
        QTest::newRow("beyond any calendar") << StoredValue(SettingsStore::realBytes(1e300)) << kDesignDate;
        QTest::newRow("four bytes") << StoredValue(QByteArray(4, '\1')) << kDesignDate;
        QTest::newRow("a text") << StoredValue(u"01.01.2015"_s) << kDesignDate;
    }
    void evaluationStartLoadingRule()
    {
        QFETCH(StoredValue, stored);
        QFETCH(QDate, expected);
        SettingsStore store;
        store.setValue(u"DateTimePicker2"_s, stored);
        writeStore(store);
        auto session = start();
        QCOMPARE(oleToDate(session->evaluationStartPicker().date()), expected);
        QVERIFY(m_ui.errors.isEmpty());
    }

    void wrongTypeIsReportedAndEverythingElseLoads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<StoredValue>("stored");
        // Each row stores one value that is the wrong type for its row, or the right type with an
        // unusable value. Text, bytes and integers are swapped, and the price is NaN, infinite,
        // negative or 1e300.
        QTest::newRow("integer as text") << u"UpDown18"_s << StoredValue(u"6"_s);
        QTest::newRow("truth as bytes") << u"Chekcbox9"_s << StoredValue(QByteArray(4, '\0'));
        QTest::newRow("text as integer") << u"URLEdit"_s << StoredValue(qint32(5));
        QTest::newRow("real of four bytes") << u"Preis"_s << StoredValue(QByteArray(4, '\0'));
        QTest::newRow("real as integer") << u"Preis"_s << StoredValue(qint32(12));
        QTest::newRow("first row") << u"NeuerSchein"_s << StoredValue(u"x"_s);
        QTest::newRow("lottery as text") << u"Radio1"_s << StoredValue(u"0"_s);
        QTest::newRow("option beyond its bounds") << u"UpDown18"_s << StoredValue(qint32(-1));
        QTest::newRow("price not a number")
            << u"Preis"_s << StoredValue(SettingsStore::realBytes(std::nan("")));
        QTest::newRow("price infinite")
            << u"Preis"_s << StoredValue(SettingsStore::realBytes(std::numeric_limits<double>::infinity()));
        QTest::newRow("price negative") << u"Preis"_s << StoredValue(SettingsStore::realBytes(-25));
        QTest::newRow("price 1e300") << u"Preis"_s << StoredValue(SettingsStore::realBytes(1e300));
    }
    void wrongTypeIsReportedAndEverythingElseLoads()
    {
        QFETCH(QString, name);
        QFETCH(StoredValue, stored);
        // A tip file is written first, so the test can show that the tips still load after the
        // settings error.
        QVERIFY(TextFile::writeLines(m_folder->file(u"tipps.txt"_s), {u"01,02,03"_s}));
        SettingsStore store;
        // A store of good values for several rows. The next step overwrites just one of them with
        // the bad value, so every other row must still load.
        store.setValue(u"NeuerSchein"_s, qint32(4));
        store.setValue(u"Chekcbox9"_s, qint32(0));
        store.setValue(u"UpDown18"_s, qint32(7));
        store.setValue(u"UpDown7"_s, qint32(3));
        store.setValue(u"UpDown23"_s, qint32(2));
        store.setValue(u"Radio1"_s, qint32(0));
        store.setValue(u"Preis"_s, SettingsStore::realBytes(25));
        store.setValue(u"URLEdit"_s, u"https://kept.example/"_s);
        store.setValue(u"ProxyHostEdit"_s, u"proxy.example"_s);
        store.setValue(u"DateTimePicker2"_s, SettingsStore::realBytes(toOleDate(QDate(2015, 1, 1))));
        store.setValue(name, stored);
        writeStore(store);
        // The bytes as written, kept to check that the ".damaged" copy matches them exactly.
        const QByteArray written = store.serialize();

        auto session = start();
        // Exactly one report, naming the row, the settings file and the ".damaged" copy beside it,
        // both in native separators.
        QCOMPARE(m_ui.errors.size(), 1);
        QVERIFY2(m_ui.errors.first().contains(u'"' + name + u'"'), qPrintable(m_ui.errors.first()));
        QVERIFY(m_ui.errors.first().contains(QDir::toNativeSeparators(settingsFile())));
        QVERIFY(m_ui.errors.first().contains(QDir::toNativeSeparators(settingsFile() + u".damaged"_s)));

        // The bad value keeps its default, every other one is loaded and start-up goes on.
        const auto is = [&](const QString &row) { return name == row; };
        // Each check expects the row's default when that row was the damaged one and the stored
        // value otherwise: 0 or 4 for NeuerSchein, 10 or 7 numbers per tip, Ontario or Atlantic,
        // price 0 or 25.
        QCOMPARE(session->state().newTicketSetting, is(u"NeuerSchein"_s) ? 0 : 4);
        QCOMPARE(session->preferences().options().isOn(TipOption::HistoryCheck), is(u"Chekcbox9"_s));
        QCOMPARE(session->preferences().options().numbersPerTip(), is(u"UpDown18"_s) ? 10 : 7);
        QCOMPARE(session->draws().lotteryChoice(), is(u"Radio1"_s) ? 1 : 0);
        QCOMPARE(session->state().ticketPrice, is(u"Preis"_s) ? 0.0 : 25.0);
        QCOMPARE(session->preferences().urlEdit(), is(u"URLEdit"_s) ? QString() : u"https://kept.example/"_s);
        QCOMPARE(session->preferences().options().value(TipOption::AntepenultimateMin), 2);
        QCOMPARE(session->preferences().proxyHost(), u"proxy.example"_s);
        QCOMPARE(oleToDate(session->evaluationStartPicker().date()), QDate(2015, 1, 1));
        QCOMPARE(session->state().runLimit, 3000);
        QVERIFY(session->state().checkEnabled);
        // Values that are not stored still come out as usual. The same-day picker starts on the
        // day after kNow.
        QCOMPARE(oleToDate(session->sameDayPicker().date()), kNow.date().addDays(1));
        QCOMPARE(session->tipBook().tips(), QStringList{u"01,02,03"_s});

        // Closing writes a good value in its place.
        closeSession(*session);
        const SettingsStore saved = savedStore();
        const SettingRow *row = SettingsTable::find(name);
        QVERIFY(row);
        const auto value = saved.value(name);
        QVERIFY(value);
        // A text row must now hold a QString and any other row must not, whichever wrong type was
        // stored before.
        QCOMPARE(std::holds_alternative<QString>(*value), row->type == SettingType::Text);
        // The value replaced by its default survives in the copy of the file as it was.
        QFile copy(settingsFile() + u".damaged"_s);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), written);
    }

    void damagedFileStillStarts_data()
    {
        // Cuts the saved file after the given count of whole lines plus half of the next one. -1
        // writes bytes that are no settings file at all.
        QTest::addColumn<int>("cutAtLine"); // -1: not a settings file at all
        QTest::newRow("cut in the middle of a line") << 40;
        QTest::newRow("cut in the first value") << 1;
        QTest::newRow("no settings file") << -1;
    }
    void damagedFileStillStarts()
    {
        QFETCH(int, cutAtLine);
        {
            auto session = start();
            session->preferences().options().setValue(TipOption::NumbersPerTip, 6); // numbersPerTip, line 55
            session->preferences().options().setValue(TipOption::MinOverlap, 2);    // UpDown1, line 38
            closeSession(*session);
        }
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray full = file.readAll();
        file.close();
        QByteArray damaged;
        if (cutAtLine < 0) {
            // Fixed bytes that do not form a settings file. Start must report them and go on with
            // defaults.
            damaged = QByteArray::fromHex("7f454c460201010020206e6f742073657474696e6773fffe0001");
        } else {
            // Cut 1, for example, keeps the first line whole and half of the second, so the file
            // ends in the middle of a value.
            const QList<QByteArray> lines = full.split('\n');
            for (int i = 0; i < cutAtLine; ++i)
                damaged += lines[i] + '\n';
            damaged += lines[cutAtLine].left(lines[cutAtLine].size() / 2);
        }
        writeBytes(settingsFile(), damaged);
        QVERIFY(TextFile::writeLines(m_folder->file(u"tipps.txt"_s), {u"01,02,03"_s}));

        auto session = start();
        QCOMPARE(m_ui.errors.size(), 1);
        QVERIFY(m_ui.errors.first().contains(QDir::toNativeSeparators(settingsFile())));
        // The UpDown1 value survives only when the cut falls after its line. Cut 40 keeps it at 2,
        // while cut 1 and the foreign bytes leave the default 1.
        QCOMPARE(session->preferences().options().value(TipOption::MinOverlap), cutAtLine > 38 ? 2 : 1);
        // The UpDown18 line lies beyond both cuts, so the 6 set earlier is lost and the default 10
        // is used.
        QCOMPARE(session->preferences().options().numbersPerTip(), 10);
        QVERIFY(session->state().checkEnabled);
        QCOMPARE(session->tipBook().tips().size(), 1);

        // Closing writes a whole store again and keeps the damaged one beside it.
        closeSession(*session);
        QStringList problems;
        // The store written at close is complete again: every table row, read back with no
        // problems.
        QCOMPARE(SettingsStore::read(settingsFile(), &problems).names(), kRowOrder);
        QVERIFY(problems.isEmpty());
        QFile copy(settingsFile() + u".damaged"_s);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), damaged);
    }

    // Names not in the table, of any type, must be written back unchanged next to the table rows.
    void valuesOfOthersSurviveTheSave()
    {
        SettingsStore store;
        store.setValue(u"Fremd"_s, u"keep me"_s);
        store.setValue(u"UpDown18"_s, qint32(3));
        store.setValue(u"DateTimePicker3"_s, qint32(1));
        writeStore(store);
        auto session = start();
        closeSession(*session);
        const SettingsStore saved = savedStore();
        QCOMPARE(std::get<QString>(*saved.value(u"Fremd"_s)), u"keep me"_s);
        QCOMPARE(std::get<qint32>(*saved.value(u"UpDown18"_s)), 3);
        // A file without a problem leaves no copy (a foreign name of any type is no problem).
        QVERIFY(!QFile::exists(settingsFile() + u".damaged"_s));
    }

    // A plain file named "blocker" stands where the settings folder would have to be, so the
    // settings save at close fails.
    void failedSaveKeepsTheTipsAndIsReported()
    {
        auto session = start();
        writeBytes(m_folder->file(u"blocker"_s), "file");
        session->preferences().setSettingsPath(m_folder->file(u"blocker/Orvanto.conf"_s));
        session->tipBook().setTips(session->tipBook().tips() + QStringList{u"01,02,03"_s});
        closeSession(*session);
        QFile tips(m_folder->file(u"tipps.txt"_s));
        QVERIFY(tips.open(QIODevice::ReadOnly));
        // The tips are still written, with CRLF line ends, even though the settings save failed.
        QCOMPARE(tips.readAll(), QByteArray("01,02,03\r\n"));
        // The failed settings save is the only error reported.
        QCOMPARE(m_ui.errors.size(), 1);
        QVERIFY(m_ui.errors.first().contains(u"settings could not be saved"_s));
    }

    // Overrides are parsed against their row and installed before startSession, so they take the
    // place of the stored values at start.
    void overridesWinForThisRunOnly()
    {
        SettingsStore store;
        store.setValue(u"UpDown18"_s, qint32(4));
        store.setValue(u"Chekcbox9"_s, qint32(1));
        writeStore(store);
        const QByteArray before = store.serialize();
        auto session = std::make_unique<Session>(m_folder->path(), m_ui);
        session->preferences().setSettingsPath(settingsFile());
        for (const auto &[name, text] :
             {std::pair{u"UpDown18"_s, u"6"_s}, std::pair{u"Chekcbox9"_s, u"0"_s}}) {
            const auto value = SessionSettings::parseValueText(*SettingsTable::find(name), text);
            QVERIFY2(value, qPrintable(value.failure().text));
            session->preferences().overrideSetting(name, *value);
        }
        startSession(*session);
        QCOMPARE(session->preferences().options().numbersPerTip(), 6);
        QVERIFY(!session->preferences().options().isOn(TipOption::HistoryCheck));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Start did not rewrite the file: it still holds exactly the bytes written before, not the
        // override values.
        QCOMPARE(file.readAll(), before);
    }

    void valueTextsAreCheckedAgainstTheRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // UpDown18 accepts only its range, so 2 passes while 11 and a word fail. ComboBox3 takes
        // -1 for no item. A check accepts "on" but not 2. Land accepts any integer. A real accepts
        // a comma as its decimal mark. A date must be written day.month.year. Any text is
        // accepted, even an empty one.
        QTest::newRow("in range") << u"UpDown18"_s << u"2"_s << true;
        QTest::newRow("above range") << u"UpDown18"_s << u"11"_s << false;
        QTest::newRow("no number") << u"UpDown18"_s << u"six"_s << false;
        QTest::newRow("no item") << u"ComboBox3"_s << u"-1"_s << true;
        QTest::newRow("truth on") << u"Chekcbox9"_s << u"on"_s << true;
        QTest::newRow("truth 2") << u"Chekcbox9"_s << u"2"_s << false;
        QTest::newRow("any integer") << u"Land"_s << u"-42"_s << true;
        QTest::newRow("real with comma") << u"Preis"_s << u"12,5"_s << true;
        QTest::newRow("real garbage") << u"Preis"_s << u"1x"_s << false;
        QTest::newRow("date") << u"DateTimePicker2"_s << u"01.02.2020"_s << true;
        QTest::newRow("no date") << u"DateTimePicker2"_s << u"2020-02-01"_s << false;
        QTest::newRow("text") << u"ProxyHostEdit"_s << u""_s << true;
    }
    void valueTextsAreCheckedAgainstTheRow()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const SettingRow *row = SettingsTable::find(name);
        QVERIFY(row);
        const auto value = SessionSettings::parseValueText(*row, text);
        QCOMPARE(value.ok(), accepted);
        // The failure text is empty exactly when the value is accepted, so a rejection always
        // explains itself.
        QCOMPARE(value.failure().text.isEmpty(), accepted);
        // "12,5" must parse to the real 12.5, stored as bytes.
        if (accepted && name == u"Preis"_s)
            QCOMPARE(SettingsStore::realFromBytes(std::get<QByteArray>(*value)), 12.5);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestSessionSettings)
#include "tst_session_settings.moc"
