#include "DrawFixtures.h"
#include "SyntheticHistory.h"
#include "app/LinkAddresses.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "common/Clock.h"
#include "common/TextFile.h"
#include "common/gui/DesktopOpener.h"
#include "common/gui/Dialogs.h"
#include "common/gui/FileDialogs.h"
#include "tips/TipUndoStack.h"
#include "tips/gui/NumberSelectionDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
const QStringList kOldTips{u"01,02,03,04,05,06,07,08,09,10"_s, u"11,12,13,14,15,16,17,18,19,20"_s};

/// Options under which no candidate of 10 numbers passes (6 even and 6 odd numbers), so a run goes on
/// until it is stopped or its attempts are used up.
void makeTipsImpossible(TipOptionsModel &options, int thousandAttempts)
{
    options.setValue(TipOption::TotalTips, 3);
    options.setValue(TipOption::MaxRunsThousands, thousandAttempts);
    options.setValue(TipOption::RequireEven, 1);
    options.setValue(TipOption::MinEven, 6);
    options.setValue(TipOption::RequireOdd, 1);
    options.setValue(TipOption::MinOdd, 6);
}
} // namespace

/// Undo of the tip list in the real window, and runs that end without tips.
class TestTipUndo : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    QStringList m_dialogs;

    QString tipsFile() const { return m_folder->file(u"tipps.txt"_s); }
    QStringList savedTips() const
    {
        const auto read = TextFile::readLines(tipsFile());
        return read ? read->lines : QStringList{u"?"_s};
    }

    /// The window on an Ontario history, with the old tips loaded from "tipps.txt".
    std::unique_ptr<MainWindow> startWindow()
    {
        writeDraws(m_folder->file(u"Orvanto.dat"_s),
                   syntheticHistory(Lottery::Ontario, 1200, 3, QDate(2021, 9, 1)));
        if (!TextFile::writeLines(tipsFile(), kOldTips))
            return nullptr;
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        window->session().draws().setLotteryChoice(1);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

    /// Ctrl+Z in the main window (a backtest leaves its result window in front; the user comes back).
    static void pressCtrlZ(MainWindow &window)
    {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        window.tipsPage->tipList->setFocus();
        QTest::keyClick(window.tipsPage->tipList, Qt::Key_Z, Qt::ControlModifier);
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_dialogs.clear();
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; }, {}, {}});
        DesktopOpener::setInterceptor([](const QString &) {});
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15)));
    }
    void cleanup()
    {
        NumberSelectionDialog::setModalResponder({});
        Dialogs::setResponder({});
        FileDialogs::setResponder({});
        DesktopOpener::setInterceptor({});
        Clock::reset();
    }

    void stackKeepsTheNewestLists()
    {
        TipUndoStack stack;
        QVERIFY(!stack.pop());
        for (int i = 0; i < TipUndoStack::kDepth + 5; ++i)
            stack.push({QString::number(i)});
        QCOMPARE(stack.size(), TipUndoStack::kDepth);
        QCOMPARE(*stack.pop(), QStringList{QString::number(TipUndoStack::kDepth + 4)});
        QCOMPARE(*stack.pop(), QStringList{QString::number(TipUndoStack::kDepth + 3)});
    }

    /// Every action that replaces or empties the list is taken back by Ctrl+Z, and the full check
    /// runs over the list brought back.
    void undoAfterEachReplacingAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("load") << u"load"_s;
        QTest::newRow("delete all") << u"delete all"_s;
        QTest::newRow("edit") << u"edit"_s;
        QTest::newRow("generate, deleting before") << u"generate"_s;
        QTest::newRow("recurrence backtest") << u"backtest"_s;
        QTest::newRow("generate-and-test backtest") << u"backtest once"_s;
    }
    void undoAfterEachReplacingAction()
    {
        QFETCH(QString, action);
        auto window = startWindow();
        QVERIFY(window);
        Session &session = window->session();
        QToolButton *undo = window->tipsPage->undoTipsButton;
        QCOMPARE(session.tipBook().tips(), kOldTips);
        QVERIFY(!undo->isEnabled());

        if (action == u"load"_s) {
            const QString file = m_folder->file(u"other.hlt"_s);
            QVERIFY(TextFile::writeLines(file, {u"21,22,23"_s}));
            FileDialogs::setResponder([&](FileDialogs::Kind, const QString &) { return file; });
            window->tipsPage->loadTipsButton->click();
        } else if (action == u"delete all"_s) {
            window->tipsPage->deleteAllTipsButton->click();
        } else if (action == u"edit"_s) {
            window->tipsPage->tipList->setCurrentRow(0);
            NumberSelectionDialog::setModalResponder([](NumberSelectionDialog &form) {
                form.numberBox(1)->click();
                form.numberBox(70)->click();
                form.okButton->click();
            });
            window->tipsPage->editTipButton->click();
        } else if (action == u"generate"_s) {
            session.random().setSeed(4711);
            window->tipsPage->generateButton->click();
        } else {
            session.drawDatePicker().setDate(toOleDate(QDate(2023, 3, 1)));
            // The lucky number of the generate-and-test run is the suggested one.
            (action == u"backtest"_s ? window->databasePage->nextDrawTestButton
                                     : window->databasePage->backtestOnceButton)
                ->click();
        }
        QVERIFY2(session.tipBook().tips() != kOldTips, qPrintable(session.tipBook().tips().join(u' ')));
        QVERIFY(undo->isEnabled());

        pressCtrlZ(*window);
        QCOMPARE(session.tipBook().tips(), kOldTips);
        QCOMPARE(session.tipBook().hits().size(), kOldTips.size()); // checked against the draw on screen
        QVERIFY(!undo->isEnabled());
        // Nothing more to take back: the list stays.
        pressCtrlZ(*window);
        QCOMPARE(session.tipBook().tips(), kOldTips);
    }

    /// Several actions are taken back one after the other with the tool button.
    void undoSeveralStepsWithTheButton()
    {
        auto window = startWindow();
        QVERIFY(window);
        Session &session = window->session();
        const QString file = m_folder->file(u"other.hlt"_s);
        QVERIFY(TextFile::writeLines(file, {u"21,22,23"_s, u"24,25,26"_s}));
        FileDialogs::setResponder([&](FileDialogs::Kind, const QString &) { return file; });
        window->tipsPage->loadTipsButton->click();
        const QStringList loaded = session.tipBook().tips();
        window->tipsPage->tipList->setCurrentRow(1);
        NumberSelectionDialog::setModalResponder([](NumberSelectionDialog &form) {
            form.numberBox(24)->click();
            form.okButton->click();
        });
        window->tipsPage->editTipButton->click();
        QCOMPARE(session.tipBook().tips(), (QStringList{u"21,22,23"_s, u"25,26"_s}));
        window->tipsPage->deleteAllTipsButton->click();
        QVERIFY(session.tipBook().tips().isEmpty());

        QToolButton *undo = window->tipsPage->undoTipsButton;
        // The button sits in the tip page of the window at its design size, icon and all.
        QCOMPARE(window->size(), QSize(582, 534));
        const QRect inPage(undo->mapTo(window->tipsPage, QPoint(0, 0)), undo->size());
        QVERIFY(window->tipsPage->rect().contains(inPage));
        // Its caption is not cut: icon, gap and text fit in the button.
        QVERIFY(undo->width() >=
                undo->iconSize().width() + undo->fontMetrics().horizontalAdvance(undo->text()));
        if (const QByteArray shot = qgetenv("LUCENTA_SHOT"); !shot.isEmpty())
            window->grab().save(QString::fromLocal8Bit(shot));

        undo->click();
        QCOMPARE(session.tipBook().tips(), (QStringList{u"21,22,23"_s, u"25,26"_s}));
        undo->click();
        QCOMPARE(session.tipBook().tips(), loaded);
        undo->click();
        QCOMPARE(session.tipBook().tips(), kOldTips);
        QVERIFY(!undo->isEnabled());
    }

    /// With "Delete before calculating" a run that ends without a tip leaves the tips it found, in
    /// the window and in "tipps.txt". "Delete all tips" is refused while the run works, so it
    /// cannot empty them either.
    void runWithoutTipsKeepsTheOldList_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("kept");
        QTest::newRow("pool review aborted") << u"abort"_s << true;
        QTest::newRow("stopped") << u"stop"_s << true;
        QTest::newRow("gave up") << u"give up"_s << true;
        QTest::newRow("window closed during the run") << u"close"_s << true;
        QTest::newRow("delete all refused during the run") << u"user empties"_s << true;
    }
    void runWithoutTipsKeepsTheOldList()
    {
        QFETCH(QString, end);
        QFETCH(bool, kept);
        auto window = startWindow();
        QVERIFY(window);
        Session &session = window->session();
        QVERIFY(session.preferences().options().isOn(TipOption::DeleteBeforeCalculating));
        QPushButton *button = window->tipsPage->generateButton;
        QStringList duringRun{u"?"_s};
        QStringList savedAtClose{u"?"_s};
        if (end == u"abort"_s) {
            session.preferences().options().setValue(TipOption::EditPool, 1);
            NumberSelectionDialog::setModalResponder(
                [](NumberSelectionDialog &form) { form.abortButton->click(); });
        } else if (end == u"give up"_s) {
            makeTipsImpossible(session.preferences().options(), 1);
        } else {
            makeTipsImpossible(session.preferences().options(), 10000);
            QTimer::singleShot(300, this, [&] {
                duringRun = session.tipBook().tips();
                if (end == u"close"_s) {
                    window->close();
                    savedAtClose = savedTips();
                }
                if (end == u"user empties"_s)
                    window->tipsPage->deleteAllTipsButton->click();
                QTest::mouseClick(button, Qt::LeftButton); // Stop
            });
        }
        button->click();
        if (end != u"abort"_s && end != u"give up"_s)
            QVERIFY2(duringRun.isEmpty(), "the run emptied the list while it worked");
        if (end == u"close"_s)
            QCOMPARE(savedAtClose, kOldTips);
        const QStringList expected = kept ? kOldTips : QStringList{};
        QCOMPARE(session.tipBook().tips(), expected);
        if (kept)
            QCOMPARE(session.tipBook().hits().size(), kOldTips.size());
        window->close();
        QCOMPARE(savedTips(), expected);
    }
};

QTEST_MAIN(TestTipUndo)
#include "tst_tip_undo.moc"
