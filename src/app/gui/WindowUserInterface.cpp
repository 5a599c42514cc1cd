/*
 * Answers the core's UserInterface requests. Messages, errors, questions, choices and text prompts
 * go to Dialogs, owned by the widget given to setParentWidget(). Busy state switches Qt's override
 * cursor. Sounds play through one SoundPlayer, created on the first sound that has a file to play.
 * showNumberSelection() shows only the dialog given to setNumberSelectionWindow().
 */
#include "WindowUserInterface.h"

#include "SoundPlayer.h"
#include "common/gui/Dialogs.h"
#include "tips/gui/NumberSelectionDialog.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>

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

bool WindowUserInterface::confirm(const QString &question)
{
    return Dialogs::question(m_parent, question);
}

int WindowUserInterface::choose(const QString &question, const QStringList &choices)
{
    return Dialogs::choose(m_parent, question, choices);
}

std::optional<QString> WindowUserInterface::askText(const QString &title, const QString &prompt,
                                                    const QString &preset)
{
    return Dialogs::inputText(m_parent, title, prompt, preset);
}

void WindowUserInterface::setBusy(bool busy)
{
    // Qt stacks override cursors, so every setBusy(true) needs its own setBusy(false) before the
    // normal cursor returns.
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
    // An installed program keeps its files in the user's folder; the sound is installed beside it.
    QString path = file;
    // Falls back to the bare file name in the program's folder: a missing "sounds/win.wav" is
    // looked for as "win.wav" beside the executable.
    if (!QFileInfo::exists(path))
        path = QDir(QApplication::applicationDirPath()).filePath(QFileInfo(file).fileName());
    if (!QFileInfo::exists(path))
        return;
    // The player is made once and reused for every later sound.
    if (!m_sound)
        m_sound = SoundPlayer::create();
    // Counts only sounds the player reports as started, so soundsStarted() leaves out unplayable
    // files.
    if (m_sound->play(path))
        ++m_soundsStarted;
}

bool WindowUserInterface::hasSoundOutput() const
{
    // Before any sound has played, a throwaway player is created just to answer, and m_sound stays
    // empty.
    return m_sound ? m_sound->hasOutput() : SoundPlayer::create()->hasOutput();
}

ModalResult WindowUserInterface::showNumberSelection(NumberSelection &selection)
{
    // The dialog must hold this very selection object, compared by address. Otherwise the result
    // is Closed and nothing is shown.
    if (!m_numberWindow || &m_numberWindow->selection() != &selection)
        return ModalResult::Closed;
    return m_numberWindow->showModal();
}

} // namespace lucenta
