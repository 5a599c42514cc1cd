#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace lucenta::test {

/// What a widget draws, as an image of its own size in device-independent pixels.
inline QImage drawn(QWidget *widget)
{
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.size() != widget->size())
        image = image.scaled(widget->size());
    return image;
}

/// The smallest rectangle holding every pixel of `area` that differs from `background` by more
/// than `tolerance` in some channel: where text or lines were drawn. Empty when none.
inline QRect inkBounds(const QImage &image, const QColor &background, QRect area = {}, int tolerance = 60)
{
    if (area.isNull())
        area = image.rect();
    area &= image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) > tolerance ||
                std::abs(c.green() - background.green()) > tolerance ||
                std::abs(c.blue() - background.blue()) > tolerance)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

/// The share of the pixels of `image` that are exactly `colour`.
inline double colourShare(const QImage &image, const QColor &colour)
{
    qint64 hits = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++hits;
        }
    }
    return image.isNull() ? 0.0 : double(hits) / (double(image.width()) * image.height());
}

} // namespace lucenta::test
