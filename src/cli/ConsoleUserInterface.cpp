/*
 * Sends both messages and errors to the same standard-error stream, each ended by Qt::endl, which
 * also flushes it.
 */
#include "ConsoleUserInterface.h"

namespace lucenta {

ConsoleUserInterface::ConsoleUserInterface() : m_err(stderr) {}

void ConsoleUserInterface::showMessage(const QString &text)
{
    m_err << text << Qt::endl;
}

void ConsoleUserInterface::showError(const QString &text)
{
    m_err << text << Qt::endl;
}

} // namespace lucenta
