#include "SyntheticHistory.h"
#include "TableShapes.h"
#include "common/Clock.h"
#include "draws/DrawFileEdits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

/// Import of a results table copied from a web page (newest first, "Wednesday, March 1, 2023",
/// Midday/Evening, the numbers in one cell) into an empty folder: read, check, merge, write.
/// LUCENTA_BENCH_DRAWS sets the number of draws (default 70,000; the test run uses a few).
class BenchImport : public QObject
{
    Q_OBJECT

    int m_draws = 70000;
    QByteArray m_table;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        if (const int n = qEnvironmentVariableIntValue("LUCENTA_BENCH_DRAWS"); n > 0)
            m_draws = n;
        // 70,000 draws, two a day, run for a century past 1996: today is set after the last of
        // them so that every line is a draw to add.
        Clock::setFixed(QDateTime(QDate(2199, 12, 31), QTime(12, 0)));
        m_table =
            test::TableShapes::webTable(syntheticHistory(Lottery::Ontario, m_draws, 1, QDate(1996, 4, 29)));
        QVERIFY(m_dir.isValid());
    }

    void webTableIntoEmptyFolder()
    {
        const QString path = m_dir.filePath(u"Orvanto.dat"_s);
        int added = 0;
        QBENCHMARK
        {
            QFile::remove(path);
            const auto report = DrawFileEdits::import(path, m_table, Lottery::Ontario);
            QVERIFY(report);
            added = report->added;
        }
        QCOMPARE(added, m_draws);
        QCOMPARE(QFile(path).size(), qint64(m_draws) * DrawRecord::kSize);
    }

    /// A CSV download (mm/dd/yyyy, the draw's time, the numbers quoted in one cell, a bonus) into an
    /// empty folder. With LUCENTA_BENCH_CSV set the CSV is also written there, for a measure of the
    /// whole program's time and peak memory into an empty folder D:
    /// `/usr/bin/time -v lucenta-cli --dir D --today 31.12.2199 import FILE` (the clock set after the
    /// last draw, as here, so that every line is a draw to add).
    void csvDownloadIntoEmptyFolder()
    {
        const QByteArray csv = test::TableShapes::csvDownload(
            syntheticHistory(Lottery::Ontario, m_draws, 1, QDate(1996, 4, 29)));
        if (const QString out = qEnvironmentVariable("LUCENTA_BENCH_CSV"); !out.isEmpty()) {
            QFile file(out);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(csv);
        }
        const QString path = m_dir.filePath(u"Orvanto.dat"_s);
        int added = 0;
        QBENCHMARK
        {
            QFile::remove(path);
            const auto report = DrawFileEdits::import(path, csv, Lottery::Ontario);
            QVERIFY(report);
            added = report->added;
        }
        QCOMPARE(added, m_draws);
    }
};

QTEST_GUILESS_MAIN(BenchImport)
#include "bench_import.moc"
