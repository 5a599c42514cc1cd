/*
 * Converts a draw record to and from its fixed byte layout. The date is 8 little-endian bytes at
 * 0, the numbers start at 8, the Midday flag is at 28, the extras start at 29 and the filler at
 * 33. It also computes the cross sum and the flag-and-extras values.
 */
#include "DrawRecord.h"

#include <QtEndian>
#include <cstring>

namespace lucenta {

DrawRecord DrawRecord::fromBytes(const char *bytes)
{
    DrawRecord r;
    // The date's bit pattern goes through a quint64, so the stored bytes are the same on any host
    // byte order.
    const auto bits = qFromLittleEndian<quint64>(bytes);
    std::memcpy(&r.date, &bits, sizeof bits);
    std::memcpy(r.numbers.data(), bytes + 8, r.numbers.size());
    r.midday = static_cast<quint8>(bytes[28]);
    std::memcpy(r.extras.data(), bytes + 29, r.extras.size());
    std::memcpy(r.filler.data(), bytes + 33, r.filler.size());
    return r;
}

void DrawRecord::toBytes(char *bytes) const
{
    quint64 bits = 0;
    std::memcpy(&bits, &date, sizeof bits);
    qToLittleEndian(bits, bytes);
    std::memcpy(bytes + 8, numbers.data(), numbers.size());
    bytes[28] = static_cast<char>(midday);
    std::memcpy(bytes + 29, extras.data(), extras.size());
    std::memcpy(bytes + 33, filler.data(), filler.size());
}

QByteArray DrawRecord::toBytes() const
{
    QByteArray bytes(kSize, '\0');
    toBytes(bytes.data());
    return bytes;
}

int DrawRecord::crossSum() const
{
    int sum = 0;
    for (const quint8 n : numbers)
        sum += n;
    return sum;
}

std::array<int, 5> DrawRecord::extraValues() const
{
    return {midday, extras[0], extras[1], extras[2], extras[3]};
}

} // namespace lucenta
