#include "ChartPage.h"

#include "common/gui/DateField.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
QToolButton *flatButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}
} // namespace

ChartPage::ChartPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *toolBar = new QHBoxLayout;
    SpeedButton2 = flatButton(u"SpeedButton2"_s, {}, this);
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    SpeedButton9 = flatButton(u"SpeedButton9"_s, tr("Cross sum "), this);
    pairsButton = flatButton(u"pairsButton"_s, tr("pairs"), this);
    triplesButton = flatButton(u"triplesButton"_s, tr("three"), this);
    quadsButton = flatButton(u"quadsButton"_s, tr("four"), this);
    overdueButton = flatButton(u"overdueButton"_s, tr("pending"), this);
    DateTimePicker2 = new DateField(this);
    DateTimePicker2->setObjectName(u"DateTimePicker2"_s);
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton2, SpeedButton9, pairsButton, triplesButton,
                                                        quadsButton, overdueButton})
        toolBar->addWidget(w);
    toolBar->addStretch(1);
    toolBar->addWidget(DateTimePicker2);
    layout->addLayout(toolBar);

    chartArea = new QWidget(this);
    chartArea->setObjectName(u"chartArea"_s);
    chartAreaLayout = new QVBoxLayout(chartArea);
    chartAreaLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chartArea, 1);
}

} // namespace lucenta
