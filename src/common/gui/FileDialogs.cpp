/*
 * Open and save requests both go through ask(). It returns the test responder's answer when one is
 * set. Otherwise it runs a QFileDialog set up for the kind: a save accepts any file name, an open
 * only an existing file.
 */
#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace lucenta::FileDialogs {

namespace {
Responder &responder()
{
    static Responder r;
    return r;
}

QString ask(Kind kind, QWidget *parent, const QString &filter, const QString &defaultSuffix,
            const QString &proposedName)
{
    // The responder sees only the kind and the proposed name; the filter and the default suffix
    // play no part in its answer.
    if (responder())
        return responder()(kind, proposedName);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(kind == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(kind == Kind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    // A folder is where the dialog starts, with no file name typed in for the user.
    if (QFileInfo(proposedName).isDir())
        dialog.setDirectory(proposedName);
    else
        dialog.selectFile(proposedName);
    // A cancelled dialog, or one accepted with no selection, gives an empty string, which callers
    // read as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

void setResponder(Responder r)
{
    responder() = std::move(r);
}

QString saveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                     const QString &proposedName)
{
    return ask(Kind::Save, parent, filter, defaultSuffix, proposedName);
}

QString openFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                     const QString &proposedName)
{
    return ask(Kind::Open, parent, filter, defaultSuffix, proposedName);
}

} // namespace lucenta::FileDialogs
