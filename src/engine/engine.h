#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/audio.h"
#include "engine/dice.h"
#include "engine/input/input.h"
#include "engine/ports/host.h"
#include "engine/scene/director.h"
#include "engine/scene/particle_settings.h"
#include "engine/store.h"

namespace engine {

/// All that the engine needs of the world outside. Each must outlive it.
struct Ports {
    Gpu& gpu;
    ImageCodec& images;
    Fonts& fonts;
    AudioDevice& audio;
    Files& files;
    Host& host;
    Observer& observer;
};

struct EngineSettings {
    Size windowSize;
    std::filesystem::path assetFolder;
    /// Where the store and saved pictures go.
    std::filesystem::path writableFolder;
    /// Makes every source of chance replay exactly.
    std::optional<std::uint32_t> seed = {};
};

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window is made.
    virtual SurfaceAttributes surfaceAttributes() const = 0;
    /// Called once, when the engine stands; it runs the first scene.
    virtual void startUp() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

/// Holds the engine's parts. There is one at a time, which the functions at the end of this file reach.
class Engine {
public:
    /// Starts the application up.
    Engine(const Ports& ports, const EngineSettings& settings, Application& application);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// For the engine's own thread.
    static Engine& current();
    /// For any thread: runs `use` while the engine cannot go away, or not at all if there is none.
    static void withCurrent(const std::function<void(Engine&)>& use);

    /// Going to the background cancels the touch in progress. Saying the same twice does nothing.
    void setInBackground(bool inBackground);

    /// The two halves of showing a frame.
    const DrawList& buildFrame();
    void drawFrame();

    /// On failure the reason is logged and an older file survives.
    [[nodiscard]] bool savePng(Image image, const std::filesystem::path& path) const;
    const std::filesystem::path& writableFolder() const { return writableFolder_; }

    const Ports& ports() const { return ports_; }
    Director& director() { return director_; }
    Input& input() { return input_; }
    Audio& audio() { return audio_; }
    Store& store() { return store_; }
    Dice& dice() { return dice_; }
    TextureCache& textures() { return textures_; }
    ParticleFiles& particleFiles() { return particleFiles_; }

private:
    const Ports ports_;
    Application& application_;
    const std::filesystem::path writableFolder_;
    Assets assets_;
    Store store_;
    Dice dice_;
    Audio audio_;
    TextureCache textures_;
    ParticleFiles particleFiles_;
    Director director_;
    Input input_;
    DrawList frame_;
    bool inBackground_ = false;
};

inline Director& director() {
    return Engine::current().director();
}
inline Audio& audio() {
    return Engine::current().audio();
}
inline Store& store() {
    return Engine::current().store();
}
inline Dice& dice() {
    return Engine::current().dice();
}
inline TextureCache& textures() {
    return Engine::current().textures();
}
inline Host& host() {
    return Engine::current().ports().host;
}
inline std::filesystem::path writablePath(const std::string& file) {
    return Engine::current().writableFolder() / file;
}

}  // namespace engine
