#pragma once

#include "app/UserInterface.h"

class QWidget;

namespace lucenta {

/// The core's requests answered with the window's dialogs and cursor.
class WindowUserInterface final : public UserInterface
{
public:
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    std::optional<QString> askText(const QString &title, const QString &prompt, const QString &preset) override;
    void setBusy(bool busy) override;
    void processEvents() override;

private:
    QWidget *m_parent = nullptr;
};

} // namespace lucenta
