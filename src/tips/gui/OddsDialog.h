#pragma once

#include "draws/Lottery.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace lucenta {

/// "Odds": what chance and the payout table give a tip of 2..10 numbers of the selected lottery.
/// On the left the return, the house edge and the odds of any prize of every pick size, the row of
/// the current "Numbers per Tip" highlighted; on the right the probability of every hit count of
/// the chosen row with its prize; under them the return in one sentence.
class OddsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OddsDialog)

public:
    explicit OddsDialog(QWidget *parent = nullptr);

    /// Shows the odds of `lottery`, the row of `currentPick` highlighted and chosen.
    void showOdds(Lottery lottery, int currentPick);
    /// Shows the hit counts of `pick` (2..10) on the right.
    void choosePick(int pick);

    Lottery lottery() const { return m_lottery; }
    int currentPick() const { return m_currentPick; }
    int chosenPick() const { return m_chosenPick; }
    QLabel *heading() const { return m_heading; }
    QTableWidget *pickTable() const { return m_picks; }
    QTableWidget *hitTable() const { return m_hits; }
    QLabel *sentence() const { return m_sentence; }
    /// The background of the current pick's row.
    static QColor highlight() { return QColor(255, 236, 140); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    Lottery m_lottery = Lottery::Ontario;
    int m_currentPick = 10;
    int m_chosenPick = 10;
    QLabel *m_heading = nullptr;
    QTableWidget *m_picks = nullptr;
    QTableWidget *m_hits = nullptr;
    QLabel *m_sentence = nullptr;
    bool m_sized = false; ///< the first show has grown the window to show both tables whole
};

} // namespace lucenta
