#include "CliRunner.h"
#include "DrawFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments, const QMap<QString, QString> &environment = {},
        const QString &workingDirectory = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Where the installation puts things: bin/ and share/ on Linux, one folder on Windows.
#ifdef Q_OS_WIN
const QString kBinDir = u"."_s;
const QString kCli = u"lucenta-cli.exe"_s;
const QString kDataDir = u"."_s;
#else
const QString kBinDir = u"bin"_s;
const QString kCli = u"bin/lucenta-cli"_s;
const QString kDataDir = u"share/lucenta-canada"_s;
#endif

/// The path printed for `what` by "lucenta-cli files".
QString filesEntry(const QString &out, const QString &what)
{
    for (const QString &line : out.split(u'\n')) {
        if (line.startsWith(what + u'\t'))
            return line.mid(what.size() + 1);
    }
    return {};
}
} // namespace

/// Installs the build into a temporary prefix and starts the installed command line.
class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;
    QTemporaryDir m_home;

    QString installed(const QString &path) const { return QDir::cleanPath(QDir(prefix()).filePath(path)); }
    /// Where the build is installed: a temporary prefix, or, for a cross build tested under Wine, the
    /// prefix a step before the test installed into.
    QString prefix() const
    {
#ifdef LUCENTA_INSTALLED_PREFIX
        return QFileInfo(QStringLiteral(LUCENTA_INSTALLED_PREFIX)).absoluteFilePath(); // with Wine's drive
#else
        return m_prefix.path();
#endif
    }
    QString installedData(const QString &name) const
    {
        return installed(kDataDir + u'/' + name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid() && m_home.isValid());
#ifndef LUCENTA_INSTALLED_PREFIX
        const Run install =
            run(QStringLiteral(LUCENTA_CMAKE),
                {u"--install"_s, QStringLiteral(LUCENTA_BUILD_DIR), u"--prefix"_s, m_prefix.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
#endif
    }

    void filesLandInTheirFolders_data()
    {
        QTest::addColumn<QString>("path");
#ifdef Q_OS_WIN
        QTest::newRow("window program") << u"lucenta.exe"_s;
        QTest::newRow("command line") << u"lucenta-cli.exe"_s;
        QTest::newRow("network module") << u"lucenta-net.dll"_s;
        QTest::newRow("hit sound") << u"yippee.wav"_s;
        QTest::newRow("link addresses") << u"links.json"_s;
        QTest::newRow("Qt") << u"Qt6Widgets.dll"_s;
        QTest::newRow("Qt's paths") << u"qt.conf"_s;
        QTest::newRow("platform plugin") << u"platforms/qwindows.dll"_s;
        QTest::newRow("style plugin") << u"styles/qwindowsvistastyle.dll"_s;
        QTest::newRow("MinGW runtime") << u"libstdc++-6.dll"_s;
        return;
#endif
        QTest::newRow("window program") << u"bin/lucenta"_s;
        QTest::newRow("command line") << u"bin/lucenta-cli"_s;
        QTest::newRow("hit sound") << u"share/lucenta-canada/yippee.wav"_s;
        QTest::newRow("link addresses") << u"share/lucenta-canada/links.json"_s;
        QTest::newRow("desktop entry")
            << u"share/applications/example.quandor_software.lucentacanada.desktop"_s;
        QTest::newRow("tip file type") << u"share/mime/packages/example.quandor_software.lucentacanada.xml"_s;
        QTest::newRow("manual page") << u"share/man/man1/lucenta-cli.1.gz"_s;
        QTest::newRow("icon") << u"share/icons/hicolor/256x256/apps/lucenta-canada.png"_s;
    }
    void filesLandInTheirFolders()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(installed(path)), qPrintable(path));
    }

    void binHoldsOnlyThePrograms()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps the programs, their libraries and their files in one folder");
#endif
        QCOMPARE(QDir(installed(u"bin"_s)).entryList(QDir::Files, QDir::Name),
                 (QStringList{u"lucenta"_s, u"lucenta-cli"_s}));
    }

    void desktopEntryStartsTheWindowWithItsIcon()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no desktop entry; its installer makes the Start-menu entry");
