#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace lucenta::Translations {

namespace {

/// The installed translators live for the rest of the run; a second install replaces them.
struct Installed
{
    QTranslator program;
    QTranslator qtBase;
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

/// The default locale before the first install, given back when the window speaks English again.
const QLocale &originalDefault()
{
    static const QLocale before;
    return before;
}

} // namespace

QString cataloguePath(const QString &catalogue)
{
    return u":/i18n/lucenta_%1.qm"_s.arg(catalogue);
}

QString install(LanguageChoice choice, const QLocale &system)
{
    Installed &t = installed();
    const QLocale &before = originalDefault();
    QCoreApplication::removeTranslator(&t.program);
    QCoreApplication::removeTranslator(&t.qtBase);
    const QString catalogue = Languages::catalogue(choice, system);
    QLocale::setDefault(before);
    if (catalogue.isEmpty())
        return {};
    const QLocale locale(catalogue);
    if (!t.program.load(cataloguePath(catalogue)))
        return {};
    QCoreApplication::installTranslator(&t.program);
    // Qt's own texts (the buttons of message boxes and file dialogs); without the system's Qt
    // translations installed they simply stay English.
    if (t.qtBase.load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&t.qtBase);
    QLocale::setDefault(locale);
    return catalogue;
}

} // namespace lucenta::Translations
