/*
 * Runs the command-line program with a settings file of its own in a fresh program folder, and
 * checks how stored settings, one-run --set overrides and damaged stores show up in the options
 * listing. listedValues turns that listing into name/value pairs, and the class's runCli adds the
 * folder and settings path to every run. SettingsStore writes stores beforehand to stand in for
 * saved settings. Other tests check the help text, and that the version and option errors appear
 * byte for byte on the standard streams with their exit statuses.
 */
#include "CliRunner.h"
#include "DrawFixtures.h"
#include "SyntheticHistory.h"
#include "app/SettingsStore.h"
#include "app/SettingsTable.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// The listed value of every stored name ("  numbersPerTip   6   Numbers per Tip").
QHash<QString, QString> listedValues(const QString &out)
{
    // Only indented lines are option rows. The first word is the stored name and the second its
    // value, so "  numbersPerTip   6   Numbers per Tip" gives numbersPerTip → 6. String values
    // keep their quotes, and a repeated name keeps its last value.
    QHash<QString, QString> values;
    for (const QString &line : out.split(u'\n')) {
        if (!line.startsWith(u"  "_s))
            continue;
        const QStringList fields = line.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (fields.size() >= 2)
            values.insert(fields[0], fields[1]);
    }
    return values;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestCliOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    // Lies in a subfolder that a fresh folder does not contain, so runs see no stored settings
    // until a test writes one.
    QString settingsFile() const { return m_folder->file(u"settings/Orvanto.conf"_s); }

    CliResult runCli(const QStringList &arguments)
    {
        // Hides test::runCli in this class, so every run, including --help and --version, reads
        // this folder's settings file.
        return test::runCli(QStringList{u"--dir"_s, m_folder->path()} + arguments,
                            {{u"LUCENTA_SETTINGS"_s, settingsFile()}});
    }

private Q_SLOTS:
    void init() { m_folder = std::make_unique<ProgramFolder>(); }

    void optionsListsEverySetting()
    {
        const CliResult result = runCli({u"options"_s});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.err.isEmpty());
        const auto values = listedValues(result.out);
        for (const SettingRow &row : SettingsTable::rows())
            QVERIFY2(values.contains(row.name()), qPrintable(row.name()));
        // No store exists yet, so these are the listed defaults. String settings are shown quoted.
        QCOMPARE(values.value(u"UpDown18"_s), u"10"_s);
        QCOMPARE(values.value(u"ComboBox3"_s), u"2"_s);
        QCOMPARE(values.value(u"UpDown15"_s), u"1200"_s);
        QCOMPARE(values.value(u"Chekcbox28"_s), u"1"_s);
        QCOMPARE(values.value(u"ProxyPortEdit"_s), u"\"80\""_s);
        QCOMPARE(values.value(u"DateTimePicker2"_s), u"22.10.2001"_s);
        // The listing is matched verbatim, so these lines fix its column widths and padding.
        QVERIFY(result.out.contains(
            u"Chekcbox9        1            Tip must still comply with any               from the database\n"_s));
        QVERIFY(result.out.contains(
            u"UpDown6          8            Tip must still comply with any [#] from the database\n"_s));
        // The pages head their options.
        QVERIFY(result.out.indexOf(u"\nticket optimization\n"_s) < result.out.indexOf(u"  UpDown3 "_s));
    }

    void theWindowsSettingsApply()
    {
        SettingsStore store;
        // The store is written before the program runs so the options command reads it back from
        // the file.
        store.setValue(u"UpDown18"_s, qint32(4));
        store.setValue(u"Chekcbox9"_s, qint32(0));
        store.setValue(u"UpDown3"_s, qint32(2));
        store.setValue(u"UpDown1"_s, qint32(5));
        store.setValue(u"Radio1"_s, qint32(0));
        QVERIFY(store.write(settingsFile()));
        const CliResult result = runCli({u"options"_s});
        QCOMPARE(result.exitCode, 0);
        const auto values = listedValues(result.out);
        QCOMPARE(values.value(u"UpDown18"_s), u"4"_s);
        QCOMPARE(values.value(u"Chekcbox9"_s), u"0"_s);
        // UpDown3 is listed as 5, not the stored 2, in a run where UpDown1 is stored as 5.
        QCOMPARE(values.value(u"UpDown3"_s), u"5"_s);
        QCOMPARE(values.value(u"Radio1"_s), u"0"_s);

        // The stored lottery chooses the draw file.
        writeDraws(m_folder->file(u"KenoAl.dat"_s),
                   syntheticHistory(Lottery::Atlantic, 3, 5, QDate(2020, 1, 1)));
        // With Radio1 at 0 the draws command reads KenoAl.dat and must print three non-empty
        // lines.
        const CliResult draws = runCli({u"draws"_s});
        QCOMPARE(draws.exitCode, 0);
        QCOMPARE(draws.out.split(u'\n', Qt::SkipEmptyParts).size(), 3);
    }

    void setOverridesForThisRunOnly()
    {
        SettingsStore store;
        store.setValue(u"UpDown18"_s, qint32(4));
        store.setValue(u"Chekcbox9"_s, qint32(1));
        QVERIFY(store.write(settingsFile()));
        // The raw bytes are kept so the test can prove the overriding run leaves the file
        // unchanged.
        const QByteArray before = fileBytes(settingsFile());

        const CliResult result = runCli({u"--set"_s, u"UpDown18=6"_s, u"--set"_s, u"Chekcbox9=0"_s,
                                         u"--set"_s, u"ProxyHostEdit=proxy.example"_s, u"options"_s});
        QCOMPARE(result.exitCode, 0);
        auto values = listedValues(result.out);
        QCOMPARE(values.value(u"UpDown18"_s), u"6"_s);
        QCOMPARE(values.value(u"Chekcbox9"_s), u"0"_s);
        QCOMPARE(values.value(u"ProxyHostEdit"_s), u"\"proxy.example\""_s);
        QCOMPARE(fileBytes(settingsFile()), before);

        // A second run without --set lists the stored values again, so overrides last for one run
        // only.
        values = listedValues(runCli({u"options"_s}).out);
        QCOMPARE(values.value(u"UpDown18"_s), u"4"_s);
        QCOMPARE(values.value(u"Chekcbox9"_s), u"1"_s);
    }

    void badSetIsRejected_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QString>("message");
        QTest::newRow("out of range") << u"UpDown18=11"_s << u"UpDown18 expects an integer 2..10"_s;
        QTest::newRow("control name") << u"CheckBox9=0"_s << u"it is stored as \"Chekcbox9\""_s;
        QTest::newRow("unknown") << u"Nothing=1"_s << u"Unknown setting \"Nothing\""_s;
        QTest::newRow("no value") << u"UpDown18"_s << u"--set expects NAME=VALUE"_s;
        QTest::newRow("no date") << u"DateTimePicker2=2020-01-01"_s << u"a date dd.mm.yyyy"_s;
    }
    void badSetIsRejected()
    {
        QFETCH(QString, assignment);
        QFETCH(QString, message);
        const CliResult result = runCli({u"--set"_s, assignment, u"options"_s});
        // A bad --set is a usage error (status 2) and stops the run before the listing is printed.
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
    }

    void damagedStoreWarnsAndRuns()
    {
        // The settings subfolder has to be made first, because a fresh folder lacks it.
        QVERIFY(QDir().mkpath(m_folder->file(u"settings"_s)));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One valid dword entry, one entry with a non-numeric string and trailing control bytes.
        file.write("\"UpDown18\"=dword:00000003\n\"UpDown8\"=\"x\"\n\x01\x02garbage");
        file.close();
        const CliResult result = runCli({u"options"_s});
        QCOMPARE(result.exitCode, 0);
        // Named as the system writes paths (backslashes on Windows).
        QVERIFY2(result.err.contains(QDir::toNativeSeparators(settingsFile())), qPrintable(result.err));
        QVERIFY(result.err.contains(u"\"UpDown8\""_s));
        const auto values = listedValues(result.out);
        QCOMPARE(values.value(u"UpDown18"_s), u"3"_s);
        // The valid entry is kept (3) while the bad UpDown8 falls back to its listed default of 5,
        // and the run still exits with 0.
        QCOMPARE(values.value(u"UpDown8"_s), u"5"_s);
    }

    void helpNamesTheNewCommandAndOption()
    {
        const CliResult result = runCli({u"--help"_s});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains(u"--set <NAME=VALUE>"_s));
        QVERIFY(result.out.contains(u"  options\n"_s));
    }

    /// The version and a wrong option are answered on the standard streams, the same bytes on
    /// every system (Qt's own answer is a message box on Windows when there is no console).
    void versionAndWrongOptionOnTheStreams_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("version") << QStringList{u"--version"_s} << 0
                                 << u"Lucenta Canada " LUCENTA_VERSION "\n"_s << QString();
        QTest::newRow("unknown option") << QStringList{u"--colour"_s, u"files"_s} << 1 << QString()
                                        << u"Lucenta Canada: Unknown option 'colour'.\n"_s;
        // The class's runCli puts its own --dir first, so this trailing --dir is the one missing
        // its value.
        QTest::newRow("missing value") << QStringList{u"files"_s, u"--dir"_s} << 1 << QString()
                                       << u"Lucenta Canada: Missing value after '--dir'.\n"_s;
    }

    void versionAndWrongOptionOnTheStreams()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const CliResult result = runCli(arguments);
        QCOMPARE(result.exitCode, exitCode);
        // QTEST compares against the column of the current row with the same name.
        QTEST(result.out, "out");
        QTEST(result.err, "err");
    }
};

QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_cli_options.moc"
