// The "Odds" button of "Keno-Tips".
#include "KenoTipsPage.h"
#include "MainWindow.h"
#include "tips/gui/OddsDialog.h"

#include <QToolButton>

namespace lucenta {

void MainWindow::connectOdds()
{
    connect(tipsPage->oddsButton, &QToolButton::clicked, this, &MainWindow::openOdds);
    // An open table follows the lottery; the row of "Numbers per Tip" is marked when it opens.
    connect(&m_session->draws(), &DrawStore::lotteryChanged, this, [this] {
        if (m_odds && m_odds->isVisible())
            m_odds->showOdds(m_session->draws().lottery(),
                             m_session->preferences().options().numbersPerTip());
    });
}

void MainWindow::openOdds()
{
    if (!m_odds)
        m_odds = new OddsDialog(this);
    m_odds->showOdds(m_session->draws().lottery(), m_session->preferences().options().numbersPerTip());
    m_odds->show();
    m_odds->raise();
}

} // namespace lucenta
