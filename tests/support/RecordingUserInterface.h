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
        // Moved out in two steps: copying the optional itself trips a false -Wmaybe-uninitialized in GCC 12.
        const bool cancelled = !answers.front().has_value();
        QString text = cancelled ? QString() : std::move(*answers.front());
        answers.pop_front();
        return cancelled ? std::nullopt : std::optional<QString>(std::move(text));
    }
    void playSound(const QString &file) override { sounds << file; }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
};

} // namespace lucenta::test
