#pragma once

#include "tips/ModalResult.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lucenta {

class NumberSelection;

/// What the core asks of the user's side: message boxes, the busy cursor, sound, input boxes.
/// The window answers with real dialogs, the command line with standard error, tests record.
class UserInterface
{
public:
    virtual ~UserInterface() = default;

    /// A message box with the program's own text and one OK button.
    virtual void showMessage(const QString &text) = 0;
    /// The standard report of a file or conversion error that ends the operation.
    virtual void showError(const QString &text) = 0;
    /// A question answered Yes (true) or No, asked before an edit that removes or replaces stored
    /// data. Where nobody can answer it counts as No.
    virtual bool confirm(const QString &question)
    {
        Q_UNUSED(question)
        return false;
    }
    /// A question with one button per choice: the index of the chosen one, -1 when the user closes
    /// it without choosing. Where nobody can answer it counts as -1.
    virtual int choose(const QString &question, const QStringList &choices)
    {
        Q_UNUSED(question)
        Q_UNUSED(choices)
        return -1;
    }
    /// An input box with title, prompt and preset text. Nothing when the user cancels.
    virtual std::optional<QString> askText(const QString &title, const QString &prompt, const QString &preset)
    {
        Q_UNUSED(title)
        Q_UNUSED(prompt)
        return preset;
    }
    /// Starts playing a sound file without waiting; a later start replaces a sound still playing.
    virtual void playSound(const QString &file) { Q_UNUSED(file) }
    virtual void setBusy(bool busy) { Q_UNUSED(busy) }
    /// Shows the number selection window for `selection` modally and tells how it was left.
    /// Where there is no window (the command line) it counts as closed.
    virtual ModalResult showNumberSelection(NumberSelection &selection)
    {
        Q_UNUSED(selection)
        return ModalResult::Closed;
    }
    /// Lets the window handle pending events during a long operation.
    virtual void processEvents() {}
};

/// Shows the busy cursor for the lifetime of the object.
class BusyScope final
{
public:
    explicit BusyScope(UserInterface &ui) : m_ui(ui) { m_ui.setBusy(true); }
    ~BusyScope() { m_ui.setBusy(false); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    UserInterface &m_ui;
};

} // namespace lucenta
