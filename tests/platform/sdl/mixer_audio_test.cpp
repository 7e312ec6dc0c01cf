#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/sdl/mixer_audio.h"

namespace test {
namespace {

/// Counts the blocks that the audio thread has mixed.
struct Blocks {
    static void SDLCALL count(int, void*, int, void* blocks) {
        auto& self = *static_cast<Blocks*>(blocks);
        const std::scoped_lock lock(self.mutex);
        ++self.mixed;
        self.changed.notify_all();
    }

    bool waitFor(int wanted) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return mixed >= wanted; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    int mixed = 0;
};

// The mixer outlives a device: whoever opens it next must not have the old device's limiter called on its blocks.
TEST(MixerAudio, LeavesNothingOfItselfInTheMixerOnceClosed) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    { const platform::MixerAudio closed; }

    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    Blocks blocks;
    Mix_RegisterEffect(MIX_CHANNEL_POST, Blocks::count, nullptr, &blocks);
    // Under AddressSanitizer, a limiter left behind is read once a block is mixed, and that ends the test.
    EXPECT_TRUE(blocks.waitFor(3));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace test
