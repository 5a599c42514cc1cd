/*
 * Fills the window's web addresses from the first usable "links.json" found in the given folders.
 */
#include "LinkAddresses.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace lucenta {

LinkAddresses LinkAddresses::load(const QStringList &folders)
{
    LinkAddresses links;
    for (const QString &folder : folders) {
        QFile file(QDir(folder).filePath(u"links.json"_s));
        // A folder whose file cannot be opened is skipped.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // At most 64 KiB is read. A longer file is cut off, fails to parse, gives an empty object
        // and is skipped, like JSON that is no object.
        const QJsonObject json = QJsonDocument::fromJson(file.read(64 * 1024)).object();
        if (json.isEmpty())
            continue;
        // A key whose value is missing or not a string leaves that address empty.
        links.productPage = json.value(u"productPage"_s).toString();
        links.ontarioResults = json.value(u"ontarioResults"_s).toString();
        links.atlanticResults = json.value(u"atlanticResults"_s).toString();
        links.makerHome = json.value(u"makerHome"_s).toString();
        links.otherProduct1 = json.value(u"otherProduct1"_s).toString();
        links.otherProduct2 = json.value(u"otherProduct2"_s).toString();
        // Later folders are not read once one file gave a non-empty object.
        break;
    }
    // With no usable file every address stays empty.
    return links;
}

} // namespace lucenta
