/*
 * Builds the option sub-pages from the shared table of option lines. fill walks one page's lines
 * and adds an optional bold heading and a row for each line. buildLine makes the row from a
 * caption (a check box or a label), the line's value fields and an optional trailing text. The row
 * may also get a check box beside it. Every control gets the object name its option is stored
 * under, which is how the binder and the options page find it after the build.
 */
#include "OptionPageBuilder.h"

#include "CaptionLine.h"
#include "GapCaption.h"
#include "HintRouter.h"
#include "OptionSpinBox.h"
#include "common/gui/DateField.h"
#include "generator/OptionLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lucenta::OptionPageBuilder {

namespace {

using O = TipOption;

QWidget *choiceField(TipOption option, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(TipOptions::info(option).controlName());
    // Index 0 stands for all days and 1 to 7 for Monday to Sunday; the placeholder shows only
    // while no index is current.
    if (option == O::WeekdayChoice) {
        combo->addItems({QCoreApplication::translate("OptionPageBuilder", "alle Tage verwenden"),
                         QCoreApplication::translate("OptionPageBuilder", "Montag"),
                         QCoreApplication::translate("OptionPageBuilder", "Dienstag"),
                         QCoreApplication::translate("OptionPageBuilder", "Mittwoch"),
                         QCoreApplication::translate("OptionPageBuilder", "Donnerstag"),
                         QCoreApplication::translate("OptionPageBuilder", "Freitag"),
                         QCoreApplication::translate("OptionPageBuilder", "Sonnabend"),
                         QCoreApplication::translate("OptionPageBuilder", "Sonntag")});
        combo->setPlaceholderText(
            QCoreApplication::translate("OptionPageBuilder", "Nein alle Tage verwenden"));
    } else {
        // The binder stores the index, so picking "2" stores 1.
        combo->addItems({u"1"_s, u"2"_s, u"3"_s});
    }
    return combo;
}

QWidget *valueField(TipOption option, QWidget *parent)
{
    const TipOptionInfo &info = TipOptions::info(option);
    if (info.kind == OptionKind::Choice)
        return choiceField(option, parent);
    auto *spin = new OptionSpinBox(parent);
    spin->setObjectName(info.controlName());
    // The edit name is kept both as a property of the field and as the object name of its inner
    // edit box.
    spin->setProperty("editControl", QString::fromLatin1(info.editControl));
    spin->setEditName(QString::fromLatin1(info.editControl));
    // The table's range; the binder later replaces it with the model's bounds.
    spin->setRange(info.minimum, info.maximum);
    if (option == O::FrequentPercent || option == O::OverduePercent || option == O::RarePercent)
        setHint(spin, QCoreApplication::translate("OptionPageBuilder",
                                                  "The first X percent are given a higher probability"));
    return spin;
}

QCheckBox *checkBox(TipOption option, QWidget *parent)
{
    const TipOptionInfo &info = TipOptions::info(option);
    auto *box = new QCheckBox(QCoreApplication::translate("TipOption", info.caption), parent);
    box->setObjectName(info.controlName());
    return box;
}

QDateEdit *sameDayField(QWidget *parent)
{
    auto *date = new DateField(parent);
    date->setObjectName(u"DateTimePicker3"_s);
    return date;
}

QWidget *buildLine(const OptionLine &line, QWidget *page)
{
    QWidget *caption = nullptr;
    if (line.check) {
        const TipOptionInfo &info = TipOptions::info(*line.check);
        auto *box = new GapCheckBox(QCoreApplication::translate("TipOption", info.caption), page);
        box->setObjectName(info.controlName());
        caption = box;
    } else {
        auto *label = new GapLabel(
            line.label ? QCoreApplication::translate("OptionLine", line.label) : line.captionText(), page);
        // A line without a check must either be hidden or have a first field, because the label
        // takes that field's control name with "Label" appended.
        label->setObjectName(line.hidden ? u"weekdayLabel"_s
                                         : TipOptions::info(*line.fields[0]).controlName() + u"Label"_s);
        caption = label;
    }
    auto *captionLine = new CaptionLine(caption, page);
    for (const TipOption field : line.fieldList())
        captionLine->addField(valueField(field, captionLine));
    // The same-day date goes after that line's own fields.
    if (line.check == O::UseSameDayDraws)
        captionLine->addField(sameDayField(captionLine));
    if (line.after)
        captionLine->addField(new QLabel(QCoreApplication::translate("OptionLine", line.after), captionLine));
    return captionLine;
}

} // namespace

void fill(QWidget *page, OptionPage which)
{
    auto *layout = new QVBoxLayout(page);
    for (const OptionLine &line : TipOptions::lines()) {
        if (line.page != which)
            continue;
        if (line.heading) {
            auto *heading = new QLabel(QCoreApplication::translate("OptionLine", line.heading), page);
            heading->setObjectName(u"extraOptionLabel"_s);
            // Only the weight is set, so the heading still follows the page's font when it scales.
            QFont bold;
            bold.setBold(true);
            heading->setFont(bold);
            layout->addWidget(heading);
        }
        QWidget *captionLine = buildLine(line, page);
        // Each line gets its own row, so a check box beside it sits to the right of the caption
        // line, and the stretch keeps both left-aligned.
        auto *row = new QHBoxLayout;
        row->addWidget(captionLine);
        if (line.beside) {
            row->addSpacing(24);
            row->addWidget(checkBox(*line.beside, page));
        }
        row->addStretch(1);
        layout->addLayout(row);
        // Hidden only after it is laid out, so its controls still exist and can be found by name.
        if (line.hidden)
            captionLine->hide();
    }
    // Pushes all lines to the top of the page.
    layout->addStretch(1);
}

} // namespace lucenta::OptionPageBuilder
