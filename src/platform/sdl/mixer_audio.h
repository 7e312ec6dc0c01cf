#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/ports/audio_device.h"
#include "platform/sdl/mix_limiter.h"

namespace platform {

/// The audio port on SDL2_mixer. With no sound device it says so once and plays silently.
class MixerAudio : public engine::AudioDevice {
public:
    MixerAudio();
    ~MixerAudio() override;

    bool loadEffect(const std::string& name, const std::string& bytes) override;
    void playEffect(engine::EffectId id, const std::string& name, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override;
    void setEffectsVolume(float volume) override;

    bool playMusic(const std::string& name, std::string bytes) override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;

private:
    static constexpr int kChannels = 32;

    bool open_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> effects_;
    /// The effect that each channel was last given.
    std::array<engine::EffectId, kChannels> playing_{};
    /// Music is decoded from these bytes as it plays.
    std::string musicBytes_;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
    /// Only for a stereo device that mixes in floats. The audio thread uses it until the destructor takes it back.
    std::optional<MixLimiter> limiter_;
};

}  // namespace platform
