/*
 * Stores a widget's hint as its tooltip and as a dynamic property; routed widgets also get this
 * filter, which emits the stored hint on every mouse entry.
 */
#include "HintRouter.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace lucenta {

namespace {
constexpr const char *kHintProperty = "lucentaHint";
}

void setHint(QWidget *widget, const QString &hint)
{
    widget->setToolTip(hint);
    widget->setProperty(kHintProperty, hint);
}

void HintRouter::route(QWidget *widget, const QString &hint)
{
    setHint(widget, hint);
    widget->installEventFilter(this);
}

bool HintRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        Q_EMIT hintEntered(watched->property(kHintProperty).toString());
    // The filter only observes: every event still reaches the widget.
    return QObject::eventFilter(watched, event);
}

} // namespace lucenta
