/*
 * Tests SettingsStore, a store of named 32-bit integers, texts and byte arrays that keeps names in
 * insertion order and matches them without regard to case. Each test fills a store with setValue
 * and turns it into text with serialize or write, or reads text back with parse or read. Parsing
 * reports recoverable faults in a problems list and still keeps every value it could read. Files
 * are placed in a ProgramFolder fixture. The last test changes the environment variable that moves
 * the default path and restores it at the end.
 */
#include "DrawFixtures.h"
#include "app/SettingsStore.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
const QByteArray kValidHead = "[\\SOFTWARE\\Quandor\\Orvanto]\r\n"
                              "\"UpDown1\"=dword:00000005\r\n"
                              "\"ProxyHostEdit\"=\"proxy.example\"\r\n";
} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesSurviveWriteAndRead()
    {
        SettingsStore store;
        // Negative and maximum integers check that the sign survives the hexadecimal dword form.
        store.setValue(u"Negative"_s, qint32(-1));
        store.setValue(u"Large"_s, qint32(0x7fffffff));
        // Quotes, a backslash, a line break and a non-ASCII letter must all be escaped on write
        // and restored on read.
        store.setValue(u"Text"_s, u"a \"quoted\" back\\slash, line\nbreak and Höheren"_s);
        store.setValue(u"Empty"_s, QString());
        store.setValue(u"Real"_s, SettingsStore::realBytes(12.5));
        store.setValue(u"NoBytes"_s, QByteArray());
        ProgramFolder folder;
        // The subfolders do not exist yet, so write must create the missing folders.
        const QString path = folder.file(u"sub/dir/settings.conf"_s);
        const Outcome written = store.write(path);
        QVERIFY2(written, qPrintable(written.failure().text));

        QStringList problems;
        const SettingsStore back = SettingsStore::read(path, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QCOMPARE(back.names(), store.names());
        for (const QString &name : store.names())
            QVERIFY2(back.value(name) == store.value(name), qPrintable(name));
        // The lookup uses a lower-case name, so this also checks case-insensitive access after the
        // round trip.
        QCOMPARE(SettingsStore::realFromBytes(std::get<QByteArray>(*back.value(u"real"_s))), 12.5);
    }

    void storedFormIsTypedAndLittleEndian()
    {
        SettingsStore store;
        store.setValue(u"UpDown15"_s, qint32(1200));
        store.setValue(u"ComboBox2"_s, qint32(-1));
        store.setValue(u"Preis"_s, SettingsStore::realBytes(1.5));
        const QByteArray text = store.serialize();
        // 1200 is 0x4b0, written as eight hex digits: dword:000004b0.
        QVERIFY(text.contains("\"UpDown15\"=dword:000004b0\r\n"));
        // -1 is stored as its two's-complement bit pattern, ffffffff.
        QVERIFY(text.contains("\"ComboBox2\"=dword:ffffffff\r\n"));
        // 1.5 as an IEEE double is 0x3FF8000000000000; written least significant byte first, this
        // gives 00,00,00,00,00,00,f8,3f.
        QVERIFY(text.contains("\"Preis\"=hex:00,00,00,00,00,00,f8,3f\r\n"));
        // Byte arrays of four and nine bytes are refused, so only the eight bytes of a double
        // convert back.
        QVERIFY(!SettingsStore::realFromBytes(QByteArray(4, '\0')));
        QVERIFY(!SettingsStore::realFromBytes(QByteArray(9, '\0')));
    }

    void namesIgnoreCaseAndKeepTheirPlace()
    {
        SettingsStore store;
        store.setValue(u"Chekcbox1"_s, qint32(1));
        store.setValue(u"UpDown1"_s, qint32(2));
        // The same name in other case replaces the value but keeps the first spelling and
        // position.
        store.setValue(u"CHEKCBOX1"_s, qint32(0));
        QCOMPARE(store.names(), (QStringList{u"Chekcbox1"_s, u"UpDown1"_s}));
        QCOMPARE(std::get<qint32>(*store.value(u"chekcbox1"_s)), 0);
    }

    void manyNamesIgnoreCaseAndKeepTheirPlace()
    {
        // A file of thousands of names, each given again later in other case (accents included).
        QByteArray text = "[\\SOFTWARE\\Quandor\\Orvanto]\r\n";
        for (int i = 0; i < 5000; ++i)
            text += QStringLiteral("\"Z\u00e4hler%1\"=dword:%2\r\n")
                        .arg(i)
                        .arg(i, 8, 16, QLatin1Char('0'))
                        .toUtf8();
        // Every even index is given again in upper case with a text value, so the type of a value
        // can change on overwrite.
        for (int i = 0; i < 5000; i += 2)
            text += QStringLiteral("\"Z\u00c4HLER%1\"=\"now a text\"\r\n").arg(i).toUtf8();
        QStringList problems;
        const SettingsStore store = SettingsStore::parse(text, &problems);
        QVERIFY(problems.isEmpty());
        QCOMPARE(store.size(), 5000);
        const QStringList names = store.names();
        for (int i = 0; i < 5000; ++i) {
            QCOMPARE(names[i], QStringLiteral("Z\u00e4hler%1").arg(i));
            // The mixed-case lookup must match names whose case differs in accented letters too.
            const auto value = store.value(QStringLiteral("z\u00c4hLER%1").arg(i));
            QVERIFY(value);
            if (i % 2 == 0)
                QCOMPARE(std::get<QString>(*value), u"now a text"_s);
            else
                QCOMPARE(std::get<qint32>(*value), i);
        }
        // Case folding does not drop accents, so the spelling without the umlaut is a different
        // name.
        QVERIFY(!store.contains(u"Zahler1"_s));
        // Indexes run only from 0 to 4999.
        QVERIFY(!store.contains(u"Z\u00e4hler5000"_s));
    }

    void damagedFilesKeepEveryReadableValue_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("problem");
        const QStringList both{u"UpDown1"_s, u"ProxyHostEdit"_s};
        // Each cut-short row leaves the first two values readable and reports the damaged fourth
        // line.
        QTest::newRow("integer cut short") << kValidHead + "\"UpDown2\"=dword:0000" << both << u"line 4"_s;
        QTest::newRow("text cut short") << kValidHead + "\"URLEdit\"=\"https://exa" << both << u"line 4"_s;
        QTest::newRow("real cut short") << kValidHead + "\"Preis\"=hex:00,00,0" << both << u"line 4"_s;
        QTest::newRow("name cut short") << kValidHead + "\"UpDo" << both << u"line 4"_s;
        QTest::newRow("unknown escape") << kValidHead + "\"URLEdit\"=\"a\\qb\"\r\n" << both << u"line 4"_s;
        QTest::newRow("noise in the middle")
            << QByteArray("\"UpDown1\"=dword:00000005\n#!%&garbage\n\"ProxyHostEdit\"=\"proxy.example\"\n")
            << both << u"line 2 is not a setting: #!%&garbage"_s;
        QTest::newRow("no settings file") << QByteArray("<html><body>Hello</body></html>\n") << QStringList()
                                          << u"the file is not a settings file"_s;
        // A byte pattern containing no setting lines, which must be refused as a whole file.
        QByteArray binary;
        for (int i = 0; i < 2048; ++i)
            binary += static_cast<char>((i * 37) % 256);
        QTest::newRow("binary noise") << binary << QStringList() << u"the file is not a settings file"_s;
        // An empty file and a file holding only the header both give an empty store and no
        // problem.
        QTest::newRow("empty file") << QByteArray() << QStringList() << QString();
        QTest::newRow("only the header")
            << QByteArray("[\\SOFTWARE\\Quandor\\Orvanto]\r\n") << QStringList() << QString();
    }
    void damagedFilesKeepEveryReadableValue()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, kept);
        QFETCH(QString, problem);
        QStringList problems;
        const SettingsStore store = SettingsStore::parse(bytes, &problems);
        QCOMPARE(store.names(), kept);
        if (problem.isEmpty()) {
            QVERIFY(problems.isEmpty());
        } else {
            QCOMPARE(problems.size(), 1);
            // Only the start of the message is fixed; the rest may carry detail such as the
            // offending text.
            QVERIFY2(problems.first().startsWith(problem), qPrintable(problems.first()));
        }
        // dword:00000005 in the header must still parse as 5.
        if (kept.contains(u"UpDown1"_s))
            QCOMPARE(std::get<qint32>(*store.value(u"UpDown1"_s)), 5);
    }

    void manyBadLinesAreCountedNotListed()
    {
        QByteArray bytes = kValidHead;
        for (int i = 0; i < 50; ++i)
            bytes += "noise\n";
        QStringList problems;
        const SettingsStore store = SettingsStore::parse(bytes, &problems);
        QCOMPARE(store.size(), 2);
        // 50 bad lines give 6 problems: 5 listed one by one and one summary covering the other 45.
        QCOMPARE(problems.size(), 6);
        QCOMPARE(problems.last(), u"45 more lines are not settings"_s);
    }

    void missingAndOversizedFiles()
    {
        ProgramFolder folder;
        QStringList problems;
        // A missing file is not a problem; it simply gives an empty store.
        QVERIFY(SettingsStore::read(folder.file(u"none.conf"_s), &problems).isEmpty());
        QVERIFY(problems.isEmpty());

        QFile big(folder.file(u"big.conf"_s));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(kValidHead);
        // Two MiB of filler after the header makes the file oversized. The two settings before it
        // still load, and one problem mentions the size.
        big.write(QByteArray(2 * 1024 * 1024, ';'));
        big.close();
        const SettingsStore store = SettingsStore::read(big.fileName(), &problems);
        QCOMPARE(store.size(), 2);
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().contains(u"larger"_s));
    }

    void failedWriteReportsAndLeavesNoFile()
    {
        ProgramFolder folder;
        QFile blocker(folder.file(u"plain-file"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SettingsStore store;
        store.setValue(u"UpDown1"_s, qint32(1));
        // "plain-file" is a regular file, so no folder can be created under it and the write must
        // fail with a message.
        const Outcome written = store.write(folder.file(u"plain-file/settings.conf"_s));
        QVERIFY(!written);
        QVERIFY(!written.failure().text.isEmpty());
    }

    void defaultPathFollowsTheEnvironment()
    {
        // The current value is saved so that it can be put back after the test.
        const QByteArray saved = qgetenv("LUCENTA_SETTINGS");
        qputenv("LUCENTA_SETTINGS", "/tmp/elsewhere.conf");
        QCOMPARE(SettingsStore::defaultPath(), u"/tmp/elsewhere.conf"_s);
        qunsetenv("LUCENTA_SETTINGS");
        // Without the override the path falls back to a platform folder ending in the program's
        // own subpath.
        QVERIFY(SettingsStore::defaultPath().endsWith(u"/Quandor/Orvanto.conf"_s));
#ifdef Q_OS_WIN
        // Windows keeps a user's settings in the roaming folder.
        QCOMPARE(SettingsStore::defaultPath(),
                 QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")) + u"/Quandor/Orvanto.conf"_s);
#endif
        qputenv("LUCENTA_SETTINGS", saved);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
