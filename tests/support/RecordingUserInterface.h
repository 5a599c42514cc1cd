#pragma once

#include "app/UserInterface.h"

#include <QStringList>

#include <deque>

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

    void showMessage(const QString &text) override { messages << text; }
    void showError(const QString &text) override { errors << text; }
    std::optional<QString> askText(const QString &, const QString &, const QString &preset) override
    {
        if (answers.empty())
            return preset;
        // Swapped out rather than copied: GCC 12 takes the copy of an optional QString for
        // uninitialised (-Wmaybe-uninitialized).
        std::optional<QString> answer;
        answer.swap(answers.front());
        answers.pop_front();
        return answer;
    }
    void playSound(const QString &file) override { sounds << file; }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
};

} // namespace lucenta::test
