#pragma once

#include <QProxyStyle>

namespace lucenta {

/// The application's style with icons and check-box and radio indicators sized to the widget's
/// font: a widget whose font is twice the design size gets indicators and icons twice as large.
/// The main window scales its pages by their font, and these sizes follow without any state.
class ScalingStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScalingStyle)

public:
    /// `designPointSize`: the font size at which every size is the base style's own.
    explicit ScalingStyle(double designPointSize);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    /// The keyboard focus as a frame seen at a glance: two pixels of the palette's highlight
    /// (the base style draws a faint line), in the light and the dark palette alike.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    /// Gives `root` and every widget below it this style.
    void apply(QWidget *root);
    /// How much larger than the design size `widget`'s font is.
    double scale(const QWidget *widget) const;

private:
    double m_designPointSize;
};

} // namespace lucenta
