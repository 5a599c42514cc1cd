/*
 * Builds the preview an import shows before anything is written. It has a wrapped summary sentence
 * of counts, a read-only fixed-width list of the draws to add and the lines passed over, and OK
 * and Cancel buttons wired to accept and reject. The list comes from previewLines, joined with
 * newlines. The caller uses the result of exec to decide whether to write.
 */
#include "ImportPreviewDialog.h"

#include "common/Formats.h"
#include "common/ShownNumbers.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// More draws than this are counted, not listed: a whole history would only slow the dialog.
constexpr size_t kListedDraws = 2000;

} // namespace

QStringList ImportPreviewDialog::previewLines(const ImportReport &report, Lottery lottery)
{
    QStringList lines;
    lines << tr("Draws to add: %1").arg(ShownNumbers::count(report.added));
    // At most kListedDraws draws are listed; with 2500 to add, 2000 are listed and a last line
    // reads "... and 500 more".
    const size_t shown = std::min(report.addedDraws.size(), kListedDraws);
    for (size_t i = 0; i < shown; ++i) {
        const auto &[record, line] = report.addedDraws[i];
        QStringList numbers;
        for (const quint8 n : record.numbers)
            numbers << QString::number(n);
        // Only Lottery::Ontario names the draw after the date; for any other lottery the text is
        // empty, so the date is followed directly by the colon.
        const QString draw =
            lottery == Lottery::Ontario ? (record.isMidday() ? tr(" Midday") : tr(" evening")) : QString();
        // A line number stays as editors show it ("line 1234"), as in the list of lines passed over.
        lines << tr("  %1%2: %3 (line %4)")
                     .arg(Formats::date(record.date), draw, numbers.join(u' '), QString::number(line));
    }
    if (report.addedDraws.size() > shown)
        lines << tr("  ... and %1 more")
                     .arg(ShownNumbers::count(static_cast<qint64>(report.addedDraws.size() - shown)));
    // Lines after the first three of report.lines() are listed under their own heading, each
    // indented by two blanks; with three or fewer lines the heading is left out too.
    const QStringList account = report.lines();
    if (account.size() > 3) {
        lines << QString() << tr("Lines skipped and rejected:");
        for (const QString &line : account.mid(3))
            lines << u"  "_s + line;
    }
    return lines;
}

ImportPreviewDialog::ImportPreviewDialog(const ImportReport &report, Lottery lottery, const QString &source,
                                         QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"importPreview"_s);
    setWindowTitle(tr("Import draws"));
    auto *layout = new QVBoxLayout(this);
    summary = new QLabel(this);
    summary->setObjectName(u"importSummary"_s);
    summary->setWordWrap(true);
    // The skipped count in the sentence adds skipped and passed-over lines: with 4 skipped and 2
    // passed over it reads "6 lines skipped (4 already stored)".
    const int passedOver = static_cast<int>(report.passedOver.size());
    summary->setText(
        tr("From %1: %2 draws to add, %3 lines skipped (%4 already stored), %5 rejected (%6 in conflict with "
           "stored draws).")
            .arg(source, ShownNumbers::count(report.added), ShownNumbers::count(report.skipped + passedOver),
                 ShownNumbers::count(report.skipped),
                 ShownNumbers::count(static_cast<qint64>(report.rejected.size())),
                 ShownNumbers::count(report.conflicts)) +
        (report.added == 0 ? tr(" Nothing will be written.")
                           : tr(" OK writes them, Cancel writes nothing.")));
    layout->addWidget(summary);
    details = new QPlainTextEdit(this);
    details->setObjectName(u"importDetails"_s);
    details->setReadOnly(true);
    // A reason can be long: it continues on the next line rather than behind a horizontal scroll.
    details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    details->setPlainText(previewLines(report, lottery).join(u'\n'));
    details->setAccessibleName(tr("Draws to add and lines passed over"));
    layout->addWidget(details, 1);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(u"importButtons"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // This is only the starting size; the list takes any extra height through its stretch factor
    // of 1.
    resize(540, 420);
}

} // namespace lucenta
