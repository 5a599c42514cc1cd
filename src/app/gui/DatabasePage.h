#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;

namespace lucenta {

/// The line a page shows while the draw file holds no draw: how to get draws, with the three ways
/// in as links ("update", "import", "paste").
QLabel *newNoDrawsHint(QWidget *parent);

/// The page "Database": update, navigation by date, maintenance, statistics and the backtests.
class DatabasePage final : public QWidget
{
    Q_OBJECT

public:
    explicit DatabasePage(QWidget *parent = nullptr);

    QPushButton *updateDatabaseButton; ///< "update database"
    QToolButton *stopButton;           ///< stops the update; hidden unless it runs
    QPushButton *pasteButton;          ///< "Paste draws": a results table from the clipboard (also Ctrl+V)
    QLabel *noDrawsHint;               ///< shown while there are no draws
    QLabel *drawCaption;
    QLabel *drawKindLabel;     ///< "Midday draw" / "Evening draw" of an Ontario date
    QDateEdit *drawDateField;  ///< the draw date
    QToolButton *searchButton; ///< search
    QPushButton *deleteButton;
    QPushButton *insertEditButton;
    QPushButton *exportButton;
    QPushButton *importButton;    ///< "Import": draws from a text or CSV file
    QPushButton *exportAllButton; ///< "Export all": the whole history as text or CSV
    QPushButton *checkFileButton; ///< "Check file": the integrity report of the draw file
    QPushButton *pairsButton;     ///< "pairs seeking"
    QPushButton *triplesButton;   ///< "three search"
    QPushButton *quadsButton;     ///< "four search"
    QPushButton *overdueButton;   ///< "pending"
    QPushButton *backtestOnceButton;
    QPushButton *backtestEachButton;
    QPushButton *nextDrawTestButton;
    QPushButton *secondNextTestButton;
    QPushButton *thirdNextTestButton;
    QPushButton *nextThreeTestButton;
    QPushButton *lastThreeTestButton;
};

} // namespace lucenta
