#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <optional>

namespace lucenta::TipText {

/// A tip text is read as at most this many comma-separated elements; the rest is ignored.
inline constexpr int kMaxElements = 26;
/// An element longer than this is no integer, whatever its characters.
inline constexpr int kMaxElementLength = 20;

/// The elements of a tip text as the match check reads them: the text gets a final ",", and each
/// element starts after the blanks and control characters (codes up to 32) in front of it.
QVarLengthArray<QStringView, kMaxElements> checkedElements(QStringView text);

/// The elements of a tip line as tip editing reads them: split at its commas, not trimmed.
QStringList editedElements(const QString &line);

/// The integer an element stands for, if it is one (see parseInteger) and not too long.
std::optional<qint32> elementValue(QStringView element);

} // namespace lucenta::TipText
