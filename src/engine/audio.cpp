/*
 * Loads an effect's file the first time its name is played, then starts each playing under a fresh
 * id, counted up from 1. The ids of looping playings are kept as well, so that they can be stopped
 * as a group.
 */
#include "engine/audio.h"

#include <utility>

namespace engine {

EffectId Audio::play(const std::string& name, bool loop) {
    if (name.empty()) return 0;
    if (!loaded_.contains(name)) {
        // A failed load is not remembered, so the next play of that name tries the file again.
        if (!assets_.load(name, [&](const std::string& bytes) { return device_.loadEffect(name, bytes); })) return 0;
        loaded_.insert(name);
    }
    device_.playEffect(++lastId_, name, loop);
    if (loop) looping_.insert(lastId_);
    return lastId_;
}

void Audio::stopEffect(EffectId id) {
    if (id == 0) return;
    looping_.erase(id);
    device_.stopEffect(id);
}

void Audio::stopLoopingEffects() {
    for (const EffectId id : std::exchange(looping_, {})) device_.stopEffect(id);
}

void Audio::stopAllEffects() {
    looping_.clear();
    device_.stopAllEffects();
}

void Audio::loopMusic(const std::string& name) {
    assets_.load(name, [&](std::string bytes) { return device_.playMusic(name, std::move(bytes)); });
}

}  // namespace engine
