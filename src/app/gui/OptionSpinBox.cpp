#include "OptionSpinBox.h"

#include "common/ShownNumbers.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <utility>

using namespace Qt::StringLiterals;

namespace lucenta {

OptionSpinBox::OptionSpinBox(QWidget *parent) : QSpinBox(parent) {}

void OptionSpinBox::setEditName(const QString &name)
{
    lineEdit()->setObjectName(name);
}

void OptionSpinBox::setThousandsSeparator(bool on)
{
    m_thousands = on;
    // Shows the current value in the new form.
    const int current = value();
    lineEdit()->setText(textFromValue(current));
}

bool OptionSpinBox::isOnArrows(const QPoint &pos) const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, pos, this);
    return hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown;
}

void OptionSpinBox::stepBy(int steps)
{
    const qint64 target = qint64(value()) + qint64(steps) * singleStep();
    const int newValue = static_cast<int>(qBound(qint64(minimum()), target, qint64(maximum())));
    if (newValue != value())
        Q_EMIT aboutToStep(newValue);
    QSpinBox::stepBy(steps);
}

void OptionSpinBox::mousePressEvent(QMouseEvent *event)
{
    // The arrow steps first; whoever listens sees the new position.
    m_pressedOnArrows = isOnArrows(event->position().toPoint());
    QSpinBox::mousePressEvent(event);
    if (m_pressedOnArrows)
        Q_EMIT arrowsPressed();
}

void OptionSpinBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The arrows keep the mouse while its button is down, so the release belongs to them even
    // when the pointer has moved off.
    const bool pressedOnArrows = std::exchange(m_pressedOnArrows, false);
    QSpinBox::mouseReleaseEvent(event);
    if (pressedOnArrows)
        Q_EMIT arrowsReleased();
}

QString OptionSpinBox::textFromValue(int value) const
{
    return m_thousands ? ShownNumbers::count(value) : QSpinBox::textFromValue(value);
}

namespace {
/// The digits of a number shown with the window's group separators (and blanks typed for them).
QString withoutGroups(const QString &text)
{
    QString plain = text;
    plain.remove(ShownNumbers::locale().groupSeparator());
    plain.remove(QRegularExpression(QStringLiteral("\\s")));
    return plain;
}
} // namespace

int OptionSpinBox::valueFromText(const QString &text) const
{
    if (!m_thousands)
        return QSpinBox::valueFromText(text);
    return QSpinBox::valueFromText(withoutGroups(text));
}

QValidator::State OptionSpinBox::validate(QString &text, int &pos) const
{
    if (m_textRule) {
        const QString ruled = m_textRule(text);
        if (ruled != text) {
            text = ruled;
            pos = static_cast<int>(text.size());
        }
        return QSpinBox::validate(text, pos);
    }
    if (m_thousands) {
        QString plain = withoutGroups(text);
        int plainPos = pos;
        return QSpinBox::validate(plain, plainPos);
    }
    return QSpinBox::validate(text, pos);
}

} // namespace lucenta
