// The window driven from the keyboard alone, as a screen-reader user drives it: Tab reaches every
// control of a page in reading order, every control has a name, the commands have shortcuts that
// their tooltips show, and the number selection window moves with the arrow keys.
#include "DrawFixtures.h"
#include "Pixels.h"
#include "WindowFixture.h"
#include "app/gui/ChartPage.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/KeyboardAccess.h"
#include "app/gui/MainWindow.h"
#include "app/gui/OptionsPage.h"
#include "app/gui/VerticalBanner.h"
#include "common/gui/Contrast.h"
#include "common/gui/Dialogs.h"
#include "generator/TipOptionsModel.h"
#include "stats/gui/ChartView.h"
#include "tips/NumberSelection.h"
#include "tips/gui/NumberSelectionDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {

/// The widget a user operates: the field of a spin box or a drop-down list rather than the text
/// box inside it.
QWidget *control(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w))
            return w;
    }
    return widget;
}

/// Whether the user operates `widget`: a button, a field, a list, a tab bar, a link or a banner.
bool isControl(QWidget *widget)
{
    if (control(widget) != widget)
        return false;
    // The scroll arrows of a tab bar are not in the tab order anywhere; the tab bar moves itself.
    if (qobject_cast<QTabBar *>(widget->parentWidget()))
        return false;
    if (const auto *label = qobject_cast<QLabel *>(widget))
        return label->text().contains(u"<a "_s);
    return qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
           qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget) ||
           qobject_cast<QAbstractItemView *>(widget) || qobject_cast<QTabBar *>(widget) ||
           qobject_cast<VerticalBanner *>(widget) || qobject_cast<ChartView *>(widget);
}

/// The controls of `area` that a user sees and can use.
QList<QWidget *> usableControls(QWidget *area)
{
    QList<QWidget *> controls;
    for (QWidget *w : area->findChildren<QWidget *>()) {
        if (isControl(w) && w->isVisible() && w->isEnabled())
            controls.append(w);
    }
    return controls;
}

/// The name a screen reader gives `widget`, as the accessibility bridge hands it over: the name of
/// its accessibility interface, or where that is empty or only the value (on Linux a drop-down
/// list is named by its value), the name of the label it is "labelled by". A buddy elsewhere in the
/// window is no name.
QString spokenName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        return {};
    // A field whose name is its value has no name of its own (a list's value is its name).
    const QString name = accessible->text(QAccessible::Name).trimmed();
    const bool field = accessible->role() == QAccessible::ComboBox ||
                       accessible->role() == QAccessible::SpinBox ||
                       accessible->role() == QAccessible::EditableText;
    if (!name.isEmpty() && !(field && name == accessible->text(QAccessible::Value).trimmed()))
        return name;
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label)) {
        const QString caption = label->text(QAccessible::Name).trimmed();
        if (!caption.isEmpty())
            return caption;
    }
    return {};
}

/// Whether `next` comes before `previous` when the page is read line by line, column by column:
/// above it in the same column, or left of it on the same line.
bool readsBefore(const QRect &next, const QRect &previous)
{
    const bool sameColumn = next.left() < previous.right() && previous.left() < next.right();
    const bool sameLine = next.top() < previous.bottom() && previous.top() < next.bottom();
    return (sameColumn && next.bottom() < previous.top()) ||
           (sameLine && !sameColumn && next.right() < previous.left());
}

