// Writes the hit sound "yippee.wav": two short rising whistles, 16-bit mono PCM at 22050 Hz.
//   makeyippee data/yippee.wav
// The committed data/yippee.wav was made with this tool; it is deterministic.
#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;

/// A whistle gliding from `from` to `to` Hz over `seconds`, with a soft start and end.
void addGlide(std::vector<double> &samples, double start, double seconds, double from, double to)
{
    const auto first = static_cast<size_t>(start * kRate);
    const auto count = static_cast<size_t>(seconds * kRate);
    if (samples.size() < first + count)
        samples.resize(first + count, 0.0);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(count);
        // Exponential glide sounds even to the ear.
        const double frequency = from * std::pow(to / from, t);
        phase += 2 * std::numbers::pi * frequency / kRate;
        const double envelope = std::sin(std::numbers::pi * t) * (1.0 - 0.3 * t);
        const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        samples[first + i] += 0.45 * envelope * tone;
    }
}

void putLe32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void putLe16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeyippee FILE.wav\n");
        return 2;
    }
    std::vector<double> samples;
    addGlide(samples, 0.00, 0.14, 700, 1400); // "yip"
    addGlide(samples, 0.18, 0.30, 900, 2100); // "pee"
    samples.resize(samples.size() + kRate / 50, 0.0);

    QByteArray pcm;
    for (const double s : samples) {
        const double clipped = std::max(-1.0, std::min(1.0, s));
        putLe16(pcm, static_cast<quint16>(static_cast<qint16>(std::lround(clipped * 32000))));
    }

    QByteArray wav("RIFF");
    putLe32(wav, static_cast<quint32>(36 + pcm.size()));
    wav += "WAVEfmt ";
    putLe32(wav, 16);
    putLe16(wav, 1); // PCM
    putLe16(wav, 1); // mono
    putLe32(wav, kRate);
    putLe32(wav, kRate * 2);
    putLe16(wav, 2);
    putLe16(wav, 16);
    wav += "data";
    putLe32(wav, static_cast<quint32>(pcm.size()));
    wav += pcm;

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
