/*
 * Checks that the main window and its widgets fit their room at the design size and when resized,
 * and that date fields read typed day-first dates. Each test gets a fresh ProgramFolder from init,
 * and startWindow copies the real Ontario draw file into it before building a MainWindow. The
 * clock is fixed at 29.03.2023 10:15, so the newest real draw is Tuesday 28.03.2023. A Dialogs
 * responder records each message text in m_dialogs instead of showing it. Pixel checks render
 * widgets with drawn and compare the bounds found by inkBounds with widths measured from font
 * metrics.
 */
#include "DrawFixtures.h"
#include "Pixels.h"
#include "app/gui/CaptionLine.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/GapCaption.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "app/gui/OptionsPage.h"
#include "common/Clock.h"
#include "common/gui/DateField.h"
#include "common/gui/Dialogs.h"
#include "generator/OptionLines.h"
#include "stats/gui/ChartView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QValueAxis>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
// The size the window is laid out for; tests scale it, e.g. 1.5 times the height gives 582 x 801.
constexpr QSize kDesign(582, 534);

/// How wide `text` is when drawn in `font`, measured on the pixels.
int inkWidth(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    // The image is 20 pixels wider and 4 taller than the advance, and the text starts 10 pixels in
    // and 2 down, so glyph parts that reach past the advance on either side still land in the
    // image.
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(10, metrics.ascent() + 2, text);
    }
    // White is passed as the background, so only the black text counts as ink.
    return inkBounds(image, Qt::white).width();
}

