/*
 * GUI tests of the tips page and the number selection dialog through their real widgets: editing
 * tips, random runs, linked list selection, draw navigation, lottery choice, lucky number, hit
 * sound and number-list files. Message, input and file dialogs are answered by the recorders
 * installed in init. NumberSelectionDialog::setModalResponder runs a test lambda in place of the
 * dialog's modal loop, and cleanup clears it together with the other responders and the fixed
 * clock. Windows start either on an empty folder or with the real draw file copied in. isYellow
 * checks rendered pixels, checkedNumbers reads the 70 number boxes, and clickRow presses on a list
 * item.
 */
#include "DrawFixtures.h"
#include "Pixels.h"
#include "app/NavigationOperations.h"
#include "app/gui/ChartPage.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "common/Clock.h"
#include "common/RandomSource.h"
#include "common/gui/Dialogs.h"
#include "common/gui/FileDialogs.h"
#include "tips/NumberSelection.h"
#include "tips/gui/NumberSelectionDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// Whether the number's box is drawn yellow: most of it, not an outline or a palette entry.
bool isYellow(QCheckBox *box)
{
    // Renders the box and checks that more than half of it is yellow, so a thin outline or a
    // yellow palette entry alone does not count.
    return colourShare(drawn(box), QColor(Qt::yellow)) > 0.5;
}

// Returns the checked numbers in ascending order, from 1 to 70.
std::vector<int> checkedNumbers(NumberSelectionDialog &form)
{
    std::vector<int> numbers;
    for (int n = 1; n <= 70; ++n) {
        if (form.numberBox(n)->isChecked())
            numbers.push_back(n);
    }
    return numbers;
}

void clickRow(QListWidget *list, int row)
{
    // The click lands at the centre of the item's rect, in viewport coordinates, so the list
    // handles it like a user's press and emits its selection signals.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}
} // namespace

class TestTipsGui : public QObject
{
    Q_OBJECT

    QStringList m_dialogs;
    // Answers input boxes by title and preset; left empty, every box gets std::nullopt.
    std::function<std::optional<QString>(const QString &, const QString &)> m_answer;
    QStringList m_proposedNames;
    QString m_nextFile;
    std::unique_ptr<ProgramFolder> m_folder;

