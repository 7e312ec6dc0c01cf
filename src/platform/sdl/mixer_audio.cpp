#include "platform/sdl/mixer_audio.h"

#include <SDL.h>

#include <cmath>

#include "engine/text.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void SDLCALL limitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<MixLimiter*>(limiter)->limit({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

MixerAudio::MixerAudio() {
    open_ = Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kBufferSamples) == 0;
    if (!open_) {
        engine::logLine(std::string("playing without sound: ") + Mix_GetError());
        return;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_F32SYS && channels == kStereo) {
        limiter_.emplace(rate);
        Mix_SetPostMix(limitMix, &*limiter_);
    }
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(0);  // silent until the game has said how loud
}

MixerAudio::~MixerAudio() {
    // The mixer keeps what it is given to call after each block, even past closing, and would hand the next device's
    // blocks to this one's limiter. Once this returns, the audio thread no longer calls it.
    if (limiter_) Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::loadEffect(const std::string& name, const std::string& bytes) {
    if (!open_ || effects_.contains(name)) return true;
    // Left to close the stream itself, the mixer forgets to when the sound is damaged.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(streamOf(bytes), SDL_RWclose);
    Mix_Chunk* const chunk = Mix_LoadWAV_RW(stream.get(), /*freesrc=*/0);
    if (chunk) effects_.try_emplace(name, chunk, Mix_FreeChunk);
    return chunk != nullptr;
}

void MixerAudio::playEffect(engine::EffectId id, const std::string& name, bool loop) {
    if (!open_) return;
    const int channel = Mix_PlayChannel(kAnyChannel, effects_.at(name).get(), loop ? kForever : 0);
    if (channel >= 0) playing_[channel] = id;
}

void MixerAudio::stopEffect(engine::EffectId id) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (playing_[channel] == id) Mix_HaltChannel(channel);
    }
}

void MixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(kEveryChannel);
}

void MixerAudio::setEffectsPaused(bool paused) {
    if (open_) paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

void MixerAudio::setEffectsVolume(float volume) {
    if (open_) Mix_Volume(kEveryChannel, mixerVolume(volume));
}

bool MixerAudio::playMusic(const std::string&, std::string bytes) {
    if (!open_) return true;
    music_.reset();
    musicBytes_ = std::move(bytes);
    music_.reset(Mix_LoadMUS_RW(streamOf(musicBytes_), /*freesrc=*/1));
    return music_ && Mix_PlayMusic(music_.get(), kForever) == 0;
}

void MixerAudio::setMusicPaused(bool paused) {
    if (open_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace platform
