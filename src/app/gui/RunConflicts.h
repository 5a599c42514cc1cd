#pragma once

#include <QList>
#include <QWidget>

namespace lucenta {

/// The commands that wait while a long job runs: each page marks its own where it makes them (what
/// would change the draw file, the lottery, the tip list or the draw on screen, or start another
/// long job), and the window disables every marked widget for the run.
namespace RunConflicts {

inline constexpr char kProperty[] = "lucentaWaitsForRun";

inline void mark(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->setProperty(kProperty, true);
}

/// The marked widgets among `root`'s children.
inline QList<QWidget *> marked(const QWidget &root)
{
    QList<QWidget *> found;
    for (QWidget *widget : root.findChildren<QWidget *>()) {
        if (widget->property(kProperty).toBool())
            found << widget;
    }
    return found;
}

} // namespace RunConflicts
} // namespace lucenta
