/*
 * Builds draw records and draw files for tests: draw() completes a date and a few numbers into a
 * full record, and writeDraws() stores records through DrawFile, failing the test on error.
 */
#include "DrawFixtures.h"

#include <QTest>
#include <algorithm>

namespace lucenta::test {

DrawRecord draw(QDate date, std::initializer_list<int> numbers, bool midday)
{
    DrawRecord record;
    record.date = toOleDate(date);
    record.midday = midday ? 1 : 0;
    size_t i = 0;
    for (const int n : numbers)
        record.numbers[i++] = static_cast<quint8>(n);
    // Fill up with numbers not given, from 70 downwards, so the draw has 20 distinct numbers.
    for (int candidate = 70; i < record.numbers.size() && candidate >= 1; --candidate) {
        // A candidate is used only when the caller did not give it: given {70, 5}, the fill goes
        // 69, 68, 67 and on down.
        if (std::find(numbers.begin(), numbers.end(), candidate) == numbers.end())
            record.numbers[i++] = static_cast<quint8>(candidate);
    }
    return record;
}

void writeDraws(const QString &path, const std::vector<DrawRecord> &records)
{
    if (const auto written = DrawFile::write(path, records); !written)
        QFAIL(qPrintable(written.failure().message()));
}

QString realOntarioFile()
{
    return QStringLiteral(LUCENTA_TEST_DATA_DIR "/ontario-real-2022-12-27_2023-03-28.dat");
}

} // namespace lucenta::test
