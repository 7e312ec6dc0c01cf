#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "engine/audio.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"

namespace engine {

/// Keeps the stack of scenes, and steps and draws the top one. A covered scene waits, and goes on where it was.
class Director {
public:
    Director(Size windowSize, Audio& audio, TextureCache& textures, Observer& observer);

    /// In pixels, as it was at launch.
    Size windowSize() const { return windowSize_; }
    /// The space that scenes are laid out in. It is stretched to the window, in x and y independently.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// Puts a scene on top at once: the first one, or one that a tool opens. Not for use during a step.
    void run(ScenePtr scene);
    Scene* topScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    int stackDepth() const { return static_cast<int>(stack_.size()); }
    /// How often the top scene has changed so far.
    int sceneChanges() const { return sceneChanges_; }

    /// One step of 1/60 s, and then the stack changes that were asked for.
    void step();
    void draw(DrawList& list) const;
    bool takesInput() const;

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Asks the main loop to stop after the frame under way. Safe from any thread.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

private:
    /// Through black: the first half shows the scene that was on top, the second the one that is.
    struct Fade {
        Ticks duration;
        Ticks elapsed;
        const Scene* from;
        /// A replaced scene lives, and moves, until it is out of sight; a covered one waits on the stack.
        ScenePtr replaced;

        bool showsOldScene() const { return elapsed * 2 < duration; }
    };

    void stepFade();
    void carryOut(Scene::Request request);
    void announceTopScene();

    const Size windowSize_;
    Size designSize_;
    Audio& audio_;
    TextureCache& textures_;
    Observer& observer_;

    std::vector<ScenePtr> stack_;
    std::optional<Fade> fade_;
    int sceneChanges_ = 0;
    bool paused_ = false;
    std::atomic<bool> ended_ = false;
};

}  // namespace engine
