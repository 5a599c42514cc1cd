#pragma once

#include <QWidget>

class QDateEdit;
class QTabWidget;

namespace lucenta {

/// The page "Options" with its four sub-pages of generator options.
class OptionsPage final : public QWidget
{
    Q_OBJECT

public:
    explicit OptionsPage(QWidget *parent = nullptr);

    QTabWidget *subPages;
    QWidget *statistical;
    QWidget *ticketOptimization;
    QWidget *mathematically;
    QWidget *general;
    QDateEdit *sameDayField; ///< the same-day date beside "Number of draws of a date in all years"
};

} // namespace lucenta
