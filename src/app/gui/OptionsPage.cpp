/*
 * Builds the Options page as four tabs, and OptionPageBuilder fills each tab from the option lines
 * of its page.
 */
#include "OptionsPage.h"

#include "OptionPageBuilder.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lucenta {

OptionsPage::OptionsPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    subPages = new QTabWidget(this);
    subPages->setObjectName(u"optionPages"_s);
    statistical = new QWidget(subPages);
    ticketOptimization = new QWidget(subPages);
    mathematically = new QWidget(subPages);
    general = new QWidget(subPages);
    subPages->addTab(statistical, tr("statistical"));
    subPages->addTab(ticketOptimization, tr("ticket optimization"));
    subPages->addTab(mathematically, tr("mathematically"));
    subPages->addTab(general, tr("general"));
    layout->addWidget(subPages);
    OptionPageBuilder::fill(statistical, OptionPage::Statistical);
    OptionPageBuilder::fill(ticketOptimization, OptionPage::TicketOptimization);
    OptionPageBuilder::fill(mathematically, OptionPage::Mathematically);
    OptionPageBuilder::fill(general, OptionPage::General);
    // Looked up only after the statistical tab is filled, because the builder makes the date field
    // there. It is nullptr when no line of that page makes one.
    sameDayField = statistical->findChild<QDateEdit *>(u"DateTimePicker3"_s);
}

} // namespace lucenta
