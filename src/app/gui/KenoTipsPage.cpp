/*
 * Builds the tips page as one horizontal layout: a vertical banner on each side and a centre
 * column. The column holds, from top to bottom, the lottery choice, the draw-stepping row with its
 * no-draws hint, a middle row of tip list, hit list and option panel, and a command bar. Controls
 * are kept in public members for other code to wire, because the constructor connects no signals
 * itself. It only sets names, hints and stretches, and at the end it hands some controls to
 * RunConflicts::mark.
 */
#include "KenoTipsPage.h"

#include "DatabasePage.h"
#include "HintRouter.h"
#include "OptionSpinBox.h"
#include "RunConflicts.h"
#include "VerticalBanner.h"
#include "app/Session.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
// Sets the object name and returns the same pointer with its own type, so a widget can be created,
// named and stored in one expression.
template <typename T> T *named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// With empty text the button shows only the icon; otherwise the text sits beside it. The icon
// comes from the parent's style, so parent must not be null.
QToolButton *toolButton(const QString &name, const QString &text, QStyle::StandardPixmap icon,
                        QWidget *parent)
{
    auto *button = named(new QToolButton(parent), name);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

/// A right-aligned label whose trailing blanks reach past its right edge: the words end at the
/// edge, over the column they head, while the caption keeps its blanks.
class TrailingBlanksLabel final : public QLabel
{
public:
    using QLabel::QLabel;

    // Both hints measure the text without its trailing blanks, so the layout gives the label only
    // the width of its words. For "properly" followed by blanks, that is the width of "properly"
    // plus margins.
    QSize minimumSizeHint() const override { return sizeFor(shownText()); }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Drawn through the style with the label's alignment, enabled state and foreground role,
        // so it matches an ordinary label's text; the trailing blanks are never drawn.
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                              shownText(), foregroundRole());
    }

private:
    QString shownText() const
    {
        QString shown = text();
        // Only spaces are chopped; a trailing tab or any other blank stays and is measured.
        while (shown.endsWith(u' '))
            shown.chop(1);
        return shown;
    }
    QSize sizeFor(const QString &shown) const
    {
        const QMargins margins = contentsMargins();
        // Margins count twice over: the contents margins and, on each side, the label's margin().
        // The height is one line of the font.
        return QSize(fontMetrics().horizontalAdvance(shown) + margins.left() + margins.right() + 2 * margin(),
                     fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin());
    }
};

// The edit name is set twice, once as the "editControl" property and once through setEditName; the
// spin box is returned as a QSpinBox.
QSpinBox *upDown(const QString &name, const QString &editName, QWidget *parent)
{
    auto *spin = named(new OptionSpinBox(parent), name);
    spin->setProperty("editControl", editName);
    spin->setEditName(editName);
    spin->setMaximumWidth(64);
    return spin;
}
} // namespace

