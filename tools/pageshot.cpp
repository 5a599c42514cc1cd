// Takes pictures of the window's pages for the documentation: opens the main window on a draw
// file (the real Ontario draws of the tests by default), shows each page and saves it as PNG.
//   xvfb-run -a build/tools/pageshot --draws tests/data/... --out docs [--scale 1.5] [--palette dark]
//   [--language fr]
#include "SyntheticHistory.h"
#include "app/gui/MainWindow.h"
#include "app/gui/OptionsPage.h"
#include "app/gui/Translations.h"
#include "common/Clock.h"
#include "common/gui/ApplicationIdentity.h"
#include "common/gui/Contrast.h"
#include "draws/DrawFile.h"
#include "tips/NumberSelection.h"
#include "tips/gui/NumberSelectionDialog.h"
#include "tips/gui/OddsDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace lucenta;

namespace {
// Eight rounds of pending events with 20 ms pauses, about 160 ms, so layout and painting finish
// before a grab.
void settle()
{
    for (int i = 0; i < 8; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setApplicationIdentity();
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Saves a picture of each page of the window."_s);
    parser.addHelpOption();
    parser.addOption({u"out"_s, u"Folder for the pictures."_s, u"DIR"_s, u"."_s});
    parser.addOption({u"draws"_s, u"An Ontario draw file (default: a synthetic history)."_s, u"FILE"_s});
    parser.addOption({u"scale"_s, u"Window size as a multiple of the design size."_s, u"FACTOR"_s, u"1"_s});
    parser.addOption({u"suffix"_s, u"Text added to each file name."_s, u"TEXT"_s});
    parser.addOption(
        {u"language"_s, u"The window's language: system, en or fr (default: en)."_s, u"LANG"_s, u"en"_s});
    parser.addOption({u"palette"_s,
                      u"The window's colours: \"system\" or \"dark\" (a desktop's dark theme)."_s, u"NAME"_s,
                      u"system"_s});
    parser.process(app);
    const QString language = parser.value(u"language"_s);
    // Any value other than fr or system, a misspelt one included, falls back to English, while an
    // unknown palette name stops the run.
    const LanguageChoice choice = language == u"fr"_s       ? LanguageChoice::French
                                  : language == u"system"_s ? LanguageChoice::System
                                                            : LanguageChoice::English;
    Translations::install(choice);
    QTextStream err(stderr);
    if (parser.value(u"palette"_s) == u"dark"_s) {
        QApplication::setPalette(Contrast::darkPalette());
    } else if (parser.value(u"palette"_s) != u"system"_s) {
        err << "unknown palette (system or dark)\n";
        return 1;
    }

    QTemporaryDir programDir;
    const QString drawFile = programDir.filePath(u"Orvanto.dat"_s);
    // The program folder is temporary and the draw file always goes in it as Orvanto.dat: a copy
    // of --draws, or else a synthetic Ontario history of 2000 draws with seed 7.
    if (parser.isSet(u"draws"_s)) {
        if (!QFile::copy(parser.value(u"draws"_s), drawFile)) {
            err << "cannot copy the draw file\n";
            return 1;
        }
    } else if (!DrawFile::write(drawFile, syntheticHistory(Lottery::Ontario, 2000, 7, QDate(2020, 1, 1)))) {
        err << "cannot write the draw file\n";
        return 1;
    }
    // Three tips, two of ten numbers and one of six, with CRLF line ends; if the file cannot be
    // opened the run goes on without them.
    QFile tips(programDir.filePath(u"tipps.txt"_s));
    if (tips.open(QIODevice::WriteOnly))
        tips.write("03,15,22,41,57,60,61,64,66,69\r\n04,11,17,23,29,38,45,52,60,68\r\n07,19,33,48,52,70\r\n");
    tips.close();
    // Set before the window is constructed, and the path lies inside the temporary folder, which
    // is removed when programDir goes out of scope.
    qputenv("LUCENTA_SETTINGS", programDir.filePath(u"Orvanto.conf"_s).toUtf8());

    // The addresses installed beside the window program.
    const QString appDir = QApplication::applicationDirPath();
    MainWindow window(programDir.path(), LinkAddresses::load({appDir, appDir + u"/../src"_s}));
    window.show();
    settle();
    const double scale = parser.value(u"scale"_s).toDouble();
    if (scale > 0 && scale != 1.0) {
        window.resize(qRound(window.width() * scale), qRound(window.height() * scale));
        settle();
    }

    const QDir out(parser.value(u"out"_s));
    const QString suffix = parser.value(u"suffix"_s);
    // Settles before each grab and names the file page-<name><suffix>.png; it returns false after
    // reporting a failed save, so the caller can stop with 1.
    const auto save = [&](QWidget &widget, const QString &name) {
        settle();
        const QString file = out.filePath(u"page-%1%2.png"_s.arg(name, suffix));
        if (!widget.grab().save(file)) {
            err << "cannot write " << file << '\n';
            return false;
        }
        return true;
    };
    const QStringList pages{u"kenotips"_s, u"options"_s, u"chart"_s, u"database"_s, u"internet"_s};
    // Tab index i is taken to match pages[i], so this list follows the order of the window's tabs.
    for (int i = 0; i < pages.size(); ++i) {
        window.pages->setCurrentIndex(i);
        if (!save(window, pages[i]))
            return 1;
    }
    window.pages->setCurrentIndex(1);
    const QStringList subPages{u"statistical"_s, u"optimization"_s, u"mathematically"_s, u"general"_s};
    // The loop starts at 1, so statistical, at index 0, gets no file of its own.
    for (int i = 1; i < subPages.size(); ++i) {
        window.optionsPage->subPages->setCurrentIndex(i);
        if (!save(window, u"options-"_s + subPages[i]))
            return 1;
    }

    // The number selection window as tip editing shows it: the tip's numbers chosen and yellow.
    NumberSelectionDialog &form = *window.numberDialog();
    // These are the same ten numbers as the first tip in tipps.txt, for a tip of 10.
    form.selection().prepareTipEditing(10, {3, 15, 22, 41, 57, 60, 61, 64, 66, 69});
    form.show();
    if (!save(form, u"numbers"_s))
        return 1;
    form.hide();

    // "Odds" of the Keno-Tips page at the design size, "Numbers per Tip" as stored.
    window.openOdds();
    OddsDialog &odds = *window.oddsDialog();
    // Resized to 582 x 534 whatever size --scale gave the window.
    odds.resize(582, 534);
    if (!save(odds, u"odds"_s))
        return 1;
    return 0;
}
