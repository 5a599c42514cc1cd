#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;

namespace lucenta {

/// The page "Database": update, navigation by date, maintenance, statistics and the backtests.
class DatabasePage final : public QWidget
{
    Q_OBJECT

public:
    explicit DatabasePage(QWidget *parent = nullptr);

    QPushButton *updateDatabaseButton; ///< "update database"
    QToolButton *stopButton;           ///< stops the update; hidden unless it runs
    QLabel *drawCaption;
    QDateEdit *DateTimePicker1; ///< the draw date
    QToolButton *SpeedButton5;  ///< search
    QPushButton *deleteButton;
    QPushButton *insertEditButton;
    QPushButton *exportButton;
    QPushButton *importButton;    ///< "Import": draws from a text or CSV file
    QPushButton *exportAllButton; ///< "Export all": the whole history as text or CSV
    QPushButton *checkFileButton; ///< "Check file": the integrity report of the draw file
    QPushButton *Button2;         ///< "pairs seeking"
    QPushButton *Button3;         ///< "three search"
    QPushButton *Button4;         ///< "four search"
    QPushButton *Button5;         ///< "pending"
    QPushButton *BitBtn9;
    QPushButton *Erfolgstest;
    QPushButton *Button7;
    QPushButton *Button8;
    QPushButton *Button9;
    QPushButton *Button10;
    QPushButton *Button11;
};

} // namespace lucenta