KenoTipsPage::KenoTipsPage(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    leftBanner =
        named(new VerticalBanner(u"w w w . q u a n d o r - s o f t w a r e"_s, this), u"leftBanner"_s);
    rightBanner =
        named(new VerticalBanner(u"L u c e n t a   C a n a d a   "_s + QCoreApplication::applicationVersion(),
                                 this),
              u"rightBanner"_s);
    auto *centre = new QVBoxLayout;
    outer->addWidget(leftBanner);
    // Only the centre column stretches; the banners keep their hinted widths.
    outer->addLayout(centre, 1);
    outer->addWidget(rightBanner);

    // Lottery choice in three columns
    lotteryBox = named(new QGroupBox(tr("Keno Lottery"), this), u"lotteryBox"_s);
    auto *lotteryGrid = new QGridLayout(lotteryBox);
    atlanticButton = named(new QRadioButton(tr("Keno Atlantic"), lotteryBox), u"atlanticButton"_s);
    ontarioButton = named(new QRadioButton(tr("Ontario Daily Keno"), lotteryBox), u"ontarioButton"_s);
    // The ids give the lottery as 0 for the first button and 1 for the second, as checkedId
    // reports it.
    lotteryChoice = new QButtonGroup(this);
    lotteryChoice->addButton(atlanticButton, 0);
    lotteryChoice->addButton(ontarioButton, 1);
    // Three columns of equal width, the third one empty.
    lotteryGrid->addWidget(atlanticButton, 0, 0);
    lotteryGrid->addWidget(ontarioButton, 0, 1);
    for (int column = 0; column < 3; ++column)
        lotteryGrid->setColumnStretch(column, 1);
    centre->addWidget(lotteryBox);

    // Draw stepping
    auto *stepRow = new QHBoxLayout;
    // Empty text makes the update and stepping buttons icon-only.
    updateButton = toolButton(u"updateButton"_s, {}, QStyle::SP_BrowserReload, this);
    stepBackButton = toolButton(u"stepBackButton"_s, {}, QStyle::SP_ArrowLeft, this);
    drawCaptionCopy = named(new QLabel(this), u"drawCaptionCopy"_s);
    // Only the attributes that differ are set, so these fonts still follow the page when it scales.
    QFont bold;
    bold.setBold(true);
    drawCaptionCopy->setFont(bold);
    // Filling its own background is what lets the tooltip colours of the two roles show.
    drawCaptionCopy->setAutoFillBackground(true);
    drawCaptionCopy->setBackgroundRole(QPalette::ToolTipBase);
    drawCaptionCopy->setForegroundRole(QPalette::ToolTipText);
    drawCaptionCopy->setMinimumWidth(200);
    // The caption with its 20 numbers is wider than the row at any scale: it continues on further
    // lines rather than being cut.
    drawCaptionCopy->setWordWrap(true);
    // Mouse selection lets the drawn numbers be copied out of the caption.
    drawCaptionCopy->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stepForwardButton = toolButton(u"stepForwardButton"_s, {}, QStyle::SP_ArrowRight, this);
    crossSumLabel = named(new QLabel(tr("Summer cross"), this), u"crossSumLabel"_s);
    stepRow->addWidget(updateButton);
    stepRow->addWidget(stepBackButton);
    // The caption alone takes the row's spare width, so the buttons keep their hinted sizes.
    stepRow->addWidget(drawCaptionCopy, 1);
    stepRow->addWidget(stepForwardButton);
    drawKindLabel = named(new QLabel(this), u"drawKindLabel"_s);
    auto *drawFacts = new QVBoxLayout;
    drawFacts->addWidget(crossSumLabel);
    drawFacts->addWidget(drawKindLabel);
    stepRow->addLayout(drawFacts);
    centre->addLayout(stepRow);
    // MainWindow::showNoDrawsHint shows this hint while the draw file is smaller than one record,
    // and its links start the update, an import or a paste.
    noDrawsHint = newNoDrawsHint(this);
    centre->addWidget(noDrawsHint);

    // Tip list, hit list and tip panel
    auto *middle = new QHBoxLayout;
    auto *tipColumn = new QVBoxLayout;
    tipSeriesHeader = named(new QLabel(tr("Tip series"), this), u"tipSeriesHeader"_s);
    // The object name differs from the member name. The hint repeats the caption and is a tooltip
    // only, not routed to the status bar.
    deleteBeforeGenerating = named(new QCheckBox(tr("Delete before calculating"), this), u"CheckBox28"_s);
    setHint(deleteBeforeGenerating, tr("Delete before calculating"));
    auto *tipHeaderRow = new QHBoxLayout;
    tipHeaderRow->addWidget(tipSeriesHeader);
    tipHeaderRow->addStretch(1);
    tipHeaderRow->addWidget(deleteBeforeGenerating);
    tipColumn->addLayout(tipHeaderRow);
    tipList = named(new QListWidget(this), u"tipList"_s);
    QFont mono;
    mono.setFamily(u"Courier New"_s);
    // The style hint asks for a fixed-pitch face if the named family is missing; both lists share
    // this font, so their rows keep equal character widths.
    mono.setStyleHint(QFont::TypeWriter);
    tipList->setFont(mono);
    tipColumn->addWidget(tipList, 1);
    // Under the tips: after a run that gave up, which test to relax.
    rejectionLine = named(new QLabel(this), u"rejectionLine"_s);
    rejectionLine->setWordWrap(true);
    // Starts hidden; with word wrap a long message takes more lines rather than widening the tip
    // column.
    rejectionLine->setVisible(false);
    tipColumn->addWidget(rejectionLine);
    // Stretch factors 4, 1 and 2 split the row's width roughly 4:1:2 between the tip column, the
    // hit column and the panel.
    middle->addLayout(tipColumn, 4);

    auto *hitColumn = new QVBoxLayout;
    // The trailing blanks stay in text() but are neither measured nor drawn, so with right
    // alignment the word ends at the column's right edge.
    hitHeader = named(new TrailingBlanksLabel(tr("properly             "), this), u"hitHeader"_s);
    hitHeader->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hitList = named(new QListWidget(this), u"hitList"_s);
    hitList->setFont(mono);
    hitColumn->addWidget(hitHeader);
    hitColumn->addWidget(hitList, 1);
    middle->addLayout(hitColumn, 1);

    auto *panel = new QGridLayout;
    numbersPerTip = upDown(u"UpDown18"_s, u"Edit5"_s, this);
    tipsPerTicket = upDown(u"UpDown8"_s, u"Edit80"_s, this);
    totalTips = upDown(u"UpDown9"_s, u"Edit1"_s, this);
    panel->addWidget(new QLabel(tr("Numbers per Tip"), this), 0, 0);
    panel->addWidget(numbersPerTip, 0, 1);
    panel->addWidget(new QLabel(tr("Tips per ticket"), this), 1, 0);
    panel->addWidget(tipsPerTicket, 1, 1);
    auto *totalTipsLabel = new QLabel(tr("Total Tips"), this);
    panel->addWidget(totalTipsLabel, 2, 0);
    panel->addWidget(totalTips, 2, 1);
    setHint(totalTips, tr("How many tips do you want to calculate?"));
    setHint(totalTipsLabel, tr("How many tips do you want to calculate?"));
    ticketLabel = named(new QLabel(tr("1. ticket"), this), u"ticketLabel"_s);
    tipLabel = named(new QLabel(tr("0. tip"), this), u"tipLabel"_s);
    panel->addWidget(ticketLabel, 3, 0);
    panel->addWidget(tipLabel, 3, 1);
    panel->addWidget(new QLabel(tr("Cost per Tip"), this), 4, 0);
    stakeChoice = named(new QComboBox(this), u"stakeChoice"_s);
    // Editable, so a stake can be typed besides the entries from Preferences::stakeEntries.
    stakeChoice->setEditable(true);
    // A typed stake that is not an entry selects none; it never becomes an entry of its own.
    stakeChoice->setInsertPolicy(QComboBox::NoInsert);
    stakeChoice->addItems(Preferences::stakeEntries());
    panel->addWidget(stakeChoice, 4, 1);
    auto *panelButtons = new QHBoxLayout;
    evaluateButton = toolButton(u"evaluateButton"_s, {}, QStyle::SP_DialogApplyButton, this);
    setHint(evaluateButton, tr("Evaluation and the sum of the winnings"));
    editTipButton = toolButton(u"editTipButton"_s, {}, QStyle::SP_FileDialogDetailedView, this);
    deleteAllTipsButton = toolButton(u"deleteAllTipsButton"_s, {}, QStyle::SP_TrashIcon, this);
    undoTipsButton = toolButton(u"undoTipsButton"_s, tr("Undo"), QStyle::SP_ArrowBack, this);
    undoTipsButton->setEnabled(false);
    panelButtons->addWidget(evaluateButton);
    panelButtons->addWidget(editTipButton);
    panelButtons->addWidget(deleteAllTipsButton);
    panelButtons->addWidget(undoTipsButton);
    oddsButton = named(new QToolButton(this), u"oddsButton"_s);
    oddsButton->setText(tr("Odds"));
    oddsButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    oddsButton->setAutoRaise(true);
    setHint(oddsButton, tr("What chance and the payout table give a ticket"));
    panel->addLayout(panelButtons, 5, 0, 1, 2);
    // The odds have a row of their own: the buttons above fill the panel's width.
    panel->addWidget(oddsButton, 6, 0, 1, 2, Qt::AlignLeft);
    // The stretch on the empty row 7 keeps the panel's rows packed at the top.
    panel->setRowStretch(7, 1);
    middle->addLayout(panel, 2);
    centre->addLayout(middle, 1);

    // Command bar
    auto *bar = new QHBoxLayout;
    saveTipsButton = toolButton(u"saveTipsButton"_s, {}, QStyle::SP_DialogSaveButton, this);
    loadTipsButton = toolButton(u"loadTipsButton"_s, {}, QStyle::SP_DialogOpenButton, this);
    printButton = named(new QPushButton(tr("Tip"), this), u"printButton"_s);
    // The style's minimum button width would crowd the bar of a 582-pixel window.
    printButton->setMaximumWidth(printButton->fontMetrics().horizontalAdvance(printButton->text()) + 28);
    historySearchButton = named(new QPushButton(tr("DB search tips"), this), u"historySearchButton"_s);
    tipDistributionButton = named(new QPushButton(tr("Tip distribution"), this), u"tipDistributionButton"_s);
    luckyNumberButton =
        toolButton(u"luckyNumberButton"_s, tr("Lucky Number"), QStyle::SP_DialogHelpButton, this);
    // The text-beside-icon button is kept at least at its hinted width, so the bar can't squeeze
    // its text.
    luckyNumberButton->setMinimumWidth(luckyNumberButton->sizeHint().width());
    generateButton = named(new QPushButton(tr("calculate Tips "), this), u"generateButton"_s);
    closeButton = named(new QPushButton(this), u"closeButton"_s);
    closeButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    setHint(closeButton, tr("close"));
    // Each bar widget is fixed horizontally. The one stretch goes in just before generateButton,
    // so it and closeButton sit at the right end.
    for (QWidget *w : std::initializer_list<QWidget *>{saveTipsButton, loadTipsButton, printButton,
                                                       historySearchButton, tipDistributionButton,
                                                       luckyNumberButton, generateButton, closeButton}) {
        // A wider window widens the gap before the last two buttons, not the buttons.
        if (w == generateButton)
            bar->addStretch(1);
        w->setSizePolicy(QSizePolicy::Fixed, w->sizePolicy().verticalPolicy());
        bar->addWidget(w);
    }
    centre->addLayout(bar);

    // These eleven controls are handed to RunConflicts::mark; generateButton, closeButton,
    // evaluateButton and the spin boxes are not among them.
    RunConflicts::mark({atlanticButton, ontarioButton, stepBackButton, stepForwardButton, editTipButton,
                        deleteAllTipsButton, luckyNumberButton, loadTipsButton, updateButton,
                        historySearchButton, undoTipsButton});
}

} // namespace lucenta
