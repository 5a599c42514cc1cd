#include "WindowUserInterface.h"

#include "Dialogs.h"

#include <QApplication>
#include <QCursor>

namespace lucenta {

void WindowUserInterface::showMessage(const QString &text)
{
    Dialogs::information(m_parent, text);
}

void WindowUserInterface::showError(const QString &text)
{
    Dialogs::error(m_parent, text);
}

std::optional<QString> WindowUserInterface::askText(const QString &title, const QString &prompt,
                                                    const QString &preset)
{
    return Dialogs::inputText(m_parent, title, prompt, preset);
}

void WindowUserInterface::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void WindowUserInterface::processEvents()
{
    QApplication::processEvents();
}

} // namespace lucenta
