#pragma once

#include <QDialog>

namespace lucenta {

/// The number selection window: the 70 Keno numbers to choose from.
class TForm6 final : public QDialog
{
    Q_OBJECT

public:
    explicit TForm6(QWidget *parent = nullptr);
};

} // namespace lucenta
