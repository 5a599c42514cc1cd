/*
 * Builds the number selection window over a NumberSelection model: 70 check boxes in a grid of
 * seven columns, plus a bar of buttons, a date field and a draw choice. User actions go straight
 * to the model. The model's numbersChanged, layoutChanged and randomRunningChanged signals repaint
 * the boxes, show or hide the controls, and start or stop the random timer. Every close that
 * reaches done() tells the model first. showModal() uses exec() unless a responder is set; in that
 * case it shows the dialog and lets the responder act on it before returning.
 */
#include "NumberSelectionDialog.h"

#include "common/gui/Contrast.h"
#include "common/gui/DateField.h"
#include "common/gui/Dialogs.h"
#include "common/gui/DropDownName.h"
#include "common/gui/FileDialogs.h"
#include "tips/NumberSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
std::function<void(NumberSelectionDialog &)> &modalResponder()
{
    // One responder serves the whole program; while it is an empty function, showModal() runs
    // exec().
    static std::function<void(NumberSelectionDialog &)> responder;
    return responder;
}

// Value lists use the extension "hlw" in both the save and the open dialog.
const QString kListSuffix = u"hlw"_s;
} // namespace

NumberSelectionDialog::NumberSelectionDialog(NumberSelection &selection, QWidget *parent)
    : QDialog(parent), m_selection(selection)
{
    setObjectName(u"Form6"_s);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    // Numbers go to row (n - 1) / 7 and column (n - 1) % 7: 1..7 fill row 0, 8 starts row 1, and
    // 70 ends row 9 at column 6.
    for (int n = 1; n <= 70; ++n) {
        auto *box = new QCheckBox(QString::number(n), this);
        box->setObjectName(u"CheckBox%1"_s.arg(n));
        // A button fills its background from the Button role, which the style paints over;
        // the Window role is filled as it is, so the whole number box shows its colour.
        box->setBackgroundRole(QPalette::Window);
        box->setAutoFillBackground(true);
        // clicked fires on user action but not on the setChecked() calls in showNumbers(), so
        // repainting from the model does not write back into it.
        connect(box, &QCheckBox::clicked, this,
                [this, n](bool checked) { m_selection.setChosen(n, checked); });
        // Index n - 1 holds number n; eventFilter() derives the number from this index.
        m_numbers[static_cast<size_t>(n - 1)] = box;
        grid->addWidget(box, (n - 1) / 7, (n - 1) % 7);
    }
    layout->addLayout(grid);

    auto *bar = new QGridLayout;
    saveButton = new QToolButton(this);
    saveButton->setObjectName(u"saveButton"_s);
    saveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    saveButton->setToolTip(tr("Save the list"));
    loadButton = new QToolButton(this);
    loadButton->setObjectName(u"loadButton"_s);
    loadButton->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    loadButton->setToolTip(tr("Load the list"));
    randomButton = new QPushButton(this);
    randomButton->setObjectName(u"randomButton"_s);
    dateField = new DateField(this);
    dateField->setObjectName(u"dateField"_s);
    drawChoice = new QComboBox(this);
    drawChoice->setObjectName(u"drawChoice"_s);
    // Index 0 is the evening draw and 1 the midday draw; the drawChoice handler and showLayout()
    // rely on the same mapping.
    drawChoice->addItems({tr("evening draw"), tr("Midday draw")});
    drawChoice->setToolTip(tr("Which draw of the date the numbers are"));
    abortButton = new QPushButton(tr("Abort"), this);
    abortButton->setObjectName(u"abortButton"_s);
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(u"okButton"_s);
    calculateButton = new QPushButton(tr("Calculate"), this);
    calculateButton->setObjectName(u"calculateButton"_s);
    bar->addWidget(saveButton, 0, 0);
    bar->addWidget(loadButton, 0, 1);
    bar->addWidget(randomButton, 0, 2);
    bar->addWidget(dateField, 0, 3);
    bar->addWidget(drawChoice, 0, 4);
    bar->setColumnStretch(5, 1);
    bar->addWidget(abortButton, 0, 6);
    // The calculate button lies on OK and covers it while both are shown.
    bar->addWidget(okButton, 0, 7);
    bar->addWidget(calculateButton, 0, 7);
    calculateButton->raise();
    layout->addLayout(bar);

    randomTick = new QTimer(this);
    // Each timeout triggers one tickRandom(), which redraws the open slots.
    randomTick->setInterval(RandomPick::kTickMilliseconds);

    connect(okButton, &QPushButton::clicked, this, [this] { done(static_cast<int>(ModalResult::Ok)); });
    connect(abortButton, &QPushButton::clicked, this, [this] { done(static_cast<int>(ModalResult::Abort)); });
    connect(calculateButton, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(ModalResult::Retry)); });
    // The button and the timer drive the model directly; the timer runs only between
    // randomRunningChanged(true) and randomRunningChanged(false).
    connect(randomButton, &QPushButton::clicked, &m_selection, &NumberSelection::pressRandom);
    connect(randomTick, &QTimer::timeout, &m_selection, &NumberSelection::tickRandom);
    connect(saveButton, &QToolButton::clicked, this, &NumberSelectionDialog::saveList);
    connect(loadButton, &QToolButton::clicked, this, &NumberSelectionDialog::loadList);
    // Both controls emit these signals when showLayout() sets them as well, which is why it blocks
    // their signals there.
    connect(dateField, &QDateEdit::dateChanged, this,
            [this](QDate date) { m_selection.setDate(toOleDate(date)); });
    connect(drawChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_selection.setMiddayDraw(index == 1); });

    connect(&m_selection, &NumberSelection::numbersChanged, this, &NumberSelectionDialog::showNumbers);
    connect(&m_selection, &NumberSelection::layoutChanged, this, &NumberSelectionDialog::showLayout);
    connect(&m_selection, &NumberSelection::randomRunningChanged, this, [this](bool running) {
        if (running)
            randomTick->start();
        else
            randomTick->stop();
    });
    // The height comes from the model, and showLayout() keeps it in step afterwards.
    resize(sizeHint().width(), m_selection.height());
    // Paints the initial state; later changes arrive through the model's signals.
    showNumbers();
    showLayout();

    // The filter lets the cursor keys move the focus through the number grid.
    for (QCheckBox *box : m_numbers)
        box->installEventFilter(this);
    saveButton->setAccessibleName(tr("Save the list"));
    loadButton->setAccessibleName(tr("Load the list"));
    dateField->setAccessibleName(tr("Draw date"));
    nameDropDown(drawChoice, tr("Draw"));
}

void NumberSelectionDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The numbers hold colours of their own, taken from the palette of their time.
    if (event->type() == QEvent::PaletteChange)
        showNumbers();
}

bool NumberSelectionDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Any modifier besides the keypad one, such as Shift+Left, is left to the normal handling.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QDialog::eventFilter(watched, event);
    const auto found = std::find(m_numbers.begin(), m_numbers.end(), watched);
    if (found == m_numbers.end())
        return QDialog::eventFilter(watched, event);
    const int n = static_cast<int>(found - m_numbers.begin()) + 1;
    int next = 0;
    switch (key->key()) {
    case Qt::Key_Left:
        next = n - 1;
        break;
    case Qt::Key_Right:
        next = n + 1;
        break;
    case Qt::Key_Up:
        // Up and Down move one row of seven: from 10, Up goes to 3 and Down to 17.
        next = n - 7;
        break;
    case Qt::Key_Down:
        next = n + 7;
        break;
    case Qt::Key_Home:
        next = 1;
        break;
    case Qt::Key_End:
        next = 70;
        break;
    default:
        // Other keys, such as Space, reach the check box as usual.
        return QDialog::eventFilter(watched, event);
    }
    // At the edge the focus stays where it is.
    if (next >= 1 && next <= 70)
        numberBox(next)->setFocus(Qt::TabFocusReason);
    // The key is consumed even when the focus cannot move, so the box's own cursor handling never
    // runs.
    return true;
}

