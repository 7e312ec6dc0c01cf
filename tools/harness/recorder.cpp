/*
 * Stands between the game and its host and audio device, and reports what the game asks for as
 * events. Loading effects and starting music still reach the real device; playing effects is only
 * noted, in two maps that the queries read.
 */
#include "tools/harness/recorder.h"

#include "game/shell/bridge.h"

namespace tools {

void RecordingHost::call(const engine::HostMethod& method) {
    record_({Event::Kind::host, method.name});
    // The reward comes at once, inside the call, and after the event is recorded, so its
    // consequences follow it in the record.
    if (method.name == "ShowRewardedVideo" && videoWatched) game::callSetRewardedVideoCompleted();
}

void RecordingHost::call(const engine::HostMethod& method, const std::string& argument) {
    record_({.kind = Event::Kind::host, .name = method.name, .detail = argument});
}

bool RecordingHost::ask(const engine::HostMethod& method) {
    record_({Event::Kind::host, method.name});
    return online;
}

void RecordingHost::showMessage(const std::string& title, const std::string& text) {
    record_({.kind = Event::Kind::message, .name = text, .detail = title});
}

bool RecordingAudio::loadEffect(const std::string& name, const std::string& bytes) {
    return device_.loadEffect(name, bytes);
}

void RecordingAudio::playEffect(engine::EffectId id, const std::string& name, bool loop) {
    if (loop) loops_[id] = name;
    // Keyed by name, so a newer playing replaces the older. After ids 4 and 5 of one effect,
    // stopping 4 leaves the entry and stopping 5 removes it.
    unstopped_[name] = id;
    record_({.kind = Event::Kind::sound, .name = name, .loop = loop});
}

void RecordingAudio::stopEffect(engine::EffectId id) {
    loops_.erase(id);
    std::erase_if(unstopped_, [id](const auto& entry) { return entry.second == id; });
}

void RecordingAudio::stopAllEffects() {
    loops_.clear();
    unstopped_.clear();
}

bool RecordingAudio::playMusic(const std::string& name, std::string bytes) {
    if (!device_.playMusic(name, std::move(bytes))) return false;
    // Pauses the device only; `musicPaused` still shows what the game asked for.
    device_.setMusicPaused(true);  // nobody listens, and decoding it would disturb the timings
    record_({Event::Kind::music, name});
    return true;
}

std::vector<std::string> RecordingAudio::loops() const {
    std::vector<std::string> names;
    for (const auto& [id, name] : loops_) names.push_back(name);
    return names;
}

bool RecordingAudio::isLeftPlaying(const std::string& name) const {
    return unstopped_.contains(name);
}

}  // namespace tools
