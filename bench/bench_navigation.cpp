/*
 * Times kSteps forward navigation steps through a Session opened on a draw file of twice that many
 * draws. Each iteration sets the draw counter back to kSteps - 1 and steps to the end, so every
 * iteration walks the same second half.
 */
#include "BenchSize.h"
#include "SyntheticHistory.h"
#include "app/NavigationOperations.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"
#include "app/UserInterface.h"
#include "draws/DrawFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

namespace {
class QuietUserInterface final : public UserInterface
{
public:
    void showMessage(const QString &) override {}
    void showError(const QString &) override {}
};
} // namespace

/// Steps through the second half of a 20,000-draw Ontario history, the way the backtests walk it:
/// each step reads one record, whatever its position.
class BenchNavigation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QuietUserInterface m_ui;
    const int kSteps = bench::size(10000, 200);

private Q_SLOTS:
    void initTestCase()
    {
        // The file holds 2 * kSteps draws: 20,000 in full, 400 in the smoke run.
        QVERIFY(DrawFile::write(m_dir.filePath(u"Orvanto.dat"_s),
                                syntheticHistory(Lottery::Ontario, 2 * kSteps, 1, QDate(1996, 4, 29))));
    }

    void stepForwardThroughTenThousandDraws()
    {
        Session session(m_dir.path(), m_ui);
        startSession(session);
        qint32 counter = 0;
        // stepForward is the left operand of &&, so it runs every time, even after a failed step.
        // The counter reads -1 if any step failed.
        QBENCHMARK
        {
            session.updateState([&](MainWindowState &state) { state.drawCounter = kSteps - 1; });
            DrawNavigation navigation(session);
            bool stepped = true;
            for (int i = 0; i < kSteps; ++i)
                stepped = navigation.stepForward().ok() && stepped;
            counter = stepped ? session.state().drawCounter : -1;
        }
        // E.g. from counter 199 with 400 draws, 200 steps end on counter 399, the last record.
        QCOMPARE(counter, 2 * kSteps - 1);
    }
};

QTEST_GUILESS_MAIN(BenchNavigation)
#include "bench_navigation.moc"
