#pragma once

#include <QString>

namespace lucenta {

/// The web addresses the window links to. They are configuration: read from "links.json" beside
/// the program (or in the program folder), never fixed in code.
struct LinkAddresses
{
    QString productPage;     ///< the maker's page of this product (banners, "For updates ...")
    QString ontarioResults;  ///< the results site's Ontario Daily Keno page
    QString atlanticResults; ///< the results site's Keno Atlantic page
    QString makerHome;       ///< the maker's home page
    QString otherProduct1;
    QString otherProduct2;

    /// Reads the first readable "links.json" of the folders, in order. Missing keys stay empty.
    static LinkAddresses load(const QStringList &folders);
};

} // namespace lucenta
