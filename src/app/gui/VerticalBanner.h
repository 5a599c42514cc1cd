#pragma once

#include <QWidget>

namespace lucenta {

/// A narrow clickable strip with its text written top to bottom, one character under the other,
/// in small white bold letters on the application-workspace colour.
class VerticalBanner final : public QWidget
{
    Q_OBJECT

public:
    explicit VerticalBanner(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    /// Scales the letters with the window's contents.
    void scaleBy(double factor);
    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_text;
};

} // namespace lucenta