QDateEdit *dateEdit(MainWindow &window, const QString &name)
{
    // Gives null if the window has no QDateEdit of that object name.
    return window.findChild<QDateEdit *>(name);
}
} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    // Texts of all messages shown during a test, in order; cleared in init.
    QStringList m_dialogs;
    // Read by the responder of showMessagesAsWindows; while it is null, that responder only
    // records texts.
    QWidget *m_window = nullptr;
    Session *m_session = nullptr;
    // The session's stake choice taken while each simulated message box is open; the test clears
    // it before the action it checks.
    QList<int> m_stakesDuringBoxes;

    /// The window on the real Ontario draws, shown and resized to `size`.
    std::unique_ptr<MainWindow> startWindow(QSize size = kDesign)
    {
        // QFile::copy does not overwrite, which is why it relies on init giving each test a new,
        // empty folder; a failure only warns, and the test goes on without draws.
        if (!QFile::copy(realOntarioFile(), m_folder->file(u"Orvanto.dat"_s)))
            qWarning("cannot copy the draws");
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
        QApplication::processEvents();
        // Resizing only when the size differs avoids a resize that changes nothing; each resize is
        // followed by event processing so the layout takes the new size before any measurement.
        if (size != window->size()) {
            window->resize(size);
            QApplication::processEvents();
        }
        QApplication::processEvents();
        return window;
    }

    /// The words of a caption line keep their natural width: between two gaps by the layout, after
    /// the last gap on the pixels; and every field lies in its gap.
    static void checkWordsKeepTheirWidth(CaptionLine *line)
    {
        // The cast must succeed, because gap positions are only known through GapCaption::gapSpan.
        QWidget *caption = line->caption();
        auto *gapCaption = dynamic_cast<GapCaption *>(caption);
        QVERIFY(gapCaption);
        const QString text = caption->property("text").toString();
        const auto gaps = TipOptions::captionGaps(text);
        const QFontMetrics metrics(caption->font());
        // Extra word spacing would make the drawn words wider than horizontalAdvance measures
        // them.
        QCOMPARE(caption->font().wordSpacing(), 0.0);
        // For gaps i-1 and i the words between them run from the end of one to the start of the
        // next; e.g. "maximum   and minimum   number…" yields "and minimum", and the pixel
        // distance between the two gaps must equal its advance exactly.
        for (qsizetype i = 1; i < gaps.size(); ++i) {
            const QString words = text.mid(gaps[i - 1].end, gaps[i].start - gaps[i - 1].end);
            QCOMPARE(gapCaption->gapSpan(int(i)).first - gapCaption->gapSpan(int(i - 1)).second,
                     metrics.horizontalAdvance(words));
        }
        // Without gaps there are no words placed by the layout and no tail to measure.
        if (gaps.isEmpty())
            return;
        const int gapRight = gapCaption->gapSpan(int(gaps.size() - 1)).second;
        const QString tail = text.mid(gaps.last().end);
        // After the last gap nothing marks where the words end, so the tail is measured on the
        // rendered pixels right of that gap and compared with the same text drawn alone, allowing
        // 2 pixels for antialiasing.
        const QImage image = drawn(caption);
        const QRect area(gapRight, 0, image.width() - gapRight, image.height());
        const int drawnWidth =
            inkBounds(image, caption->palette().color(caption->backgroundRole()), area).width();
        const int plainWidth = inkWidth(tail, caption->font());
        QVERIFY2(std::abs(drawnWidth - plainWidth) <= 2,
                 qPrintable(u"%1: %2 pixels drawn, %3 expected"_s.arg(text).arg(drawnWidth).arg(plainWidth)));
    }

    /// Message boxes as the window system shows them: a modal window that takes the focus, during
    /// which the window system may hand the main window the focus for a moment, and whose closing
    /// makes the main window active again (which is an activation).
    void showMessagesAsWindows(MainWindow *window)
    {
        m_window = window;
        m_session = &window->session();
        // Closes over this rather than the window so that m_window can be cleared before the
        // window is destroyed.
        Dialogs::setResponder({[this](const QString &text) {
                                   m_dialogs << text;
                                   // Past five messages only the text is recorded, which keeps a
                                   // chain of messages from opening boxes without end.
                                   if (!m_window || m_dialogs.size() > 5)
                                       return;
                                   QWidget box;
                                   box.setWindowModality(Qt::ApplicationModal);
                                   box.show();
                                   // The focus goes to the box, briefly back to the main window,
                                   // and back to the box, as a window system may do.
                                   QApplication::setActiveWindow(&box);
                                   QApplication::setActiveWindow(m_window);
                                   // The activation waits while the box is open: it would reset
                                   // the stake choice.
                                   m_stakesDuringBoxes << m_session->preferences().stakeChoice();
                                   // Closing the box and activating the main window again is the
                                   // real activation that may follow a message.
                                   QApplication::setActiveWindow(&box);
                                   box.close();
                                   QApplication::setActiveWindow(m_window);
                               },
                               {},
                               {}});
    }

    static void showPage(MainWindow &window, WindowTexts::Page page)
    {
        // The page enum values are used directly as tab indexes; events are processed so the shown
        // page is laid out before it is measured.
        window.pages->setCurrentIndex(static_cast<int>(page));
        QApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_dialogs.clear();
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; }, {}, {}});
        // With this time the newest draw in the real file is that of 28.03.2023.
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15)));
    }
    void cleanup()
    {
        m_window = nullptr;
        m_session = nullptr;
        Dialogs::setResponder({});
        Clock::reset();
    }

    void drawCaptionFitsItsLabel_data()
    {
        // Factors for the design size; sizes are rounded, so "wide and low" is 1048 x 534 (582 x
        // 1.8 = 1047.6).
        QTest::addColumn<double>("widthFactor");
        QTest::addColumn<double>("heightFactor");
        QTest::newRow("design size") << 1.0 << 1.0;
        QTest::newRow("1.5 times the height") << 1.0 << 1.5;
        QTest::newRow("1.5 times the size") << 1.5 << 1.5;
        QTest::newRow("twice the height") << 1.0 << 2.0;
        QTest::newRow("wide and low") << 1.8 << 1.0;
    }
    void drawCaptionFitsItsLabel()
    {
        QFETCH(double, widthFactor);
        QFETCH(double, heightFactor);
        auto window = startWindow(
            QSize(qRound(kDesign.width() * widthFactor), qRound(kDesign.height() * heightFactor)));
        const QString caption = window->session().texts().drawCaption();
        // The newest real draw: its date and 20 numbers.
        QVERIFY2(caption.startsWith(u"Tue 28.03.23"_s), qPrintable(caption));
        // "Tue 28.03.23" is 12 characters, so the rest splits into the 20 drawn numbers;
        // SkipEmptyParts keeps repeated blanks from counting.
        QCOMPARE(caption.mid(12).split(u' ', Qt::SkipEmptyParts).size(), 20);

        for (const auto &[page, label] :
             {std::pair{WindowTexts::Page::KenoTips, window->tipsPage->drawCaptionCopy},
              std::pair{WindowTexts::Page::Database, window->databasePage->drawCaption}}) {
            // Each label is checked with its own page current, so it has the geometry it is shown
            // with.
            showPage(*window, page);
            QCOMPARE(label->text(), caption);
            // The label has the height its text needs at its width ...
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(u"%1 needs %2, has %3"_s.arg(label->objectName())
                                    .arg(label->heightForWidth(label->width()))
                                    .arg(label->height())));
            const QRect room = label->contentsRect();
            // The text wrapped at the contents width must fit inside the contents rectangle in
            // both directions.
            const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, caption);
            QVERIFY(needed.height() <= room.height());
            QVERIFY(needed.width() <= room.width());
            // ... and what it draws stops short of its edges: no digit is cut.
            const QImage image = drawn(label);
            const QRect ink = inkBounds(image, label->palette().color(label->backgroundRole()));
            QVERIFY(!ink.isEmpty());
            // Ink reaching the last pixel row or column would mean the text was clipped there.
            QVERIFY2(ink.bottom() < image.height() - 1 && ink.right() < image.width() - 1,
                     qPrintable(label->objectName()));
        }
    }

    void optionCaptionsWidenOnlyTheirGaps()
    {
        auto window = startWindow();
        showPage(*window, WindowTexts::Page::Options);
        int lines = 0;
        // Every options sub-page is made current in turn, since only visible caption lines are
        // checked.
        for (int page = 0; page < window->optionsPage->subPages->count(); ++page) {
            window->optionsPage->subPages->setCurrentIndex(page);
            QApplication::processEvents();
            for (CaptionLine *line : window->optionsPage->findChildren<CaptionLine *>()) {
                if (!line->isVisible())
                    continue;
                checkWordsKeepTheirWidth(line);
                // A failed QVERIFY inside the helper only returns from the helper, so the failure
                // is checked here to stop at the first bad line.
                if (QTest::currentTestFailed())
                    return;
                ++lines;
            }
        }
        // Guards against a loop that checked nothing, e.g. if no caption line became visible.
        QVERIFY(lines > 10);
    }

    void fieldWiderThanItsGap()
    {
        // Gaps of three blanks, far narrower than the fields that go into them.
        QWidget page;
        auto *line = new CaptionLine(
            new GapCheckBox(u"maximum   and minimum   number of the last drawing permit"_s), &page);
        for (int i = 0; i < 2; ++i) {
            auto *field = new QSpinBox;
            field->setRange(0, 20);
            line->addField(field);
        }
        line->adjustSize();
        page.resize(line->sizeHint() + QSize(20, 20));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto *gapCaption = dynamic_cast<GapCaption *>(line->caption());
        const QFontMetrics metrics(line->caption()->font());
        // The first gap must have grown beyond its three blanks to hold a spin box.
        QVERIFY(gapCaption->gapSpan(0).second - gapCaption->gapSpan(0).first >
                metrics.horizontalAdvance(u"   "_s));
        checkWordsKeepTheirWidth(line);
    }

    void typedDayFirstDate_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        const QDate march1(2023, 3, 1);
        // Cursor positions in "dd.MM.yyyy" from the start to the end of the text, including inside
        // each section; typing must replace the whole date wherever the cursor stands.
        for (const int cursor : {0, 1, 3, 5, 8, 10})
            QTest::addRow("cursor %d", cursor) << cursor << u"01.03.2023"_s << march1;
        // Digits alone, one-digit day and month, and slashes must all give 1 March 2023 and be
        // shown in the dotted form.
        QTest::newRow("digits only") << 4 << u"01032023"_s << march1;
        QTest::newRow("single digits") << 7 << u"1.3.2023"_s << march1;
        QTest::newRow("slashes") << 2 << u"01/03/2023"_s << march1;
    }
    void typedDayFirstDate()
    {
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        auto window = startWindow();
        showPage(*window, WindowTexts::Page::Database);
        QDateEdit *field = dateEdit(*window, u"drawDateField"_s);
        QVERIFY(qobject_cast<DateField *>(field));
        field->setFocus();
        field->findChild<QLineEdit *>()->setCursorPosition(cursor);
        QTest::keyClicks(field, typed);
        QCOMPARE(field->date(), expected);
        QCOMPARE(field->text(), u"01.03.2023"_s);
        // The draw date of the session follows; the search then finds the draw of that day.
        QCOMPARE(window->session().drawDatePicker().date(), toOleDate(expected));
        // An accepted date shows no message.
        QVERIFY(m_dialogs.isEmpty());
    }

    void refusedTypedDates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reasonHolds");
        // The second column is text the refusal reason must contain: the minimum date for an early
        // date, the typed text for a day that does not exist.
        QTest::newRow("before the first Ontario draw") << u"01.01.1990"_s << u"29.04.1996"_s;
        QTest::newRow("no such day") << u"31.02.2023"_s << u"31.02.2023"_s;
    }
    void refusedTypedDates()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reasonHolds);
        DateField field;
        // The minimum is the date the first row names as the first Ontario draw.
        field.setMinimumDate(QDate(1996, 4, 29));
        field.setDate(QDate(2023, 3, 28));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setFocus();
        QTest::keyClicks(&field, typed);
        // A refused date leaves both the date and the displayed text as before.
        QCOMPARE(field.date(), QDate(2023, 3, 28));
        QCOMPARE(field.text(), u"28.03.2023"_s);
        QVERIFY2(field.refusal().contains(reasonHolds), qPrintable(field.refusal()));
        QCOMPARE(field.toolTip(), field.refusal());
        // The tooltip appears through events, so the test waits for it.
        QTRY_COMPARE(QToolTip::text(), field.refusal());
        // A date that is taken clears the reason.
        QTest::keyClicks(&field, u"02.03.2023"_s);
        QCOMPARE(field.date(), QDate(2023, 3, 2));
        QVERIFY(field.refusal().isEmpty());
    }

    void unfinishedTypingKeepsTheDate()
    {
        DateField field;
        field.setDate(QDate(2023, 3, 28));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setFocus();
        QTest::keyClicks(&field, u"01.03"_s);
        // Escape after an incomplete date restores the old date and its text.
        QTest::keyClick(&field, Qt::Key_Escape);
        QCOMPARE(field.date(), QDate(2023, 3, 28));
        QCOMPARE(field.text(), u"28.03.2023"_s);
        // The arrow keys still step the section under the cursor.
        field.findChild<QLineEdit *>()->setCursorPosition(0);
        QTest::keyClick(&field, Qt::Key_Up);
        QCOMPARE(field.date(), QDate(2023, 3, 29));
    }

    /// The field is as wide as its widest date needs beside the calendar button, in every style the
    /// program may run with (Windows draws the button wider than Fusion does).
    void dateStandsWholeInEveryStyle_data()
    {
        QTest::addColumn<QString>("style");
        for (const QString &key : QStyleFactory::keys())
            QTest::newRow(qPrintable(key)) << key;
    }
    void dateStandsWholeInEveryStyle()
    {
        QFETCH(QString, style);
        // Declared before the window, so the style outlives the field that uses it when both go
        // out of scope.
        std::unique_ptr<QStyle> look(QStyleFactory::create(style));
        QVERIFY(look);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *field = new DateField(&window);
        field->setStyle(look.get());
        layout->addWidget(field);
        // The stretch takes the spare room, so the field gets only the width it asks for.
        layout->addStretch(1);
        const QFontMetrics metrics(field->font());
        field->setDate(QDate(2088, 8, 28));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLineEdit *edit = field->findChild<QLineEdit *>();
        QVERIFY(edit);
        // A line edit keeps two pixels free on each side and one for the cursor.
        const int needed = metrics.horizontalAdvance(field->text()) + 5;
        QVERIFY2(
            edit->contentsRect().width() >= needed,
            qPrintable(u"%1: %2 of %3"_s.arg(field->text()).arg(edit->contentsRect().width()).arg(needed)));
    }

    void calendarJumpsByYear()
    {
        DateField field;
        field.setDate(QDate(2023, 3, 28));
        QCalendarWidget *calendar = field.calendarWidget();
        QVERIFY(field.nextYearButton() && field.previousYearButton());
        // The year buttons must sit in the calendar's own navigation bar.
        QCOMPARE(field.nextYearButton()->parentWidget()->objectName(), u"qt_calendar_navigationbar"_s);
        calendar->setCurrentPage(2023, 3);
        field.previousYearButton()->click();
        field.previousYearButton()->click();
        // Two steps back from March 2023 show March 2021; the month stays the same.
        QCOMPARE(std::pair(calendar->yearShown(), calendar->monthShown()), std::pair(2021, 3));
        field.nextYearButton()->click();
        QCOMPARE(calendar->yearShown(), 2022);
    }

    void iconsIndicatorsAndChartFontsFollowTheScale()
    {
        auto window = startWindow();
        QCheckBox *box = window->tipsPage->deleteBeforeGenerating;
        QToolButton *icon = window->tipsPage->updateButton;
        const auto indicator = [box] {
            return box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        };
        const auto iconInk = [icon] {
            const QImage image = drawn(icon);
            // The top-left pixel is taken as the background, with a tolerance of 40 so light
            // antialiasing is not counted as ink.
            return inkBounds(image, image.pixelColor(0, 0), {}, 40).height();
        };
        const int indicatorBefore = indicator();
        const int iconBefore = iconInk();
        const int boxHeightBefore = box->height();
        const double chartFontBefore = window->chartView()->valueAxis()->labelsFont().pointSizeF();
        QVERIFY(iconBefore > 0);

        // Only the height is doubled; the checks that follow show the scale follows the height.
        window->resize(window->width(), window->height() * 2);
        QApplication::processEvents();
        // The indicator and the chart fonts must double exactly, the icon ink by at least 1.8
        // times (10 pixels give at least 18, with integer division) and the check box by at least
        // 1.5 times.
        QCOMPARE(indicator(), indicatorBefore * 2);
        QVERIFY2(iconInk() >= iconBefore * 18 / 10, qPrintable(u"%1 -> %2"_s.arg(iconBefore).arg(iconInk())));
        QVERIFY(box->height() >= boxHeightBefore * 15 / 10);
        QCOMPARE(window->chartView()->valueAxis()->labelsFont().pointSizeF(), chartFontBefore * 2);
        QCOMPARE(window->chartView()->categoryAxis()->titleFont().pointSizeF(), chartFontBefore * 2);
    }

    void widthAloneKeepsTheBottomButtons()
    {
        auto window = startWindow();
        const QList<QWidget *> bar{
            window->tipsPage->printButton,           window->tipsPage->historySearchButton,
            window->tipsPage->tipDistributionButton, window->tipsPage->luckyNumberButton,
            window->tipsPage->generateButton,        window->tipsPage->closeButton};
        QList<QSize> before;
        for (QWidget *w : bar)
            before << w->size();
        // Doubling only the width must leave every bottom button its size.
        window->resize(kDesign.width() * 2, window->height());
        QApplication::processEvents();
        for (qsizetype i = 0; i < bar.size(); ++i)
            QCOMPARE(bar[i]->size(), before[i]);
        // The room goes to the gap before "calculate Tips ".
        QVERIFY(window->tipsPage->generateButton->x() -
                    window->tipsPage->luckyNumberButton->geometry().right() >
                kDesign.width() / 2);
    }

    void oneMessagePerActionWithoutDrawFile_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("message");
        // Stepping reports the missing file, searching asks for draws first; each action must show
        // exactly one message.
        QTest::newRow("step back") << u"stepBackButton"_s << u"Cannot open file"_s;
        QTest::newRow("step forward") << u"stepForwardButton"_s << u"Cannot open file"_s;
        QTest::newRow("search") << u"searchButton"_s << u"First read the data of draws"_s;
    }
    void oneMessagePerActionWithoutDrawFile()
    {
        QFETCH(QString, control);
        QFETCH(QString, message);
        // Ontario's draws are there, Atlantic's are not.
        auto window = startWindow();
        showMessagesAsWindows(window.get());
        QVERIFY(m_dialogs.isEmpty());
        const QString ontarioCaption = window->tipsPage->drawCaptionCopy->text();
        QVERIFY(!ontarioCaption.isEmpty());

        // A stake chosen by the user, which only an activation resets.
        Session &session = window->session();
        const int chosenStake =
            (session.state().savedStakeChoice + 1) % int(Preferences::stakeEntries().size());
        session.changeStakeChoice(chosenStake);
        m_stakesDuringBoxes.clear();

        // The switch: one message, and no draw on screen under the new name.
        window->tipsPage->atlanticButton->click();
        // One entry means one message box was shown, and its value proves the stake choice was not
        // reset while the box was open.
        QCOMPARE(m_stakesDuringBoxes, QList<int>{chosenStake});
        QCOMPARE(m_dialogs, QStringList{u"First read the data of draws"_s});
        // After the switch no Ontario draw may remain on screen under the Atlantic name.
        QVERIFY(window->tipsPage->drawCaptionCopy->text().isEmpty());
        QVERIFY(window->tipsPage->crossSumLabel->text().isEmpty());
        QVERIFY(window->databasePage->drawCaption->text().isEmpty());

        // An action there: one message, whichever way it words the missing file.
        m_dialogs.clear();
        auto *button = window->findChild<QAbstractButton *>(control);
        QVERIFY(button);
        button->click();
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY2(m_dialogs.first().startsWith(message), qPrintable(m_dialogs.first()));

        // Back to Ontario: its draw again, no message; the next switch to Atlantic says it again.
        m_dialogs.clear();
        window->tipsPage->ontarioButton->click();
        QCOMPARE(window->tipsPage->drawCaptionCopy->text(), ontarioCaption);
        QVERIFY(m_dialogs.isEmpty());
        window->tipsPage->atlanticButton->click();
        QCOMPARE(m_dialogs, QStringList{u"First read the data of draws"_s});
        // From here on the responder only records texts, so messages shown while the window is
        // destroyed open no boxes.
        m_window = nullptr;
    }

    void hitHeaderAndLotteryColumns()
    {
        auto window = startWindow();
        KenoTipsPage *page = window->tipsPage;
        // The trailing blanks are part of the header text; the word itself must end over the right
        // edge of the hit list.
        QCOMPARE(page->hitHeader->text(), u"properly             "_s);
        // The word ends over the right edge of the hit list.
        const QImage header = drawn(page->hitHeader);
        const QRect ink = inkBounds(header, page->hitHeader->palette().color(QPalette::Window));
        const int inkRight = page->hitHeader->mapTo(page, ink.topRight()).x();
        const int listRight = page->hitList->mapTo(page, QPoint(page->hitList->width() - 1, 0)).x();
        // Both right edges are mapped into page coordinates before comparing, with 4 pixels of
        // tolerance.
        QVERIFY2(std::abs(inkRight - listRight) <= 4, qPrintable(u"%1 vs %2"_s.arg(inkRight).arg(listRight)));

        // Three columns of equal width: the second choice starts a third of the way across.
        const QRect contents = page->lotteryBox->contentsRect();
        // Example: a contents width of 300 puts the second button at left plus 100, within 12
        // pixels.
        const int third = contents.width() / 3;
        QVERIFY(std::abs(page->atlanticButton->x() - contents.left()) <= 12);
        QVERIFY2(std::abs(page->ontarioButton->x() - (contents.left() + third)) <= 12,
                 qPrintable(u"%1 vs %2"_s.arg(page->ontarioButton->x()).arg(contents.left() + third)));
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_window_fit.moc"
