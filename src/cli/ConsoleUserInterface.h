#pragma once

#include "app/UserInterface.h"

#include <QTextStream>

namespace lucenta {

/// The core's requests answered on a terminal: messages and errors shown along the way go to
/// standard error. Whether a command failed is its operation's outcome, not what was shown.
class ConsoleUserInterface final : public UserInterface
{
public:
    ConsoleUserInterface();

    void showMessage(const QString &text) override;
    void showError(const QString &text) override;

private:
    QTextStream m_err;
};

} // namespace lucenta
