#include "ConsoleUserInterface.h"

namespace lucenta {

ConsoleUserInterface::ConsoleUserInterface() : m_err(stderr) {}

void ConsoleUserInterface::showMessage(const QString &text)
{
    m_err << text << Qt::endl;
    ++m_failures;
}

void ConsoleUserInterface::showError(const QString &text)
{
    m_err << text << Qt::endl;
    ++m_failures;
}

} // namespace lucenta
