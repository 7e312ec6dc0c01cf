#pragma once

#include <string>

namespace engine {

/// Names one playing of an effect; 0 names none.
using EffectId = unsigned int;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Keeps a sound file's bytes under its name; false if they can't be decoded.
    virtual bool loadEffect(const std::string& name, const std::string& bytes) = 0;
    virtual void playEffect(EffectId id, const std::string& name, bool loop) = 0;
    /// An id that is not playing is ignored.
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    /// Loops the music; false if the bytes can't be decoded.
    virtual bool playMusic(const std::string& name, std::string bytes) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
