#include "KeyboardAccess.h"

#include "ChartPage.h"
#include "DatabasePage.h"
#include "InternetOptionsPage.h"
#include "KenoTipsPage.h"
#include "MainWindow.h"
#include "OptionsPage.h"
#include "VerticalBanner.h"
#include "stats/gui/ChartView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// Names a control that shows no text of its own; its tooltip says the same where it has none.
void name(QWidget *widget, const QString &text)
{
    widget->setAccessibleName(text);
    if (widget->toolTip().isEmpty())
        widget->setToolTip(text);
}

/// The caption in column 0 of `row` becomes the buddy of `field`: a screen reader reads it as
/// the field's name, and the caption follows the page's language by itself.
void buddy(QGridLayout *grid, int row, QWidget *field)
{
    if (QLayoutItem *item = grid->itemAtPosition(row, 0)) {
        if (auto *label = qobject_cast<QLabel *>(item->widget()))
            label->setBuddy(field);
    }
}

/// The Tab key visits `widgets` in this order.
void tabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
} // namespace

void KeyboardAccess::tipsPage(KenoTipsPage &page)
{
    name(page.leftBanner, tr("Quandor software on the web"));
    name(page.rightBanner, tr("Lucenta Canada on the web"));
    name(page.updateButton, tr("Update the draws"));
    name(page.stepBackButton, tr("Previous draw"));
    name(page.stepForwardButton, tr("Next draw"));
    // The draw line is read by its text, the draw itself; it says what it is only on request.
    page.drawCaptionCopy->setAccessibleDescription(tr("The draw on screen"));
    page.tipSeriesHeader->setBuddy(page.tipList);
    // A list's accessible name is its own: the buddy of a header never reaches a screen reader.
    page.tipList->setAccessibleName(tr("Tip series"));
    page.hitList->setAccessibleName(tr("Hits of each tip"));
    name(page.evaluateButton, tr("Evaluate the winnings"));
    name(page.editTipButton, tr("Edit the selected tip"));
    name(page.deleteAllTipsButton, tr("Delete all tips"));
    name(page.saveTipsButton, tr("Save the tips"));
    name(page.loadTipsButton, tr("Load tips"));
    name(page.closeButton, tr("Close"));
    // The tip panel's captions stand in column 0 of its grid.
    for (QGridLayout *grid : page.findChildren<QGridLayout *>()) {
        if (grid->indexOf(page.numbersPerTip) < 0)
            continue;
        buddy(grid, 0, page.numbersPerTip);
        buddy(grid, 1, page.tipsPerTicket);
        buddy(grid, 2, page.totalTips);
        buddy(grid, 4, page.stakeChoice);
    }
    // The draw keys of a browser; the files' keys of every program.
    setShortcut(page.updateButton, QKeySequence(Qt::Key_F5));
    setShortcut(page.stepBackButton, QKeySequence(Qt::ALT | Qt::Key_Left));
    setShortcut(page.stepForwardButton, QKeySequence(Qt::ALT | Qt::Key_Right));
    setShortcut(page.evaluateButton, QKeySequence(Qt::CTRL | Qt::Key_E));
    setShortcut(page.editTipButton, QKeySequence(Qt::Key_F2));
    setShortcut(page.deleteAllTipsButton, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    setShortcut(page.oddsButton, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    setShortcut(page.saveTipsButton, QKeySequence(Qt::CTRL | Qt::Key_S));
    setShortcut(page.loadTipsButton, QKeySequence(Qt::CTRL | Qt::Key_O));
    setShortcut(page.printButton, QKeySequence(Qt::CTRL | Qt::Key_P));
    setShortcut(page.historySearchButton, QKeySequence(Qt::CTRL | Qt::Key_H));
    setShortcut(page.tipDistributionButton, QKeySequence(Qt::CTRL | Qt::Key_D));
    setShortcut(page.luckyNumberButton, QKeySequence(Qt::CTRL | Qt::Key_L));
    setShortcut(page.generateButton, QKeySequence(Qt::CTRL | Qt::Key_G));
    // Ctrl+Q closes the window from every page (windowKeys); the button only names it.
    showKeys(page.closeButton, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Only the chosen lottery takes the focus; the arrow keys move between the two.
    tabOrder({page.leftBanner,
              page.atlanticButton,
              page.ontarioButton,
              page.updateButton,
              page.stepBackButton,
              page.stepForwardButton,
              page.noDrawsHint,
              page.deleteBeforeGenerating,
              page.tipList,
              page.hitList,
              page.numbersPerTip,
              page.tipsPerTicket,
              page.totalTips,
              page.stakeChoice,
              page.evaluateButton,
              page.editTipButton,
              page.deleteAllTipsButton,
              page.undoTipsButton,
              page.oddsButton,
              page.saveTipsButton,
              page.loadTipsButton,
              page.printButton,
              page.historySearchButton,
              page.tipDistributionButton,
              page.luckyNumberButton,
              page.generateButton,
              page.closeButton,
              page.rightBanner});
}

void KeyboardAccess::chartPage(ChartPage &page, ChartView *chart)
{
    name(page.numbersButton, tr("Number distribution"));
    page.evaluationStartField->setAccessibleName(tr("Evaluation start"));
    chart->setAccessibleName(tr("Chart"));
    setShortcut(page.numbersButton, QKeySequence(Qt::CTRL | Qt::Key_1));
    setShortcut(page.crossSumButton, QKeySequence(Qt::CTRL | Qt::Key_9));
    setShortcut(page.pairsButton, QKeySequence(Qt::CTRL | Qt::Key_2));
    setShortcut(page.triplesButton, QKeySequence(Qt::CTRL | Qt::Key_3));
    setShortcut(page.quadsButton, QKeySequence(Qt::CTRL | Qt::Key_4));
    setShortcut(page.overdueButton, QKeySequence(Qt::CTRL | Qt::Key_0));
    tabOrder({page.numbersButton, page.crossSumButton, page.pairsButton, page.triplesButton, page.quadsButton,
              page.overdueButton, page.evaluationStartField, chart});
}

void KeyboardAccess::databasePage(DatabasePage &page)
{
    name(page.stopButton, tr("Stop the update"));
    page.drawCaption->setAccessibleDescription(tr("The draw on screen"));
    page.drawDateField->setAccessibleName(tr("Draw date"));
    name(page.searchButton, tr("Show the draw of the date"));
    setShortcut(page.updateDatabaseButton, QKeySequence(Qt::Key_F5));
    setShortcut(page.stopButton, QKeySequence(Qt::Key_Escape));
    // "Paste draws" has Ctrl+V on the whole page already; its tooltip says so.
    setShortcut(page.searchButton, QKeySequence(Qt::CTRL | Qt::Key_F));
    setShortcut(page.deleteButton, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    setShortcut(page.insertEditButton, QKeySequence(Qt::CTRL | Qt::Key_N));
    setShortcut(page.exportButton, QKeySequence(Qt::CTRL | Qt::Key_T));
    setShortcut(page.importButton, QKeySequence(Qt::CTRL | Qt::Key_I));
    setShortcut(page.exportAllButton, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    setShortcut(page.checkFileButton, QKeySequence(Qt::CTRL | Qt::Key_K));
    // The statistics have the keys of their buttons on "Chart".
    setShortcut(page.pairsButton, QKeySequence(Qt::CTRL | Qt::Key_2));
    setShortcut(page.triplesButton, QKeySequence(Qt::CTRL | Qt::Key_3));
    setShortcut(page.quadsButton, QKeySequence(Qt::CTRL | Qt::Key_4));
    setShortcut(page.overdueButton, QKeySequence(Qt::CTRL | Qt::Key_0));
    // The backtests in their order, Alt+1 to Alt+7.
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7};
    int next = 0;
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             page.backtestOnceButton, page.backtestEachButton, page.nextDrawTestButton,
             page.secondNextTestButton, page.thirdNextTestButton, page.nextThreeTestButton,
             page.lastThreeTestButton})
        setShortcut(button, QKeySequence(Qt::ALT | digits[next++]));
    tabOrder({page.updateDatabaseButton, page.stopButton,           page.pasteButton,
              page.noDrawsHint,          page.drawDateField,        page.searchButton,
              page.deleteButton,         page.insertEditButton,     page.exportButton,
              page.importButton,         page.exportAllButton,      page.checkFileButton,
              page.pairsButton,          page.triplesButton,        page.quadsButton,
              page.overdueButton,        page.backtestOnceButton,   page.backtestEachButton,
              page.nextDrawTestButton,   page.secondNextTestButton, page.thirdNextTestButton,
              page.nextThreeTestButton,  page.lastThreeTestButton});
}

void KeyboardAccess::internetPage(InternetOptionsPage &page)
{
    // The links open with Enter as with a click. Their captions are addresses; a screen reader
    // says what lies there.
    const QStringList names{
        tr("Updates and the latest version"),      tr("Draws and rates of Ontario Daily Keno"),
        tr("Draws and rates of Keno Atlantic"),    tr("Quandor software"),
        tr("Another program by Quandor software"), tr("Another program by Quandor software")};
    for (qsizetype i = 0; i < page.linkLabels.size(); ++i) {
        QLabel *link = page.linkLabels[i];
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        link->setAccessibleName(names.value(i, names.last()));
        link->setAccessibleDescription(link->property("address").toString());
    }
}

namespace {
/// The object name of the shortcut setShortcut() hangs on a button.
const QString kButtonShortcut = QStringLiteral("buttonShortcut");

/// Ctrl+Tab and Ctrl+Shift+Tab inside "Options" go to the main pages: the sub-pages' own tab
/// widget would take them first and keep the user on "Options".
class MainPageKeys final : public QObject
{
public:
    MainPageKeys(QTabWidget *mainPages, QObject *parent) : QObject(parent), m_mainPages(mainPages) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool pageKey = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                             (key->modifiers() & Qt::ControlModifier);
        if (!pageKey)
            return QObject::eventFilter(watched, event);
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(m_mainPages, &copy);
        return true;
    }

private:
    QTabWidget *m_mainPages;
};
} // namespace

void KeyboardAccess::windowKeys(MainWindow &window)
{
    // Quit from every page, not only from the tip page's close button.
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
    quit->setObjectName(u"quitShortcut"_s);
    QObject::connect(quit, &QShortcut::activated, &window, &QWidget::close);
    // The main pages with Ctrl+Tab everywhere; the option pages with Ctrl+PgDn / Ctrl+PgUp while
    // "Options" is shown.
    QTabWidget *subPages = window.optionsPage->subPages;
    subPages->installEventFilter(new MainPageKeys(window.pages, subPages));
    for (const auto &[keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto *shortcut = new QShortcut(keys, window.optionsPage);
        QObject::connect(shortcut, &QShortcut::activated, subPages, [subPages, step = step] {
            const int count = subPages->count();
            subPages->setCurrentIndex((subPages->currentIndex() + step + count) % count);
        });
    }
}

void KeyboardAccess::setShortcut(QAbstractButton *button, const QKeySequence &keys)
{
    auto *shortcut = new QShortcut(keys, button);
    shortcut->setObjectName(kButtonShortcut);
    // As the button's own key does: the focus goes to the button, which is shown pressed for a moment.
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->focusPolicy() & Qt::TabFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->animateClick();
    });
    showKeys(button, keys);
}

QKeySequence KeyboardAccess::shortcutOf(const QAbstractButton *button)
{
    const auto *shortcut = button->findChild<QShortcut *>(kButtonShortcut, Qt::FindDirectChildrenOnly);
    return shortcut ? shortcut->key() : QKeySequence();
}

void KeyboardAccess::showKeys(QWidget *widget, const QKeySequence &keys)
{
    const QString shown = keys.toString(QKeySequence::NativeText);
    QString tip = widget->toolTip();
    if (tip.isEmpty()) {
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        tip = !widget->accessibleName().isEmpty() ? widget->accessibleName()
              : button                            ? button->text().trimmed()
                                                  : QString();
    }
    widget->setToolTip(tip.isEmpty() ? shown : u"%1 (%2)"_s.arg(tip, shown));
}

void KeyboardAccess::apply(MainWindow &window)
{
    window.pages->tabBar()->setAccessibleName(tr("Pages"));
    window.optionsPage->subPages->tabBar()->setAccessibleName(tr("Option pages"));
    tipsPage(*window.tipsPage);
    chartPage(*window.chartPage, window.chartView());
    databasePage(*window.databasePage);
    internetPage(*window.internetPage);
    windowKeys(window);
}

} // namespace lucenta
