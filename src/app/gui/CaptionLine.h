#pragma once

#include <QList>
#include <QWidget>

namespace lucenta {

/// A caption whose runs of blanks hold value fields, so that caption and fields read as one
/// sentence: "maximum [ 3 ] and minimum [ 0 ] number of the last drawing permit". The caption
/// (a GapCheckBox or a GapLabel) keeps its exact text; the fields lie over the gaps, and each gap
/// is widened just enough for its field. Fields beyond the gaps follow the caption.
class CaptionLine final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CaptionLine)

public:
    /// `caption` is a GapCheckBox or a GapLabel (or another QCheckBox or QLabel, whose gaps then
    /// keep their width); the line takes it over.
    explicit CaptionLine(QWidget *caption, QWidget *parent = nullptr);

    /// The next value field: into the next gap of the caption, or after it when no gap is left.
    void addField(QWidget *field);

    QWidget *caption() const { return m_caption; }
    /// The caption's text area [left, right) of gap `index` in line coordinates (for checks).
    std::pair<int, int> gapSpan(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString captionText() const;
    void place();
    void nameFields();

    QWidget *m_caption;
    QList<QWidget *> m_fields;
    bool m_placing = false;
};

} // namespace lucenta
