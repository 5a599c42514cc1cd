/*
 * Drives the main window's tip-file, printout, evaluation, search and distribution buttons end to
 * end, with every dialog replaced by a recording responder. Message texts go to m_dialogs. Input
 * boxes go to m_inputBoxes and are answered from m_answer. File dialogs record their proposed name
 * and answer with m_nextFile, and desktop openings go to m_opened. init installs these responders
 * on a fresh program folder with a frozen clock before each test, and cleanup removes them. One
 * test switches the message responder off and answers real modal boxes from a polling timer
 * instead.
 */
#include "DrawFixtures.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "common/Clock.h"
#include "common/TextFile.h"
#include "common/gui/DesktopOpener.h"
#include "common/gui/Dialogs.h"
#include "common/gui/FileDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

/// The tip-file, printout, evaluation, search and distribution buttons of the main window.
class TestTipFilesGui : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    // Each text the message responder receives, in order; searchButton shows that an input box's
    // caption lands here as well.
    QStringList m_dialogs;
    // One entry per input box requested, written as "title|preset".
    QStringList m_inputBoxes;
    // What every input box is answered with; init resets it to an empty optional, so boxes get no
    // answer until a test sets one.
    std::optional<QString> m_answer;
    // The file name each file dialog proposed, in call order.
    QStringList m_proposedNames;
    // The path every file dialog returns; the empty string left by init is what saveAndLoadButtons
    // uses as a cancelled dialog.
    QString m_nextFile;
    // Files handed to the desktop opener, which records them instead of opening a viewer.
    QStringList m_opened;

    // Returns null when the real draw file cannot be copied into the test folder, so each caller
    // must QVERIFY the result. The lottery choice is set after construction, on the loaded window.
    std::unique_ptr<MainWindow> startWindow()
    {
        if (!QFile::copy(realOntarioFile(), m_folder->file(u"Orvanto.dat"_s)))
            return nullptr;
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        window->session().draws().setLotteryChoice(1);
        return window;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_dialogs.clear();
        m_inputBoxes.clear();
        m_answer.reset();
        m_proposedNames.clear();
        m_nextFile.clear();
        m_opened.clear();
        // The lambdas capture this, so cleanup must clear them before the test object's members go
        // out of scope; the third responder is left empty.
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; },
                               [this](const QString &title, const QString &preset) -> std::optional<QString> {
                                   m_inputBoxes << title + u'|' + preset;
                                   return m_answer;
                               },
                               {}});
        FileDialogs::setResponder([this](FileDialogs::Kind, const QString &proposed) {
            m_proposedNames << proposed;
            return m_nextFile;
        });
        DesktopOpener::setInterceptor([this](const QString &file) { m_opened << file; });
        // Freezing the clock keeps every date-derived value (proposed file names, newest draw) the
        // same on each run.
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15)));
    }
    // The responders and the clock are static, so resetting them here stops later tests from
    // recording into this object.
    void cleanup()
    {
        Dialogs::setResponder({});
        FileDialogs::setResponder({});
        DesktopOpener::setInterceptor({});
        Clock::reset();
    }

    void saveAndLoadButtons()
    {
        auto window = startWindow();
        QVERIFY(window);
        window->session().drawDatePicker().setDate(toOleDate(QDate(2016, 3, 4)));
        window->session().tipBook().setTips({u"04,07,09"_s, u"01,02"_s});
        m_nextFile = m_folder->file(u"mine.hlt"_s);
        window->tipsPage->saveTipsButton->click();
        // The proposed name follows the draw date: with the picker on 4 March 2016 the save dialog
        // offers 20160305.hlt, the day after.
        QCOMPARE(m_proposedNames, QStringList{u"20160305.hlt"_s});
        const auto saved = TextFile::readLines(m_nextFile);
        QVERIFY(saved);
        // The file holds the tips one per line, in list order.
        QCOMPARE(saved->lines, (QStringList{u"04,07,09"_s, u"01,02"_s}));

        window->session().tipBook().setTips({});
        window->session().drawDatePicker().setDate(toOleDate(QDate(2022, 12, 27)));
        // Loading with the picker on 27.12.2022 runs the check on that draw; 04, 07 and 09 are all
        // among its numbers, so the first tip scores 3.
        window->tipsPage->loadTipsButton->click();
        QCOMPARE(window->tipsPage->tipList->count(), 2);
        QCOMPARE(window->tipsPage->hitList->item(0)->text(), u"3"_s);
        QCOMPARE(window->tipsPage->totalTips->value(), 2);
        // The next load proposes this file; cancelling loads nothing but still checks the tips.
        m_nextFile.clear();
        // Hits are cleared first, so the two hit lines afterwards can only come from the check the
        // cancelled load still runs.
        window->session().tipBook().setHits({});
        window->tipsPage->loadTipsButton->click();
        // After a save the next load dialog proposes the saved path rather than a date-based name.
        QCOMPARE(m_proposedNames.last(), m_folder->file(u"mine.hlt"_s));
        QCOMPARE(window->tipsPage->hitList->count(), 2);
        QVERIFY(m_dialogs.isEmpty());
    }

    void printButtonOpensThePrintout()
    {
        auto window = startWindow();
        QVERIFY(window);
        window->session().tipBook().setTips({u"04,07,09"_s});
        // Printing writes Tipp.txt into the program folder and hands that file to the desktop
        // opener.
        window->tipsPage->printButton->click();
        QCOMPARE(m_opened, QStringList{m_folder->path() + u"Tipp.txt"_s});
        QVERIFY(QFile::exists(m_opened.value(0)));
        QVERIFY(m_dialogs.isEmpty());
        // No viewer could be started: the window says so, and where the printout is.
        DesktopOpener::setInterceptor([this](const QString &file) { m_opened << file; }, false);
        window->tipsPage->printButton->click();
        QCOMPARE(m_dialogs.size(), 1);
        // The message gives the path with the platform's native separators.
        QVERIFY2(m_dialogs.first().contains(QDir::toNativeSeparators(m_folder->path() + u"Tipp.txt"_s)),
                 qPrintable(m_dialogs.first()));
    }

    void evaluateButton()
    {
        auto window = startWindow();
        QVERIFY(window);
        // The evaluation text depends on NumbersPerTip; with 10 and a single hit of "0" the
        // expected line reads "1 x  0er" followed by a tab and its value.
        window->session().preferences().options().setValue(TipOption::NumbersPerTip, 10);
        window->session().tipBook().setHits({u"0"_s});
        window->tipsPage->evaluateButton->click();
        QCOMPARE(m_dialogs.value(0), u"you have \n1 x  0er \t2\n\nwithout guarantee"_s);
    }

    void searchButton()
    {
        auto window = startWindow();
        QVERIFY(window);
        // Setting the check as enabled is required before the history search can report hits.
        window->session().setCheckEnabled(true);
        window->session().preferences().options().setValue(TipOption::NumbersPerTip, 5);
        window->session().tipBook().setTips({u"04,07,09,13,22"_s});
        // The search covers 27.12 to 31.12.2022, and the tip's five numbers all appear in the
        // 27.12 draw, so that is the first hit.
        window->session().evaluationStartPicker().setDate(toOleDate(QDate(2022, 12, 27)));
        window->session().drawDatePicker().setDate(toOleDate(QDate(2022, 12, 31)));
        window->tipsPage->historySearchButton->click();
        // The first hit's box is a choice: OK or all hits in one list.
        QCOMPARE(m_inputBoxes,
                 (QStringList{u"Stop at conformity of x numbers|5"_s, u"A hit on: 27.12.2022|OK"_s}));
        // The input box is recorded by its caption, then the one hit of the window.
        QCOMPARE(m_dialogs, (QStringList{u"Stop at conformity of x numbers"_s, u"A hit on: 27.12.2022"_s}));

        m_dialogs.clear();
        // A non-numeric answer to the stop-count box is quoted back in the window's message, which
        // makes the second recorded dialog.
        m_answer = u"x"_s;
        window->tipsPage->historySearchButton->click();
        QCOMPARE(m_dialogs.size(), 2);
        QVERIFY(m_dialogs.last().contains(u"\"x\""_s));
    }

    // The hits in real message boxes: no progress box stands over them (not even once its minimum
    // duration has passed while the first box waits), and the first box offers all of them in one list.
    void searchHitsInRealBoxes_data()
    {
        QTest::addColumn<bool>("inOneList");
        QTest::newRow("a box per hit") << false;
        QTest::newRow("all hits in one list") << true;
    }
    // The parameter chooses whether the first hit box is answered with its list button or with OK;
    // either way no visible progress dialog may be found once a box has been open past 600 ms.
    void searchHitsInRealBoxes()
    {
        QFETCH(bool, inOneList);
        auto window = startWindow();
        QVERIFY(window);
        // With the message responder cleared, the window shows real QInputDialog, QMessageBox and
        // list dialogs.
        Dialogs::setResponder({});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->session().setCheckEnabled(true);
        window->session().preferences().options().setValue(TipOption::NumbersPerTip, 5);
        window->session().tipBook().setTips({u"04,07,09,13,22"_s});
        // A wider range than searchButton's, starting 20.12, so that more than three hits come up.
        window->session().evaluationStartPicker().setDate(toOleDate(QDate(2022, 12, 20)));
        window->session().drawDatePicker().setDate(toOleDate(QDate(2022, 12, 31)));

        QStringList boxes;
        QStringList listed;
        int progressOverABox = 0;
        // Measures how long the current message box has been open; it is restarted only when a box
        // not seen before appears.
        QElapsedTimer boxOpen;
        QWidget *lastBox = nullptr;
        QTimer answerer;
        // Every 20 ms the timer looks at the active modal widget; it fires inside the nested event
        // loops of the search's own modal boxes.
        answerer.setInterval(20);
        connect(&answerer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *input = qobject_cast<QInputDialog *>(modal)) {
                // The stop-count box is answered with 2.
                input->setTextValue(u"2"_s);
                input->accept();
                return;
            }
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                if (box != lastBox) {
                    lastBox = box;
                    boxOpen.start();
                    boxes << box->text();
                }
                // The progress dialog would show itself 400 ms after the search began.
                if (boxOpen.elapsed() < 600)
                    return;
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (qobject_cast<QProgressDialog *>(w) && w->isVisible())
                        ++progressOverABox;
                }
                // Only the first box is expected to offer the list button, so every later box is
                // answered with OK.
                const QString wanted =
                    inOneList && boxes.size() == 1 ? u"Show all hits in one list"_s : u"OK"_s;
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text().remove(u'&') == wanted) {
                        // The next box may take the same address.
                        lastBox = nullptr;
                        button->click();
                        return;
                    }
                }
                // When no button has the wanted text, the box is rejected so that the search
                // cannot hang waiting on it.
                lastBox = nullptr;
                box->reject();
                return;
            }
            // The list dialog is recognised by its object name; every row of every list in it is
            // collected before it is accepted.
            if (modal && modal->objectName() == u"listBox"_s) {
                for (QListWidget *list : modal->findChildren<QListWidget *>()) {
                    for (int i = 0; i < list->count(); ++i)
                        listed << list->item(i)->text();
                }
                static_cast<QDialog *>(modal)->accept();
            }
        });
        answerer.start();
        // The click returns only after the search ends, because each modal box blocks it until the
        // timer answers.
        window->tipsPage->historySearchButton->click();
        answerer.stop();
        QCOMPARE(progressOverABox, 0);
        QVERIFY2(boxes.size() >= 1, "no hit");
        QVERIFY(boxes.first().startsWith(u"A hit on: "_s));
        if (inOneList) {
            // One box, then every hit in the list, the first one too, each with its draw.
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(listed.size() > 3, qPrintable(listed.join(u'|')));
            QVERIFY(listed.first().startsWith(boxes.first()));
        } else {
            QVERIFY2(boxes.size() > 3, qPrintable(boxes.join(u'|')));
            QVERIFY(listed.isEmpty());
        }
        // Once the search has finished, no progress dialog may still be visible.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<QProgressDialog *>(w) && w->isVisible()));
    }

    void distributionButtonShowsTheChart()
    {
        auto window = startWindow();
        QVERIFY(window);
        window->session().tipBook().setTips({u"03,15,22"_s});
        // Calling the slot directly switches the pages to the chart and titles the category axis
        // for the tips' number distribution.
        window->chartTipDistribution();
        QCOMPARE(window->pages->currentIndex(), static_cast<int>(WindowTexts::Page::Chart));
        QCOMPARE(window->session().chart().categoryAxis.title, u"Number distribution of the tips"_s);
    }
};

QTEST_MAIN(TestTipFilesGui)
#include "tst_tipfiles_gui.moc"
