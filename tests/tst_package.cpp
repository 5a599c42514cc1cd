#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

#define APP_ID "example.quandor_software.lucentacanada"

namespace {
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments, const QString &workingDir = {},
        const QMap<QString, QString> &environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    if (!process.waitForFinished(300000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

/// The value of `key` in a desktop entry's main group, or a null string.
QString desktopValue(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines) {
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return {};
}

// The main categories of the freedesktop menus; an entry with two may be listed twice.
const QStringList kMainCategories{
    u"AudioVideo"_s, u"Audio"_s,  u"Video"_s,   u"Development"_s, u"Education"_s, u"Game"_s,   u"Graphics"_s,
    u"Network"_s,    u"Office"_s, u"Science"_s, u"Settings"_s,    u"System"_s,    u"Utility"_s};
} // namespace

/// Builds the Debian package from the build folder, looks inside it, validates its desktop entry
/// and metainfo with the desktop's own validators and runs the packaged command line.
class TestPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_deb;
    QString m_root; // the package unpacked

    static QString tool(const QString &name) { return QStandardPaths::findExecutable(name); }
    QString unpacked(const QString &path) const { return QDir(m_root).filePath(path); }
    /// The network module's path in the package.
    QString moduleFile() const
    {
        QDirIterator it(unpacked(u"usr/lib"_s), {u"liblucenta-net.so"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        return it.hasNext() ? QDir(m_root).relativeFilePath(it.next()) : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        for (const QString &name : {u"dpkg-deb"_s, u"dpkg-shlibdeps"_s}) {
            if (tool(name).isEmpty())
                QSKIP(qPrintable(name +
                                 u" is not installed (package dpkg-dev): the package cannot be built"_s));
        }
        const Run cpack =
            run(QStringLiteral(LUCENTA_CPACK),
                {u"-G"_s, u"DEB"_s, u"--config"_s, QStringLiteral(LUCENTA_BUILD_DIR "/CPackConfig.cmake"),
                 u"-B"_s, m_work.path()},
                m_work.path());
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
        const QStringList debs = QDir(m_work.path()).entryList({u"lucenta-canada_*.deb"_s}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_deb = QDir(m_work.path()).filePath(debs.first());
        m_root = QDir(m_work.path()).filePath(u"root"_s);
        const Run extract = run(tool(u"dpkg-deb"_s), {u"-x"_s, m_deb, m_root});
        QVERIFY2(extract.exitCode == 0, qPrintable(extract.err));
    }

    void controlNamesTheLibrariesFontsAndRecommendations()
    {
        const Run fields = run(tool(u"dpkg-deb"_s), {u"-f"_s, m_deb}); // every control field
        QCOMPARE(fields.exitCode, 0);
        QVERIFY2(fields.out.contains(u"Package: lucenta-canada\n"_s), qPrintable(fields.out));
        QVERIFY2(fields.out.contains(u"Version: " LUCENTA_PROJECT_VERSION "\n"_s), qPrintable(fields.out));
        const QRegularExpression depends(u"^Depends: (.*)$"_s, QRegularExpression::MultilineOption);
        const QString libraries = depends.match(fields.out).captured(1);
        // Found from the programs themselves, not written by hand.
        for (const QString &library : {u"libqt6widgets6"_s, u"libqt6charts6"_s, u"libqt6network6"_s,
                                       u"libqt6multimedia6"_s, u"libc6"_s, u"libstdc++6"_s})
            QVERIFY2(libraries.contains(library), qPrintable(library + u" missing from: "_s + libraries));
        // The layout is measured for Arial's metrics: a font with those metrics comes along.
        QVERIFY2(libraries.contains(u"fonts-liberation2 | fonts-liberation"_s), qPrintable(libraries));
        // Qt's French dialogs and the Wayland plugin; the X11 plugin is part of libqt6gui6, and
        // qt6-qpa-plugins holds only VNC and TUIO.
        QVERIFY2(fields.out.contains(u"Recommends: qt6-translations-l10n, qt6-wayland\n"_s),
                 qPrintable(fields.out));
    }

    void descriptionIsASummaryAndWrappedParagraphs()
    {
        const Run description = run(tool(u"dpkg-deb"_s), {u"-f"_s, m_deb, u"Description"_s});
        QCOMPARE(description.exitCode, 0);
        const QStringList lines = description.out.trimmed().split(u'\n');
        QVERIFY2(lines.size() > 3, qPrintable(description.out));
        const QString summary = lines.first();
        QVERIFY2(!summary.isEmpty() && summary.size() <= 80, qPrintable(summary));
        for (const QString &line : lines.mid(1)) {
            QVERIFY2(line.startsWith(u' ') && line.size() <= 80, qPrintable(u"too long: "_s + line));
            QVERIFY2(line.trimmed() != summary, qPrintable(u"the summary is repeated: "_s + description.out));
        }
    }

    void maintainerScriptsRunNoLdconfig()
    {
        // The network module is private (in no linker path): nothing for ldconfig to do.
        const QString control = QDir(m_work.path()).filePath(u"control"_s);
        QCOMPARE(run(tool(u"dpkg-deb"_s), {u"-e"_s, m_deb, control}).exitCode, 0);
        for (const QString &name : QDir(control).entryList(QDir::Files)) {
            QFile file(QDir(control).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains("ldconfig"), qPrintable(name));
        }
    }

    void filesLandInTheirFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("window program") << u"usr/bin/lucenta"_s;
        QTest::newRow("command line") << u"usr/bin/lucenta-cli"_s;
        QTest::newRow("hit sound") << u"usr/share/lucenta-canada/yippee.wav"_s;
        QTest::newRow("link addresses") << u"usr/share/lucenta-canada/links.json"_s;
        QTest::newRow("desktop entry") << u"usr/share/applications/" APP_ID ".desktop"_s;
        QTest::newRow("metainfo") << u"usr/share/metainfo/" APP_ID ".metainfo.xml"_s;
        QTest::newRow("tip file type") << u"usr/share/mime/packages/" APP_ID ".xml"_s;
        QTest::newRow("copyright") << u"usr/share/doc/lucenta-canada/copyright"_s;
        QTest::newRow("changelog") << u"usr/share/doc/lucenta-canada/changelog.gz"_s;
        QTest::newRow("manual of the window program") << u"usr/share/man/man1/lucenta.1.gz"_s;
        QTest::newRow("manual of the command line") << u"usr/share/man/man1/lucenta-cli.1.gz"_s;
        QTest::newRow("scalable icon") << u"usr/share/icons/hicolor/scalable/apps/lucenta-canada.svg"_s;
    }
    void filesLandInTheirFolders()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(unpacked(path)), qPrintable(path));
    }

    void networkModuleIsInTheArchitecturesLibraryFolder()
    {
        // /usr/lib/<triplet>/lucenta-canada/: Debian's place for a private module of one
        // architecture.
        const QString module = moduleFile();
        QVERIFY2(
            QRegularExpression(u"^usr/lib/[a-z0-9_]+-linux-[a-z0-9_]+/lucenta-canada/liblucenta-net\\.so$"_s)
                .match(module)
                .hasMatch(),
            qPrintable(module));
    }

    void copyrightIsMachineReadable()
    {
        QFile copyright(unpacked(u"usr/share/doc/lucenta-canada/copyright"_s));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(copyright.readAll());
        QVERIFY(text.startsWith(
            u"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"_s));
        QVERIFY(text.contains(u"\nFiles: *\n"_s));
        // The licence the metainfo states.
        QVERIFY(text.contains(u"\nLicense: LicenseRef-proprietary\n"_s));
    }

    void changelogNamesThisVersion()
    {
        const Run changelog =
            run(tool(u"gzip"_s), {u"-dc"_s, unpacked(u"usr/share/doc/lucenta-canada/changelog.gz"_s)});
        QCOMPARE(changelog.exitCode, 0);
        QVERIFY2(changelog.out.startsWith(u"lucenta-canada (" LUCENTA_PROJECT_VERSION ") "_s),
                 qPrintable(changelog.out));
    }

    void manualPagesComeFromTheHelp_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option"); // one option of the program's --help
        QTest::newRow("window program") << u"lucenta"_s << u"\\-\\-version"_s;
        QTest::newRow("command line") << u"lucenta-cli"_s << u"\\-\\-lottery"_s;
    }
    void manualPagesComeFromTheHelp()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        const Run page =
            run(tool(u"gzip"_s), {u"-dc"_s, unpacked(u"usr/share/man/man1/%1.1.gz"_s.arg(program))});
        QCOMPARE(page.exitCode, 0);
        QVERIFY2(page.out.contains(u".TH "_s + program.toUpper()), qPrintable(page.out.left(400)));
        QVERIFY2(page.out.contains(option), qPrintable(page.out));
        QVERIFY2(page.out.contains(u"\"Lucenta Canada " LUCENTA_PROJECT_VERSION "\""_s),
                 qPrintable(page.out.left(400)));
    }

    void windowProgramAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("answer");
        QTest::newRow("help") << u"--help"_s << u"Usage: lucenta [options] [file]"_s;
        QTest::newRow("version") << u"--version"_s << u"Lucenta Canada " LUCENTA_PROJECT_VERSION "\n"_s;
    }
    void windowProgramAnswersWithoutADisplay()
    {
        QFETCH(QString, option);
        QFETCH(QString, answer);
        // With the X11 plugin and no display, any attempt at a window would end the program.
        const Run answered = run(unpacked(u"usr/bin/lucenta"_s), {option}, {},
                                 {{u"QT_QPA_PLATFORM"_s, u"xcb"_s},
                                  {u"DISPLAY"_s, u":4711"_s},
                                  {u"WAYLAND_DISPLAY"_s, u"none"_s}});
        QVERIFY2(answered.exitCode == 0, qPrintable(answered.out + answered.err));
        QVERIFY2(answered.out.startsWith(answer), qPrintable(answered.out));
    }

    void tipFilesHaveTheirType()
    {
        // Read from the packaged definition alone (the first use of the database in this process).
        qputenv("XDG_DATA_DIRS", unpacked(u"usr/share"_s).toUtf8());
        qputenv("XDG_DATA_HOME", m_work.filePath(u"no-home"_s).toUtf8());
        const QMimeType type =
            QMimeDatabase().mimeTypeForFile(u"20230330.hlt"_s, QMimeDatabase::MatchExtension);
        QCOMPARE(type.name(), u"application/x-lucenta-tips"_s);
        QVERIFY(type.inherits(u"text/plain"_s));
    }

    void sizedIconsHaveTheirSize()
    {
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            const QString path =
                unpacked(u"usr/share/icons/hicolor/%1x%1/apps/lucenta-canada.png"_s.arg(size));
            const QImage icon(path);
            QVERIFY2(!icon.isNull(), qPrintable(path));
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
            // Not an empty picture: the corner is transparent, the middle is not.
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
            QVERIFY(qAlpha(icon.pixel(size / 2, size / 2)) > 0);
        }
    }

    void desktopEntryIsValidAndOpensTipFiles()
    {
        const QString path = unpacked(u"usr/share/applications/" APP_ID ".desktop"_s);
        QFile entry(path);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        const QStringList categories = desktopValue(lines, u"Categories"_s).split(u';', Qt::SkipEmptyParts);
        QStringList main;
        for (const QString &category : categories) {
            if (kMainCategories.contains(category))
                main.append(category);
        }
        // A tool for playing a lottery: found among the utilities and among the games.
        QCOMPARE(main, (QStringList{u"Utility"_s, u"Game"_s}));
        QVERIFY(categories.contains(u"Qt"_s));
        QVERIFY(!desktopValue(lines, u"Name[fr]"_s).isEmpty());
        QVERIFY(!desktopValue(lines, u"Comment[fr]"_s).isEmpty());
        QCOMPARE(desktopValue(lines, u"Icon"_s), u"lucenta-canada"_s); // the name the program gives itself
        // The window's WM_CLASS, so that a launcher ties the window to this entry.
        QCOMPARE(desktopValue(lines, u"StartupWMClass"_s), u"lucenta"_s);
        QCOMPARE(desktopValue(lines, u"Exec"_s), u"lucenta %f"_s);
        QCOMPARE(desktopValue(lines, u"MimeType"_s), u"application/x-lucenta-tips;"_s);

        if (tool(u"desktop-file-validate"_s).isEmpty())
            QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
        const Run validate = run(tool(u"desktop-file-validate"_s), {path});
        QVERIFY2(validate.exitCode == 0, qPrintable(validate.out + validate.err));
        // The one hint allowed: two main categories list the entry twice, which is the point.
        for (const QString &line : validate.out.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(line.contains(u"hint: value \"Utility;Game;Qt;\" for key \"Categories\""_s),
                     qPrintable(line));
    }

    void metainfoIsValid()
    {
        if (tool(u"appstreamcli"_s).isEmpty())
            QSKIP("appstreamcli is not installed (package appstream)");
        const QString path = unpacked(u"usr/share/metainfo/" APP_ID ".metainfo.xml"_s);
        const Run validate = run(tool(u"appstreamcli"_s), {u"validate"_s, u"--no-net"_s, path});
        QVERIFY2(validate.exitCode == 0, qPrintable(validate.out + validate.err));
        // Warnings fail validation too; infos (such as a reverse-DNS hint) do not.
        QVERIFY2(!validate.out.contains(u"\nW: "_s) && !validate.out.startsWith(u"W: "_s),
                 qPrintable(validate.out));

        QFile metainfo(path);
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(metainfo.readAll());
        QVERIFY(text.contains(u"<id>" APP_ID "</id>"_s));
        QVERIFY(text.contains(u"<launchable type=\"desktop-id\">" APP_ID ".desktop</launchable>"_s));
        QVERIFY(text.contains(u"<mediatype>application/x-lucenta-tips</mediatype>"_s));
        QVERIFY(text.contains(u"<content_attribute id=\"money-gambling\">"_s));
        QVERIFY(text.contains(u"<release version=\"" LUCENTA_PROJECT_VERSION "\""_s));
        // No address that cannot resolve (the validation above does not go on line).
        QVERIFY2(!text.contains(u".example"_s), qPrintable(text));
    }

    void lintianFindsNoFault()
    {
        if (tool(u"lintian"_s).isEmpty())
            QSKIP("lintian is not installed");
        const Run lintian = run(tool(u"lintian"_s), {u"--info"_s, u"--tag-display-limit"_s, u"0"_s, m_deb});
        QVERIFY2(lintian.exitCode == 0 || lintian.exitCode == 1, qPrintable(lintian.out + lintian.err));
        // Tags accepted with the reason why (tag -> reason); none today.
        const QMap<QString, QString> accepted;
        QStringList faults;
        for (const QString &line : lintian.out.split(u'\n', Qt::SkipEmptyParts)) {
            const QString tag = line.section(u' ', 2, 2);
            const bool fault = line.startsWith(u"E: "_s) || line.startsWith(u"W: "_s) ||
                               // Built with the flags of dpkg-buildflags: read-only relocations
                               // bound at load time, position independent. (Lintian's check of the
                               // fortified calls is left out: a program whose copies all have sizes
                               // known when compiled has no checked call for it to find.)
                               (LUCENTA_HARDENED && tag.startsWith(u"hardening-"_s) &&
                                tag != u"hardening-no-fortify-functions"_s);
            if (fault && !accepted.contains(tag))
                faults.append(line);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void packagedCommandLineRuns()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const Run files = run(
            unpacked(u"usr/bin/lucenta-cli"_s), {u"files"_s}, {},
            {{u"LUCENTA_HOME"_s, home.path()}, {u"LUCENTA_SETTINGS"_s, home.filePath(u"Orvanto.conf"_s)}});
        QVERIFY2(files.exitCode == 0, qPrintable(files.err));
        // The shipped files are found through the packaged layout.
        QVERIFY2(files.out.contains(unpacked(u"usr/share/lucenta-canada/yippee.wav"_s)),
                 qPrintable(files.out));
        // So is the network module that the update loads.
        QVERIFY2(files.out.contains(u"network module\t"_s + unpacked(moduleFile())), qPrintable(files.out));
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
