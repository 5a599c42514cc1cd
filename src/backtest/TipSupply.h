#pragma once

#include <QString>
#include <QtGlobal>

namespace lucenta {

/// How many tips a generate-and-test run had to test. The generator gives up on a tip when no
/// candidate passes its filters within the attempts allowed, so a run may test fewer tip-draw pairs
/// than its draws times the tips asked for, or none at all; the report file does not say so, this
/// does.
struct TipSupply
{
    qint64 generated = 0;        ///< tips the generator made, over all its runs
    qint64 asked = 0;            ///< tips it was asked to make
    qint32 drawsWithoutTips = 0; ///< tested draws that had no tip to compare with

    bool gaveUp() const { return generated < asked; }
    /// The line the command line prints below the report: "tips generated 39694 of 79980 asked; no
    /// tips before 812 draws (the generator gave up)", the last words only when it gave up.
    QString line() const;
};

} // namespace lucenta
