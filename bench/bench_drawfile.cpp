/*
 * Writes a synthetic Ontario history to a temporary file once, then times reading the whole file
 * back with DrawFile::read.
 */
#include "BenchSize.h"
#include "SyntheticHistory.h"
#include "draws/DrawFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

/// A full scan of a 20,000-draw Ontario history: one read of the file.
class BenchDrawFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    const int kDraws = bench::size(20000, 500);

private Q_SLOTS:
    void initTestCase()
    {
        m_path = m_dir.filePath(u"Orvanto.dat"_s);
        QVERIFY(DrawFile::write(m_path, syntheticHistory(Lottery::Ontario, kDraws, 1, QDate(1996, 4, 29))));
    }

    void fullScan()
    {
        qsizetype records = 0;
        QBENCHMARK
        {
            records = DrawFile::read(m_path)->size();
        }
        // Every written record must come back: 20,000, or 500 in the smoke run.
        QCOMPARE(records, kDraws);
    }
};

QTEST_GUILESS_MAIN(BenchDrawFile)
#include "bench_drawfile.moc"
