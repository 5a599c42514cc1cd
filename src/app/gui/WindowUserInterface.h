#pragma once

#include "app/UserInterface.h"

#include <memory>

class QWidget;

namespace lucenta {

class SoundPlayer;
class NumberSelectionDialog;

/// The core's requests answered with the window's dialogs and cursor.
class WindowUserInterface final : public UserInterface
{
public:
    WindowUserInterface();
    ~WindowUserInterface() override;
    WindowUserInterface(const WindowUserInterface &) = delete;
    WindowUserInterface &operator=(const WindowUserInterface &) = delete;

    void setParentWidget(QWidget *parent) { m_parent = parent; }
    /// The number selection window that showNumberSelection() shows.
    void setNumberSelectionWindow(NumberSelectionDialog *window) { m_numberWindow = window; }

    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    bool confirm(const QString &question) override;
    int choose(const QString &question, const QStringList &choices) override;
    std::optional<QString> askText(const QString &title, const QString &prompt,
                                   const QString &preset) override;
    void setBusy(bool busy) override;
    /// Plays through the default audio output; silent when there is none, the file is missing or
    /// the system cannot play it.
    void playSound(const QString &file) override;
    ModalResult showNumberSelection(NumberSelection &selection) override;

    /// Sounds actually started so far.
    int soundsStarted() const { return m_soundsStarted; }
    /// There is an audio output a sound can start on.
    bool hasSoundOutput() const;
    void processEvents() override;

private:
    QWidget *m_parent = nullptr;
    NumberSelectionDialog *m_numberWindow = nullptr;
    std::unique_ptr<SoundPlayer> m_sound;
    int m_soundsStarted = 0;
};

} // namespace lucenta
