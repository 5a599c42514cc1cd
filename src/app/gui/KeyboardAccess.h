#pragma once

#include <QCoreApplication>
#include <QKeySequence>

class QAbstractButton;
class QWidget;

namespace lucenta {

class ChartPage;
class ChartView;
class DatabasePage;
class InternetOptionsPage;
class KenoTipsPage;
class MainWindow;

/// What the main window offers a keyboard user and a screen reader beyond its pages' captions:
/// names for the controls that show only an icon, buddies for the fields under their captions,
/// shortcuts for the commands (shown in their tooltips) and a tab order in reading order.
class KeyboardAccess final
{
    Q_DECLARE_TR_FUNCTIONS(KeyboardAccess)

public:
    /// Applies all of it to the built window (after its hints are routed: the tooltips keep the
    /// hint and add the shortcut).
    static void apply(MainWindow &window);

    /// Gives `button` the shortcut `keys` and names it at the end of its tooltip ("... (Ctrl+S)").
    /// The shortcut acts only while the button is visible and enabled, so pages may use the same
    /// keys. It is a shortcut of its own, not the button's: a caption set later (start/stop) would
    /// replace the button's key with the caption's mnemonic.
    static void setShortcut(QAbstractButton *button, const QKeySequence &keys);
    /// The keys setShortcut() gave `button`, empty for none.
    static QKeySequence shortcutOf(const QAbstractButton *button);
    /// Names `keys` at the end of `widget`'s tooltip, for a command whose keys act elsewhere.
    static void showKeys(QWidget *widget, const QKeySequence &keys);

private:
    static void tipsPage(KenoTipsPage &page);
    static void chartPage(ChartPage &page, ChartView *chart);
    static void databasePage(DatabasePage &page);
    static void internetPage(InternetOptionsPage &page);
    static void windowKeys(MainWindow &window);
};

} // namespace lucenta
