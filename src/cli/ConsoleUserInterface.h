#pragma once

#include "app/UserInterface.h"

#include <QTextStream>

namespace lucenta {

/// The core's requests answered on a terminal: messages and errors go to standard error.
class ConsoleUserInterface final : public UserInterface
{
public:
    ConsoleUserInterface();

    void showMessage(const QString &text) override;
    void showError(const QString &text) override;

    /// Messages and errors shown so far; a command that showed one fails.
    int failures() const { return m_failures; }

private:
    QTextStream m_err;
    int m_failures = 0;
};

} // namespace lucenta
