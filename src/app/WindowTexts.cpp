/*
 * Keeps the texts the operations leave for the window and emits a signal whenever one changes, so
 * the window and the command line can read the current value or react to it. Each setter stores
 * the value first and then signals.
 */
#include "WindowTexts.h"

#include <QCoreApplication>

namespace lucenta {

WindowTexts::WindowTexts(QObject *parent)
    : QObject(parent), m_crossSumText(QCoreApplication::translate("Operations", "Summer cross"))
{}

void WindowTexts::setDrawTexts(const QString &caption, const QString &crossSum)
{
    m_drawCaption = caption;
    m_crossSumText = crossSum;
    Q_EMIT drawTextsChanged();
}

void WindowTexts::setStatusText(Panel panel, const QString &text)
{
    // Panel's values 0 and 1 index m_status directly.
    m_status[static_cast<int>(panel)] = text;
    Q_EMIT statusChanged(panel, text);
}

void WindowTexts::setGenerateCaption(const QString &caption)
{
    m_generateCaption = caption;
    Q_EMIT generationTextsChanged();
}

void WindowTexts::setRejectionSummary(const QString &summary)
{
    m_rejectionSummary = summary;
    Q_EMIT generationTextsChanged();
}

} // namespace lucenta
