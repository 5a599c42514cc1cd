#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QList>

namespace lucenta {

/// A caption whose gaps (its runs of three or more blanks, which hold value fields) may be drawn
/// wider than their blanks. Only the gaps widen; the words between them keep their own spacing.
class GapText final
{
public:
    void setText(const QString &text);
    /// The least width of each gap in pixels; a gap is never narrower than its own blanks.
    /// Tells whether anything changed.
    bool setGapWidths(const QList<int> &widths);

    /// The width of the whole caption as drawn.
    int width(const QFontMetrics &metrics) const;
    /// Gap `index` as drawn: [left, right) from the start of the text.
    std::pair<int, int> gapSpan(int index, const QFontMetrics &metrics) const;
    qsizetype gapCount() const { return m_gaps.size(); }
    /// Draws the caption left-aligned and vertically centred in `rect`.
    void draw(QPainter &painter, const QWidget &widget, const QRect &rect) const;

private:
    /// The text from the end of gap `index - 1` to the start of gap `index` (or the end).
    QString piece(qsizetype index) const;
    int gapWidth(qsizetype index, const QFontMetrics &metrics) const;

    QString m_text;
    QList<std::pair<qsizetype, qsizetype>> m_gaps;
    QList<int> m_widths;
};

/// A caption that CaptionLine can widen at its gaps.
class GapCaption
{
public:
    virtual ~GapCaption() = default;
    virtual void setGapWidths(const QList<int> &widths) = 0;
    /// Gap `index` as drawn, [left, right) in the caption's own coordinates.
    virtual std::pair<int, int> gapSpan(int index) const = 0;
};

/// An option's check box whose caption holds value fields.
class GapCheckBox final : public QCheckBox, public GapCaption
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GapCheckBox)

public:
    explicit GapCheckBox(const QString &text, QWidget *parent = nullptr);

    void setGapWidths(const QList<int> &widths) override;
    std::pair<int, int> gapSpan(int index) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect textRect() const;
    GapText m_gapText;
};

/// A plain caption whose text holds value fields.
class GapLabel final : public QLabel, public GapCaption
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GapLabel)

public:
    explicit GapLabel(const QString &text, QWidget *parent = nullptr);

    void setGapWidths(const QList<int> &widths) override;
    std::pair<int, int> gapSpan(int index) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
    GapText m_gapText;
};

} // namespace lucenta
