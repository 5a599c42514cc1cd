/*
 * Maps the stored "Language" setting to a choice, and maps a choice to the translation catalogue
 * the window loads.
 */
#include "LanguageChoice.h"

#include "SettingsStore.h"

using namespace Qt::StringLiterals;

namespace lucenta::Languages {

LanguageChoice fromStored(int value)
{
    // Only 1 and 2 name a language; 0, 3 or -1 all give System.
    switch (value) {
    case static_cast<int>(LanguageChoice::English):
        return LanguageChoice::English;
    case static_cast<int>(LanguageChoice::French):
        return LanguageChoice::French;
    default:
        return LanguageChoice::System;
    }
}

LanguageChoice stored(const QString &settingsPath)
{
    QStringList problems;
    // Read problems are collected and then dropped, so a broken file silently means System.
    const auto value = SettingsStore::read(settingsPath, &problems).value(u"Language"_s);
    // Only a qint32 value counts; a value of any other type gives System.
    const auto *number = value ? std::get_if<qint32>(&*value) : nullptr;
    return number ? fromStored(*number) : LanguageChoice::System;
}

QString catalogue(LanguageChoice choice, const QLocale &system)
{
    // English never loads the catalogue, even on a French system.
    const bool french = choice == LanguageChoice::French ||
                        (choice == LanguageChoice::System && system.language() == QLocale::French);
    return french ? u"fr_CA"_s : QString();
}

} // namespace lucenta::Languages
