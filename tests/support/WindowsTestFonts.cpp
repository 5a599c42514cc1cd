// Qt's offscreen platform on Windows reads the fonts of one folder and knows no aliases: a family
// the folder lacks falls back on its first font, a monospaced one there. Windows itself has Arial
// and Courier New; the tests measure the window with the fonts of their metrics, as fontconfig's
// aliases give them on Linux (DejaVu where a test offers only that). A window without a font of
// its own shows the platform's default, "Sans Serif", and its fixed font is "monospace": DejaVu
// Sans and DejaVu Sans Mono, as on Debian.

#include <QCoreApplication>
#include <QFont>
#include <QString>

namespace {

void aliasTheWindowsFonts()
{
    using namespace Qt::StringLiterals;
    QFont::insertSubstitutions(u"Arial"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Sans Serif"_s, {u"DejaVu Sans"_s, u"Liberation Sans"_s});
    QFont::insertSubstitutions(u"Courier New"_s, {u"Liberation Mono"_s, u"DejaVu Sans Mono"_s});
    QFont::insertSubstitutions(u"monospace"_s, {u"DejaVu Sans Mono"_s, u"Liberation Mono"_s});
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(aliasTheWindowsFonts)
