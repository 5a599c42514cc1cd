#include "SoundPlayer.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
// windows.h first: mmsystem.h relies on its types
// clang-format off
#include <qt_windows.h>
#include <mmsystem.h>
// clang-format on
#else
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#endif

namespace lucenta {

namespace {

#ifdef Q_OS_WIN
/// PlaySound from winmm: asynchronous, the file read by the system; a new sound cuts the one
/// playing. SND_NODEFAULT keeps Windows from playing its default beep for a file it cannot play.
class SystemSoundPlayer final : public SoundPlayer
{
public:
    ~SystemSoundPlayer() override { PlaySoundW(nullptr, nullptr, 0); }

    bool hasOutput() const override { return waveOutGetNumDevs() > 0; }

    bool play(const QString &wavFile) override
    {
        if (!QFileInfo::exists(wavFile) || !hasOutput())
            return false;
        const std::wstring path = QFileInfo(wavFile).absoluteFilePath().replace(u'/', u'\\').toStdWString();
        return PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT) != FALSE;
    }
};
#else
/// Qt Multimedia's sound effect, made on the first sound: loading the audio back end costs time at
/// start-up that a player who never hits a prize would pay for nothing.
class QtSoundPlayer final : public SoundPlayer
{
public:
    bool hasOutput() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

    bool play(const QString &wavFile) override
    {
        if (!QFileInfo::exists(wavFile) || !hasOutput())
            return false;
        if (!m_effect)
            m_effect = std::make_unique<QSoundEffect>();
        const QUrl source = QUrl::fromLocalFile(QFileInfo(wavFile).absoluteFilePath());
        if (m_effect->source() != source)
            m_effect->setSource(source);
        m_effect->stop();
        m_effect->play();
        return true;
    }

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
#endif

} // namespace

std::unique_ptr<SoundPlayer> SoundPlayer::create()
{
#ifdef Q_OS_WIN
    return std::make_unique<SystemSoundPlayer>();
#else
    return std::make_unique<QtSoundPlayer>();
#endif
}

} // namespace lucenta
