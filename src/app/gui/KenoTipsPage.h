#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace lucenta {

class VerticalBanner;

/// The page "Keno-Tips": lottery choice, draw stepping, the tip list with its hit list, the tip
/// panel and the command bar. The controls carry the names the handlers refer to.
class KenoTipsPage final : public QWidget
{
    Q_OBJECT

public:
    explicit KenoTipsPage(QWidget *parent = nullptr);

    // "Keno Lottery"
    QGroupBox *lotteryBox;
    QButtonGroup *lotteryChoice; ///< ids 0 (Atlantic) and 1 (Ontario)
    QRadioButton *atlanticButton;
    QRadioButton *ontarioButton;

    // draw stepping
    QToolButton *updateButton;
    QToolButton *stepBackButton; ///< step back
    QLabel *drawCaptionCopy;
    QToolButton *stepForwardButton; ///< step forward
    QLabel *crossSumLabel;
    QLabel *drawKindLabel; ///< "Midday draw" / "Evening draw" of an Ontario date
    QLabel *noDrawsHint;   ///< shown while there are no draws

    // tip list
    QLabel *tipSeriesHeader;
    QLabel *hitHeader;
    QListWidget *tipList; ///< TipList
    QListWidget *hitList; ///< HitList
    QCheckBox *deleteBeforeGenerating;
    QLabel *rejectionLine; ///< after a run that gave up: the test that rejected most candidates

    // tip panel
    QSpinBox *numbersPerTip; ///< NumbersPerTip (edit Edit5)
    QSpinBox *tipsPerTicket; ///< TipsPerTicket (edit Edit80)
    QSpinBox *totalTips;     ///< TotalTips (edit Edit1)
    QLabel *ticketLabel;
    QLabel *tipLabel;
    QComboBox *stakeChoice; ///< "Cost per Tip"
    QToolButton *evaluateButton;
    QToolButton *editTipButton;
    QToolButton *deleteAllTipsButton; ///< delete all tips
    QToolButton *undoTipsButton;      ///< takes back the last change of the tip list (Ctrl+Z)
    QToolButton *oddsButton;          ///< "Odds": the odds table

    // command bar
    QToolButton *saveTipsButton;
    QToolButton *loadTipsButton;
    QPushButton *printButton; ///< "Tip"
    QPushButton *historySearchButton;
    QPushButton *tipDistributionButton;
    QToolButton *luckyNumberButton; ///< "Lucky Number"
    QPushButton *generateButton;    ///< "calculate Tips "
    QPushButton *closeButton;

    VerticalBanner *leftBanner;
    VerticalBanner *rightBanner;
};

} // namespace lucenta
