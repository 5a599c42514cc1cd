#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace lucenta::Dialogs {

/// Every message box and input box of the window goes through here, so that tests can answer them.

/// A message box with one OK button.
void information(QWidget *parent, const QString &text);
/// The standard error report.
void error(QWidget *parent, const QString &text);
/// A question with the buttons Yes and No (No is the default); true for Yes.
bool question(QWidget *parent, const QString &text);
/// An input box; the preset text comes back when the user cancels.
QString inputText(QWidget *parent, const QString &title, const QString &prompt, const QString &preset);

/// A question with one button per choice and Cancel: the index of the choice, -1 for Cancel.
int choose(QWidget *parent, const QString &text, const QStringList &choices);

/// Lines in a scrollable list under `text`, with an OK button.
void showList(QWidget *parent, const QString &boxTitle, const QString &text, const QStringList &lines);

/// Tests: instead of showing a box, hand its text to `recorder` (and answer input boxes with
/// `answer`, or with their preset when it gives nothing; questions with `confirm`, or No without
/// it; a choice with the text of one of its choices, or with nothing for Cancel; a list with `text`
/// and its lines, one a line). An empty
/// recorder restores real boxes.
struct Responder
{
    std::function<void(const QString &text)> recorder;
    std::function<std::optional<QString>(const QString &title, const QString &preset)> answer;
    std::function<bool(const QString &text)> confirm;
};
void setResponder(Responder responder);

} // namespace lucenta::Dialogs
