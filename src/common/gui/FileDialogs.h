#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace lucenta::FileDialogs {

/// The window's open and save dialogs, so that tests can answer them.

enum class Kind
{
    Open,
    Save
};

/// Asks for a file to write; an empty result means the user cancelled. `filter` is in Qt's form
/// ("Werteliste (*.hlw)"), `proposedName` the file name offered.
QString saveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                     const QString &proposedName);
/// Asks for an existing file to read; an empty result means the user cancelled.
QString openFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                     const QString &proposedName);

/// Tests: answer the dialogs with `responder` (an empty answer cancels) instead of showing them.
/// An empty responder restores the real dialogs.
using Responder = std::function<QString(Kind kind, const QString &proposedName)>;
void setResponder(Responder responder);

} // namespace lucenta::FileDialogs
