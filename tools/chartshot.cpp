// Takes pictures of the "Chart" page for the documentation: opens the main window on a seeded
// synthetic Ontario history, runs each statistic and saves the window as PNG.
//   xvfb-run -a build/tools/chartshot --out docs
#include "SyntheticHistory.h"
#include "app/gui/MainWindow.h"
#include "common/Clock.h"
#include "draws/DrawFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace lucenta;

namespace {
// Lets the window lay out and paint: five rounds of pending events with 20 ms pauses between them,
// about 100 ms in all.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Saves a picture of each statistic on the \"Chart\" page."_s);
    parser.addHelpOption();
    parser.addOption({u"out"_s, u"Folder for the pictures."_s, u"DIR"_s, u"."_s});
    parser.process(app);
    QTextStream err(stderr);

    QTemporaryDir programDir;
    // 2000 Ontario draws at two a day span 1000 days, and the fixed seed 7 gives the same numbers,
    // and so the same pictures, on each run.
    const auto history = syntheticHistory(Lottery::Ontario, 2000, 7, QDate(2020, 1, 1));
    if (!DrawFile::write(programDir.filePath(u"Orvanto.dat"_s), history)) {
        err << "cannot write the draw file\n";
        return 1;
    }
    const OleDate lastDay = history.back().date;
    // Fixes the clock at 10:00 on the day after the last draw, so every run takes its pictures at
    // the same moment.
    Clock::setFixed(QDateTime(oleToDate(lastDay + 1), QTime(10, 0)));

    MainWindow window(programDir.path(), LinkAddresses{});
    window.show();
    settle();
    Session &session = window.session();
    session.drawDatePicker().setDate(lastDay);
    // The draw date is the last draw day, and the evaluation starts 365 days before it.
    session.evaluationStartPicker().setDate(lastDay - 365);

    const QList<std::pair<QString, void (MainWindow::*)()>> statistics{
        {u"numbers"_s, &MainWindow::chartNumbers}, {u"crosssums"_s, &MainWindow::chartCrossSums},
        {u"pairs"_s, &MainWindow::chartPairs},     {u"triples"_s, &MainWindow::chartTriples},
        {u"quads"_s, &MainWindow::chartQuads},     {u"overdue"_s, &MainWindow::chartOverdue},
    };
    const QDir out(parser.value(u"out"_s));
    for (const auto &[name, handler] : statistics) {
        (window.*handler)();
        // After each handler the Chart page is made current and the events are settled, so the
        // grab shows that page.
        window.pages->setCurrentIndex(static_cast<int>(WindowTexts::Page::Chart));
        settle();
        const QString file = out.filePath(u"chart-%1.png"_s.arg(name));
        // A failed save stops the run with exit code 1, and the pictures already written stay in
        // the folder.
        if (!window.grab().save(file)) {
            err << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
