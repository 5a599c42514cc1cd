/*
 * Shows the window's message, question, input, choice and list boxes, titled with the application
 * title. Once a test has set a Responder with a recorder, each box instead hands its text to that
 * recorder and takes its answer from the answer or confirm function. The Responder sits in one
 * function-local static, so setResponder() applies to every later call until an empty recorder is
 * set.
 */
#include "Dialogs.h"

#include "ApplicationIdentity.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace lucenta::Dialogs {

namespace {
Responder &responder()
{
    static Responder r;
    return r;
}

QString title()
{
    return applicationTitle();
}
} // namespace

void setResponder(Responder r)
{
    responder() = std::move(r);
}

void information(QWidget *parent, const QString &text)
{
    if (responder().recorder) {
        responder().recorder(text);
        return;
    }
    QMessageBox::information(parent, title(), text, QMessageBox::Ok);
}

void error(QWidget *parent, const QString &text)
{
    if (responder().recorder) {
        responder().recorder(text);
        return;
    }
    QMessageBox::critical(parent, title(), text, QMessageBox::Ok);
}

bool question(QWidget *parent, const QString &text)
{
    if (responder().recorder) {
        responder().recorder(text);
        // Without a confirm function a recorded question answers No.
        return responder().confirm && responder().confirm(text);
    }
    return QMessageBox::question(parent, title(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString inputText(QWidget *parent, const QString &boxTitle, const QString &prompt, const QString &preset)
{
    if (responder().recorder) {
        responder().recorder(boxTitle);
        if (responder().answer) {
            if (auto answer = responder().answer(boxTitle, preset))
                return *answer;
        }
        // The preset also comes back when answer is unset or gives nothing, as a cancelled real
        // box would return it.
        return preset;
    }
    bool ok = false;
    const QString text = QInputDialog::getText(parent, boxTitle, prompt, QLineEdit::Normal, preset, &ok);
    return ok ? text : preset;
}

int choose(QWidget *parent, const QString &text, const QStringList &choices)
{
    if (responder().recorder) {
        responder().recorder(text);
        // The answer function gets the first choice as its preset. A text that matches no choice
        // gives -1 through indexOf, the same as no answer.
        const auto answer = responder().answer ? responder().answer(text, choices.value(0)) : std::nullopt;
        return answer ? static_cast<int>(choices.indexOf(*answer)) : -1;
    }
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::Cancel, parent);
    QList<QAbstractButton *> buttons;
    for (const QString &choice : choices)
        buttons << static_cast<QAbstractButton *>(box.addButton(choice, QMessageBox::AcceptRole));
    box.exec();
    // Cancel is not in buttons, so clicking it gives indexOf's -1. The other buttons follow the
    // order of choices, so the second one added gives 1.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

void showList(QWidget *parent, const QString &boxTitle, const QString &text, const QStringList &lines)
{
    if (responder().recorder) {
        responder().recorder((QStringList{text} + lines).join(u'\n'));
        return;
    }
    QDialog box(parent);
    box.setObjectName(QStringLiteral("listBox"));
    box.setWindowTitle(boxTitle);
    auto *layout = new QVBoxLayout(&box);
    auto *caption = new QLabel(text, &box);
    caption->setWordWrap(true);
    layout->addWidget(caption);
    auto *list = new QListWidget(&box);
    list->addItems(lines);
    // The caption also names the list for screen readers.
    list->setAccessibleName(text);
    layout->addWidget(list, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.exec();
}

} // namespace lucenta::Dialogs
