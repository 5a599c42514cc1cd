#pragma once

// The main window as the window tests start it: on a copy of the real Ontario draws in a fresh
// program folder, at the design size, on screen. Header only: the window library is linked by the
// tests that include it, not by the support library.

#include "DrawFixtures.h"
#include "app/LinkAddresses.h"
#include "app/gui/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QSize>
#include <QTest>
#include <memory>

namespace lucenta::test {

/// The client size the window is designed for.
inline constexpr QSize kDesignSize(582, 534);

enum class WindowWait
{
    Exposed, ///< drawn on screen
    Active   ///< and holding the keyboard focus (for tests that type)
};

/// The window over the real draws copied into `folder`, resized to the design size and shown. A
/// draw file that cannot be copied or a window that does not come up is warned about; the test's
/// own checks then fail on what is missing.
inline std::unique_ptr<MainWindow> showWindowOnRealDraws(ProgramFolder &folder,
                                                         WindowWait wait = WindowWait::Exposed,
                                                         const LinkAddresses &links = {})
{
    if (!QFile::copy(realOntarioFile(), folder.file(QStringLiteral("Orvanto.dat"))))
        qWarning("cannot copy the draws");
    auto window = std::make_unique<MainWindow>(folder.path(), links);
    window->resize(kDesignSize);
    window->show();
    if (wait == WindowWait::Active) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("window not active");
    } else if (!QTest::qWaitForWindowExposed(window.get())) {
        qWarning("window not exposed");
    }
    QApplication::processEvents();
    return window;
}

/// The rows of a table over every page of the window and every sub-page of "Options": columns
/// "page" (index of the page control) and "subPage" (index of the options' sub-pages, -1 for none).
inline void addPageRows()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("subPage");
    QTest::newRow("Keno-Tips") << 0 << -1;
    QTest::newRow("Options: statistical") << 1 << 0;
    QTest::newRow("Options: ticket optimization") << 1 << 1;
    QTest::newRow("Options: mathematically") << 1 << 2;
    QTest::newRow("Options: general") << 1 << 3;
    QTest::newRow("Chart") << 2 << -1;
    QTest::newRow("Database") << 3 << -1;
    QTest::newRow("Internet-Options") << 4 << -1;
}

} // namespace lucenta::test
