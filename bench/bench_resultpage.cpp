#include "draws/ResultPage.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

/// The update reads every day of a month from the same page text: a month's page is split once and
/// searched once per day and page.
class BenchResultPage : public QObject
{
    Q_OBJECT

    QByteArray m_body;

private Q_SLOTS:
    void initTestCase()
    {
        QFile file(QStringLiteral(LUCENTA_TEST_DATA_DIR "/pages/ontario-daily-keno-2023-03.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_body = file.readAll();
    }

    void splitPage()
    {
        QBENCHMARK
        {
            const ResultPage page = ResultPage::fromBody(m_body);
            QVERIFY(page.lineCount() > 0);
        }
    }

    void everyDayOfTheMonth()
    {
        const ResultPage page = ResultPage::fromBody(m_body);
        QBENCHMARK
        {
            int found = 0;
            for (int d = 1; d <= 31; ++d)
                found += page.extractDraw(QDate(2023, 3, d), 2).has_value() ? 1 : 0;
            QCOMPARE(found, 27); // the 26th has only its Midday draw
        }
    }
};

QTEST_GUILESS_MAIN(BenchResultPage)
#include "bench_resultpage.moc"
