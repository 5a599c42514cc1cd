#pragma once

#include "draws/DrawImport.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

namespace lucenta {

/// What an import will do, shown before anything is written: the draws it adds, the lines it
/// skips and rejects with their reasons (conflicts with stored draws among them). OK writes,
/// Cancel writes nothing.
class ImportPreviewDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportPreviewDialog)

public:
    /// `source` names where the draws come from (a file, "the clipboard").
    ImportPreviewDialog(const ImportReport &report, Lottery lottery, const QString &source,
                        QWidget *parent = nullptr);

    /// The lines the dialog lists: the summary, the draws to add, the skipped and rejected lines.
    static QStringList previewLines(const ImportReport &report, Lottery lottery);

    QLabel *summary;
    QPlainTextEdit *details;
    QDialogButtonBox *buttons;
};

} // namespace lucenta
