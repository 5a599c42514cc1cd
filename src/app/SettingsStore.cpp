/*
 * Reads and writes the per-user store as text, one line per value: a quoted name, '=', then a
 * value whose prefix gives its type. The prefixes are "dword:" with eight hex digits, a quoted
 * text, or "hex:" with comma-separated byte pairs. read() caps the file size and hands the bytes
 * to parse(), which skips lines that are no setting and reports them. parse() sends every good
 * line through setValue(), which keeps file order and a case-folded index. serialize() writes a
 * header line and then every entry back in the same syntax. write() creates the folder and hands
 * that text to SafeSave::replace().
 */
#include "SettingsStore.h"

#include "common/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

// A settings file holds about seventy short lines; anything near this size is not one.
constexpr qint64 kMaxFileSize = 1024 * 1024;
// Lines reported one by one before the rest are only counted.
constexpr int kReportedLines = 5;

// parse() skips any line wrapped in brackets, so this header is written on saving and ignored on
// reading.
const QString kHeader = u"[\\SOFTWARE\\Quandor\\Orvanto]"_s;

QString quoted(const QString &text)
{
    // Prefixes a backslash or quote with a backslash, and writes newline and carriage return as \n
    // and \r, so a value stays on one line; for example a"b becomes "a\"b". unquote() reverses
    // exactly these escapes.
    QString out = u"\""_s;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        if (c == u'\n')
            out += u"\\n"_s;
        else if (c == u'\r')
            out += u"\\r"_s;
        else
            out += c;
    }
    return out + u'"';
}

/// Reads a quoted text starting at `pos`; on success `pos` is just past the closing quote.
std::optional<QString> unquote(const QString &line, qsizetype &pos)
{
    // The text must start with the opening quote at `pos`; otherwise nothing is read and `pos` is
    // unchanged.
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString text;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            pos = i + 1;
            return text;
        }
        if (c != u'\\') {
            text += c;
            continue;
        }
        // A backslash as the last character has nothing to escape, so the line is rejected.
        if (++i >= line.size())
            return std::nullopt;
        switch (line[i].unicode()) {
        case u'\\':
        case u'"':
            text += line[i];
            break;
        case u'n':
            text += u'\n';
            break;
        case u'r':
            text += u'\r';
            break;
        // Any other escape is rejected, so only what quoted() produces reads back.
        default:
            return std::nullopt;
        }
    }
    return std::nullopt; // no closing quote: the line was cut
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::optional<StoredValue> parseValue(const QString &text)
{
    if (text.startsWith(u'"')) {
        qsizetype pos = 0;
        auto value = unquote(text, pos);
        // Anything but spaces after the closing quote rejects the line.
        if (!value || !text.mid(pos).trimmed().isEmpty())
            return std::nullopt;
        return StoredValue(*value);
    }
    if (text.startsWith(u"dword:"_s)) {
        // Exactly eight digits, so that a line cut short is noticed rather than read as a smaller number.
        const QString digits = text.mid(6).trimmed();
        if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
            return std::nullopt;
        // The unsigned result is cast to a signed 32-bit value, so ffffffff reads as -1. This
        // matches serialize(), which writes the unsigned bit pattern.
        return StoredValue(static_cast<qint32>(digits.toUInt(nullptr, 16)));
    }
    if (text.startsWith(u"hex:"_s)) {
        const QString list = text.mid(4).trimmed();
        QByteArray bytes;
        // "hex:" with nothing after it is a valid empty byte array.
        if (list.isEmpty())
            return StoredValue(bytes);
        // Each comma-separated part must be exactly two hex digits: "hex:0a,ff" gives the bytes
        // 0x0a and 0xff. A trailing comma gives an empty part and rejects the line.
        for (const QString &part : list.split(u',')) {
            if (part.size() != 2 || !isHexDigit(part[0]) || !isHexDigit(part[1]))
                return std::nullopt;
            bytes += static_cast<char>(part.toUInt(nullptr, 16));
        }
        return StoredValue(bytes);
    }
    return std::nullopt;
}

// Replaces unprintable characters with '?' and cuts anything over 40 characters to 37 plus "...",
// so a message stays 40 characters at most.
QString shortened(const QString &line)
{
    QString visible;
    for (const QChar c : line)
        visible += c.isPrint() ? c : QChar(u'?');
    return visible.size() > 40 ? visible.left(37) + u"..."_s : visible;
}

} // namespace

QString SettingsStore::defaultPath()
{
    // A non-empty environment value overrides the platform location.
    const QString explicitPath = qEnvironmentVariable("LUCENTA_SETTINGS");
    if (!explicitPath.isEmpty())
        return explicitPath;
#ifdef Q_OS_WIN
    // Windows keeps a user's settings in the roaming folder ("AppData/Roaming"), where the program's
    // data folder lies as well; Qt names only the program's own folder in it.
    QString roaming = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The application name is removed first and the organization name after it, so a path ending
    // in "/organization/application" loses both parts.
    for (const QString &name : {QCoreApplication::applicationName(), QCoreApplication::organizationName()}) {
        if (!name.isEmpty() && roaming.endsWith(u'/' + name))
            roaming.chop(name.size() + 1);
    }
    return roaming + u"/Quandor/Orvanto.conf"_s;
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/Quandor/Orvanto.conf"_s;
#endif
}

