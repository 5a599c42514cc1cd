// The window's first size on a screen that is small in device-independent pixels: a large scale
// factor (QT_SCALE_FACTOR=2 on a 1280 x 1024 screen leaves 640 x 512). Set before the application
// starts, so this test has a main of its own.
#include "DrawFixtures.h"
#include "app/LinkAddresses.h"
#include "app/gui/MainWindow.h"
#include "common/gui/Dialogs.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace lucenta;
using namespace lucenta::test;

class TestWindowScale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstSizeFitsTheScreen()
    {
        // No message box waits for an answer (a folder without draws says so).
        Dialogs::setResponder({[](const QString &) {}, {}, {}});
        ProgramFolder folder;
        MainWindow window(folder.path(), LinkAddresses{});
        const QRect free = window.screen()->availableGeometry();
        // The offscreen screen (800 x 600) at scale 2 is smaller than the design size.
        QVERIFY2(free.height() < 534, qPrintable(QString::number(free.height())));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(window.height() < free.height() && window.width() < free.width(),
                 qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                .arg(window.width())
                                .arg(window.height())
                                .arg(free.width())
                                .arg(free.height())));
        QVERIFY(free.contains(window.frameGeometry().topLeft()));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestWindowScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_scale.moc"
