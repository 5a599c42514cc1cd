/*
 * Builds the Database page from top to bottom. First come an update row with a hidden stop button
 * and the paste button, then the no-draws hint. A group follows with the draw caption, date,
 * search, draw kind and two rows of maintenance buttons. After it come a row of statistics
 * searches, then the two sets of backtest buttons, each under its own caption label. The buttons
 * are public members for other code to connect, and the ones listed at the end go to
 * RunConflicts::mark. The visual order follows the order of the calls here.
 */
#include "DatabasePage.h"

#include "RunConflicts.h"
#include "common/gui/DateField.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
// The object name lets lookups by name find the button.
QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}
} // namespace

QLabel *newNoDrawsHint(QWidget *parent)
{
    // The context "lucenta::DatabasePage" matches the class's tr(), so this text shares its
    // translations wherever the hint is created.
    auto *hint = new QLabel(
        QCoreApplication::translate(
            "lucenta::DatabasePage",
            "No draws yet: <a href=\"update\">update</a> from the results site, "
            "<a href=\"import\">import</a> a file or <a href=\"paste\">paste</a> a results table."),
        parent);
    hint->setObjectName(u"noDrawsHint"_s);
    // Rich text makes the anchors show as links. Their href values "update", "import" and "paste"
    // are what tell the three links apart.
    hint->setTextFormat(Qt::RichText);
    // Wrapped within the page: in French the line is wider than the room between the banners.
    hint->setWordWrap(true);
    // These flags let both mouse and keyboard follow the links, but do not make the text
    // selectable.
    hint->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The hint starts hidden; the code that owns the page shows it.
    hint->setVisible(false);
    return hint;
}