SettingsStore SettingsStore::read(const QString &path, QStringList *problems)
{
    QFile file(path);
    // A missing file counts as a first start: an empty store with no problem reported.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        if (problems)
            *problems << QCoreApplication::translate("SettingsStore", "the file cannot be read (%1)")
                             .arg(file.errorString());
        return {};
    }
    // At most kMaxFileSize bytes are read; if the file is not at its end afterwards, more
    // remained.
    const QByteArray bytes = file.read(kMaxFileSize);
    const bool tooLarge = !file.atEnd();
    // The truncated beginning is still parsed, so a last line cut in the middle is reported as not
    // a setting.
    SettingsStore store = parse(bytes, problems);
    if (tooLarge && problems)
        *problems << QCoreApplication::translate(
                         "SettingsStore", "the file is larger than %1 bytes; only its beginning was read")
                         .arg(kMaxFileSize);
    return store;
}

SettingsStore SettingsStore::parse(const QByteArray &bytes, QStringList *problems)
{
    SettingsStore store;
    QStringList bad;
    int badCount = 0;
    // The CR is removed from each line after splitting on LF, so both LF and CRLF files read
    // alike.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = QString::fromUtf8(lines[n]);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // Skips blank lines, lines starting with ';' and bracketed section lines such as the
        // written header.
        if (trimmed.isEmpty() || trimmed.startsWith(u';') ||
            (trimmed.startsWith(u'[') && trimmed.endsWith(u']')))
            continue;
        qsizetype pos = 0;
        const auto name = unquote(trimmed, pos);
        std::optional<StoredValue> value;
        // The closing quote must be followed directly by '=', and the value's prefix must follow
        // the '=' directly. An empty or unreadable name leaves `value` empty.
        if (name && !name->isEmpty() && pos < trimmed.size() && trimmed[pos] == u'=')
            value = parseValue(trimmed.mid(pos + 1));
        if (!value) {
            // Only the first kReportedLines bad lines get their own message; the rest are only
            // counted.
            if (++badCount <= kReportedLines)
                bad << QCoreApplication::translate("SettingsStore", "line %1 is not a setting: %2")
                           .arg(n + 1)
                           .arg(shortened(trimmed));
            continue;
        }
        // A repeated name, even in another case, replaces the earlier value but keeps the earlier
        // line's position.
        store.setValue(*name, *value);
    }
    if (problems && badCount > 0) {
        // When no line at all was a setting, one message replaces the list of bad lines.
        if (store.isEmpty()) {
            *problems << QCoreApplication::translate("SettingsStore", "the file is not a settings file");
        } else {
            *problems << bad;
            if (badCount > kReportedLines)
                *problems << QCoreApplication::translate("SettingsStore", "%1 more lines are not settings")
                                 .arg(badCount - kReportedLines);
        }
    }
    return store;
}

QByteArray SettingsStore::serialize() const
{
    // Lines end in CR LF.
    QString text = kHeader + u"\r\n"_s;
    for (const Entry &entry : m_entries) {
        text += quoted(entry.name) + u'=';
        if (const auto *number = std::get_if<qint32>(&entry.value)) {
            // Written as eight lowercase hex digits of the unsigned bit pattern: 10 becomes
            // 0000000a and -1 becomes ffffffff. parseValue() requires exactly these eight digits.
            text += u"dword:%1"_s.arg(static_cast<quint32>(*number), 8, 16, QLatin1Char('0'));
        } else if (const auto *string = std::get_if<QString>(&entry.value)) {
            text += quoted(*string);
        } else {
            const QByteArray &bytes = std::get<QByteArray>(entry.value);
            // toHex(',') gives lowercase pairs joined by commas; an empty array gives just "hex:",
            // which parseValue() accepts.
            text += u"hex:"_s + QString::fromLatin1(bytes.toHex(','));
        }
        text += u"\r\n"_s;
    }
    return text.toUtf8();
}

Outcome SettingsStore::write(const QString &path) const
{
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        return Failure::error(QCoreApplication::translate("SettingsStore", "cannot create the folder %1")
                                  .arg(info.absolutePath()));
    return SafeSave::replace(path, serialize());
}

std::optional<StoredValue> SettingsStore::value(const QString &name) const
{
    const qsizetype i = find(name);
    if (i < 0)
        return std::nullopt;
    return m_entries[i].value;
}

void SettingsStore::setValue(const QString &name, const StoredValue &value)
{
    // Names that differ only in case share one entry. The first spelling and position are kept,
    // and only the value is replaced.
    const QString nameKey = key(name);
    if (const auto known = m_index.constFind(nameKey); known != m_index.cend()) {
        m_entries[*known].value = value;
        return;
    }
    // The new entry's index is the size before the append, which is its position after it.
    m_index.insert(nameKey, m_entries.size());
    m_entries.append({name, value});
}

QStringList SettingsStore::names() const
{
    QStringList result;
    for (const Entry &entry : m_entries)
        result << entry.name;
    return result;
}

qsizetype SettingsStore::find(const QString &name) const
{
    // Returns -1 for a name not in the store.
    return m_index.value(key(name), -1);
}

QByteArray SettingsStore::realBytes(double value)
{
    quint64 bits = 0;
    // The double's bit pattern is copied into an integer and then stored little-endian whatever
    // the host order. For example, 1.0 (0x3ff0000000000000) gives the bytes
    // 00,00,00,00,00,00,f0,3f.
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(8, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

std::optional<double> SettingsStore::realFromBytes(const QByteArray &bytes)
{
    // Any size but eight gives nothing, so a text or a short byte value never reads as a number.
    if (bytes.size() != 8)
        return std::nullopt;
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace lucenta
