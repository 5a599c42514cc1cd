#include "DropDownName.h"

#include <QComboBox>
#include <QLabel>

namespace lucenta {

void nameDropDown(QComboBox *list, const QString &name)
{
    list->setAccessibleName(name);
    QWidget *parent = list->parentWidget();
    if (!parent)
        return;
    for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == list && label->property("dropDownName").toBool()) {
            label->setText(name);
            return;
        }
    }
    // Not shown: the caption on screen is the words around the list.
    auto *label = new QLabel(name, parent);
    label->setProperty("dropDownName", true);
    label->setBuddy(list);
    label->hide();
}

} // namespace lucenta
