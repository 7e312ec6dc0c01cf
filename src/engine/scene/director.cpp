/*
 * Steps the top scene, then carries out the stack changes that it asked for, and draws it, by way
 * of black while a fade is on. Requests wait in the scene's queue until its step has returned, so
 * a scene is not taken off the stack in the middle of its own step. Every change of top scene ends
 * in announceTopScene().
 */
#include "engine/scene/director.h"

namespace engine {

Director::Director(Size windowSize, Audio& audio, TextureCache& textures, Observer& observer)
    : windowSize_(windowSize), designSize_(windowSize), audio_(audio), textures_(textures), observer_(observer) {}

void Director::run(ScenePtr scene) {
    fade_.reset();
    stack_.push_back(std::move(scene));
    announceTopScene();
}

void Director::step() {
    if (paused_ || stack_.empty()) return;
    if (fade_) stepFade();
    topScene()->step();

    // The top scene is looked up anew each round: after a change, the requests of the new one are
    // served next.
    while (!topScene()->requests_.empty()) {
        auto& requests = topScene()->requests_;
        // Moved out of the queue first, because carrying it out may destroy the scene that owns
        // the queue.
        Scene::Request request = std::move(requests.front());
        requests.pop_front();
        carryOut(std::move(request));
    }
}

void Director::stepFade() {
    fade_->elapsed += kTicksPerStep;
    if (fade_->replaced && fade_->showsOldScene()) fade_->replaced->step();
    if (fade_->elapsed < fade_->duration) return;
    fade_.reset();
    // The replaced scene went with the fade, so its pictures may now be free.
    textures_.dropUnused();
}

void Director::carryOut(Scene::Request request) {
    Scene* const asker = topScene();
    ScenePtr next = request.next ? request.next() : nullptr;
    const bool possible = request.move == Scene::Move::pop ? stack_.size() > 1 : next != nullptr;
    if (!possible) {
        // The scene stays after all, so it no longer counts as leaving. This happens when the last
        // scene asks to be popped, or no next scene was made.
        if (request.move != Scene::Move::push) asker->leaving_ = false;
        return;
    }

    fade_.reset();
    ScenePtr gone;
    if (request.move != Scene::Move::push) {
        gone = std::move(stack_.back());
        stack_.pop_back();
    }
    if (next) stack_.push_back(std::move(next));
    // `from` stays valid throughout the fade: a covered scene is still on the stack, and a removed
    // one is owned by `replaced`.
    if (request.fadeSeconds > 0) fade_ = Fade{ticksOf(request.fadeSeconds), 0, asker, std::move(gone)};
    // Without a fade the old scene dies here, before announceTopScene() drops the pictures that
    // nobody uses.
    gone.reset();
    announceTopScene();
}

void Director::announceTopScene() {
    ++sceneChanges_;
    audio_.stopLoopingEffects();
    textures_.dropUnused();
    observer_.sceneShown(topScene()->name());
}

void Director::draw(DrawList& list) const {
    list.restart(designSize_);
    if (stack_.empty()) return;
    if (!fade_) return topScene()->draw(list);

    (fade_->showsOldScene() ? fade_->from : topScene())->draw(list);
    const Ticks fromNearerEnd = std::min(fade_->elapsed, fade_->duration - fade_->elapsed);
    // With a duration of 60, ticks 15 and 45 give half of kOpaque, and tick 30 gives all of it,
    // just as the scenes swap.
    const auto darkness = static_cast<int>(2 * kOpaque * fromNearerEnd / fade_->duration);
    list.addRectangle({}, Rect::of(designSize_), premultiplied(kBlack, darkness));
}

bool Director::takesInput() const {
    return !paused_ && !fade_ && !stack_.empty() && topScene()->isInputEnabled();
}

}  // namespace engine
