/*
 * Builds the Chart page: a row of flat statistics buttons, with the evaluation-start date pushed
 * to the right by a stretch, and below it an area whose layout receives the chart view. The
 * widgets are public members so other code can connect them. The buttons and the date field, but
 * not the chart area, are passed to RunConflicts::mark.
 */
#include "ChartPage.h"

#include "RunConflicts.h"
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
    // Auto-raise keeps the button flat until the pointer is over it.
    button->setAutoRaise(true);
    return button;
}
} // namespace

ChartPage::ChartPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *toolBar = new QHBoxLayout;
    // This button has an empty text and shows only the standard list icon.
    numbersButton = flatButton(u"numbersButton"_s, {}, this);
    numbersButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    crossSumButton = flatButton(u"crossSumButton"_s, tr("Cross sum "), this);
    pairsButton = flatButton(u"pairsButton"_s, tr("pairs"), this);
    triplesButton = flatButton(u"triplesButton"_s, tr("three"), this);
    quadsButton = flatButton(u"quadsButton"_s, tr("four"), this);
    overdueButton = flatButton(u"overdueButton"_s, tr("pending"), this);
    evaluationStartField = new DateField(this);
    evaluationStartField->setObjectName(u"DateTimePicker2"_s);
    for (QWidget *w : std::initializer_list<QWidget *>{numbersButton, crossSumButton, pairsButton,
                                                       triplesButton, quadsButton, overdueButton})
        toolBar->addWidget(w);
    // The stretch pushes the date field to the right end of the row.
    toolBar->addStretch(1);
    toolBar->addWidget(evaluationStartField);
    layout->addLayout(toolBar);

    chartArea = new QWidget(this);
    chartArea->setObjectName(u"chartArea"_s);
    chartAreaLayout = new QVBoxLayout(chartArea);
    // Zero margins let the chart fill the area.
    chartAreaLayout->setContentsMargins(0, 0, 0, 0);
    // Stretch factor 1 gives the chart area all the height the tool bar leaves.
    layout->addWidget(chartArea, 1);

    RunConflicts::mark({numbersButton, crossSumButton, pairsButton, triplesButton, quadsButton, overdueButton,
                        evaluationStartField});
}

} // namespace lucenta
