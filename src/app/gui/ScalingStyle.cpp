/*
 * Sizes indicators and icons by the ratio of the widget's font to the design size, and draws a
 * thicker highlight frame for keyboard focus; both read that ratio from scale.
 */
#include "ScalingStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace lucenta {

ScalingStyle::ScalingStyle(double designPointSize) : m_designPointSize(designPointSize) {}

double ScalingStyle::scale(const QWidget *widget) const
{
    if (!widget || m_designPointSize <= 0)
        return 1.0;
    const double size = widget->font().pointSizeF();
    // A font set in pixels reports no point size and gives a ratio of 1. For example, 18 pt
    // against a design size of 9 gives 2.
    return size > 0 ? size / m_designPointSize : 1.0;
}

int ScalingStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
    case PM_ToolBarIconSize:
    case PM_TabBarIconSize:
    case PM_ListViewIconSize:
        // For example, a 13-pixel indicator at ratio 1.5 becomes 20 (19.5 rounded), and no size
        // goes below 1.
        return std::max(1, static_cast<int>(std::lround(base * scale(widget))));
    default:
        return base;
    }
}

void ScalingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    const bool panel = element == PE_PanelButtonCommand || element == PE_PanelButtonTool;
    // Only focus rectangles and button panels are changed; anything else, or a call without an
    // option or painter, goes to the base style.
    if (!option || !painter || !(element == PE_FrameFocusRect || panel)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The base style marks a focused button only by a faint tint of its panel's outline.
    if (panel) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (!(option->state & State_HasFocus))
            return;
    }
    // At least 2 pixels, so a ratio of 1.5 gives 3.
    const int width = std::max(2, static_cast<int>(std::lround(2 * scale(widget))));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(option->palette.color(QPalette::Active, QPalette::Highlight), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the path, so insetting by half its width keeps the whole frame inside
    // the rect.
    const qreal inset = width / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

void ScalingStyle::apply(QWidget *root)
{
    root->setStyle(this);
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->setStyle(this);
}

} // namespace lucenta
