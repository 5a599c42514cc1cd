#pragma once

#include <QLocale>
#include <QString>

namespace lucenta {

/// The window's language as chosen on "Internet-Options" and stored as "Language".
enum class LanguageChoice
{
    System = 0,  ///< French for any French system locale, else English
    English = 1, ///< the program's own texts, no catalogue
    French = 2,  ///< the Canadian French catalogue
};

namespace Languages {

/// The choice of a stored integer; anything unknown is the system's language.
LanguageChoice fromStored(int value);

/// The choice stored in the settings file at `settingsPath` (System when the file or the value is
/// missing or unreadable). The window reads it before it builds its widgets; the session keeps it
/// as one of its settings rows.
LanguageChoice stored(const QString &settingsPath);

/// The catalogue the window loads for `choice` on a system with locale `system`: "fr_CA", or an
/// empty text for the English texts the program is written in.
QString catalogue(LanguageChoice choice, const QLocale &system);

} // namespace Languages
} // namespace lucenta
