#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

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

    void controlNamesTheLibrariesAndRecommendsThePlugins()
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
        QVERIFY2(fields.out.contains(u"Recommends: qt6-qpa-plugins, qt6-translations-l10n\n"_s),
                 qPrintable(fields.out));
    }

    void filesLandInTheirFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("window program") << u"usr/bin/lucenta"_s;
        QTest::newRow("command line") << u"usr/bin/lucenta-cli"_s;
        QTest::newRow("network module") << u"usr/lib/lucenta-canada/liblucenta-net.so"_s;
        QTest::newRow("hit sound") << u"usr/share/lucenta-canada/yippee.wav"_s;
        QTest::newRow("link addresses") << u"usr/share/lucenta-canada/links.json"_s;
        QTest::newRow("desktop entry") << u"usr/share/applications/lucenta-canada.desktop"_s;
        QTest::newRow("metainfo") << u"usr/share/metainfo/lucenta-canada.metainfo.xml"_s;
        QTest::newRow("scalable icon") << u"usr/share/icons/hicolor/scalable/apps/lucenta-canada.svg"_s;
    }
    void filesLandInTheirFolders()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(unpacked(path)), qPrintable(path));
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

    void desktopEntryIsValidWithOneMainCategoryAndFrench()
    {
        const QString path = unpacked(u"usr/share/applications/lucenta-canada.desktop"_s);
        QFile entry(path);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        const QStringList categories = desktopValue(lines, u"Categories"_s).split(u';', Qt::SkipEmptyParts);
        qsizetype main = 0;
        for (const QString &category : categories)
            main += kMainCategories.contains(category) ? 1 : 0;
        QCOMPARE(main, 1);
        QVERIFY(!desktopValue(lines, u"Name[fr]"_s).isEmpty());
        QVERIFY(!desktopValue(lines, u"Comment[fr]"_s).isEmpty());
        QCOMPARE(desktopValue(lines, u"Icon"_s), u"lucenta-canada"_s); // the name the program gives itself

        if (tool(u"desktop-file-validate"_s).isEmpty())
            QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
        const Run validate = run(tool(u"desktop-file-validate"_s), {path});
        QVERIFY2(validate.exitCode == 0 && validate.out.isEmpty(), qPrintable(validate.out + validate.err));
    }

    void metainfoIsValid()
    {
        if (tool(u"appstreamcli"_s).isEmpty())
            QSKIP("appstreamcli is not installed (package appstream)");
        const QString path = unpacked(u"usr/share/metainfo/lucenta-canada.metainfo.xml"_s);
        const Run validate = run(tool(u"appstreamcli"_s), {u"validate"_s, u"--no-net"_s, path});
        QVERIFY2(validate.exitCode == 0, qPrintable(validate.out + validate.err));
        // Warnings fail validation too; infos (such as a reverse-DNS hint) do not.
        QVERIFY2(!validate.out.contains(u"\nW: "_s) && !validate.out.startsWith(u"W: "_s),
                 qPrintable(validate.out));

        QFile metainfo(path);
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(metainfo.readAll());
        QVERIFY(text.contains(u"<launchable type=\"desktop-id\">lucenta-canada.desktop</launchable>"_s));
        QVERIFY(text.contains(u"<content_attribute id=\"money-gambling\">"_s));
        QVERIFY(text.contains(u"<release version=\"" LUCENTA_PROJECT_VERSION "\""_s));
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
        QVERIFY2(files.out.contains(u"network module\t"_s +
                                    unpacked(u"usr/lib/lucenta-canada/liblucenta-net.so"_s)),
                 qPrintable(files.out));
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