#endif
        QFile entry(installed(u"share/applications/example.quandor_software.lucentacanada.desktop"_s));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        QCOMPARE(lines.first(), u"[Desktop Entry]"_s);
        QVERIFY(lines.contains(u"Exec=lucenta %f"_s));
        QVERIFY(lines.contains(u"Icon=lucenta-canada"_s));
        QVERIFY(lines.contains(u"Type=Application"_s));
        QFile icon(installed(u"share/icons/hicolor/256x256/apps/lucenta-canada.png"_s));
        QVERIFY(icon.open(QIODevice::ReadOnly));
        QCOMPARE(icon.read(8), QByteArray("\x89PNG\r\n\x1a\n"));
    }

    void installedCommandLineFindsItsData()
    {
        const QMap<QString, QString> environment{{u"LUCENTA_HOME"_s, m_home.path()},
                                                 {u"LUCENTA_SETTINGS"_s, m_home.filePath(u"Orvanto.conf"_s)}};
        const Run files = run(installed(kCli), {u"files"_s}, environment);
        QCOMPARE(files.exitCode, 0);
        QCOMPARE(filesEntry(files.out, u"program folder"_s), m_home.path() + u'/');
        QCOMPARE(filesEntry(files.out, u"hit sound"_s), installedData(u"yippee.wav"_s));
        QCOMPARE(filesEntry(files.out, u"links"_s), installedData(u"links.json"_s));
        // A sound of the user's own in the program folder comes first.
        QVERIFY(QFile::copy(installedData(u"yippee.wav"_s), m_home.filePath(u"yippee.wav"_s)));
        const Run own = run(installed(kCli), {u"files"_s}, environment);
        QCOMPARE(filesEntry(own.out, u"hit sound"_s), m_home.filePath(u"yippee.wav"_s));
        QVERIFY(QFile::remove(m_home.filePath(u"yippee.wav"_s)));

        // And it does its work: the real history, listed.
        QVERIFY(QFile::copy(realOntarioFile(), m_home.filePath(u"Orvanto.dat"_s)));
        const Run draws = run(installed(kCli), {u"--lottery"_s, u"ontario"_s, u"draws"_s}, environment);
        QCOMPARE(draws.exitCode, 0);
        QCOMPARE(draws.out.split(u'\n', Qt::SkipEmptyParts).size(), 179);
    }

    /// The installed program keeps its files in the per-user data folder even where it could
    /// write beside itself (root, a prefix the user owns); only the portable marker beside it, or
    /// LUCENTA_HOME, makes it use another folder. "files" names the rule.
    void installedProgramUsesTheUserFolder()
    {
        QTemporaryDir user;
        const QString bin = installed(kBinDir);
        QVERIFY(QFileInfo(bin).isWritable());
        const QMap<QString, QString> environment{{u"HOME"_s, user.path()},
                                                 {u"XDG_DATA_HOME"_s, user.filePath(u"data"_s)},
                                                 {u"LUCENTA_HOME"_s, QString()},
                                                 {u"LUCENTA_SETTINGS"_s, user.filePath(u"Orvanto.conf"_s)}};
#ifdef Q_OS_WIN
        // Windows names the user's folders itself (no variable moves them): the roaming one.
        const QString userFolder =
            QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")) + u"/Quandor/Lucenta Canada/"_s;
#else
        const QString userFolder = user.filePath(u"data/Quandor/Lucenta Canada/"_s);
#endif

        const Run files = run(installed(kCli), {u"files"_s}, environment);
        QCOMPARE(files.exitCode, 0);
        QCOMPARE(filesEntry(files.out, u"program folder"_s), userFolder);
        QCOMPARE(filesEntry(files.out, u"draw file"_s), userFolder + u"Orvanto.dat"_s);
        QVERIFY2(filesEntry(files.out, u"folder rule"_s).startsWith(u"the per-user data folder"_s),
                 qPrintable(files.out));

        // A tip list generated by the installed program lands there too, nothing beside the program.
        // Not on Windows, where that folder is the user's own, not one of the test.
#ifndef Q_OS_WIN
        QVERIFY(QFile::copy(realOntarioFile(), userFolder + u"Orvanto.dat"_s));
        const Run generate = run(
            installed(kCli), {u"--lottery"_s, u"ontario"_s, u"--seed"_s, u"7"_s, u"generate"_s}, environment);
        QCOMPARE(generate.exitCode, 0);
        QVERIFY(QFile::exists(userFolder + u"tipps.txt"_s));
        QCOMPARE(QDir(bin).entryList(QDir::Files, QDir::Name), (QStringList{u"lucenta"_s, u"lucenta-cli"_s}));
#endif

        // The marker makes the installed folder a portable one.
        QFile marker(QDir(bin).filePath(u"lucenta-portable"_s));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        const Run portable = run(installed(kCli), {u"files"_s}, environment);
        QVERIFY(marker.remove());
        QCOMPARE(filesEntry(portable.out, u"program folder"_s), bin + u'/');
        QVERIFY2(filesEntry(portable.out, u"folder rule"_s).startsWith(u"portable"_s),
                 qPrintable(portable.out));
    }

    void builtCommandLineFindsTheDataBesideItself()
    {
        QTemporaryDir home;
        const CliResult files = runCli({u"files"_s}, {{u"LUCENTA_HOME"_s, home.path()}});
        QCOMPARE(files.exitCode, 0);
        const QString builtDir = QFileInfo(QStringLiteral(LUCENTA_BUILT_CLI)).absolutePath();
        QCOMPARE(filesEntry(files.out, u"hit sound"_s), builtDir + u"/yippee.wav"_s);
        QCOMPARE(filesEntry(files.out, u"links"_s), builtDir + u"/links.json"_s);
        QCOMPARE(filesEntry(files.out, u"folder rule"_s), u"LUCENTA_HOME names it"_s);

        // Without LUCENTA_HOME the built program keeps its files beside itself.
        const CliResult own = runCli({u"files"_s}, {{u"LUCENTA_HOME"_s, QString()}});
        QCOMPARE(filesEntry(own.out, u"program folder"_s), builtDir + u'/');
        QCOMPARE(filesEntry(own.out, u"folder rule"_s), u"the program runs in its build folder"_s);

        // Started from another folder as well: under Wine from another drive, which leaves the build
        // folder (on Z:) without its drive.
        const Run elsewhere =
            run(QStringLiteral(LUCENTA_BUILT_CLI), {u"files"_s},
                {{u"LUCENTA_HOME"_s, QString()}, {u"LUCENTA_SETTINGS"_s, home.filePath(u"s.conf"_s)}},
                QDir::tempPath());
        QCOMPARE(filesEntry(elsewhere.out, u"folder rule"_s), u"the program runs in its build folder"_s);
        QCOMPARE(filesEntry(elsewhere.out, u"program folder"_s), builtDir + u'/');
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
