#pragma once

#include <QColor>
#include <QPalette>

namespace lucenta::Contrast {

/// The least contrast ratio of text against its background that reads well (WCAG 2, level AA).
constexpr double kReadable = 4.5;

/// The relative luminance of `colour`, 0 (black) .. 1 (white), as WCAG 2 defines it.
double luminance(const QColor &colour);
/// The contrast ratio of two colours, 1 (the same) .. 21 (black and white).
double ratio(const QColor &a, const QColor &b);
/// `preferred` where it reads on `background`; else black or white, whichever reads better.
QColor readableOn(const QColor &background, const QColor &preferred);

/// A dark palette as a desktop's dark theme sets it (every role, the tooltips and links included).
/// The pictures of the dark window and its tests use it.
QPalette darkPalette();

} // namespace lucenta::Contrast