DatabasePage::DatabasePage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);

    auto *updateRow = new QHBoxLayout;
    updateDatabaseButton = button(u"updateDatabaseButton"_s, tr("update database"), this);
    stopButton = new QToolButton(this);
    stopButton->setObjectName(u"stopButton"_s);
    stopButton->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    stopButton->setVisible(false);
    pasteButton = button(u"pasteButton"_s, tr("Paste draws"), this);
    pasteButton->setToolTip(tr("Import a results table from the clipboard (Ctrl+V)"));
    updateRow->addWidget(updateDatabaseButton);
    updateRow->addWidget(stopButton);
    updateRow->addWidget(pasteButton);
    updateRow->addStretch(1);
    layout->addLayout(updateRow);
    noDrawsHint = newNoDrawsHint(this);
    layout->addWidget(noDrawsHint);

    auto *drawBox = new QGroupBox(this);
    auto *drawLayout = new QGridLayout(drawBox);
    drawCaption = new QLabel(drawBox);
    drawCaption->setObjectName(u"drawCaption"_s);
    // Selectable so the caption can be copied with the mouse.
    drawCaption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    drawCaption->setWordWrap(true);
    drawDateField = new DateField(drawBox);
    drawDateField->setObjectName(u"drawDateField"_s);
    searchButton = new QToolButton(drawBox);
    searchButton->setObjectName(u"searchButton"_s);
    searchButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Row 0 holds the caption across three columns. Row 1 holds the date, the search button and
    // the draw kind. Row 2 holds the maintenance grid.
    drawLayout->addWidget(drawCaption, 0, 0, 1, 3);
    drawLayout->addWidget(drawDateField, 1, 0);
    drawLayout->addWidget(searchButton, 1, 1);
    drawKindLabel = new QLabel(drawBox);
    drawKindLabel->setObjectName(u"drawKindLabel"_s);
    drawLayout->addWidget(drawKindLabel, 1, 2);
    deleteButton = button(u"deleteButton"_s, tr("delete"), drawBox);
    insertEditButton = button(u"insertEditButton"_s, tr("insert/edit"), drawBox);
    exportButton = button(u"exportButton"_s, tr("Export to Text"), drawBox);
    importButton = button(u"importButton"_s, tr("Import"), drawBox);
    importButton->setToolTip(
        tr("Import draws from a results table: a text, CSV or TSV file (or drop it on the window)"));
    exportAllButton = button(u"exportAllButton"_s, tr("Export all"), drawBox);
    exportAllButton->setToolTip(tr("Export every draw to a text or CSV file"));
    checkFileButton = button(u"checkFileButton"_s, tr("Check file"), drawBox);
    checkFileButton->setToolTip(tr("Check the draw file for gaps, repeats and damaged records"));
    // Two lines of three: one line of six has no room for the French captions in a font wider
    // than Arial (DejaVu Sans, where Liberation is missing).
    auto *maintenance = new QGridLayout;
    const std::initializer_list<QWidget *> maintenanceButtons{
        deleteButton, insertEditButton, exportButton, importButton, exportAllButton, checkFileButton};
    // index / 3 and index % 3 put buttons 0–2 in row 0 and 3–5 in row 1; importButton, at index 3,
    // lands in row 1, column 0.
    int index = 0;
    for (QWidget *w : maintenanceButtons) {
        maintenance->addWidget(w, index / 3, index % 3);
        ++index;
    }
    // The empty column 3 takes the spare width, so the six buttons keep their size at the left.
    maintenance->setColumnStretch(3, 1);
    drawLayout->addLayout(maintenance, 2, 0, 1, 3);
    // The draw-kind column stretches, so the date field and search button stay compact.
    drawLayout->setColumnStretch(2, 1);
    layout->addWidget(drawBox);

    auto *statsRow = new QHBoxLayout;
    pairsButton = button(u"pairsButton"_s, tr("pairs seeking"), this);
    triplesButton = button(u"triplesButton"_s, tr("three search"), this);
    quadsButton = button(u"quadsButton"_s, tr("four search"), this);
    overdueButton = button(u"overdueButton"_s, tr("pending"), this);
    for (QWidget *w :
         std::initializer_list<QWidget *>{pairsButton, triplesButton, quadsButton, overdueButton})
        statsRow->addWidget(w);
    layout->addLayout(statsRow);

    // This caption label heads the two generate-and-test backtest buttons below it.
    layout->addWidget(
        new QLabel(tr("Historical analysis of the parameters starting with the selected date above"), this));
    backtestOnceButton =
        button(u"backtestOnceButton"_s,
               tr("Tip calculate and test how successful this would have until today"), this);
    backtestEachButton = button(u"backtestEachButton"_s,
                                tr("Tip calculate and test the success of each in the next drawing"), this);
    layout->addWidget(backtestOnceButton);
    layout->addWidget(backtestEachButton);

    // This caption heads the five recurrence tests.
    layout->addWidget(new QLabel(tr("Historical analysis start date above"), this));
    nextDrawTestButton = button(u"nextDrawTestButton"_s,
                                tr("Test often occur as the numbers drawn in each of the next draw"), this);
    secondNextTestButton = button(u"secondNextTestButton"_s,
                                  tr("Test how often the numbers appear in each of the next draw"), this);
    thirdNextTestButton =
        button(u"thirdNextTestButton"_s,
               tr("Test as often occur in the numbers of each of the next contraction"), this);
    nextThreeTestButton = button(u"nextThreeTestButton"_s,
                                 tr("Test how often the numbers appear in the next 3 drawings"), this);
    lastThreeTestButton = button(u"lastThreeTestButton"_s,
                                 tr("Test how often the numbers appear in the last 3 drawings"), this);
    for (QWidget *w :
         std::initializer_list<QWidget *>{nextDrawTestButton, secondNextTestButton, thirdNextTestButton,
                                          nextThreeTestButton, lastThreeTestButton})
        layout->addWidget(w);
    // The final stretch keeps every row packed at the top of the page.
    layout->addStretch(1);

    // stopButton, exportButton, exportAllButton and checkFileButton are not in this list.
    RunConflicts::mark({searchButton, drawDateField, updateDatabaseButton, deleteButton, insertEditButton,
                        importButton, pasteButton, pairsButton, triplesButton, quadsButton, overdueButton,
                        backtestOnceButton, backtestEachButton, nextDrawTestButton, secondNextTestButton,
                        thirdNextTestButton, nextThreeTestButton, lastThreeTestButton});
}

} // namespace lucenta
