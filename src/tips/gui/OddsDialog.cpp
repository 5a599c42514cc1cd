#include "OddsDialog.h"

#include "common/ShownNumbers.h"
#include "common/gui/Contrast.h"
#include "tips/Odds.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
QTableWidget *oddsTable(const QStringList &headers, const QString &name, QWidget *parent)
{
    auto *table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

/// Columns as wide and rows as high as their texts, and the table at least as wide as its columns,
/// so that neither table needs a scroll bar at the design size.
void fitRows(QTableWidget *table)
{
    // The last column is measured unstretched: a header measures a stretched last section at the
    // width it was stretched to and keeps that as its own, so a table shown wide once and then
    // narrowed would scroll sideways by what it was stretched.
    QHeaderView *header = table->horizontalHeader();
    header->setStretchLastSection(false);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setMinimumWidth(header->length() + 2 * table->frameWidth());
    header->setStretchLastSection(true);
}

/// Height at which `table` shows `rows` rows of its current height without a scroll bar.
int wholeHeight(const QTableWidget *table, int rows)
{
    const int row =
        table->rowCount() > 0 ? table->rowHeight(0) : table->verticalHeader()->defaultSectionSize();
    return table->horizontalHeader()->height() + rows * row + 2 * table->frameWidth();
}
} // namespace

OddsDialog::OddsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"oddsDialog"_s);
    setWindowTitle(tr("Odds"));
    m_heading = new QLabel(this);
    m_heading->setObjectName(u"oddsHeading"_s);
    m_heading->setWordWrap(true);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);

    m_picks = oddsTable({tr("Numbers"), tr("Return"), tr("Edge"), tr("Any prize")}, u"pickTable"_s, this);
    m_hits = oddsTable({tr("Hits"), tr("Probability"), tr("Odds"), tr("Prize")}, u"hitTable"_s, this);
    m_picks->setToolTip(tr("Return: what a $1 ticket gives back on average. Edge: what the lottery keeps. "
                           "Any prize: the odds that the ticket wins something."));
    m_hits->setToolTip(tr("Prize: what a $1 ticket wins with this many hits."));
    m_picks->setAccessibleName(tr("Odds of each number of numbers per tip"));
    m_hits->setAccessibleName(tr("Odds of each number of hits"));
    connect(m_picks, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            choosePick(Odds::kSmallestPick + row);
    });

    m_sentence = new QLabel(this);
    m_sentence->setObjectName(u"oddsSentence"_s);
    m_sentence->setWordWrap(true);
    m_sentence->setFont(bold);
    auto *explanation = new QLabel(
        tr("Every draw is chance: no statistic of past draws changes these odds. The lottery keeps the edge "
           "of every dollar staked, on average."),
        this);
    explanation->setWordWrap(true);

    auto *tables = new QHBoxLayout;
    tables->addWidget(m_picks, 1);
    tables->addWidget(m_hits, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addLayout(tables, 1);
    layout->addWidget(m_sentence);
    layout->addWidget(explanation);
    layout->addWidget(buttons);
}

void OddsDialog::showEvent(QShowEvent *event)
{
    // The style's final fonts and margins are known once the window shows.
    fitRows(m_picks);
    fitRows(m_hits);
    // Both tables whole at the first size: every pick size, and the hit counts of the largest pick.
    m_picks->setMinimumHeight(wholeHeight(m_picks, Odds::kLargestPick - Odds::kSmallestPick + 1));
    m_hits->setMinimumHeight(wholeHeight(m_hits, Odds::kLargestPick + 1));
    if (!m_sized) {
        m_sized = true;
        resize(size().expandedTo(sizeHint()));
    }
    QDialog::showEvent(event);
}

void OddsDialog::showOdds(Lottery lottery, int currentPick)
{
    m_lottery = lottery;
    m_currentPick = std::clamp(currentPick, Odds::kSmallestPick, Odds::kLargestPick);
    m_heading->setText(tr("%1: the odds of a $1 ticket").arg(Lotteries::shownName(lottery)));
    const std::vector<Odds::PickOdds> table = Odds::table(lottery);
    const QSignalBlocker quiet(m_picks);
    m_picks->setRowCount(static_cast<int>(table.size()));
    for (int row = 0; row < static_cast<int>(table.size()); ++row) {
        const Odds::PickOdds &odds = table[static_cast<size_t>(row)];
        m_picks->setItem(row, 0, cell(QString::number(odds.pick), Qt::AlignCenter));
        m_picks->setItem(row, 1, cell(Odds::percent(odds.expectedReturn)));
        m_picks->setItem(row, 2, cell(Odds::percent(odds.houseEdge)));
        m_picks->setItem(row, 3, cell(Odds::oneIn(odds.anyPrize)));
        const bool current = odds.pick == m_currentPick;
        for (int column = 0; column < m_picks->columnCount(); ++column) {
            QTableWidgetItem *item = m_picks->item(row, column);
            item->setBackground(current ? QBrush(highlight()) : QBrush());
            // The highlight is light in every palette; its text must be dark on it.
            item->setForeground(
                current ? QBrush(Contrast::readableOn(highlight(), palette().color(QPalette::Text)))
                        : QBrush());
            QFont font = item->font();
            font.setBold(current);
            item->setFont(font);
        }
    }
    fitRows(m_picks);
    m_picks->setCurrentCell(m_currentPick - Odds::kSmallestPick, 0);
    choosePick(m_currentPick);
}

void OddsDialog::choosePick(int pick)
{
    m_chosenPick = std::clamp(pick, Odds::kSmallestPick, Odds::kLargestPick);
    const Odds::PickOdds odds = Odds::pickOdds(m_lottery, m_chosenPick);
    m_hits->setRowCount(static_cast<int>(odds.hits.size()));
    for (int row = 0; row < static_cast<int>(odds.hits.size()); ++row) {
        const Odds::HitOdds &hit = odds.hits[static_cast<size_t>(row)];
        m_hits->setItem(row, 0, cell(QString::number(hit.hits), Qt::AlignCenter));
        m_hits->setItem(row, 1, cell(Odds::probabilityText(hit.probability.value())));
        m_hits->setItem(row, 2, cell(Odds::oneIn(hit.probability)));
        m_hits->setItem(row, 3, cell(hit.prize > 0 ? ShownNumbers::count(hit.prize) : u"-"_s));
    }
    fitRows(m_hits);
    m_sentence->setText(Odds::returnSentence(odds));
}

} // namespace lucenta
