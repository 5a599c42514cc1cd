#pragma once

#include "generator/OptionCoupling.h"
#include "generator/TipOption.h"

#include <QHash>
#include <QObject>

class QWidget;

namespace lucenta {

class TipOptionsModel;

/// Binds every option control of the window to the options model in both directions. The controls
/// are found by their original names. What the user does is written to the model; the arrows of a
/// field run the coupling rules on their way. What the program sets in the model is shown without
/// starting a rule.
class OptionBinder final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionBinder)

public:
    /// Binds the controls under `root` and shows the model's current values and bounds.
    OptionBinder(TipOptionsModel &options, QWidget *root, QObject *parent = nullptr);

    /// The control of an option, or nullptr when the window has none.
    QWidget *control(TipOption option) const { return m_controls.value(option); }

private:
    void bind(TipOption option, QWidget *control);
    void showValue(TipOption option, int value);
    void showBounds(TipOption option, int minimum, int maximum);
    void userChanged(TipOption option, int value);

    TipOptionsModel &m_options;
    OptionCoupling m_coupling;
    QHash<TipOption, QWidget *> m_controls;
};

} // namespace lucenta
