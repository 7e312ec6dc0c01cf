/*
 * Puts the engine's parts together, makes the finished engine reachable through one global
 * pointer, and passes background changes, frames and picture saving on to the parts. The pointer
 * changes only under a mutex, which withCurrent() holds for the whole of a use, while current()
 * takes no lock. A frame is first built into `frame_` and then drawn from there.
 */
#include "engine/engine.h"

#include <mutex>
#include <utility>

#include "engine/text.h"

namespace engine {
namespace {

Engine* theEngine = nullptr;
/// Held while the engine comes or goes, and while another thread uses it.
std::mutex theEngineMutex;

void makeCurrent(Engine* engine) {
    const std::scoped_lock lock(theEngineMutex);
    theEngine = engine;
}

}  // namespace

Engine::Engine(const Ports& ports, const EngineSettings& settings, Application& application)
    : ports_(ports),
      application_(application),
      writableFolder_(std::filesystem::absolute(settings.writableFolder)),
      assets_(ports.files, settings.assetFolder, ports.observer),
      store_(ports.files, writableFolder_ / "save.json", ports.observer),
      dice_(settings.seed),
      audio_(ports.audio, assets_),
      textures_(ports.gpu, ports.images, ports.fonts, assets_),
      particleFiles_(assets_),
      director_(settings.windowSize, audio_, textures_, ports.observer),
      input_(director_) {
    // Must come before startUp(), because the first scene may already call director(), audio() and
    // the like, which go through the pointer.
    makeCurrent(this);
    application_.startUp();
}

Engine::~Engine() {
    audio_.stopAllEffects();
    // Waits for any withCurrent() still running, so the members are destroyed only after that use
    // has ended.
    makeCurrent(nullptr);
}

Engine& Engine::current() {
    return *theEngine;
}

void Engine::withCurrent(const std::function<void(Engine&)>& use) {
    // The mutex is not recursive, so `use` must neither call withCurrent() again nor destroy the
    // engine.
    const std::scoped_lock lock(theEngineMutex);
    if (theEngine) use(*theEngine);
}

void Engine::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        input_.cancelTouch();
        application_.enterBackground();
    } else {
        application_.enterForeground();
    }
}

const DrawList& Engine::buildFrame() {
    director_.draw(frame_);
    return frame_;
}

void Engine::drawFrame() {
    ports_.gpu.clear(kScreen, premultiplied(kBlack, kOpaque));
    ports_.gpu.draw(kScreen, frame_);
}

bool Engine::savePng(Image image, const std::filesystem::path& path) const {
    const std::optional<std::string> png = ports_.images.encode(std::move(image));
    // An image that can't be encoded never reaches the file system, so a file already at the path
    // stays.
    const std::error_code error = png ? ports_.files.replace(path, *png) : make_error_code(std::errc::invalid_argument);
    if (error) logLine("cannot save " + path.string() + ": " + error.message());
    return !error;
}

}  // namespace engine