QRect inWindow(QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

/// Presses Tab from `start` until the focus comes back to it; the widgets it visited, in order.
QList<QWidget *> tabWalk(QWidget *start)
{
    QList<QWidget *> visited{start};
    start->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    for (int step = 0; step < 400; ++step) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            break;
        QTest::keyClick(focus, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        if (!next || control(next) == start)
            break;
        visited.append(control(next));
    }
    return visited;
}

/// Walks `area` of `window` with Tab from `start` and checks that every usable control of the
/// area is reached, in reading order, and named.
void checkWalk(QWidget *start, QWidget *area)
{
    const QList<QWidget *> visited = tabWalk(start);
    QList<QWidget *> onArea;
    for (QWidget *w : visited) {
        QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName() + u" is hidden or disabled"_s));
        if (area->isAncestorOf(w) && !onArea.contains(w))
            onArea.append(w);
    }
    for (QWidget *w : usableControls(area)) {
        bool reached = onArea.contains(w);
        // Of an exclusive group of choices only the chosen one takes the focus; the arrow keys
        // move between them.
        if (auto *radio = qobject_cast<QRadioButton *>(w); radio && !reached && radio->group()) {
            for (QAbstractButton *other : radio->group()->buttons())
                reached = reached || onArea.contains(other);
        }
        QVERIFY2(reached, qPrintable(u"Tab never reaches %1 (%2)"_s.arg(w->objectName(), spokenName(w))));
    }
    for (QWidget *w : onArea)
        QVERIFY2(!spokenName(w).isEmpty(),
                 qPrintable(u"%1 (%2) has no name"_s.arg(w->objectName(),
                                                         QString::fromLatin1(w->metaObject()->className()))));
    for (qsizetype i = 1; i < onArea.size(); ++i) {
        QVERIFY2(!readsBefore(inWindow(onArea[i]), inWindow(onArea[i - 1])),
                 qPrintable(u"Tab goes back from %1 to %2"_s.arg(onArea[i - 1]->objectName(),
                                                                 onArea[i]->objectName())));
    }
}
} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    std::unique_ptr<MainWindow> startWindow() { return showWindowOnRealDraws(*m_folder, WindowWait::Active); }
private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        // No message box waits for an answer; the texts are not the point here.
        Dialogs::setResponder({[](const QString &) {}, {}, {}});
    }
    void cleanup()
    {
        Dialogs::setResponder({});
        m_folder.reset();
    }

    void tabReachesEveryControlOfAPage_data() { addPageRows(); }
    void tabReachesEveryControlOfAPage()
    {
        QFETCH(int, page);
        QFETCH(int, subPage);
        auto window = startWindow();
        window->pages->setCurrentIndex(page);
        QWidget *area = window->pages->currentWidget();
        if (subPage >= 0) {
            window->optionsPage->subPages->setCurrentIndex(subPage);
            area = window->optionsPage->subPages->currentWidget();
        }
        QApplication::processEvents();
        checkWalk(window->pages->tabBar(), area);
        if (subPage >= 0) {
            // The option pages' own tabs are reached too.
            const QList<QWidget *> visited = tabWalk(window->pages->tabBar());
            QVERIFY(visited.contains(window->optionsPage->subPages->tabBar()));
        }
    }

    void drawLineIsReadAsTheDraw()
    {
        auto window = startWindow();
        // A screen reader reads a line of text by its text: the draw, not a word about it.
        for (QLabel *line : {window->tipsPage->drawCaptionCopy, window->databasePage->drawCaption}) {
            QVERIFY(line->text().startsWith(u"Tue 28.03.23"_s));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(line);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), line->text());
        }
    }

    void numberWindowTabAndArrows()
    {
        auto window = startWindow();
        NumberSelectionDialog &form = *window->numberDialog();
        // Draw entry shows the most controls: the date, the draw choice, OK and Abort.
        form.selection().prepareDrawEntry(true);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        checkWalk(form.numberBox(1), &form);

        form.numberBox(1)->setFocus(Qt::TabFocusReason);
        const auto press = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        const auto focused = [&]() -> int {
            for (int n = 1; n <= 70; ++n) {
                if (form.numberBox(n)->hasFocus())
                    return n;
            }
            return 0;
        };
        press(Qt::Key_Left);
        QCOMPARE(focused(), 1);
        press(Qt::Key_Up);
        QCOMPARE(focused(), 1);
        press(Qt::Key_Right);
        QCOMPARE(focused(), 2);
        press(Qt::Key_Down);
        QCOMPARE(focused(), 9);
        QVERIFY(!form.selection().isChosen(9));
        press(Qt::Key_Space);
        QVERIFY(form.selection().isChosen(9));
        QVERIFY(form.numberBox(9)->isChecked());
        press(Qt::Key_Down);
        press(Qt::Key_Right);
        QCOMPARE(focused(), 17);
        press(Qt::Key_Space);
        QVERIFY(form.selection().isChosen(17));
        press(Qt::Key_Up);
        press(Qt::Key_Space);
        QCOMPARE(focused(), 10);
        QVERIFY(form.selection().isChosen(10));
        press(Qt::Key_Left);
        press(Qt::Key_Space);
        QVERIFY(!form.selection().isChosen(9));
        press(Qt::Key_End);
        QCOMPARE(focused(), 70);
        press(Qt::Key_Down);
        press(Qt::Key_Right);
        QCOMPARE(focused(), 70);
        press(Qt::Key_Home);
        QCOMPARE(focused(), 1);
        form.hide();
    }

    void commandsHaveShortcutsInTheirTooltips_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Keno-Tips") << 0;
        QTest::newRow("Chart") << 2;
        QTest::newRow("Database") << 3;
    }
    void commandsHaveShortcutsInTheirTooltips()
    {
        QFETCH(int, page);
        auto window = startWindow();
        window->pages->setCurrentIndex(page);
        QApplication::processEvents();
        QList<QAbstractButton *> commands;
        for (QAbstractButton *button : window->pages->currentWidget()->findChildren<QAbstractButton *>()) {
            // The choices (check boxes, the lottery) are no commands.
            if (button->isVisible() && !button->isCheckable())
                commands.append(button);
        }
        QVERIFY(commands.size() >= 6);
        QSet<QKeySequence> taken;
        for (QAbstractButton *button : commands) {
            const QKeySequence keys = KeyboardAccess::shortcutOf(button);
            const QString name = button->objectName();
            // "Paste draws" takes Ctrl+V on the whole page, the close button's Ctrl+Q every page.
            if (button == window->databasePage->pasteButton) {
                QVERIFY(button->toolTip().contains(u"Ctrl+V"_s));
                continue;
            }
            if (button == window->tipsPage->closeButton) {
                QVERIFY(button->toolTip().contains(u"Ctrl+Q"_s));
                continue;
            }
            // The undo button shares Ctrl+Z with the window.
            if (button == window->tipsPage->undoTipsButton) {
                QVERIFY(button->toolTip().contains(u"Ctrl+Z"_s));
                continue;
            }
            QVERIFY2(!keys.isEmpty(), qPrintable(name + u" has no shortcut"_s));
            QVERIFY2(!taken.contains(keys), qPrintable(name + u" shares its shortcut"_s));
            taken.insert(keys);
            QVERIFY2(button->toolTip().contains(keys.toString(QKeySequence::NativeText)),
                     qPrintable(name + u": "_s + button->toolTip()));
            // The key presses the button (its handlers are cut off: only the press is tested).
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            const bool wasEnabled = button->isEnabled();
            button->setEnabled(true);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            window->pages->currentWidget()->setFocus();
            QTest::keySequence(window.get(), keys);
            // A shortcut presses the button as a click does, with the button shown down for a moment.
            QTRY_VERIFY2(clicked.size() == 1, qPrintable(name + u" not pressed by "_s + keys.toString()));
            // A caption changed at run time (start/stop) keeps the keys, press after press.
            button->setText(u"&Changed "_s + button->text());
            for (int press = 2; press <= 4; ++press) {
                QTest::keySequence(window.get(), keys);
                QTRY_VERIFY2(clicked.size() == press,
                             qPrintable(u"%1 not pressed by %2 after its caption changed (press %3)"_s
                                            .arg(name, keys.toString())
                                            .arg(press)));
            }
            button->setEnabled(wasEnabled);
        }
    }

    // Ctrl+G starts a run, and the same keys on "Stop" end it: three runs in a row.
    void generateKeysStartAndStopEveryRun()
    {
        auto window = startWindow();
        Session &session = window->session();
        TipOptionsModel &options = session.preferences().options();
        options.setValue(TipOption::TotalTips, 3);
        options.setValue(TipOption::MaxRunsThousands, 10000);
        // No candidate of 10 numbers holds 6 even and 6 odd numbers: the run goes on until stopped.
        options.setValue(TipOption::RequireEven, 1);
        options.setValue(TipOption::MinEven, 6);
        options.setValue(TipOption::RequireOdd, 1);
        options.setValue(TipOption::MinOdd, 6);
        QPushButton *button = window->tipsPage->generateButton;
        const QKeySequence keys(Qt::CTRL | Qt::Key_G);
        QVERIFY(button->toolTip().contains(keys.toString(QKeySequence::NativeText)));
        for (int run = 1; run <= 3; ++run) {
            bool stopPressed = false;
            QTimer watcher;
            watcher.setInterval(50);
            connect(&watcher, &QTimer::timeout, this, [&] {
                if (!stopPressed && session.run() == Session::Run::Generating &&
                    button->text() == u"Stop"_s) {
                    stopPressed = true;
                    QTest::keySequence(window.get(), keys);
                }
            });
            watcher.start();
            QTest::keySequence(window.get(), keys);
            QTRY_VERIFY_WITH_TIMEOUT(stopPressed && !session.isRunning(), 60000);
            QVERIFY2(stopPressed, qPrintable(u"run %1 did not start"_s.arg(run)));
            QCOMPARE(button->text(), u"calculate tips"_s);
        }
    }

    // Ctrl+V on "Database" whatever holds the focus there, except a text field with its own paste.
    void pasteWorksWheneverDatabaseIsShown_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("pastes");
        QTest::newRow("page tabs") << u"tabs"_s << true;
        QTest::newRow("nowhere") << u"none"_s << true;
        QTest::newRow("a button of the page") << u"button"_s << true;
        QTest::newRow("the date field") << u"date"_s << false;
    }
    void pasteWorksWheneverDatabaseIsShown()
    {
        QFETCH(QString, focus);
        QFETCH(bool, pastes);
        auto window = startWindow();
        QStringList messages;
        Dialogs::setResponder({[&](const QString &text) { messages << text; }, {}, {}});
        QApplication::clipboard()->clear();
        // As a click on the tab does it.
        QTest::mouseClick(window->pages->tabBar(), Qt::LeftButton, {},
                          window->pages->tabBar()->tabRect(3).center());
        QCOMPARE(window->pages->currentIndex(), 3);
        if (focus == u"none"_s && QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        else if (focus == u"button"_s)
            window->databasePage->exportButton->setFocus();
        else if (focus == u"date"_s)
            window->databasePage->drawDateField->setFocus();
        QApplication::processEvents();
        QTest::keySequence(window.get(), QKeySequence::Paste);
        const bool pasted = messages.join(u'\n').contains(u"clipboard holds no text"_s);
        QCOMPARE(pasted, pastes);
        // On another page Ctrl+V imports nothing.
        messages.clear();
        window->pages->setCurrentIndex(0);
        window->pages->tabBar()->setFocus();
        QTest::keySequence(window.get(), QKeySequence::Paste);
        QVERIFY(messages.isEmpty());
    }

    // Ctrl+Tab walks the main pages from anywhere, Options' sub-pages too; Ctrl+PgDn / Ctrl+PgUp
    // walk the sub-pages of Options.
    void pageKeys()
    {
        auto window = startWindow();
        QTabWidget *pages = window->pages;
        QTabWidget *subPages = window->optionsPage->subPages;
        const auto press = [&](QKeyCombination keys) {
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
            QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
            QApplication::processEvents();
        };
        pages->setCurrentIndex(0);
        pages->tabBar()->setFocus();
        for (int expected : {1, 2, 3, 4, 0}) {
            if (pages->currentIndex() == 1) {
                // Inside the sub-pages: a field of the shown option page holds the focus.
                subPages->currentWidget()->nextInFocusChain()->setFocus();
                subPages->tabBar()->setFocus();
            }
            press(Qt::CTRL | Qt::Key_Tab);
            QCOMPARE(pages->currentIndex(), expected);
        }
        pages->setCurrentIndex(1);
        subPages->setCurrentIndex(0);
        subPages->tabBar()->setFocus();
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(subPages->currentIndex(), 0);

        pages->setCurrentIndex(1);
        pages->tabBar()->setFocus();
        for (int expected : {1, 2, 3, 0}) {
            press(Qt::CTRL | Qt::Key_PageDown);
            QCOMPARE(subPages->currentIndex(), expected);
        }
        press(Qt::CTRL | Qt::Key_PageUp);
        QCOMPARE(subPages->currentIndex(), 3);
        QCOMPARE(pages->currentIndex(), 1);
        // Elsewhere the keys leave the option pages alone.
        pages->setCurrentIndex(2);
        press(Qt::CTRL | Qt::Key_PageDown);
        QCOMPARE(subPages->currentIndex(), 3);
    }

    // The control with the keyboard focus carries a frame in the highlight colour, seen at a glance
    // in the light and the dark palette.
    void focusFrameIsSeen_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }
    void focusFrameIsSeen()
    {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (dark)
            QApplication::setPalette(Contrast::darkPalette());
        auto window = startWindow();
        window->pages->setCurrentIndex(0);
        QApplication::processEvents();
        for (QWidget *control :
             std::initializer_list<QWidget *>{window->tipsPage->generateButton, window->tipsPage->printButton,
                                              window->tipsPage->evaluateButton}) {
            const QColor highlight = control->palette().color(QPalette::Active, QPalette::Highlight);
            const auto highlighted = [&] {
                const QImage image = drawn(control);
                return qRound(colourShare(image, highlight) * image.width() * image.height());
            };
            window->tipsPage->tipList->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const int without = highlighted();
            // The focus arrives by the keyboard: Tab away and Shift+Tab back.
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::processEvents();
            QVERIFY(control->hasFocus());
            const int with = highlighted();
            // At least the length of two of its sides more in the highlight colour itself.
            QVERIFY2(with - without >= control->width() + control->height(),
                     qPrintable(
                         u"%1: %2 highlighted pixels with the focus, %3 without"_s.arg(control->objectName())
                             .arg(with)
                             .arg(without)));
        }
        QApplication::setPalette(before);
    }

    void quitFromEveryPage_data() { addPageRows(); }
    void quitFromEveryPage()
    {
        QFETCH(int, page);
        QFETCH(int, subPage);
        auto window = startWindow();
        window->pages->setCurrentIndex(page);
        if (subPage >= 0)
            window->optionsPage->subPages->setCurrentIndex(subPage);
        window->pages->tabBar()->setFocus();
        QApplication::processEvents();
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QTRY_VERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
