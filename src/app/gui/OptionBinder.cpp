/*
 * Connects the option controls and the options model in both directions. The constructor finds
 * each option's control by name and bind wires it. What the user does goes through userChanged
 * into the model, and the arrows of an OptionSpinBox also drive the coupling rules. What the model
 * sets comes back through showValue and showBounds with the control's signals blocked, so only
 * real edits reach the model.
 */
#include "OptionBinder.h"

#include "OptionSpinBox.h"
#include "generator/TipOptionsModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace lucenta {

OptionBinder::OptionBinder(TipOptionsModel &options, QWidget *root, QObject *parent)
    : QObject(parent), m_options(options), m_coupling(options)
{
    // An option whose control is not found under the root stays unbound, and later model signals
    // for it are ignored.
    for (int i = 0; i < kTipOptionCount; ++i) {
        const TipOptionInfo &info = TipOptions::all()[i];
        if (auto *control = root->findChild<QWidget *>(info.controlName()))
            bind(info.option, control);
    }
    connect(&m_options, &TipOptionsModel::valueChanged, this, &OptionBinder::showValue);
    connect(&m_options, &TipOptionsModel::boundsChanged, this, &OptionBinder::showBounds);
}

void OptionBinder::bind(TipOption option, QWidget *control)
{
    m_controls.insert(option, control);
    // An OptionSpinBox is also a QSpinBox, so it takes this branch and the next. aboutToStep fires
    // before the step, so the coupling runs before valueChanged reaches userChanged.
    if (auto *spin = qobject_cast<OptionSpinBox *>(control)) {
        if (option == TipOption::CrossSumMax)
            spin->setThousandsSeparator(true);
        if (option == TipOption::TotalTips)
            spin->setTextRule(&OptionCoupling::totalTipsText);
        connect(spin, &OptionSpinBox::aboutToStep, this,
                [this, option](int newValue) { m_coupling.valueAboutToChange(option, newValue); });
        connect(spin, &OptionSpinBox::arrowsPressed, this,
                [this, option] { m_coupling.arrowsPressed(option); });
        connect(spin, &OptionSpinBox::arrowsReleased, this,
                [this, option] { m_coupling.arrowsReleased(option); });
    }
    if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        connect(spin, &QSpinBox::valueChanged, this,
                [this, option](int value) { userChanged(option, value); });
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        connect(box, &QCheckBox::toggled, this, [this, option](bool on) { userChanged(option, on ? 1 : 0); });
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // A list stores its index in the model, not its text.
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, option](int index) { userChanged(option, index); });
    }
    // Bounds come before the value, because a value set inside the control's old range could be
    // clamped.
    showBounds(option, m_options.minimum(option), m_options.maximum(option));
    showValue(option, m_options.value(option));
}

void OptionBinder::userChanged(TipOption option, int value)
{
    // The min/max rules ran already if the arrows moved the value; typed values start no rule.
    const int inForce = m_options.setValue(option, value);
    // The model may keep a value other than the one entered, and the control then shows the one in
    // force.
    if (inForce != value)
        showValue(option, inForce);
}

void OptionBinder::showValue(TipOption option, int value)
{
    QWidget *control = m_controls.value(option);
    if (!control)
        return;
    // Blocked, so that a value the program sets starts no rule.
    const QSignalBlocker blocker(control);
    if (auto *spin = qobject_cast<QSpinBox *>(control))
        spin->setValue(value);
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(value != 0);
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setCurrentIndex(value);
}

void OptionBinder::showBounds(TipOption option, int minimum, int maximum)
{
    auto *spin = qobject_cast<QSpinBox *>(m_controls.value(option));
    if (!spin)
        return;
    // Blocked because setRange moves a value that lies outside the new range and would report that
    // as a change.
    const QSignalBlocker blocker(spin);
    spin->setRange(minimum, maximum);
}

} // namespace lucenta
