/*
 * Paints a narrow strip in the palette's dark colour with its text stacked one character per line,
 * and turns a left-button release inside the strip, or Space, Return or Enter while it has focus,
 * into the clicked signal. The constructor sets an 8-pixel bold font and a fixed width of 14
 * pixels, and scaleBy() multiplies both from their current values.
 */
#include "VerticalBanner.h"

#include <QMouseEvent>
#include <QPainter>

namespace lucenta {

VerticalBanner::VerticalBanner(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    QFont f = font();
    f.setPixelSize(8);
    f.setBold(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Dark));
    setPalette(p);
    setFixedWidth(14);
    setToolTip(text);
    // Tab reaches the banner; Space or Enter opens its page as a click does.
    setFocusPolicy(Qt::TabFocus);
}

void VerticalBanner::scaleBy(double factor)
{
    QFont f = font();
    // Scales from the current pixel size, not from the first 8, so calls compound: 1.5 twice gives
    // 8, 12, 18. qMax keeps at least one pixel however small the factor.
    f.setPixelSize(qMax(1, qRound(f.pixelSize() * factor)));
    setFont(f);
    // The width scales the same way (14 at 1.5 gives 21), so the letters still fit across the
    // strip.
    setFixedWidth(qMax(1, qRound(width() * factor)));
    update();
}

QSize VerticalBanner::sizeHint() const
{
    return {14, 200};
}

void VerticalBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    painter.setPen(Qt::white);
    const QFontMetrics metrics(font());
    // The first baseline sits the font's ascent plus 2 pixels below the top, so the first letter
    // keeps a small margin; each later character goes one line height lower.
    int y = metrics.ascent() + 2;
    for (const QChar c : m_text) {
        // Characters whose baseline would fall below the bottom are dropped, so a long text is cut
        // at the strip's height.
        if (y > height())
            break;
        // Each character is centred by its own advance, so narrow and wide letters share one
        // middle line.
        const int x = (width() - metrics.horizontalAdvance(c)) / 2;
        painter.drawText(x, y, QString(c));
        y += metrics.height();
    }
    if (hasFocus()) {
        // A dotted frame just inside the edge shows the keyboard focus.
        QPen focus(painter.pen().color(), 1, Qt::DotLine);
        painter.setPen(focus);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void VerticalBanner::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT clicked();
        break;
    default:
        // Other keys go to QWidget, so keys the banner does not handle still reach its default
        // handling.
        QWidget::keyPressEvent(event);
    }
}

void VerticalBanner::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the strip does not count, so pressing and then dragging off cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace lucenta
