/*
 * Drives the main window's database page as a user would and checks the stored draws file, the
 * status bar and the dialog texts after each action. Each test gets a fresh program folder and a
 * fixed clock from init(). Message and question dialogs are routed into lists, and cleanup()
 * removes every responder again. startWindow() seeds three draws and opens the window on the
 * database page. Modal windows are answered without a person: draw entry through
 * NumberSelectionDialog's responder, file choice through FileDialogs, and the import preview
 * through PreviewAnswer's polling timer. Results are judged by reading the draws file back.
 */
#include "DrawFixtures.h"
#include "TableShapes.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/ImportPreviewDialog.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "common/Clock.h"
#include "common/gui/Dialogs.h"
#include "common/gui/FileDialogs.h"
#include "tips/gui/NumberSelectionDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Answers the next import preview with OK or Cancel, as the user would, and keeps its text.
class PreviewAnswer
{
public:
    // The timer runs inside the event loop that the modal preview spins, so it must be constructed
    // before the click that opens the preview; that click does not return until the dialog closes.
    // Every 10 ms it checks the active modal widget and ignores anything that is not an
    // ImportPreviewDialog.
    explicit PreviewAnswer(bool ok)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, ok] {
            auto *dialog = qobject_cast<ImportPreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_timer.stop();
            // The text and measurements are taken before the button is clicked, while the dialog
            // still exists.
            details = dialog->details->toPlainText();
            // A line wider than the text field continues below rather than behind a side scroll.
            const QFontMetrics metrics(dialog->details->font());
            for (const QString &line : details.split(u'\n'))
                widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
            textWidth = dialog->details->viewport()->width();
            // A maximum above zero means the text field could scroll sideways, so no-wrap would
            // show here.
            sideScroll = dialog->details->horizontalScrollBar()->maximum() > 0;
            // The preview fits within the main window's design size, its buttons and summary shown.
            fits = dialog->width() <= 582 && dialog->height() <= 534 && dialog->buttons->isVisible() &&
                   dialog->summary->isVisible() &&
                   QRect(QPoint(), dialog->size())
                       .contains(QRect(dialog->buttons->mapTo(dialog, QPoint()), dialog->buttons->size()));
            m_seen = true;
            // Clicking the chosen button ends the modal loop and hands control back to the waiting
            // test.
            dialog->buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        m_timer.start();
    }
    bool seen() const { return m_seen; }
    // These fields are filled only when a preview was seen; the defaults (fits false, sideScroll
    // true) make the checks fail if it never appeared.
    QString details;
    bool fits = false;
    int widestLine = 0;
    int textWidth = 0;
    bool sideScroll = true;

private:
    // Owned by the object, so polling ends when the PreviewAnswer goes out of scope even if no
    // preview ever opened.
    QTimer m_timer;
    bool m_seen = false;
};
} // namespace

