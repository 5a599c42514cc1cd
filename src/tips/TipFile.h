#pragma once

#include "common/OleDate.h"
#include "common/Outcome.h"
#include "common/TextFile.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace lucenta {

/// Tip files ("*.hlt") and the printout "Tipp.txt".
///
/// A tip file holds one TipList line per text line, blank lines included, with no header and no
/// count, lines ended by CR LF. Like "tipps.txt" it is read and written byte for byte as 8-bit text
/// (Latin-1), so a file the program loads is saved again unchanged.
namespace TipFile {

/// "Tipfile (*.hlt)" and "hlt": the filter and default extension of the file dialogs.
QString filter();
QString suffix();

/// The name proposed for saving: the day after `drawDate` as "yyyymmdd.hlt".
QString proposedName(OleDate drawDate);

/// TotalTips after loading `lines` lines: the number of lines, held to its range 1..120 (an empty
/// file gives 1, a longer one 120; the list itself keeps every line).
int totalTipsFor(qsizetype lines);
constexpr int kMinTotalTips = 1;
constexpr int kMaxTotalTips = 120;

/// The lines of a tip file (TextFile::readLines); a failure with the platform's text.
Result<TextFile::Lines> read(const QString &path);

/// Whether a line of a file can be a tip line: empty, or numbers of 1..70 separated by commas, with
/// blanks around them and empty places allowed ("3, 15,,22" as the match check reads it). Letters,
/// control characters and other numbers make no tip: a file holding such a line is no tip file.
bool isTipLine(const QString &line);
/// The 0-based index of the first line that isTipLine() refuses; nothing when every line is one.
std::optional<qsizetype> firstNonTipLine(const QStringList &lines);
Outcome write(const QString &path, const QStringList &tips);

} // namespace TipFile

namespace Printout {

/// "Tipp.txt", in the program folder.
QString fileName();

/// The printout: the heading "Lucenta Tip from " with the full day name of the platform's language
/// and "dd.mm.yy", 39 "~" and an empty line; then the tickets of TotalTips tips, TipsPerTicket to
/// a ticket, each tip as "%2d. Tip:  " and its line, each ticket closed by a line holding one blank.
/// A ticket position beyond the end of the TipList is left out; its ticket still gets its blank line.
QStringList lines(const QStringList &tips, int tipsPerTicket, int totalTips, QDate today);

/// Writes the printout as UTF-8 (the day name may lie beyond Latin-1; the file is only read by the
/// desktop's text viewer), replacing any earlier file.
Outcome write(const QString &path, const QStringList &lines);

} // namespace Printout
} // namespace lucenta