    std::unique_ptr<MainWindow> startWindow()
    {
        // Without a draw file in the folder the window starts with no draws.
        return std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
    }
    std::unique_ptr<MainWindow> startWindowWithRealDraws()
    {
        // Returns null when the real draw file cannot be copied; callers must QVERIFY the window.
        if (!QFile::copy(realOntarioFile(), m_folder->file(u"Orvanto.dat"_s)))
            return nullptr;
        return startWindow();
    }
    void setTips(MainWindow &window, const QStringList &tips) { window.session().tipBook().setTips(tips); }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_dialogs.clear();
        m_answer = {};
        m_proposedNames.clear();
        m_nextFile.clear();
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; },
                               [this](const QString &title, const QString &preset) -> std::optional<QString> {
                                   return m_answer ? m_answer(title, preset) : std::nullopt;
                               },
                               {}});
        FileDialogs::setResponder([this](FileDialogs::Kind, const QString &proposed) {
            m_proposedNames << proposed;
            return m_nextFile;
        });
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15)));
    }
    void cleanup()
    {
        NumberSelectionDialog::setModalResponder({});
        Dialogs::setResponder({});
        FileDialogs::setResponder({});
        Clock::reset();
    }

    void editingATipInAnEmptyList()
    {
        auto window = startWindow();
        bool editingLayout = false;
        // The responder runs while the dialog would be modal, so its layout is checked from inside
        // the edit.
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            editingLayout = form.okButton->isVisible() && !form.calculateButton->isVisible() &&
                            form.randomButton->isVisible() && checkedNumbers(form).empty();
            form.numberBox(7)->click();
            form.numberBox(3)->click();
            form.numberBox(12)->click();
            form.okButton->click();
        });
        window->tipsPage->editTipButton->click();
        QVERIFY(editingLayout);
        QCOMPARE(window->tipsPage->tipList->count(), 1);
        // The three clicks, made in the order 7, 3, 12, come back sorted as "03,07,12", and the
        // new line becomes current.
        QCOMPARE(window->tipsPage->tipList->item(0)->text(), u"03,07,12"_s);
        QCOMPARE(window->tipsPage->tipList->currentRow(), 0);
        // The full check ran afterwards (no draw yet: nothing matches).
        QCOMPARE(window->tipsPage->hitList->count(), 1);
        NumberSelectionDialog &form = *window->numberDialog();
        // Once it is closed the dialog is not visible, so its layout is read through isHidden
        // instead.
        QVERIFY(!form.calculateButton->isHidden());
        QVERIFY(form.randomButton->isHidden());
        QCOMPARE(form.windowTitle(), u"Select numbers for calculation"_s);
        for (int n = 1; n <= 70; ++n)
            QVERIFY(!isYellow(form.numberBox(n)));
    }

    void editingMarksTheTipAndAbortKeepsIt()
    {
        auto window = startWindow();
        setTips(*window, {u"01,02"_s, u"05,12,23"_s});
        // Row 1, "05,12,23", is the tip being edited.
        window->tipsPage->tipList->setCurrentRow(1);
        std::vector<int> shown;
        bool marked = false;
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            shown = checkedNumbers(form);
            marked =
                isYellow(form.numberBox(5)) && isYellow(form.numberBox(23)) && !isYellow(form.numberBox(6));
            form.numberBox(12)->click(); // off
            form.numberBox(40)->click(); // on
            // Aborting discards both clicks, so the line keeps its text.
            form.abortButton->click();
        });
        window->tipsPage->editTipButton->click();
        QCOMPARE(shown, (std::vector<int>{5, 12, 23}));
        QVERIFY(marked);
        QCOMPARE(window->tipsPage->tipList->item(1)->text(), u"05,12,23"_s);

        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            form.numberBox(12)->click();
            form.numberBox(40)->click();
            form.okButton->click();
        });
        window->tipsPage->editTipButton->click();
        // The same two clicks confirmed with OK remove 12 and add 40.
        QCOMPARE(window->tipsPage->tipList->item(1)->text(), u"05,23,40"_s);
        QCOMPARE(window->tipsPage->tipList->currentRow(), 1);
        // The weight rule ran for the clicks: 40 was chosen twice.
        QCOMPARE(window->numberDialog()->numberBox(40)->toolTip(), u"2"_s);
    }

    void randomRunThroughTheWindow()
    {
        auto window = startWindow();
        window->session().preferences().options().setValue(TipOption::NumbersPerTip, 6);
        // A fixed seed makes the run repeatable; the test still reads the numbers from the boxes
        // rather than assuming them.
        window->session().random().setSeed(4711);
        std::vector<int> picked;
        bool allYellow = false;
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            QCOMPARE(form.randomButton->text(), u"&Random"_s);
            // With NumbersPerTip 6, each of the first six presses keeps the 25 ms tick running and
            // shows "n Stopp"; after the seventh the tick is stopped and the text is "Zufall".
            for (int press = 1; press <= 7; ++press) {
                form.randomButton->click();
                if (press < 7) {
                    QVERIFY(form.randomTick->isActive());
                    QCOMPARE(form.randomTick->interval(), 25);
                    QTRY_COMPARE(form.randomButton->text(), u"%1 Stopp"_s.arg(press));
                    // Waiting 30 ms, longer than one 25 ms interval, lets a tick fire between
                    // presses.
                    QTest::qWait(30);
                }
            }
            QVERIFY(!form.randomTick->isActive());
            QCOMPARE(form.randomButton->text(), u"Zufall"_s);
            picked = checkedNumbers(form);
            allYellow =
                std::all_of(picked.begin(), picked.end(), [&](int n) { return isYellow(form.numberBox(n)); });
            form.okButton->click();
        });
        window->tipsPage->editTipButton->click();
        QCOMPARE(picked.size(), size_t(6));
        QVERIFY(allYellow);
        QStringList expected;
        for (const int n : picked)
            expected << u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
        // The line holds the picked numbers in ascending order, each padded to two digits.
        QCOMPARE(window->tipsPage->tipList->item(0)->text(), expected.join(u','));
    }

    void leavingDuringARunStopsItAndKeepsTheNumbers()
    {
        auto window = startWindow();
        window->session().preferences().options().setValue(TipOption::NumbersPerTip, 5);
        window->session().random().setSeed(1);
        std::vector<int> picked;
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            form.randomButton->click();
            form.randomButton->click();
            // QTRY_COMPARE waits for the label to update after the second press.
            QTRY_COMPARE(form.randomButton->text(), u"2 Stopp"_s);
            QVERIFY(form.randomTick->isActive());
            // No event is handled between reading the numbers and the click: no tick comes between.
            picked = checkedNumbers(form);
            // Leaving with OK while the tick runs stops it and keeps the numbers as they stood.
            form.okButton->click();
            QVERIFY(!form.randomTick->isActive());
            QCOMPARE(form.randomButton->text(), u"Zufall"_s);
        });
        window->tipsPage->editTipButton->click();
        QCOMPARE(picked.size(), size_t(5));
        QCOMPARE(window->tipsPage->tipList->item(0)->text().split(u',').size(), 5);
    }

    void editingWithoutSelection()
    {
        auto window = startWindow();
        setTips(*window, {u"01,02"_s, u"03,04"_s});
        bool shown = false;
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &) { shown = true; });
        window->tipsPage->editTipButton->click();
        // The hint appears and the number dialog never opens.
        QCOMPARE(m_dialogs, QStringList{u"First select a tip from"_s});
        QVERIFY(!shown);

        // The keyboard focus puts the current row on line 0 without selecting it.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->tipsPage->tipList->setFocus(Qt::TabFocusReason);
        window->tipsPage->editTipButton->click();
        QCOMPARE(m_dialogs.count(u"First select a tip from"_s), 2);
        QVERIFY(!shown);
        QCOMPARE(window->tipsPage->tipLabel->text(), u"0. tip"_s);
    }

    void selectionIsLinkedAndLabelled()
    {
        auto window = startWindowWithRealDraws();
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList tips;
        for (int i = 1; i <= 8; ++i)
            tips << u"%1,%2"_s.arg(i, 2, 10, QLatin1Char('0')).arg(i + 10);
        setTips(*window, tips);
        // searchDraw runs the full check, which gives one hit line per tip.
        window->searchDraw(); // the full check fills the hit list
        QListWidget *tipList = window->tipsPage->tipList;
        QListWidget *hitList = window->tipsPage->hitList;
        QCOMPARE(hitList->count(), 8);

        clickRow(tipList, 6);
        // A click in the tip list moves the hit list to the same row; row 6 with five tips a
        // ticket is ticket 2, tip 2.
        QCOMPARE(hitList->currentRow(), 6);
        QCOMPARE(window->tipsPage->ticketLabel->text(), u"2. ticket"_s);
        QCOMPARE(window->tipsPage->tipLabel->text(), u"2. tip"_s);

        // The link works in both directions: a click in the hit list moves the tip list.
        clickRow(hitList, 3);
        QCOMPARE(tipList->currentRow(), 3);
        QCOMPARE(window->tipsPage->ticketLabel->text(), u"1. ticket"_s);
        QCOMPARE(window->tipsPage->tipLabel->text(), u"4. tip"_s);

        // Row 6 is selected first so that the later press lands on the line already selected.
        clickRow(tipList, 6);
        window->session().preferences().options().setValue(TipOption::TipsPerTicket, 1);
        // A press on the line already selected still shows the new grouping.
        clickRow(tipList, 6);
        QCOMPARE(window->tipsPage->ticketLabel->text(), u"7. ticket"_s);
        QCOMPARE(window->tipsPage->tipLabel->text(), u"1. tip"_s);
        // The keyboard moves the selection first; both lists and the labels follow it.
        QTest::keyClick(tipList, Qt::Key_Down);
        QCOMPARE(tipList->currentRow(), 7);
        QCOMPARE(hitList->currentRow(), 7);
        QCOMPARE(window->tipsPage->ticketLabel->text(), u"8. ticket"_s);

        // A line the hit list does not have leaves it without selection.
        window->session().tipBook().setHits({});
        clickRow(tipList, 2);
        QCOMPARE(hitList->currentRow(), -1);
        window->close();
    }

    void deleteAllTips()
    {
        auto window = startWindow();
        setTips(*window, {u"01,02"_s, u"03,04"_s});
        window->session().tipBook().setHits({u"0"_s, u"0"_s});
        window->session().texts().setStatusText(WindowTexts::Panel::Result, u"Max Win:  3x"_s);
        // The button empties both lists but does not touch the status panel.
        window->tipsPage->deleteAllTipsButton->click();
        QCOMPARE(window->tipsPage->tipList->count(), 0);
        QCOMPARE(window->tipsPage->hitList->count(), 0);
        QCOMPARE(window->statusPanel1->text(), u"Max Win:  3x"_s);
    }

    void navigationButtons()
    {
        auto window = startWindowWithRealDraws();
        QVERIFY(window);
        window->show();
        // qWaitForWindowActive, rather than exposed, is needed because the newest draw is shown on
        // the first activation; processEvents lets that work finish.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
        // The first activation shows the newest draw: the evening draw of 28.03.2023.
        QLabel *caption = window->databasePage->drawCaption;
        QVERIFY2(caption->text().startsWith(u"Tue 28.03.23    1  3  7"_s), qPrintable(caption->text()));
        QCOMPARE(window->tipsPage->drawCaptionCopy->text(), caption->text());
        QCOMPARE(window->databasePage->drawDateField->date(), QDate(2023, 3, 28));

        // One step back from the evening draw reaches the midday draw of the same date.
        window->tipsPage->stepBackButton->click();
        QVERIFY2(caption->text().startsWith(u"Tue 28.03.23   (Midday)   4  7  8"_s),
                 qPrintable(caption->text()));
        QCOMPARE(window->tipsPage->crossSumLabel->text(), u"cross sum: 778"_s);
        QCOMPARE(window->session().state().drawCounter, 177);

        // A date search shows that date's draw; one step back then gives draw counter 0, and one
        // step forward reaches the midday draw of 28.12.22, with the date field following.
        window->databasePage->drawDateField->setDate(QDate(2022, 12, 27));
        window->databasePage->searchButton->click();
        QCOMPARE(
            caption->text(),
            u"Tue 27.12.22     4  7  9  13  22  24  25  27  29  32  35  43  46  50  51  54  56  58  63  64"_s);
        QCOMPARE(window->tipsPage->crossSumLabel->text(), u"cross sum: 712"_s);
        window->tipsPage->stepBackButton->click();
        QCOMPARE(window->session().state().drawCounter, 0);
        window->tipsPage->stepForwardButton->click();
        QVERIFY(window->tipsPage->drawCaptionCopy->text().startsWith(u"Wed 28.12.22   (Midday)   9  11"_s));
        QCOMPARE(window->databasePage->drawDateField->date(), QDate(2022, 12, 28));
        QVERIFY(m_dialogs.isEmpty());
        window->close();
    }

    // Which of a date's two draws is shown is said beside the caption, also where the caption
    // itself carries no mark (a tip load shows the draw of the date without it).
    void drawKindBesideTheCaption()
    {
        auto window = startWindowWithRealDraws();
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        // Gives the tip-page label's text, or an empty string while it is hidden, and the database
        // page's label.
        const auto kinds = [&] {
            return QStringList{window->tipsPage->drawKindLabel->isVisible()
                                   ? window->tipsPage->drawKindLabel->text()
                                   : QString(),
                               window->databasePage->drawKindLabel->text()};
        };
        QCOMPARE(kinds(), (QStringList{u"Evening draw"_s, u"Evening draw"_s}));
        window->tipsPage->stepBackButton->click();
        QCOMPARE(kinds(), (QStringList{u"Midday draw"_s, u"Midday draw"_s}));
        window->tipsPage->stepForwardButton->click();
        QCOMPARE(kinds(), (QStringList{u"Evening draw"_s, u"Evening draw"_s}));

        // A tip load shows a draw of the date by its numbers alone.
        window->session().tipBook().setTips({u"04,07,08"_s});
        // The caption after a tip load carries no midday mark, so the expected kind is told apart
        // by the midday numbers "4  7  8" seen earlier.
        window->loadTipList();
        const QString caption = window->tipsPage->drawCaptionCopy->text();
        QVERIFY2(!caption.contains(u"Midday"_s), qPrintable(caption));
        QVERIFY2(caption.startsWith(u"Tue 28.03.23"_s), qPrintable(caption));
        const QString expected = caption.contains(u"   4  7  8"_s) ? u"Midday draw"_s : u"Evening draw"_s;
        QCOMPARE(kinds(), (QStringList{expected, expected}));
        // Screenshots of pages 0 and 3 are saved only when LUCENTA_SHOT_DIR is set; the test
        // asserts nothing about them.
        if (qEnvironmentVariableIsSet("LUCENTA_SHOT_DIR")) {
            window->resize(582, 534);
            for (int page : {0, 3}) {
                window->pages->setCurrentIndex(page);
                QApplication::processEvents();
                window->grab().save(qEnvironmentVariable("LUCENTA_SHOT_DIR") +
                                    u"/draw-kind-%1.png"_s.arg(page));
            }
        }

        // Keno Atlantic has one draw a day: no label.
        window->session().report(DrawNavigation(window->session()).selectLottery(0));
        QVERIFY(!window->tipsPage->drawKindLabel->isVisible());
        QVERIFY(window->databasePage->drawKindLabel->isHidden());
    }

    void changingTheLottery()
    {
        auto window = startWindowWithRealDraws();
        QVERIFY(window);
        window->session().tipBook().setTips({u"04,07,09"_s});
        window->session().tipBook().setHits({u"3"_s});
        window->tipsPage->atlanticButton->click();
        // Switching to Keno Atlantic without its draw file asks for the draws to be read and
        // clears the hits.
        QCOMPARE(m_dialogs, QStringList{u"First read the data of draws"_s});
        // The hits were counted on Ontario's draws; Keno Atlantic has none here.
        QCOMPARE(window->tipsPage->hitList->count(), 0);
        QCOMPARE(window->session().draws().fileName(), u"KenoAl.dat"_s);
        // The first-date limits follow the lottery: 22.10.2001 for KenoAl.dat, 29.04.1996 back on
        // Ontario.
        QCOMPARE(window->databasePage->drawDateField->minimumDate(), QDate(2001, 10, 22));
        QCOMPARE(window->chartPage->evaluationStartField->date(), QDate(2001, 10, 22));

        window->tipsPage->ontarioButton->click();
        // Switching back to a lottery whose draws are loaded shows no further message, and the
        // date field goes to the newest draw.
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(window->databasePage->drawDateField->minimumDate(), QDate(1996, 4, 29));
        QCOMPARE(window->chartPage->evaluationStartField->date(), QDate(1996, 4, 29));
        QCOMPARE(window->databasePage->drawDateField->date(), QDate(2023, 3, 28));

        // A change made by other operations shows in the choice.
        window->session().report(DrawNavigation(window->session()).selectLottery(0));
        QVERIFY(window->tipsPage->atlanticButton->isChecked());
    }

    void clickingTheChosenLotteryChangesNothing()
    {
        auto window = startWindowWithRealDraws();
        QVERIFY(window);
        window->chartPage->evaluationStartField->setDate(QDate(2023, 1, 1));
        window->databasePage->drawDateField->setDate(QDate(2023, 2, 1));
        // Clicking the lottery already chosen keeps both dates the user set and shows no message.
        window->tipsPage->ontarioButton->click();
        QCOMPARE(window->chartPage->evaluationStartField->date(), QDate(2023, 1, 1));
        QCOMPARE(window->databasePage->drawDateField->date(), QDate(2023, 2, 1));
        QVERIFY(m_dialogs.isEmpty());
    }

    void luckyNumberButton()
    {
        auto window = startWindow();
        // Every input box is answered with 12345; the prompt lands in m_dialogs, and the seed and
        // the status text take the number.
        m_answer = [](const QString &, const QString &) { return std::optional<QString>(u"12345"_s); };
        window->tipsPage->luckyNumberButton->click();
        QCOMPARE(m_dialogs, QStringList{u"you lucky number (1-99999999)?"_s});
        QCOMPARE(window->session().random().seed(), 12345u);
        QCOMPARE(window->statusPanel2->text(), u"set lucky number 12345"_s);
    }

    void hitSoundIsSilentWithoutFileOrDevice()
    {
        auto window = startWindow();
        WindowUserInterface &ui = window->userInterface();
        // Without a sound file in the folder, no sound is started.
        ui.playSound(window->session().state().soundFile);
        QCOMPARE(ui.soundsStarted(), 0);

        const QString shipped = QStringLiteral(LUCENTA_SOUND_FILE);
        QVERIFY(QFile::copy(shipped, m_folder->file(u"yippee.wav"_s)));
        ui.playSound(window->session().state().soundFile);
        // With the file copied into the folder, one sound starts, but only where an audio output
        // exists.
        QCOMPARE(ui.soundsStarted(), ui.hasSoundOutput() ? 1 : 0);
    }

    void shippedSoundIsAShortWave()
    {
        // Checks the shipped file's header fields at their fixed offsets in a 44-byte header.
        QFile file(QStringLiteral(LUCENTA_SOUND_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(4), QByteArray("RIFF"));
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        const auto le32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
        const auto le16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        QCOMPARE(le16(20), quint16(1)); // PCM
        const quint32 byteRate = le32(28);
        const quint32 dataBytes = le32(40);
        // The data size read from offset 40 plus the 44 header bytes must equal the file size
        // exactly.
        QCOMPARE(qsizetype(dataBytes) + 44, bytes.size());
        // Example: at a byte rate of 22050 the data must be between 2205 and 22050 bytes.
        QVERIFY(dataBytes > byteRate / 10 && dataBytes < byteRate); // between 0.1 and 1 second
    }

    void numberListButtons()
    {
        auto window = startWindow();
        NumberSelectionDialog &form = *window->numberDialog();
        NumberSelection &selection = form.selection();
        selection.clearAll();
        selection.setChosen(5, true);
        // Number 5 gets weight "2", and number 9 gets an empty weight.
        selection.setWeight(5, u"2"_s);
        selection.setChosen(9, true);
        selection.setWeight(9, QString());

        m_nextFile = m_folder->file(u"mine.hlw"_s);
        form.saveButton->click();
        // The proposed name comes from the fixed clock's date, 29.03.2023.
        QCOMPARE(m_proposedNames, QStringList{u"20230329.hlw"_s});
        QFile saved(m_nextFile);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        // The file is split on \n, so each line keeps its \r; the line at index n-1 holds number
        // n's weight.
        QCOMPARE(lines.size(), 71);
        QCOMPARE(lines[4], QByteArray("2\r"));
        QCOMPARE(lines[8], QByteArray("1\r"));
        // The empty weight of 9 was written as 1, and the box's tooltip now shows it too.
        QCOMPARE(form.numberBox(9)->toolTip(), u"1"_s);

        // Cancelling the open dialog changes nothing.
        selection.clearAll();
        m_nextFile.clear();
        // An empty path from the file dialog counts as cancelled, so the cleared selection stays
        // empty.
        form.loadButton->click();
        QVERIFY(checkedNumbers(form).empty());

        m_nextFile = m_folder->file(u"mine.hlw"_s);
        form.loadButton->click();
        // Loading restores both numbers and the weight 2 of number 5.
        QCOMPARE(checkedNumbers(form), (std::vector<int>{5, 9}));
        QCOMPARE(form.numberBox(5)->toolTip(), u"2"_s);

        m_nextFile = m_folder->file(u"missing.hlw"_s);
        // A path to a file that does not exist produces one "Cannot open file" message.
        form.loadButton->click();
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY(m_dialogs[0].startsWith(u"Cannot open file"_s));
    }
};

QTEST_MAIN(TestTipsGui)
#include "tst_tipsgui.moc"
