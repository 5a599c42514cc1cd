#include "DrawFixtures.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/kenotipp.h"
#include "common/Clock.h"
#include "common/gui/Dialogs.h"
#include "common/gui/FileDialogs.h"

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
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; }, {}});
        Clock::setFixed(QDateTime(QDate(2023, 1, 6), QTime(10, 15)));
    }
    void cleanup()
    {
        Dialogs::setResponder({});
        FileDialogs::setResponder({});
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
