/*
 * Sets the dialog's object name, window title and modal flag, and nothing more.
 */
#include "Zahlenwahl.h"

using namespace Qt::StringLiterals;

namespace lucenta {

TForm6::TForm6(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"Form6"_s);
    setWindowTitle(u"What numbers to calculate"_s);
    setModal(true);
}

} // namespace lucenta
