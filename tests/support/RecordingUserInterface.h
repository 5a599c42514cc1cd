#pragma once

#include "app/UserInterface.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace lucenta::test {

/// Records what the core shows the user, and answers input boxes from a queue.
class RecordingUserInterface final : public UserInterface
{
public:
    QStringList messages;
    QStringList errors;
    QStringList sounds;
    std::deque<std::optional<QString>> answers; ///< next input-box answers; nullopt = Cancel
    int busyDepth = 0;
    /// Plays the user in the number selection window; without it the window counts as closed.
    std::function<ModalResult(NumberSelection &)> numberSelectionResponder;

    void showMessage(const QString &text) override { messages << text; }
    void showError(const QString &text) override { errors << text; }
    std::optional<QString> askText(const QString &, const QString &, const QString &preset) override
    {
        if (answers.empty())
            return preset;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void playSound(const QString &file) override { sounds << file; }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    ModalResult showNumberSelection(NumberSelection &selection) override
    {
        return numberSelectionResponder ? numberSelectionResponder(selection) : ModalResult::Closed;
    }
};

} // namespace lucenta::test
