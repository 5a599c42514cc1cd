#pragma once

#include <QObject>
#include <QString>

namespace lucenta {

/// The texts the operations leave for the window to show, and the page they ask it to show: the
/// draw caption and cross sum of "Database", the two status-bar panels. The command line reads the
/// same texts, or listens to them.
class WindowTexts final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowTexts)

public:
    /// The pages of the main window, in order.
    enum class Page
    {
        KenoTips,
        Options,
        Chart,
        Database,
        InternetOptions
    };
    /// The two panels of the status bar.
    enum class Panel
    {
        Result = 0,
        Hint = 1
    };

    explicit WindowTexts(QObject *parent = nullptr);

    /// The draw caption on "Database" (copied to the tips page) and the cross-sum text.
    QString drawCaption() const { return m_drawCaption; }
    QString crossSumText() const { return m_crossSumText; }
    void setDrawTexts(const QString &caption, const QString &crossSum);

    QString statusText(Panel panel) const { return m_status[static_cast<int>(panel)]; }
    void setStatusText(Panel panel, const QString &text);

    /// The caption of the generation's start button, one of GenerateCaption's (shown only; whether a
    /// run works is the session's run state).
    QString generateCaption() const { return m_generateCaption; }
    void setGenerateCaption(const QString &caption);
    /// After a run that gave up: which test rejected the most candidates (empty otherwise).
    QString rejectionSummary() const { return m_rejectionSummary; }
    void setRejectionSummary(const QString &summary);

    /// Asks the window to show a page (statistics show "Chart").
    void showPage(Page page) { Q_EMIT pageRequested(page); }

Q_SIGNALS:
    void drawTextsChanged();
    void statusChanged(lucenta::WindowTexts::Panel panel, const QString &text);
    void pageRequested(lucenta::WindowTexts::Page page);
    void generationTextsChanged();

private:
    QString m_drawCaption;
    QString m_crossSumText;
    QString m_status[2];
    QString m_generateCaption = QStringLiteral("calculate Tips ");
    QString m_rejectionSummary;
};

} // namespace lucenta
