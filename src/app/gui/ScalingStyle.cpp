#include "ScalingStyle.h"

#include <QWidget>
#include <cmath>

namespace lucenta {

ScalingStyle::ScalingStyle(double designPointSize) : m_designPointSize(designPointSize) {}

double ScalingStyle::scale(const QWidget *widget) const
{
    if (!widget || m_designPointSize <= 0)
        return 1.0;
    const double size = widget->font().pointSizeF();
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
        return std::max(1, static_cast<int>(std::lround(base * scale(widget))));
    default:
        return base;
    }
}

void ScalingStyle::apply(QWidget *root)
{
    root->setStyle(this);
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->setStyle(this);
}

} // namespace lucenta
