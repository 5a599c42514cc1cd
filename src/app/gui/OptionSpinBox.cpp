#include "OptionSpinBox.h"

#include "common/Formats.h"

#include <QLineEdit>
#include <QMouseEvent>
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
    return m_thousands ? Formats::thousands(value) : QSpinBox::textFromValue(value);
}

int OptionSpinBox::valueFromText(const QString &text) const
{
    if (!m_thousands)
        return QSpinBox::valueFromText(text);
    QString plain = text;
    plain.remove(u'.');
    return QSpinBox::valueFromText(plain);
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
        QString plain = text;
        plain.remove(u'.');
        int plainPos = pos;
        return QSpinBox::validate(plain, plainPos);
    }
    return QSpinBox::validate(text, pos);
}

} // namespace lucenta
