#pragma once

#include <QObject>

class QWidget;

namespace lucenta {

/// Writes a control's hint into the status bar when the mouse enters it. Nothing clears the text
/// when the mouse leaves.
class HintRouter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HintRouter)

public:
    explicit HintRouter(QObject *parent = nullptr) : QObject(parent) {}

    /// Routes `widget`'s hint; the hint is also its tooltip. An empty hint empties the panel.
    void route(QWidget *widget, const QString &hint);

Q_SIGNALS:
    void hintEntered(const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/// Sets a control's hint (its tooltip) without routing it to the status bar.
void setHint(QWidget *widget, const QString &hint);

} // namespace lucenta
