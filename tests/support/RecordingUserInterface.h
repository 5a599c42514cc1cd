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
    QStringList questions;                      ///< input boxes asked: title, prompt and preset joined by "|"
    QStringList confirmations;                  ///< Yes/No questions asked
    bool confirmAnswer = true;                  ///< the answer to every Yes/No question
    std::function<void()> whileAsked;           ///< runs while a Yes/No question waits for its answer
    QStringList choiceQuestions;                ///< questions with choices asked
    int chooseAnswer = -1;                      ///< the index chosen for every such question
    int busyDepth = 0;
    /// Plays the user in the number selection window; without it the window counts as closed.
    std::function<ModalResult(NumberSelection &)> numberSelectionResponder;

    void showMessage(const QString &text) override { messages << text; }
    void showError(const QString &text) override { errors << text; }
    std::optional<QString> askText(const QString &title, const QString &prompt,
                                   const QString &preset) override
    {
        questions << title + u'|' + prompt + u'|' + preset;
        if (answers.empty())
            return preset;
        // Copied apart from the optional: GCC 12 takes a copied optional<QString> for uninitialised.
        const bool cancelled = !answers.front().has_value();
        const QString text = answers.front().value_or(QString());
        answers.pop_front();
        if (cancelled)
            return std::nullopt;
        return text;
    }
    bool confirm(const QString &question) override
    {
        confirmations << question;
        if (whileAsked)
            whileAsked();
        return confirmAnswer;
    }
    int choose(const QString &question, const QStringList &choices) override
    {
        choiceQuestions << question + u'|' + choices.join(u'|');
        return chooseAnswer;
    }
    void playSound(const QString &file) override { sounds << file; }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    ModalResult showNumberSelection(NumberSelection &selection) override
    {
        return numberSelectionResponder ? numberSelectionResponder(selection) : ModalResult::Closed;
    }
};

} // namespace lucenta::test
