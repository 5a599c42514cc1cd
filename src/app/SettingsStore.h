#pragma once

#include "common/Outcome.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace lucenta {

/// One stored value: a 32-bit integer (truth values are stored as 0 or 1 too), a text, or raw
/// bytes (a real number is 8 bytes holding a little-endian IEEE-754 double).
using StoredValue = std::variant<qint32, QString, QByteArray>;

/// The per-user settings store: named, typed values kept in one text file.
///
/// The file reads like a registry export, one value a line:
///     "UpDown18"=dword:0000000a
///     "ProxyHostEdit"="proxy.example"
///     "Preis"=hex:00,00,00,00,00,00,39,40
/// Names are matched without regard to case. Reading never fails as a whole: a line that cannot be
/// understood is reported and skipped, every other value is kept. Writing replaces the file
/// atomically, so a crash while saving leaves the previous file in place.
class SettingsStore final
{
public:
    /// The file of this user: $LUCENTA_SETTINGS when set, else "Quandor/Orvanto.conf" in the
    /// user's configuration folder (~/.config on Linux).
    static QString defaultPath();

    /// Reads the file. A missing file gives an empty store and no problem; every other difficulty
    /// (unreadable, lines that are no setting) is described in `problems`, one entry each.
    static SettingsStore read(const QString &path, QStringList *problems);
    /// Parses the text of a settings file; see read().
    static SettingsStore parse(const QByteArray &bytes, QStringList *problems);

    /// Replaces the file (creating its folder). On failure the old file is untouched.
    Outcome write(const QString &path) const;
    QByteArray serialize() const;

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    bool contains(const QString &name) const { return find(name) >= 0; }
    std::optional<StoredValue> value(const QString &name) const;
    /// Adds or replaces a value; a new name goes to the end, a known one keeps its place.
    void setValue(const QString &name, const StoredValue &value);
    /// Names in file order.
    QStringList names() const;

    static QByteArray realBytes(double value);
    /// The double of an 8-byte value; nothing for any other size.
    static std::optional<double> realFromBytes(const QByteArray &bytes);

private:
    struct Entry
    {
        QString name;
        StoredValue value;
    };
    qsizetype find(const QString &name) const;
    /// The key of a name in `m_index`: names that differ only in case share it.
    static QString key(const QString &name) { return name.toCaseFolded(); }

    QList<Entry> m_entries;
    /// Position in `m_entries` of every name, so that a file of many names loads in linear time.
    QHash<QString, qsizetype> m_index;
};

} // namespace lucenta
