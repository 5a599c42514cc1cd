#pragma once

#include <QSpinBox>
#include <functional>

namespace lucenta {

/// An integer option field: an edit box with up and down arrows. Beyond QSpinBox it tells when a
/// mouse button goes down or up on its arrows (some options move each other's bounds then), can
/// show "." between thousands, and can run a rule over every change of its text.
class OptionSpinBox final : public QSpinBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionSpinBox)

public:
    using TextRule = std::function<QString(const QString &)>;

    explicit OptionSpinBox(QWidget *parent = nullptr);

    /// Names the edit box inside the field by the option's stored edit name ("Edit5").
    void setEditName(const QString &name);
    /// "1.200" instead of "1200"; typed text may use the separator or leave it out.
    void setThousandsSeparator(bool on);
    /// Every change of the text, typed or pasted, is replaced by what the rule makes of it.
    void setTextRule(TextRule rule) { m_textRule = std::move(rule); }

    /// Whether `pos` (in the field's coordinates) lies on the up or down arrow.
    bool isOnArrows(const QPoint &pos) const;

    /// Steps by arrows, arrow keys or the wheel: tells `aboutToStep` the new value first.
    void stepBy(int steps) override;

Q_SIGNALS:
    /// The up-down part is about to move the value to `newValue` (typed text does not step).
    void aboutToStep(int newValue);
    void arrowsPressed();
    /// The mouse button that went down on the arrows went up again, wherever it is now.
    void arrowsReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QString textFromValue(int value) const override;
    int valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &pos) const override;

private:
    bool m_thousands = false;
    bool m_pressedOnArrows = false;
    TextRule m_textRule;
};

} // namespace lucenta
