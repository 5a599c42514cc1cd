#pragma once

#include <QString>
#include <memory>

namespace lucenta {

/// Plays a short WAV file without waiting for it: the system's own player on Windows (the Windows
/// Qt has no Multimedia module), Qt Multimedia elsewhere. A sound that cannot play is simply not
/// heard; nothing here reports an error to the user.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    /// An audio output to play on is there.
    virtual bool hasOutput() const = 0;
    /// Starts `wavFile`, stopping a sound still playing; false when it did not start.
    virtual bool play(const QString &wavFile) = 0;

    /// The player of this platform.
    static std::unique_ptr<SoundPlayer> create();

protected:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;
};

} // namespace lucenta
