#pragma once

#include "common/OleDate.h"

#include <QByteArray>
#include <array>
#include <cstdint>

namespace lucenta {

/// One draw as it lies in a draw file: 40 bytes, little-endian, no header.
///
///   0..7    date, an OLE day number (whole days)
///   8..27   the 20 numbers in the order they were obtained
///   28      Midday flag (1 = Ontario Midday draw)
///   29..32  four further extra bytes, never assigned, carried over by writers
///   33..39  filler up to 40 bytes, written as the buffer holds it, never read
struct DrawRecord
{
    static constexpr int kSize = 40;
    static constexpr int kNumbers = 20;
    static constexpr int kHighestNumber = 70;

    OleDate date = 0;
    std::array<quint8, kNumbers> numbers{};
    quint8 midday = 0;
    std::array<quint8, 4> extras{};
    std::array<quint8, 7> filler{};

    static DrawRecord fromBytes(const char *bytes);
    void toBytes(char *bytes) const;
    QByteArray toBytes() const;

    bool isMidday() const { return midday == 1; }
    /// Sum of the 20 numbers.
    int crossSum() const;
    /// The byte at offset 28 followed by bytes 29..32: the "extras 1..5" of the draw on screen.
    std::array<int, 5> extraValues() const;

    /// A number that a reader may use as an index into a 1..70 table.
    static bool isValidNumber(int n) { return n >= 1 && n <= kHighestNumber; }

    friend bool operator==(const DrawRecord &, const DrawRecord &) = default;
};

} // namespace lucenta
