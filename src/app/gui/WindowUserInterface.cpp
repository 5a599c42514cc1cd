#include "WindowUserInterface.h"

#include "Dialogs.h"
#include "tips/gui/Zahlenwahl.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCursor>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace lucenta {

WindowUserInterface::WindowUserInterface() = default;
WindowUserInterface::~WindowUserInterface() = default;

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

void WindowUserInterface::playSound(const QString &file)
{
    if (!QFileInfo::exists(file) || QMediaDevices::audioOutputs().isEmpty())
        return;
    if (!m_sound)
        m_sound = std::make_unique<QSoundEffect>();
    const QUrl source = QUrl::fromLocalFile(file);
    if (m_sound->source() != source)
        m_sound->setSource(source);
    // A new start replaces a sound still playing.
    m_sound->stop();
    m_sound->play();
    ++m_soundsStarted;
}

ModalResult WindowUserInterface::showNumberSelection(NumberSelection &selection)
{
    if (!m_numberWindow || &m_numberWindow->selection() != &selection)
        return ModalResult::Closed;
    return m_numberWindow->showModal();
}

} // namespace lucenta