void NumberSelectionDialog::showNumbers()
{
    for (int n = 1; n <= 70; ++n) {
        QCheckBox *box = numberBox(n);
        box->setChecked(m_selection.isChosen(n));
        box->setToolTip(m_selection.weight(n));
        QPalette palette = box->palette();
        // QPalette() is the application palette, so the neutral colour ignores whatever palette
        // the box was given before.
        const QColor neutral = QPalette().color(QPalette::ToolTipBase);
        const bool yellow = m_selection.colour(n) == NumberPool::Colour::Yellow;
        const QColor background = yellow ? QColor(Qt::yellow) : neutral;
        palette.setColor(QPalette::Window, background);
        // The number reads on its colour in any palette: a dark palette's light text is no text
        // on yellow.
        palette.setColor(QPalette::WindowText,
                         Contrast::readableOn(background, QPalette().color(QPalette::ToolTipText)));
        box->setPalette(palette);
    }
}

void NumberSelectionDialog::showLayout()
{
    using C = NumberSelection::Control;
    saveButton->setVisible(m_selection.isVisible(C::Save));
    loadButton->setVisible(m_selection.isVisible(C::Load));
    abortButton->setVisible(m_selection.isVisible(C::Abort));
    okButton->setVisible(m_selection.isVisible(C::Ok));
    calculateButton->setVisible(m_selection.isVisible(C::Calculate));
    randomButton->setVisible(m_selection.isVisible(C::Random));
    dateField->setVisible(m_selection.isVisible(C::DateField));
    drawChoice->setVisible(m_selection.isVisible(C::DrawChoice));
    // The caption follows the random run, e.g. "2 Stopp" while slot 2 is current.
    randomButton->setText(m_selection.randomRun().caption());
    setWindowTitle(m_selection.caption());
    {
        // Blocked so that putting the model's date into the field does not call setDate() on the
        // model again.
        const QSignalBlocker blocker(dateField);
        dateField->setDate(oleToDate(m_selection.date()));
    }
    {
        // Blocked for the same reason: the index change must not reach setMiddayDraw().
        const QSignalBlocker blocker(drawChoice);
        drawChoice->setCurrentIndex(m_selection.middayDraw() ? 1 : 0);
    }
    // Resizing only on a real change keeps the user's width and avoids needless relayouts.
    if (height() != m_selection.height())
        resize(width(), m_selection.height());
}

ModalResult NumberSelectionDialog::showModal()
{
    if (const auto &responder = modalResponder()) {
        // Closed stays the result if the responder leaves without pressing a button.
        setResult(static_cast<int>(ModalResult::Closed));
        show();
        responder(*this);
        // A dialog the responder left open is closed here, so the model still gets windowClosed().
        if (isVisible())
            done(static_cast<int>(ModalResult::Closed));
        return static_cast<ModalResult>(result());
    }
    // exec() returns the code passed to done(): Ok, Abort or Retry from the buttons.
    return static_cast<ModalResult>(exec());
}

void NumberSelectionDialog::setModalResponder(std::function<void(NumberSelectionDialog &)> responder)
{
    modalResponder() = std::move(responder);
}

void NumberSelectionDialog::done(int result)
{
    // The model learns of the close before the dialog hides. This holds for the buttons and for
    // Escape, because QDialog::reject() calls done().
    m_selection.windowClosed();
    QDialog::done(result);
}

void NumberSelectionDialog::saveList()
{
    const QString path = FileDialogs::saveFileName(this, tr("Werteliste (*.hlw)"), kListSuffix,
                                                   NumberSelection::proposedListName());
    // An empty path means the file dialog was cancelled; nothing is saved and no message is shown.
    if (path.isEmpty())
        return;
    // The error message shows the path with the platform's separators and the failure text from
    // the model.
    if (const Outcome saved = m_selection.saveList(path); !saved)
        Dialogs::error(
            this,
            tr("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), saved.failure().text));
}

void NumberSelectionDialog::loadList()
{
    const QString path = FileDialogs::openFileName(this, tr("Werteliste (*.hlw)"), kListSuffix,
                                                   NumberSelection::proposedListName());
    // An empty path means the file dialog was cancelled; the numbers stay as they are.
    if (path.isEmpty())
        return;
    if (const Outcome loaded = m_selection.loadList(path); !loaded)
        Dialogs::error(
            this,
            tr("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), loaded.failure().text));
}

} // namespace lucenta
