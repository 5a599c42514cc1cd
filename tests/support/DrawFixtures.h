#pragma once

#include "common/OleDate.h"
#include "draws/DrawFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <vector>

namespace lucenta::test {

/// A draw with the given date, numbers (the rest of the 20 filled with unused high numbers unless
/// given) and Midday flag.
DrawRecord draw(QDate date, std::initializer_list<int> numbers, bool midday = false);

/// Writes records as a draw file; fails the calling test through QVERIFY when it cannot.
void writeDraws(const QString &path, const std::vector<DrawRecord> &records);

/// The real Ontario history shipped with the sources (179 draws, 27.12.2022 .. 28.03.2023).
QString realOntarioFile();

/// A temporary program folder that removes itself. It also points LUCENTA_SETTINGS at a settings
/// file inside it, so that no test reads or writes the user's settings, or those of another test.
struct ProgramFolder
{
    ProgramFolder() { qputenv("LUCENTA_SETTINGS", QFile::encodeName(file(QStringLiteral("Orvanto.conf")))); }

    QTemporaryDir dir;
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QString file(const QString &name) const { return QDir(dir.path()).filePath(name); }
};

} // namespace lucenta::test