// Each private slot is run as one test, with init() before it and cleanup() after it.
class TestMaintenanceGui : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    // Texts given to the plain message handler installed by init().
    QStringList m_dialogs;
    // Texts of the yes/no questions; each one was answered with m_yes.
    QStringList m_questions;
    // Read when each question is asked, so a test may set it after startWindow() and before its
    // action.
    bool m_yes = false;

    // Raw bytes of the draws file, empty when unreadable; tests compare them to prove that
    // declining leaves the file byte for byte as it was.
    QByteArray drawBytes() const
    {
        QFile file(m_folder->file(u"Orvanto.dat"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// Dates and Midday flags of the stored draws: "03.01M 03.01 05.01".
    QString storedLayout() const
    {
        // Follows the file's record order, so the string also checks where a new draw was placed,
        // not just which draws exist.
        QStringList parts;
        const auto scan = DrawFile::read(m_folder->file(u"Orvanto.dat"_s));
        for (const DrawRecord &r : scan->records)
            parts << oleToDate(r.date).toString(u"dd.MM"_s) + (r.isMidday() ? u"M"_s : QString());
        return parts.join(u' ');
    }
    /// Plays the user in draw entry: the date and draw chosen, numbers 31..50 ticked, OK.
    void enterDraw(QDate date, bool midday, bool *choiceFits = nullptr)
    {
        // Installs the answer only; the draw-entry window opens on the next insertEditButton
        // click. The lambda copies date, midday and the pointer, so choiceFits must still point at
        // a live bool when the window opens.
        NumberSelectionDialog::setModalResponder([=](NumberSelectionDialog &form) {
            if (choiceFits) {
                // The choice lies inside the window and shows its whole text.
                QComboBox *choice = form.drawChoice;
                const QRect box(choice->mapTo(&form, QPoint(0, 0)), choice->size());
                *choiceFits =
                    choice->isVisible() && form.rect().contains(box) &&
                    choice->fontMetrics().horizontalAdvance(choice->currentText()) < choice->width() - 16;
                // A screenshot is saved only when the environment variable names a file.
                if (const QByteArray shot = qgetenv("LUCENTA_SHOT_ENTRY"); !shot.isEmpty())
                    form.grab().save(QString::fromLocal8Bit(shot));
            }
            // An invalid date keeps whatever date the window proposed.
            if (date.isValid())
                form.dateField->setDate(date);
            // Index 1 is used for the Midday draw and index 0 for the evening draw throughout
            // these tests.
            form.drawChoice->setCurrentIndex(midday ? 1 : 0);
            // Ticks twenty numbers, 31 to 50.
            for (int n = 31; n <= 50; ++n)
                form.numberBox(n)->click();
            form.okButton->click();
        });
    }

    std::unique_ptr<MainWindow> startWindow()
    {
        // Seeds Midday and evening of 03.01.2023 and the evening of 05.01.2023, leaving 04.01
        // empty and 05.01 without a Midday draw; later tests rely on these gaps.
        writeDraws(
            m_folder->file(u"Orvanto.dat"_s),
            {draw({2023, 1, 3}, {1, 2}, true), draw({2023, 1, 3}, {3, 4}), draw({2023, 1, 5}, {5, 6})});
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        window->session().draws().setLotteryChoice(1);
        window->show();
        window->pages->setCurrentWidget(window->databasePage);
        // Only warns, so the test continues even if the window was never exposed.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not exposed");
        return window;
    }

private Q_SLOTS:
    void init()
    {
        // Replacing the pointer destroys the previous test's folder, so no files carry over.
        m_folder = std::make_unique<ProgramFolder>();
        m_dialogs.clear();
        m_questions.clear();
        // The first handler takes messages and the third takes yes/no questions; the empty middle
        // slot leaves the choice handler unset.
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; },
                               {},
                               [this](const QString &text) {
                                   m_questions << text;
                                   return m_yes;
                               }});
        // A fixed 29.03.2023 10:15 keeps any date-dependent proposal and check the same on every
        // run.
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15)));
    }
    void cleanup()
    {
        // Later tests install responders that capture their own locals by reference; resetting
        // them here stops a dialog in another test from reaching destroyed variables.
        Dialogs::setResponder({});
        FileDialogs::setResponder({});
        NumberSelectionDialog::setModalResponder({});
        Clock::reset();
    }

    /// At the design size every maintenance button lies inside the page and shows its whole caption.
    void maintenanceButtonsFit()
    {
        auto window = startWindow();
        // The window opens at its design size, so the fit checks below are made at that size.
        QCOMPARE(window->size(), QSize(582, 534));
        DatabasePage *page = window->databasePage;
        const QRect area = page->rect();
        for (QPushButton *button : {page->deleteButton, page->insertEditButton, page->exportButton,
                                    page->importButton, page->exportAllButton, page->checkFileButton}) {
            QVERIFY2(button->isVisible(), qPrintable(button->text()));
            const QRect box(button->mapTo(page, QPoint(0, 0)), button->size());
            QVERIFY2(area.contains(box), qPrintable(button->text()));
            // Each caption must be more than 4 pixels narrower than its button.
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 4,
                     qPrintable(button->text()));
        }
        if (const QByteArray shot = qgetenv("LUCENTA_SHOT"); !shot.isEmpty())
            window->grab().save(QString::fromLocal8Bit(shot));
    }

    /// "delete" applies the date the user picked in the field first, then asks, naming the draws.
    void deleteAsksForTheDateInTheField_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("expected");
        // Declining keeps all three seeded draws.
        QTest::newRow("No: nothing changes") << false << u"03.01M 03.01 05.01"_s;
        // Yes removes both draws of 03.01 and leaves only 05.01.
        QTest::newRow("Yes: the picked date goes") << true << u"05.01"_s;
    }
    void deleteAsksForTheDateInTheField()
    {
        QFETCH(bool, yes);
        QFETCH(QString, expected);
        auto window = startWindow();
        m_yes = yes;
        // The draw line shows 05.01 (the newest draw); the user picks 03.01 without the magnifier.
        QCOMPARE(window->session().state().currentDraw.date, toOleDate(QDate(2023, 1, 5)));
        window->databasePage->drawDateField->setDate(QDate(2023, 1, 3));
        const QByteArray before = drawBytes();
        window->databasePage->deleteButton->click();
        // 03.01 holds two draws, so the question counts them instead of naming a kind.
        QCOMPARE(m_questions, QStringList{u"Delete the 2 draws of 03.01.2023?"_s});
        QCOMPARE(storedLayout(), expected);
        // After No the bytes must be identical, not just the same layout.
        if (!yes)
            QCOMPARE(drawBytes(), before);
        // Requires as many plain messages as questions.
        QVERIFY(m_dialogs.size() == m_questions.size()); // no other message

        // One draw is named by its kind.
        m_questions.clear();
        // Either row still has 05.01 with only its evening draw, so the question names that one
        // draw.
        window->databasePage->drawDateField->setDate(QDate(2023, 1, 5));
        window->databasePage->deleteButton->click();
        QCOMPARE(m_questions, QStringList{u"Delete the evening draw of 05.01.2023?"_s});
    }

    /// Entering a draw that replaces a stored one asks first, naming it; No leaves the file alone.
    void entryAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("expected");
        // Both rows expect the same layout: a replacement keeps the number and order of draws, and
        // only the numbers change.
        QTest::newRow("No") << false << u"03.01M 03.01 05.01"_s;
        QTest::newRow("Yes") << true << u"03.01M 03.01 05.01"_s;
    }
    void entryAsksBeforeReplacing()
    {
        QFETCH(bool, yes);
        QFETCH(QString, expected);
        auto window = startWindow();
        m_yes = yes;
        const QByteArray before = drawBytes();
        // The evening draw of 03.01 is already stored, so this entry is a replacement.
        enterDraw(QDate(2023, 1, 3), false);
        window->databasePage->insertEditButton->click();
        QCOMPARE(m_questions, QStringList{u"Replace the evening draw of 03.01.2023 with this draw?"_s});
        QCOMPARE(storedLayout(), expected);
        const auto scan = DrawFile::read(m_folder->file(u"Orvanto.dat"_s));
        const auto records = scan->records;
        if (!yes) {
            QCOMPARE(drawBytes(), before);
        } else {
            // The evening draw has the entered numbers; the Midday draw of the date is untouched.
            QCOMPARE(records[1].numbers.front(), quint8(31));
            QCOMPARE(records[0].numbers.front(), quint8(1));
        }
    }

    /// Ontario's draw entry offers the Midday draw; entering one where only the evening draw is
    /// stored adds it in front of that draw, without a question.
    void ontarioMiddayEntry()
    {
        auto window = startWindow();
        // Any question would be declined and the draw not stored, so the layout check also
        // confirms that no question was asked.
        m_yes = false;
        bool choiceFits = false;
        QString proposedChoice;
        QDate proposedDate;
        // What the window proposes before the user acts.
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            proposedChoice = form.drawChoice->isVisible() ? form.drawChoice->currentText() : QString();
            proposedDate = form.dateField->date();
            form.abortButton->click();
        });
        window->databasePage->insertEditButton->click();
        // After the evening draw of 05.01 the next draw is the Midday draw of 06.01.
        QCOMPARE(proposedChoice, u"Midday draw"_s);
        QCOMPARE(proposedDate, QDate(2023, 1, 6));
        // Only the evening draw of 05.01 is stored, so a Midday draw of that date is new rather
        // than a replacement.
        enterDraw(QDate(2023, 1, 5), true, &choiceFits);
        window->databasePage->insertEditButton->click();
        QVERIFY(m_questions.isEmpty());
        // The new Midday draw sits before the evening draw of the same date, as with 03.01.
        QCOMPARE(storedLayout(), u"03.01M 03.01 05.01M 05.01"_s);
        QVERIFY(choiceFits);
        // The window is back in its usual form: no draw choice.
        QVERIFY(!window->numberDialog()->drawChoice->isVisible());
    }

    /// A refused entry opens the window again with its numbers and date; a stored draw is said in
    /// the status bar and shown.
    void refusedEntryKeepsThePicksAndStoredIsConfirmed()
    {
        auto window = startWindow();
        // Lets events queued while showing the window run before the entry starts.
        QApplication::processEvents();
        int shown = 0;
        QList<int> picksOnReturn;
        QDate dateOnReturn;
        // Called once per opening of the entry window; shown tells the two openings apart.
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            ++shown;
            // First opening: the Midday draw of 06.01 with only 19 numbers, 31 to 49, which is
            // refused and reopens the window.
            if (shown == 1) {
                form.dateField->setDate(QDate(2023, 1, 6));
                form.drawChoice->setCurrentIndex(1);
                for (int n = 31; n <= 49; ++n)
                    form.numberBox(n)->click();
            } else {
                // Second opening: records which of the 70 boxes are still ticked, then ticks 50 to
                // reach twenty and confirms.
                for (int n = 1; n <= 70; ++n) {
                    if (form.numberBox(n)->isChecked())
                        picksOnReturn << n;
                }
                dateOnReturn = form.dateField->date();
                form.numberBox(50)->click();
            }
            form.okButton->click();
        });
        window->databasePage->insertEditButton->click();
        QCOMPARE(shown, 2);
        // The refusal is the only message.
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY2(m_dialogs.first().contains(u"19 are chosen"_s), qPrintable(m_dialogs.first()));
        QCOMPARE(picksOnReturn.size(), 19);
        QCOMPARE(dateOnReturn, QDate(2023, 1, 6));
        // The Midday draw of 06.01 is newer than every stored draw and is appended at the end.
        QCOMPARE(storedLayout(), u"03.01M 03.01 05.01 06.01M"_s);
        QCOMPARE(window->statusPanel2->text(), u"Stored: the Midday draw of 06.01.2023"_s);
        // The caption shows the stored draw with a two-digit year.
        QVERIFY2(window->databasePage->drawCaption->text().contains(u"06.01.23"_s),
                 qPrintable(window->databasePage->drawCaption->text()));
        QVERIFY(window->databasePage->drawCaption->text().contains(u"31"_s));
        QCOMPARE(window->databasePage->drawKindLabel->text(), u"Midday draw"_s);
    }

    /// A draw entered before every stored draw lands at the file's start, and the window shows it
    /// there too.
    void storedOldestDrawIsShown()
    {
        auto window = startWindow();
        QApplication::processEvents();
        m_yes = true;
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            form.dateField->setDate(QDate(2023, 1, 2));
            form.drawChoice->setCurrentIndex(0);
            // Twenty numbers, 51 to 70; 02.01 is older than every seeded draw.
            for (int n = 51; n <= 70; ++n)
                form.numberBox(n)->click();
            form.okButton->click();
        });
        window->databasePage->insertEditButton->click();
        QCOMPARE(storedLayout(), u"02.01 03.01M 03.01 05.01"_s);
        QCOMPARE(window->statusPanel2->text(), u"Stored: the evening draw of 02.01.2023"_s);
        QVERIFY2(window->databasePage->drawCaption->text().contains(u"02.01.23"_s),
                 qPrintable(window->databasePage->drawCaption->text()));
        QVERIFY(window->databasePage->drawCaption->text().contains(u"51"_s));
        QCOMPARE(window->databasePage->drawKindLabel->text(), u"Evening draw"_s);
    }

    /// The date typed into the draw-date field is the proposal's date.
    void entryProposesTheTypedDate()
    {
        auto window = startWindow();
        QApplication::processEvents();
        // 04.01 differs from the next-draw proposal (Midday of 06.01), so the proposal must come
        // from the field.
        window->databasePage->drawDateField->setDate(QDate(2023, 1, 4));
        QDate proposedDate;
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            proposedDate = form.dateField->date();
            form.abortButton->click();
        });
        window->databasePage->insertEditButton->click();
        QCOMPARE(proposedDate, QDate(2023, 1, 4));
    }

    // Export proposes a file name, writes the draws of the picked date to the chosen file, and
    // writes nothing when the choice is cancelled.
    void exportAsksForTheFileAndWritesTheDrawDate()
    {
        auto window = startWindow();
        QString proposed;
        const QString target = m_folder->file(u"out.txt"_s);
        // Only a Save request gets the target; any other kind gets an empty string, which is
        // treated as cancel.
        FileDialogs::setResponder([&](FileDialogs::Kind kind, const QString &name) {
            proposed = name;
            return kind == FileDialogs::Kind::Save ? target : QString();
        });
        // 03.01 holds two draws, and the check below expects two lines ending in CRLF.
        window->session().drawDatePicker().setDate(toOleDate(QDate(2023, 1, 3)));
        window->databasePage->exportButton->click();
        QVERIFY(proposed.endsWith(u"/Zahlen.txt"_s));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 2);
        file.close(); // Windows does not remove an open file

        // Cancelling writes nothing.
        QVERIFY(QFile::remove(target));
        FileDialogs::setResponder([](FileDialogs::Kind, const QString &) { return QString(); });
        window->databasePage->exportButton->click();
        QVERIFY(!QFile::exists(target));
    }

    // The report names the gaps left by startWindow(): no draw on 04.01 and no Midday draw on
    // 05.01.
    void checkFileShowsTheReport()
    {
        auto window = startWindow();
        // Drops any message from starting the window, so only the report is counted.
        m_dialogs.clear();
        window->databasePage->checkFileButton->click();
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY2(m_dialogs.first().contains(u"missing: 04.01.2023 has no draw"_s),
                 qPrintable(m_dialogs.first()));
        QVERIFY(m_dialogs.first().contains(u"missing: 05.01.2023 has no Midday draw"_s));
    }

    /// "Import" offers draw tables and all files, shows the preview and writes only on OK.
    void importShowsThePreviewFirst()
    {
        auto window = startWindow();
        const QString source = m_folder->file(u"new.txt"_s);
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "04.01.2023,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20;\r\n04.01.2023,1,2;\r\n"
            "04.01.2023,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63,64,65,66,67,"
            "68,69,70,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20;\r\n");
        file.close();
        // Every file request answers with the same source, so both clicks below import the same
        // file.
        FileDialogs::setResponder([&](FileDialogs::Kind, const QString &) { return source; });
        const QByteArray before = contents(m_folder->file(u"Orvanto.dat"_s));

        // Created before the click, because the click blocks while the preview is open.
        PreviewAnswer cancel(false);
        window->databasePage->importButton->click();
        QVERIFY(cancel.seen());
        QVERIFY(cancel.fits);
        QVERIFY2(cancel.details.startsWith(u"Draws to add: 1\n  04.01.2023 evening: 1 2 3"_s),
                 qPrintable(cancel.details));
        QVERIFY2(cancel.details.contains(u"line 2: 2 numbers; a draw has 20"_s), qPrintable(cancel.details));
        // Without a line wider than the text area, the missing side scroll would prove nothing
        // about wrapping.
        QVERIFY2(cancel.widestLine > cancel.textWidth, "no line long enough to need wrapping");
        QVERIFY(!cancel.sideScroll);
        QVERIFY(contents(m_folder->file(u"Orvanto.dat"_s)) == before);

        PreviewAnswer ok(true);
        window->databasePage->importButton->click();
        QVERIFY(ok.seen());
        // The three seeded draws plus the one accepted line make 4.
        QCOMPARE(DrawFile::read(m_folder->file(u"Orvanto.dat"_s))->size(), 4);
    }

    /// The import's file dialog opens in the program's folder with no file name typed in.
    void importDialogStartsWithoutAName()
    {
        auto window = startWindow();
        // With no responder the real dialog opens; non-native dialogs make it a QFileDialog widget
        // with a findable name field.
        FileDialogs::setResponder({});
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // The placeholder makes the empty-name check fail if the name field is never found.
        QString typed = u"(not seen)"_s;
        QString folder;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            if (auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s))
                typed = name->text();
            folder = dialog->directory().absolutePath();
            // Rejecting is a cancel, so the import stops here.
            dialog->reject();
        });
        answer.start();
        window->databasePage->importButton->click();
        QCOMPARE(typed, QString());
        QCOMPARE(folder, QDir(m_folder->path()).absolutePath());
    }

    /// "Paste draws" and Ctrl+V read the clipboard (its HTML table first) through the same preview.
    void pasteThroughThePreview_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("shortcut");
        QTest::newRow("HTML table, button") << true << false;
        QTest::newRow("plain text, Ctrl+V") << false << true;
    }
    void pasteThroughThePreview()
    {
        QFETCH(bool, html);
        QFETCH(bool, shortcut);
        auto window = startWindow();
        const auto real = DrawFile::read(realOntarioFile());
        QVERIFY(real);
        // Four draws after the stored ones, listed newest first as results pages list them.
        const std::vector<DrawRecord> latest(real->records.end() - 4, real->records.end());
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        auto *data = new QMimeData;
        if (html) {
            data->setHtml(TableShapes::clipboardHtml(latest));
            // The plain-text part cannot be read as draws, so a correct preview proves that the
            // HTML table was used.
            data->setText(u"Date Draw Numbers Bonus (cells lost)"_s);
        } else {
            data->setText(QString::fromUtf8(TableShapes::clipboardPlain(latest)));
        }
        QApplication::clipboard()->setMimeData(data);
        const QByteArray before = contents(m_folder->file(u"Orvanto.dat"_s));
        const auto paste = [&] {
            if (shortcut) {
                // The preview that closed before handed the activation back to the window.
                window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window.get()));
                window->databasePage->pairsButton->setFocus();
                // Ctrl+V is sent to a different button on the page, so the shortcut is shown to
                // work wherever focus is on the page.
                QTest::keyClick(window->databasePage->pairsButton, Qt::Key_V, Qt::ControlModifier);
            } else {
                window->databasePage->pasteButton->click();
            }
        };
        {
            // The block ends this object's life before the second paste, so its timer can no
            // longer answer the OK preview with Cancel.
            PreviewAnswer cancel(false);
            paste();
            QVERIFY(cancel.seen());
            QVERIFY2(cancel.details.startsWith(u"Draws to add: 4\n  27.03.2023 Midday:"_s),
                     qPrintable(cancel.details));
            QVERIFY(contents(m_folder->file(u"Orvanto.dat"_s)) == before);
        }
        PreviewAnswer ok(true);
        paste();
        QVERIFY(ok.seen());
        const auto after = DrawFile::read(m_folder->file(u"Orvanto.dat"_s));
        // Three seeded draws plus four pasted ones; the last four in the file must equal the
        // source records in the source's order.
        QCOMPARE(after->size(), 7);
        QVERIFY(std::equal(latest.cbegin(), latest.cend(), after->records.cend() - 4));
    }

    /// A file dropped on the window is imported through the preview.
    void dropAFile()
    {
        auto window = startWindow();
        const QString source = m_folder->file(u"drop.csv"_s);
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A header and two draws with month-first dates; 01/13/2023 cannot be read day first, so
        // the file has only one reading.
        file.write("Draw Date,Draw Time,Winning Numbers,Bonus\r\n01/04/2023,10:30 PM,\"21 22 23 24 25 26 27 "
                   "28 29 30 "
                   "31 32 33 34 35 36 37 38 39 40\",3\r\n01/13/2023,10:30 PM,\"1 2 3 4 5 6 7 8 9 10 11 12 13 "
                   "14 15 16 17 "
                   "18 19 20\",2\r\n");
        file.close();
        // Sends the drag-enter and the drop straight to the window; the enter event must be
        // accepted, as a real drag needs that before it can drop.
        const auto drop = [&] {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(source)});
            const QPoint at = window->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.get(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.get(), &dropped);
        };
        {
            PreviewAnswer cancel(false);
            drop();
            // Retries because the preview may open only after sendEvent has returned.
            QTRY_VERIFY(cancel.seen());
            QVERIFY2(cancel.details.contains(u"04.01.2023 evening: 21 22"_s), qPrintable(cancel.details));
            QCOMPARE(DrawFile::read(m_folder->file(u"Orvanto.dat"_s))->size(), 3);
        }
        PreviewAnswer ok(true);
        drop();
        QTRY_VERIFY(ok.seen());
        // Three seeded draws plus the two dropped ones make 5.
        QTRY_COMPARE(DrawFile::read(m_folder->file(u"Orvanto.dat"_s))->size(), 5);
    }

    /// Dates that read both ways: the window asks, and the answer decides.
    void askTheDateOrder()
    {
        auto window = startWindow();
        QString question;
        // The first handler keeps the last text it receives; the second answers any choice with
        // the day-first reading.
        Dialogs::setResponder({[&](const QString &text) { question = text; },
                               [](const QString &, const QString &) -> std::optional<QString> {
                                   return u"Day first (dd/mm/yyyy)"_s;
                               },
                               {}});
        // 02/03/2023 reads as 2 March or as 3 February, so the window must ask.
        QApplication::clipboard()->setText(
            u"02/03/2023\tEvening\t1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n"_s);
        PreviewAnswer ok(true);
        window->databasePage->pasteButton->click();
        QVERIFY(question.contains(u"02/03/2023"_s));
        QVERIFY(ok.seen());
        QVERIFY2(ok.details.contains(u"02.03.2023 evening"_s), qPrintable(ok.details));
    }

    /// A table of one game whose lines do not say which draw they are: the window asks once for the
    /// whole table, writes the chosen draw, and writes nothing on Cancel.
    void askWhichDrawTheLinesAre_data()
    {
        // An empty answer makes the choice handler return no value, which stands for Cancel.
        QTest::addColumn<QString>("answer"); // empty: Cancel
        QTest::addColumn<bool>("midday");
        QTest::newRow("Midday") << u"Midday"_s << true;
        QTest::newRow("Evening") << u"Evening"_s << false;
        QTest::newRow("Cancel") << QString() << false;
    }
    void askWhichDrawTheLinesAre()
    {
        QFETCH(QString, answer);
        QFETCH(bool, midday);
        auto window = startWindow();
        QStringList questions;
        Dialogs::setResponder({[&](const QString &text) { questions << text; },
                               [&](const QString &, const QString &) -> std::optional<QString> {
                                   if (answer.isEmpty())
                                       return std::nullopt;
                                   return answer;
                               },
                               {}});
        const QByteArray before = contents(m_folder->file(u"Orvanto.dat"_s));
        // Two lines with ISO dates and no column saying Midday or evening.
        QApplication::clipboard()->setText(
            u"Draw Date,Winning Numbers\n2023-01-06,\"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\"\n"
            "2023-01-07,\"21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40\"\n"_s);
        if (answer.isEmpty()) {
            window->databasePage->pasteButton->click();
            // A single question for the whole table, not one per line.
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions.first().contains(u"do not say which draw"_s), qPrintable(questions.first()));
            QVERIFY(contents(m_folder->file(u"Orvanto.dat"_s)) == before);
            return;
        }
        PreviewAnswer ok(true);
        window->databasePage->pasteButton->click();
        QCOMPARE(questions.size(), 1);
        QVERIFY(ok.seen());
        const QString name = midday ? u"Midday"_s : u"evening"_s;
        QVERIFY2(ok.details.contains(u"06.01.2023 "_s + name) && ok.details.contains(u"07.01.2023 "_s + name),
                 qPrintable(ok.details));
        const auto written = DrawFile::read(m_folder->file(u"Orvanto.dat"_s));
        QVERIFY(written);
        // Three seeded draws plus the two pasted ones.
        QCOMPARE(written->size(), 5);
        for (const DrawRecord &r : written->records) {
            // Only the pasted dates, 06.01 and later, must carry the chosen kind.
            if (r.date >= toOleDate(QDate(2023, 1, 6)))
                QCOMPARE(r.isMidday(), midday);
        }
    }

    /// Without draws, "Keno-Tips" and "Database" say how to get them, with the three ways at hand,
    /// beside the "First read the data of draws" message; the line fits the design size.
    void firstStartSaysHowToGetDraws()
    {
        // Built without startWindow(), so the folder holds no draws file.
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        window->session().draws().setLotteryChoice(1);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Retries because the message may appear only after the window is shown.
        QTRY_VERIFY(m_dialogs.contains(u"First read the data of draws"_s));
        QCOMPARE(window->size(), QSize(582, 534));
        for (QWidget *page :
             {static_cast<QWidget *>(window->tipsPage), static_cast<QWidget *>(window->databasePage)}) {
            window->pages->setCurrentWidget(page);
            auto *hint = page->findChild<QLabel *>(u"noDrawsHint"_s);
            QVERIFY(hint);
            QTRY_VERIFY(hint->isVisible());
            const QRect box(hint->mapTo(page, QPoint(0, 0)), hint->size());
            QVERIFY2(page->rect().contains(box), qPrintable(page->objectName()));
            // Lays out the label's rich text in its font; an ideal width within the label's width
            // means the line needs no wrapping.
            QTextDocument doc;
            doc.setDefaultFont(hint->font());
            doc.setHtml(hint->text());
            QVERIFY2(doc.idealWidth() <= hint->width(), qPrintable(QString::number(doc.idealWidth())));
            if (const QByteArray shot = qgetenv("LUCENTA_SHOT"); !shot.isEmpty())
                window->grab().save(QString::fromLocal8Bit(shot) +
                                    (page == window->tipsPage ? u"kenotips.png"_s : u"database.png"_s));
        }
        // The database page keeps every button inside at the design size with the line shown.
        DatabasePage *page = window->databasePage;
        // Checks every push button on the page, not only the six maintenance ones.
        for (QPushButton *button : page->findChildren<QPushButton *>()) {
            const QRect box(button->mapTo(page, QPoint(0, 0)), button->size());
            QVERIFY2(page->rect().contains(box), qPrintable(button->text()));
        }
        // The paste link imports, and the line goes once there are draws.
        const auto real = DrawFile::read(realOntarioFile());
        // The whole real file in semicolon-separated ISO form.
        QApplication::clipboard()->setText(QString::fromUtf8(TableShapes::semicolonIso(real->records)));
        PreviewAnswer ok(true);
        // Emitting the signal stands for clicking the hint's paste link.
        emit window->tipsPage->noDrawsHint->linkActivated(u"paste"_s);
        QVERIFY(ok.seen());
        // After the import the draws file must be byte for byte the real file.
        QVERIFY(contents(m_folder->file(u"Orvanto.dat"_s)) == contents(realOntarioFile()));
        QVERIFY(!window->tipsPage->noDrawsHint->isVisible());
        QVERIFY(!window->databasePage->noDrawsHint->isVisible());
    }
};

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMaintenanceGui)
#include "tst_maintenance_gui.moc"
