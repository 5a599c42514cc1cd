/*
 * Times CSV export, import into an empty and into a full history, the integrity check, and
 * removing one date from a written file, all over one synthetic Ontario history. initTestCase
 * exports the CSV once, so the import tests do not depend on exportCsv having run first.
 */
#include "BenchSize.h"
#include "SyntheticHistory.h"
#include "draws/DrawExport.h"
#include "draws/DrawFileEdits.h"
#include "draws/DrawImport.h"
#include "draws/DrawIntegrity.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

/// Import, export and the integrity report over a 20,000-draw Ontario history.
class BenchMaintenance : public QObject
{
    Q_OBJECT

    std::vector<DrawRecord> m_history;
    QByteArray m_csv;
    QTemporaryDir m_dir;
    const int kDraws = bench::size(20000, 1000);

private Q_SLOTS:
    void initTestCase()
    {
        m_history = syntheticHistory(Lottery::Ontario, kDraws, 1, QDate(1996, 4, 29));
        // The range 0 to 1e9 takes every draw, as importIntoEmpty's count of added draws confirms.
        m_csv = DrawExport::exportDraws(m_history, 0, 1e9, DrawExport::Form::Csv);
    }

    void exportCsv()
    {
        QBENCHMARK
        {
            m_csv = DrawExport::exportDraws(m_history, 0, 1e9, DrawExport::Form::Csv);
        }
    }

    void importIntoEmpty()
    {
        int added = 0;
        QBENCHMARK
        {
            added = DrawImport::merge({}, m_csv, Lottery::Ontario).added;
        }
        QCOMPARE(added, kDraws);
    }

    void importAllStored()
    {
        int skipped = 0;
        QBENCHMARK
        {
            skipped = DrawImport::merge(m_history, m_csv, Lottery::Ontario).skipped;
        }
        // Every CSV line is already stored, so all kDraws of them must be counted as skipped.
        QCOMPARE(skipped, kDraws);
    }

    void integrityReport()
    {
        DrawScan scan;
        scan.records = m_history;
        QBENCHMARK
        {
            DrawIntegrity::check(scan, Lottery::Ontario);
        }
    }

    /// Delete a date and write the file back through the safe replacement.
    void removeDateInFile()
    {
        const QString path = m_dir.filePath(u"Orvanto.dat"_s);
        // The file is written once before timing. Each iteration removes the date of the middle
        // record, e.g. index 10,000 of 20,000.
        QVERIFY(DrawFile::write(path, m_history));
        QBENCHMARK
        {
            QVERIFY(DrawFileEdits::removeDate(path, m_history[m_history.size() / 2].date, Lottery::Ontario));
        }
    }
};

QTEST_GUILESS_MAIN(BenchMaintenance)
#include "bench_maintenance.moc"
