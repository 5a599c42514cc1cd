#pragma once

#include "app/LanguageChoice.h"

#include <QLocale>
#include <QString>

namespace lucenta::Translations {

/// Installs the window's catalogue for `choice` on a system with locale `system` (see
/// Languages::catalogue()), together with Qt's own French texts for the standard dialogs and
/// buttons, and makes the catalogue's locale the default one (decimal comma, amounts as
/// "1 234,56 $"). English removes any installed catalogue and gives back the default locale from before.
/// Returns the catalogue installed ("fr_CA") or an empty text. The command line never calls this: its output
/// stays English.
QString install(LanguageChoice choice, const QLocale &system = QLocale::system());

/// The resource path of the program's compiled catalogue for `catalogue` ("fr_CA").
QString cataloguePath(const QString &catalogue);

} // namespace lucenta::Translations
