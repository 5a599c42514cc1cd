#include "BenchSize.h"
#include "DrawFixtures.h"
#include "RecordingUserInterface.h"
#include "app/Session.h"
#include "app/SessionSettings.h"
#include "app/SettingsStore.h"
#include "app/SettingsTable.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

/// A settings file near the reader's 1 MiB cap: the program's own values and 38,000 foreign names.
class BenchSettings : public QObject
{
    Q_OBJECT

    const qsizetype kForeignNames = bench::size(38000, 500);

    ProgramFolder m_folder;
    QString m_path;
    QByteArray m_bytes;

    void restoreFile()
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(m_bytes), m_bytes.size());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_path = m_folder.file(u"Orvanto.conf"_s);
        SettingsStore store;
        for (int i = 0; i < kForeignNames; ++i)
            store.setValue(u"F%1"_s.arg(i, 5, 10, QLatin1Char('0')), qint32(i));
        m_bytes = store.serialize();
        QVERIFY(m_bytes.size() < 1024 * 1024);
        restoreFile();
    }

    void readTheFile()
    {
        qsizetype names = 0;
        QBENCHMARK
        {
            QStringList problems;
            names = SettingsStore::read(m_path, &problems).size();
        }
        QCOMPARE(names, kForeignNames);
    }

    /// What start and close of the window do with the file: load every row, save them all and
    /// keep every foreign name.
    void loadAndSave()
    {
        RecordingUserInterface ui;
        Session session(m_folder.path(), ui);
        session.preferences().setSettingsPath(m_path);
        QBENCHMARK
        {
            SessionSettings::load(session);
            QVERIFY(SessionSettings::save(session));
        }
        QStringList problems;
        // Every row of the settings table is stored once beside the foreign names.
        QCOMPARE(SettingsStore::read(m_path, &problems).size(), kForeignNames + SettingsTable::rows().size());
        QVERIFY(ui.errors.isEmpty());
    }
};

QTEST_GUILESS_MAIN(BenchSettings)
#include "bench_settings.moc"
