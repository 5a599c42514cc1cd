#include "CaptionLine.h"

#include "generator/OptionLines.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace lucenta {

namespace {
// Room left between a field and the words beside its gap.
constexpr int kPad = 3;
// Room between the caption and a field that follows it.
constexpr int kTrailingGap = 6;
// More than this would tear the sentence apart; a field then overlaps the words beside it.
constexpr int kMaxExtraSpacing = 40;
} // namespace

CaptionLine::CaptionLine(QWidget *caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    m_caption->setParent(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    place();
}

void CaptionLine::addField(QWidget *field)
{
    field->setParent(this);
    m_fields.append(field);
    field->raise();
    place();
    updateGeometry();
}

QString CaptionLine::captionText() const
{
    if (const auto *box = qobject_cast<QCheckBox *>(m_caption))
        return box->text();
    if (const auto *label = qobject_cast<QLabel *>(m_caption))
        return label->text();
    return {};
}

int CaptionLine::textLeft() const
{
    if (auto *box = qobject_cast<QCheckBox *>(m_caption)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        option.iconSize = box->iconSize();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    }
    if (const auto *label = qobject_cast<QLabel *>(m_caption))
        return label->contentsRect().left() + label->margin();
    return 0;
}

int CaptionLine::extraWordSpacing() const
{
    const QString text = captionText();
    const QList<CaptionGap> gaps = TipOptions::captionGaps(text);
    QFont font = m_caption->font();
    // Measured rather than derived: how the spacing spreads over a run of blanks is up to the text engine.
    for (int extra = 0; extra < kMaxExtraSpacing; ++extra) {
        font.setWordSpacing(extra);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (qsizetype i = 0; i < gaps.size() && i < m_fields.size() && fits; ++i) {
            const int have = metrics.horizontalAdvance(text.left(gaps[i].end)) -
                             metrics.horizontalAdvance(text.left(gaps[i].start));
            fits = have >= m_fields[i]->sizeHint().width() + 2 * kPad;
        }
        if (fits)
            return extra;
    }
    return kMaxExtraSpacing;
}

std::pair<int, int> CaptionLine::gapSpan(int index) const
{
    const QString text = captionText();
    const QList<CaptionGap> gaps = TipOptions::captionGaps(text);
    if (index < 0 || index >= gaps.size())
        return {0, 0};
    const QFontMetrics metrics(m_caption->font());
    const int left = m_caption->x() + textLeft();
    return {left + metrics.horizontalAdvance(text.left(gaps[index].start)),
            left + metrics.horizontalAdvance(text.left(gaps[index].end))};
}

void CaptionLine::place()
{
    if (m_placing)
        return;
    m_placing = true;
    // Only the word spacing is set on the caption, so it still follows the page's font otherwise.
    const int extra = extraWordSpacing();
    if (m_caption->font().wordSpacing() != extra) {
        QFont spacing;
        spacing.setWordSpacing(extra);
        m_caption->setFont(spacing);
    }

    const int height = sizeHint().height();
    const QSize captionSize = m_caption->sizeHint();
    m_caption->setGeometry(0, (height - captionSize.height()) / 2, captionSize.width(), captionSize.height());

    const qsizetype gapCount = TipOptions::captionGaps(captionText()).size();
    int trailingX = m_caption->geometry().right() + 1;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        QWidget *field = m_fields[i];
        const QSize size = field->sizeHint();
        const int y = (height - size.height()) / 2;
        if (i < gapCount) {
            const auto [left, right] = gapSpan(static_cast<int>(i));
            field->setGeometry(left + (right - left - size.width()) / 2, y, size.width(), size.height());
        } else {
            trailingX += kTrailingGap;
            field->setGeometry(trailingX, y, size.width(), size.height());
            trailingX += size.width();
        }
    }
    m_placing = false;
}

QSize CaptionLine::sizeHint() const
{
    const QSize captionSize = m_caption->sizeHint();
    int width = captionSize.width();
    int height = captionSize.height();
    const qsizetype gapCount = TipOptions::captionGaps(captionText()).size();
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const QSize size = m_fields[i]->sizeHint();
        height = std::max(height, size.height());
        if (i >= gapCount)
            width += kTrailingGap + size.width();
    }
    return {width, height};
}

bool CaptionLine::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutRequest:
    case QEvent::Polish:
        place();
        updateGeometry();
        break;
    default:
        break;
    }
    return handled;
}

void CaptionLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

} // namespace lucenta
