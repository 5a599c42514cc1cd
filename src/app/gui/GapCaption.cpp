/*
 * Draws a caption whose blank runs can be widened. GapText keeps the text, the gap positions from
 * TipOptions::captionGaps and the width asked for each gap. It measures and paints the text piece
 * by piece: n gaps split it into n + 1 pieces. GapCheckBox and GapLabel each hold a GapText and
 * add the difference between its width and the plain text width to their size hint. Each paints
 * the GapText in its own text rectangle and reports gap spans in widget coordinates.
 */
#include "GapCaption.h"

#include "generator/OptionLines.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace lucenta {

void GapText::setText(const QString &text)
{
    m_text = text;
    m_gaps.clear();
    for (const CaptionGap &gap : TipOptions::captionGaps(text))
        m_gaps.append({gap.start, gap.end});
}

bool GapText::setGapWidths(const QList<int> &widths)
{
    // Returns false on equal widths, so the owners skip updateGeometry and update when nothing
    // changed.
    if (widths == m_widths)
        return false;
    m_widths = widths;
    return true;
}

QString GapText::piece(qsizetype index) const
{
    // Piece i runs from the end of gap i − 1 (or the text start) to the start of gap i (or the
    // text end). For "max   and" with a gap [3, 6), piece 0 is "max" and piece 1 is "and".
    const qsizetype from = index == 0 ? 0 : m_gaps[index - 1].second;
    const qsizetype to = index < m_gaps.size() ? m_gaps[index].first : m_text.size();
    return m_text.mid(from, to - from);
}

int GapText::gapWidth(qsizetype index, const QFontMetrics &metrics) const
{
    const auto [start, end] = m_gaps[index];
    const int own = metrics.horizontalAdvance(m_text.mid(start, end - start));
    // A gap is never narrower than its own blanks; a requested width can only widen it. Blanks 12
    // px wide with a request of 46 give 46, and a request of 8 gives 12.
    return index < m_widths.size() ? std::max(own, m_widths[index]) : own;
}

int GapText::width(const QFontMetrics &metrics) const
{
    int x = 0;
    // The loop runs to size() inclusive to count the last piece, which has no gap after it.
    for (qsizetype i = 0; i <= m_gaps.size(); ++i) {
        x += metrics.horizontalAdvance(piece(i));
        if (i < m_gaps.size())
            x += gapWidth(i, metrics);
    }
    return x;
}

std::pair<int, int> GapText::gapSpan(int index, const QFontMetrics &metrics) const
{
    if (index < 0 || index >= m_gaps.size())
        return {0, 0};
    int x = 0;
    for (qsizetype i = 0; i < index; ++i)
        x += metrics.horizontalAdvance(piece(i)) + gapWidth(i, metrics);
    x += metrics.horizontalAdvance(piece(index));
    return {x, x + gapWidth(index, metrics)};
}

void GapText::draw(QPainter &painter, const QWidget &widget, const QRect &rect) const
{
    const QFontMetrics metrics = widget.fontMetrics();
    int x = rect.left();
    for (qsizetype i = 0; i <= m_gaps.size(); ++i) {
        const QString text = piece(i);
        const int advance = metrics.horizontalAdvance(text);
        const QRect pieceRect(x, rect.top(), advance + 1, rect.height());
        // Drawn through the style with the widget's palette, enabled state and foreground role, so
        // disabled captions look like ordinary ones.
        widget.style()->drawItemText(&painter, pieceRect, Qt::AlignLeft | Qt::AlignVCenter, widget.palette(),
                                     widget.isEnabled(), text, widget.foregroundRole());
        x += advance;
        if (i < m_gaps.size())
            x += gapWidth(i, metrics);
    }
}

GapCheckBox::GapCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    // QCheckBox keeps the plain text, which sizeHint measures; the GapText holds a copy for
    // drawing.
    m_gapText.setText(text);
}

void GapCheckBox::setGapWidths(const QList<int> &widths)
{
    // Only a real change of widths triggers relayout and repaint.
    if (m_gapText.setGapWidths(widths)) {
        updateGeometry();
        update();
    }
}

QRect GapCheckBox::textRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // SE_CheckBoxContents is where the style places the text; gap spans are measured from its left
    // edge.
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

std::pair<int, int> GapCheckBox::gapSpan(int index) const
{
    const int left = textRect().left();
    const auto [from, to] = m_gapText.gapSpan(index, fontMetrics());
    return {left + from, left + to};
}

QSize GapCheckBox::sizeHint() const
{
    QSize size = QCheckBox::sizeHint();
    // The plain hint plus the extra width of the widened gaps: for a plain text of 200 px and a
    // gap text of 234 px, the hint grows by 34.
    size.rwidth() += m_gapText.width(fontMetrics()) - fontMetrics().horizontalAdvance(text());
    return size;
}

void GapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the box; the caption follows with its widened gaps.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    m_gapText.draw(painter, *this, textRect());
}

bool GapCheckBox::hitButton(const QPoint &pos) const
{
    // The whole caption as drawn, not only as wide as its plain text.
    return rect().contains(pos);
}

GapLabel::GapLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    m_gapText.setText(text);
}

void GapLabel::setGapWidths(const QList<int> &widths)
{
    if (m_gapText.setGapWidths(widths)) {
        updateGeometry();
        update();
    }
}

QRect GapLabel::textRect() const
{
    // The contents rectangle, shrunk by the label's margin on every side.
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

std::pair<int, int> GapLabel::gapSpan(int index) const
{
    const int left = textRect().left();
    const auto [from, to] = m_gapText.gapSpan(index, fontMetrics());
    return {left + from, left + to};
}

QSize GapLabel::sizeHint() const
{
    QSize size = QLabel::sizeHint();
    size.rwidth() += m_gapText.width(fontMetrics()) - fontMetrics().horizontalAdvance(text());
    return size;
}

void GapLabel::paintEvent(QPaintEvent *)
{
    // QLabel's own painting is replaced completely: only the pieces are drawn, left-aligned and
    // vertically centred in textRect.
    QPainter painter(this);
    m_gapText.draw(painter, *this, textRect());
}

} // namespace lucenta
