#pragma once

#include <set>
#include <string>

#include "engine/assets.h"
#include "engine/ports/audio_device.h"

namespace engine {

/// Music and sound effects by file name.
class Audio {
public:
    Audio(AudioDevice& device, Assets& assets) : device_(device), assets_(assets) {}

    /// An empty name or a missing file plays nothing and gives id 0.
    EffectId playEffect(const std::string& name) { return play(name, false); }
    /// Plays until it is stopped or the scene changes.
    EffectId loopEffect(const std::string& name) { return play(name, true); }
    void stopEffect(EffectId id);
    void stopLoopingEffects();
    void stopAllEffects();
    void setEffectsPaused(bool paused) { device_.setEffectsPaused(paused); }
    void setEffectsVolume(float volume) { device_.setEffectsVolume(volume); }

    void loopMusic(const std::string& name);
    void setMusicPaused(bool paused) { device_.setMusicPaused(paused); }
    void setMusicVolume(float volume) { device_.setMusicVolume(volume); }

private:
    EffectId play(const std::string& name, bool loop);

    AudioDevice& device_;
    Assets& assets_;
    std::set<std::string> loaded_;
    std::set<EffectId> looping_;
    EffectId lastId_ = 0;
};

}  // namespace engine
