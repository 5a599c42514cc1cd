#include "DrawFixtures.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/kenotipp.h"
#include "common/Clock.h"
#include "common/gui/Dialogs.h"
#include "common/gui/FileDialogs.h"
#include "tips/gui/Zahlenwahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

class TestMaintenanceGui : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    QStringList m_dialogs;
    QStringList m_questions;
    bool m_yes = false;

    QByteArray drawBytes() const
    {
        QFile file(m_folder->file(u"Orvanto.dat"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// Dates and Midday flags of the stored draws: "03.01M 03.01 05.01".
    QString storedLayout() const
    {
        QStringList parts;
        const auto scan = DrawFile::read(m_folder->file(u"Orvanto.dat"_s));
        for (const DrawRecord &r : scan->records)
            parts << oleToDate(r.date).toString(u"dd.MM"_s) + (r.isMidday() ? u"M"_s : QString());
        return parts.join(u' ');
    }
    /// Plays the user in draw entry: the date and draw chosen, numbers 31..50 ticked, OK.
    void enterDraw(QDate date, bool midday, bool *choiceFits = nullptr)
    {
        TForm6::setModalResponder([=](TForm6 &form) {
            if (choiceFits) {
                // The choice lies inside the window and shows its whole text.
                QComboBox *choice = form.drawChoice;
                const QRect box(choice->mapTo(&form, QPoint(0, 0)), choice->size());
                *choiceFits =
                    choice->isVisible() && form.rect().contains(box) &&
                    choice->fontMetrics().horizontalAdvance(choice->currentText()) < choice->width() - 16;
                if (const QByteArray shot = qgetenv("LUCENTA_SHOT_ENTRY"); !shot.isEmpty())
                    form.grab().save(QString::fromLocal8Bit(shot));
            }
            if (date.isValid())
                form.dateField->setDate(date);
            form.drawChoice->setCurrentIndex(midday ? 1 : 0);
            for (int n = 31; n <= 50; ++n)
                form.numberBox(n)->click();
            form.okButton->click();
        });
    }

    std::unique_ptr<TForm1> startWindow()
    {
        writeDraws(
            m_folder->file(u"Orvanto.dat"_s),
            {draw({2023, 1, 3}, {1, 2}, true), draw({2023, 1, 3}, {3, 4}), draw({2023, 1, 5}, {5, 6})});
        auto window = std::make_unique<TForm1>(m_folder->path(), LinkAddresses{});
        window->session().setLotteryChoiceQuietly(1);
        window->show();
        window->PageControl1->setCurrentWidget(window->databasePage);
        QTest::qWaitForWindowExposed(window.get());
        return window;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_dialogs.clear();
        m_questions.clear();
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; },
                               {},
                               [this](const QString &text) {
                                   m_questions << text;
                                   return m_yes;
                               }});
        Clock::setFixed(QDateTime(QDate(2023, 1, 6), QTime(10, 15)));
    }
    void cleanup()
    {
        Dialogs::setResponder({});
        FileDialogs::setResponder({});
        TForm6::setModalResponder({});
        Clock::reset();
    }

    /// At the design size every maintenance button lies inside the page and shows its whole caption.
    void maintenanceButtonsFit()
    {
        auto window = startWindow();
        QCOMPARE(window->size(), QSize(582, 534));
        DatabasePage *page = window->databasePage;
        const QRect area = page->rect();
        for (QPushButton *button : {page->deleteButton, page->insertEditButton, page->exportButton,
                                    page->importButton, page->exportAllButton, page->checkFileButton}) {
            QVERIFY2(button->isVisible(), qPrintable(button->text()));
            const QRect box(button->mapTo(page, QPoint(0, 0)), button->size());
            QVERIFY2(area.contains(box), qPrintable(button->text()));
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
        QTest::newRow("No: nothing changes") << false << u"03.01M 03.01 05.01"_s;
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
        window->databasePage->DateTimePicker1->setDate(QDate(2023, 1, 3));
        const QByteArray before = drawBytes();
        window->databasePage->deleteButton->click();
        QCOMPARE(m_questions, QStringList{u"Delete the 2 draws of 03.01.2023?"_s});
        QCOMPARE(storedLayout(), expected);
        if (!yes)
            QCOMPARE(drawBytes(), before);
        QVERIFY(m_dialogs.size() == m_questions.size()); // no other message

        // One draw is named by its kind.
        m_questions.clear();
        window->databasePage->DateTimePicker1->setDate(QDate(2023, 1, 5));
        window->databasePage->deleteButton->click();
        QCOMPARE(m_questions, QStringList{u"Delete the evening draw of 05.01.2023?"_s});
    }

    /// Entering a draw that replaces a stored one asks first, naming it; No leaves the file alone.
    void entryAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("expected");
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
        m_yes = false;
        bool choiceFits = false;
        QString proposedChoice;
        QDate proposedDate;
        // What the window proposes before the user acts.
        TForm6::setModalResponder([&](TForm6 &form) {
            proposedChoice = form.drawChoice->isVisible() ? form.drawChoice->currentText() : QString();
            proposedDate = form.dateField->date();
            form.abortButton->click();
        });
        window->databasePage->insertEditButton->click();
        // After the evening draw of 05.01 the next draw is the Midday draw of 06.01.
        QCOMPARE(proposedChoice, u"Midday draw"_s);
        QCOMPARE(proposedDate, QDate(2023, 1, 6));
        enterDraw(QDate(2023, 1, 5), true, &choiceFits);
        window->databasePage->insertEditButton->click();
        QVERIFY(m_questions.isEmpty());
        QCOMPARE(storedLayout(), u"03.01M 03.01 05.01M 05.01"_s);
        QVERIFY(choiceFits);
        // The window is back in its usual form: no draw choice.
        QVERIFY(!window->form6()->drawChoice->isVisible());
    }

    void exportAsksForTheFileAndWritesTheDrawDate()
    {
        auto window = startWindow();
        QString proposed;
        const QString target = m_folder->file(u"out.txt"_s);
        FileDialogs::setResponder([&](FileDialogs::Kind kind, const QString &name) {
            proposed = name;
            return kind == FileDialogs::Kind::Save ? target : QString();
        });
        window->session().drawDatePicker().setDate(toOleDate(QDate(2023, 1, 3)));
        window->databasePage->exportButton->click();
        QVERIFY(proposed.endsWith(u"/Zahlen.txt"_s));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 2);

        // Cancelling writes nothing.
        QVERIFY(QFile::remove(target));
        FileDialogs::setResponder([](FileDialogs::Kind, const QString &) { return QString(); });
        window->databasePage->exportButton->click();
        QVERIFY(!QFile::exists(target));
    }

    void checkFileShowsTheReport()
    {
        auto window = startWindow();
        m_dialogs.clear();
        window->databasePage->checkFileButton->click();
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY2(m_dialogs.first().contains(u"missing: 04.01.2023 has no draw"_s),
                 qPrintable(m_dialogs.first()));
        QVERIFY(m_dialogs.first().contains(u"missing: 05.01.2023 has no Midday draw"_s));
    }

    void importReportsItsLines()
    {
        auto window = startWindow();
        const QString source = m_folder->file(u"new.txt"_s);
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("04.01.2023,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20;\r\n04.01.2023,1,2;\r\n");
        file.close();
        FileDialogs::setResponder([&](FileDialogs::Kind, const QString &) { return source; });
        m_dialogs.clear();
        window->databasePage->importButton->click();
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY2(m_dialogs.first().startsWith(
                     u"Lines added: 1\nSkipped as already stored: 0\nRejected: 1\nline 2: 2 numbers"_s),
                 qPrintable(m_dialogs.first()));
        QCOMPARE(DrawFile::read(m_folder->file(u"Orvanto.dat"_s))->size(), 4);
    }
};

QTEST_MAIN(TestMaintenanceGui)
#include "tst_maintenance_gui.moc"
