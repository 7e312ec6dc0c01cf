#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/observer.h"
#include "engine/ports/audio_device.h"
#include "engine/ports/host.h"

namespace tools {

/// Something that the game did.
struct Event {
    enum class Kind { scene, sound, music, host, saved, message, missing };

    Kind kind;
    /// The scene class, file, host method, key or message text.
    std::string name;
    /// Seconds since launch.
    double time = 0;
    bool loop = false;
    engine::StoredValue value = {};
    /// A message's title, or a host method's argument.
    std::string detail = {};
};

using EventSink = std::function<void(Event)>;

class RecordingObserver : public engine::Observer {
public:
    explicit RecordingObserver(EventSink record) : record_(std::move(record)) {}

    void sceneShown(const std::string& name) override { record_({Event::Kind::scene, name}); }
    void valueSaved(const std::string& key, const engine::StoredValue& value) override {
        record_({.kind = Event::Kind::saved, .name = key, .value = value});
    }
    void assetMissing(const std::string& name) override { record_({Event::Kind::missing, name}); }

private:
    EventSink record_;
};

/// A host that shows nothing. Its exit dialog is never answered.
class RecordingHost : public engine::Host {
public:
    explicit RecordingHost(EventSink record) : record_(std::move(record)) {}

    void call(const engine::HostMethod& method) override;
    void call(const engine::HostMethod& method, const std::string& argument) override;
    bool ask(const engine::HostMethod& method) override;
    void showMessage(const std::string& title, const std::string& text) override;

    bool online = false;
    bool videoWatched = true;

private:
    EventSink record_;
};

/// Decodes with the real device, so that a damaged file shows, and notes what a player would hear.
class RecordingAudio : public engine::AudioDevice {
public:
    RecordingAudio(engine::AudioDevice& device, EventSink record) : device_(device), record_(std::move(record)) {}

    bool loadEffect(const std::string& name, const std::string& bytes) override;
    void playEffect(engine::EffectId id, const std::string& name, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override { effectsPaused = paused; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    bool playMusic(const std::string& name, std::string bytes) override;
    void setMusicPaused(bool paused) override { musicPaused = paused; }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    /// The loops that are playing, oldest first.
    std::vector<std::string> loops() const;
    /// Whether the last playing of this effect was started and not stopped; it may have come to its end.
    bool isLeftPlaying(const std::string& name) const;

    float effectsVolume = 1;
    float musicVolume = 1;
    bool effectsPaused = false;
    bool musicPaused = false;

private:
    engine::AudioDevice& device_;
    EventSink record_;
    std::map<engine::EffectId, std::string> loops_;
    std::map<std::string, engine::EffectId> unstopped_;
};

}  // namespace tools
