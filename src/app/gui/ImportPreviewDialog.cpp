#include "ImportPreviewDialog.h"

#include "common/Formats.h"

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

int conflicts(const ImportReport &report)
{
    return static_cast<int>(
        std::count_if(report.rejected.cbegin(), report.rejected.cend(),
                      [](const auto &r) { return r.reason.startsWith(u"the stored draw of"_s); }));
}
} // namespace

QStringList ImportPreviewDialog::previewLines(const ImportReport &report, Lottery lottery)
{
    QStringList lines;
    lines << u"Draws to add: %1"_s.arg(report.added);
    const size_t shown = std::min(report.addedDraws.size(), kListedDraws);
    for (size_t i = 0; i < shown; ++i) {
        const auto &[record, line] = report.addedDraws[i];
        QStringList numbers;
        for (const quint8 n : record.numbers)
            numbers << QString::number(n);
        const QString draw =
            lottery == Lottery::Ontario ? (record.isMidday() ? u" Midday"_s : u" evening"_s) : QString();
        lines
            << u"  %1%2: %3 (line %4)"_s.arg(Formats::date(record.date), draw, numbers.join(u' ')).arg(line);
    }
    if (report.addedDraws.size() > shown)
        lines << u"  ... and %1 more"_s.arg(report.addedDraws.size() - shown);
    const QStringList account = report.lines();
    if (account.size() > 3) {
        lines << QString() << u"Lines skipped and rejected:"_s;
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
    setWindowTitle(u"Import draws"_s);
    auto *layout = new QVBoxLayout(this);
    summary = new QLabel(this);
    summary->setObjectName(u"importSummary"_s);
    summary->setWordWrap(true);
    const int passedOver = static_cast<int>(report.passedOver.size());
    summary->setText(
        u"From %1: %2 draws to add, %3 lines skipped (%4 already stored), %5 rejected (%6 in conflict with "
        "stored draws)."_s.arg(source)
            .arg(report.added)
            .arg(report.skipped + passedOver)
            .arg(report.skipped)
            .arg(report.rejected.size())
            .arg(conflicts(report)) +
        (report.added == 0 ? u" Nothing will be written."_s : u" OK writes them, Cancel writes nothing."_s));
    layout->addWidget(summary);
    details = new QPlainTextEdit(this);
    details->setObjectName(u"importDetails"_s);
    details->setReadOnly(true);
    details->setLineWrapMode(QPlainTextEdit::NoWrap);
    details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    details->setPlainText(previewLines(report, lottery).join(u'\n'));
    details->setAccessibleName(tr("Draws to add and lines passed over"));
    layout->addWidget(details, 1);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(u"importButtons"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(540, 420);
}

} // namespace lucenta
