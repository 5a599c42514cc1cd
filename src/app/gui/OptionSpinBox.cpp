#include "OptionSpinBox.h"

#include "common/Formats.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>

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

void OptionSpinBox::mousePressEvent(QMouseEvent *event)
{
    // The arrow steps first; whoever listens sees the new position.
    const bool onArrows = isOnArrows(event->position().toPoint());
    QSpinBox::mousePressEvent(event);
    if (onArrows)
        Q_EMIT arrowsPressed();
}

void OptionSpinBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool onArrows = isOnArrows(event->position().toPoint());
    QSpinBox::mouseReleaseEvent(event);
    if (onArrows)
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
