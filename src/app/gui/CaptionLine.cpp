/*
 * Lays value fields over the blank runs of a caption so that caption and fields read as one line.
 * place() asks a GapCaption to widen each gap to its field's width plus padding, centres each
 * field in its gap and lines up any further fields after the caption. sizeHint adds up the same
 * widths. Font, style, polish, layout-request and resize events rerun place. nameFields gives each
 * field an accessible name drawn from the caption text.
 */
#include "CaptionLine.h"

#include "GapCaption.h"
#include "common/gui/DropDownName.h"
#include "generator/OptionLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace lucenta {

namespace {
// Room left between a field and the words beside its gap.
constexpr int kPad = 3;
// Room between the caption and a field that follows it.
constexpr int kTrailingGap = 6;
} // namespace

CaptionLine::CaptionLine(QWidget *caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    // The line reparents the caption, and from then on only place sets its geometry.
    m_caption->setParent(this);
    // With a fixed size policy, layouts give the line exactly its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    place();
}

void CaptionLine::addField(QWidget *field)
{
    field->setParent(this);
    m_fields.append(field);
    // The field is stacked above the caption, which it overlaps where the gap lies.
    field->raise();
    place();
    // Tells the parent layout the hint may have changed; a field beyond the gaps widens the line.
    updateGeometry();
    nameFields();
}

void CaptionLine::nameFields()
{
    // A screen reader reads the caption as each field's name; where the line holds several fields,
    // which one it is. A plain text after the caption is no field.
    const QString caption = captionText().simplified();
    QList<QWidget *> fields;
    for (QWidget *field : std::as_const(m_fields)) {
        // Labels are skipped. For example, two spin boxes and a label give "caption (value 1 of
        // 2)" and "caption (value 2 of 2)".
        if (!qobject_cast<QLabel *>(field))
            fields.append(field);
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString name = fields.size() == 1
                                 ? caption
                                 : tr("%1 (value %2 of %3)").arg(caption).arg(i + 1).arg(fields.size());
        // Combo boxes are named through nameDropDown instead of setAccessibleName.
        if (auto *list = qobject_cast<QComboBox *>(fields[i]))
            nameDropDown(list, name);
        else
            fields[i]->setAccessibleName(name);
    }
}

QString CaptionLine::captionText() const
{
    // Only a check box or a label yields text; any other caption gives an empty text and so no
    // gaps.
    if (const auto *box = qobject_cast<QCheckBox *>(m_caption))
        return box->text();
    if (const auto *label = qobject_cast<QLabel *>(m_caption))
        return label->text();
    return {};
}

std::pair<int, int> CaptionLine::gapSpan(int index) const
{
    const auto *gapCaption = dynamic_cast<const GapCaption *>(m_caption);
    const qsizetype gapCount = TipOptions::captionGaps(captionText()).size();
    // Returns {0, 0} for a caption that is not a GapCaption or an index out of range. Otherwise
    // the span is shifted from caption to line coordinates by the caption's x.
    if (!gapCaption || index < 0 || index >= gapCount)
        return {0, 0};
    const auto [left, right] = gapCaption->gapSpan(index);
    return {m_caption->x() + left, m_caption->x() + right};
}

void CaptionLine::place()
{
    // A call made while placing is under way returns at once, so events raised by the moves below
    // cannot re-enter.
    if (m_placing)
        return;
    m_placing = true;
    // Each gap widens to hold its field; the words keep their spacing.
    const qsizetype gapCount = TipOptions::captionGaps(captionText()).size();
    if (auto *gapCaption = dynamic_cast<GapCaption *>(m_caption)) {
        QList<int> widths;
        // Widths are given only where both a gap and a field exist; the other gaps keep their own
        // width. A field 40 wide asks for 40 + 2×3 = 46.
        for (qsizetype i = 0; i < gapCount && i < m_fields.size(); ++i)
            widths.append(m_fields[i]->sizeHint().width() + 2 * kPad);
        gapCaption->setGapWidths(widths);
    }

    // The height is the tallest of caption and fields, and each is centred in it: a 20-high field
    // in a 26-high line sits at y = 3.
    const int height = sizeHint().height();
    const QSize captionSize = m_caption->sizeHint();
    m_caption->setGeometry(0, (height - captionSize.height()) / 2, captionSize.width(), captionSize.height());

    // QRect::right is inclusive, hence the + 1 to start just past the caption.
    int trailingX = m_caption->geometry().right() + 1;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        QWidget *field = m_fields[i];
        const QSize size = field->sizeHint();
        const int y = (height - size.height()) / 2;
        if (i < gapCount) {
            const auto [left, right] = gapSpan(static_cast<int>(i));
            // Centred in its gap: for a gap 100..146 and a field 40 wide, x = 100 + (46 − 40) / 2
            // = 103.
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
        // Gap fields add no width, because the caption's own sizeHint already holds their widened
        // gaps. Only trailing fields add kTrailingGap plus their width.
        if (i >= gapCount)
            width += kTrailingGap + size.width();
    }
    return {width, height};
}

bool CaptionLine::event(QEvent *event)
{
    // The base class handles the event first. Then the listed events re-place, since they can
    // change the sizeHints of the caption and the fields.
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
    // Re-placing on resize keeps the vertical centring true to the new height.
    place();
}

} // namespace lucenta
