// The ways draws come in besides the update: a file through "Import", the clipboard through
// "Paste draws" (and Ctrl+V on "Database"), a file dropped on the window. All three go through
// the same reader and the same preview before anything is written.

#include "DatabasePage.h"
#include "ImportPreviewDialog.h"
#include "KenoTipsPage.h"
#include "MainWindow.h"
#include "app/MaintenanceOperations.h"
#include "common/ShownNumbers.h"
#include "common/gui/Dialogs.h"
#include "common/gui/FileDialogs.h"
#include "common/gui/JobProgress.h"
#include "draws/DrawFile.h"
#include "draws/DrawTable.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// The first local file among the URLs of a drag, or nothing.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            return url.toLocalFile();
    }
    return {};
}
} // namespace

void MainWindow::connectImport()
{
    connect(databasePage->importButton, &QPushButton::clicked, this, &MainWindow::importFile);
    connect(databasePage->pasteButton, &QPushButton::clicked, this, &MainWindow::pasteDraws);
    // Ctrl+V whenever "Database" is shown, also with the focus on the page tabs or nowhere; a text
    // field with the focus (the date field) keeps its own paste.
    auto *paste = new QShortcut(QKeySequence::Paste, databasePage);
    paste->setObjectName(u"pasteDrawsShortcut"_s);
    connect(paste, &QShortcut::activated, this, [this] {
        // A text field with the focus (the date field) takes the text itself.
        QWidget *focus = QApplication::focusWidget();
        auto *field = qobject_cast<QLineEdit *>(focus);
        if (!field && qobject_cast<QAbstractSpinBox *>(focus))
            field = focus->findChild<QLineEdit *>();
        if (field) {
            field->paste();
            return;
        }
        pasteDraws();
    });
    const auto follow = [this](const QString &link) {
        if (link == u"update"_s)
            updateDraws();
        else if (link == u"import"_s)
            importFile();
        else if (link == u"paste"_s)
            pasteDraws();
    };
    connect(databasePage->noDrawsHint, &QLabel::linkActivated, this, follow);
    connect(tipsPage->noDrawsHint, &QLabel::linkActivated, this, follow);
    connect(&m_session->texts(), &WindowTexts::drawTextsChanged, this, &MainWindow::showNoDrawsHint);
    connect(&m_session->draws(), &DrawStore::lotteryChanged, this, &MainWindow::showNoDrawsHint);
    setAcceptDrops(true);
}

void MainWindow::showNoDrawsHint()
{
    const bool none = QFileInfo(m_session->draws().path()).size() < DrawRecord::kSize;
    databasePage->noDrawsHint->setVisible(none);
    tipsPage->noDrawsHint->setVisible(none);
}

void MainWindow::importFile()
{
    if (refusedDuringRun())
        return;
    const QString file = FileDialogs::openFileName(
        this, tr("Draw tables (*.csv *.txt *.tsv *.htm *.html *.json);;All files (*)"), u"csv"_s,
        m_session->programDir());
    if (file.isEmpty())
        return;
    const auto text = readImportFile(file);
    if (!m_session->report(text.outcome()).ok())
        return;
    importTable(*text, u"\"%1\""_s.arg(QDir::toNativeSeparators(file)));
}

void MainWindow::pasteDraws()
{
    if (refusedDuringRun())
        return;
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QString text;
    // A table copied from a browser: its HTML holds the cells; the plain text may have lost them.
    if (data && data->hasHtml())
        text = htmlTableText(data->html());
    if (text.isEmpty() && data && data->hasText())
        text = data->text();
    if (text.trimmed().isEmpty()) {
        m_session->report(Failure::message(
            tr("The clipboard holds no text. Copy a table of draws (from a results page or a spreadsheet) "
               "and paste again.")));
        return;
    }
    importTable(text.toUtf8(), tr("the clipboard"));
}

void MainWindow::importDroppedFile(const QString &file)
{
    if (refusedDuringRun())
        return;
    const auto text = readImportFile(file);
    if (!m_session->report(text.outcome()).ok())
        return;
    importTable(*text, u"\"%1\""_s.arg(QDir::toNativeSeparators(file)));
}

void MainWindow::importTable(const QByteArray &text, const QString &source)
{
    DateOrder order = DateOrder::Undecided;
    DrawChoice draw = DrawChoice::Undecided;
    auto preview = previewImport(*m_session, text, order, draw);
    if (!m_session->report(preview.outcome()).ok())
        return;
    if (preview->dateOrderUndecided) {
        const int choice = Dialogs::choose(
            this,
            tr("The dates such as \"%1\" read as day/month and as month/day alike. How are they written?")
                .arg(preview->undecidedExample),
            {tr("Day first (dd/mm/yyyy)"), tr("Month first (mm/dd/yyyy)")});
        if (choice < 0)
            return;
        order = choice == 0 ? DateOrder::DayMonth : DateOrder::MonthDay;
        preview = previewImport(*m_session, text, order, draw);
        if (!m_session->report(preview.outcome()).ok())
            return;
    }
    // A table of one game that does not say which: asked once for the whole table, never guessed.
    if (preview->drawUndecided) {
        const int choice = Dialogs::choose(
            this, tr("These lines do not say which draw they are. Which draw of Daily Keno do they give?"),
            {tr("Midday"), tr("Evening")});
        if (choice < 0)
            return;
        draw = choice == 0 ? DrawChoice::Midday : DrawChoice::Evening;
        preview = previewImport(*m_session, text, order, draw);
        if (!m_session->report(preview.outcome()).ok())
            return;
    }
    if (!preview->refusal.isEmpty()) {
        m_session->report(Failure::message(preview->refusal));
        return;
    }
    ImportPreviewDialog dialog(*preview, m_session->draws().lottery(), source, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The file is read again: what is written is merged with the draws stored now.
    // A long table shows its progress and can be cancelled; a cancelled import writes nothing. The
    // progress dialog goes before the outcome is shown.
    const auto imported = [&] {
        const JobProgress progress(tr("Importing draws from %1").arg(source), this, tr("Import"));
        ImportOptions options;
        options.order = order;
        options.draw = draw;
        options.control = progress.control();
        return importText(*m_session, text, options);
    }();
    if (m_session->report(imported.outcome()).ok())
        m_session->texts().setStatusText(WindowTexts::Panel::Hint,
                                         tr("Draws added: %1").arg(ShownNumbers::count(imported->added)));
    showNoDrawsHint();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // The preview is modal: it opens after the drop has ended, not inside the drag's own loop.
    QMetaObject::invokeMethod(
        this, [this, file] { importDroppedFile(file); }, Qt::QueuedConnection);
}

} // namespace lucenta
