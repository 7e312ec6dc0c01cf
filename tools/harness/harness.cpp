/*
 * Drives the engine without a window or a player, and measures it. Input goes through `stepAfter`,
 * which delivers one event, advances the game by exactly one step and takes the timings; taps,
 * drags and waits are built from such steps. Time is the count of steps and not the wall clock, so
 * the speed of the machine does not change it. The recorders for observer, host and audio share
 * one sink, which gets each event stamped with that time.
 */
#include "tools/harness/harness.h"

#include <utility>

#include "game/shell/routes.h"
#include "platform/sdl/devices.h"

namespace tools {
namespace {

using namespace engine;

constexpr FingerId kFinger = 0;

// The hints come before the devices are made, since SDL picks its drivers when it starts up.
// Override priority also beats drivers named in the environment.
std::unique_ptr<platform::Devices> headlessDevices(const Application& application, Size size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nothing here reads SDL's events, so Ctrl-C would be lost
    return std::make_unique<platform::Devices>(application.surfaceAttributes(), size);
}

}  // namespace

Harness::Harness(Application& application, const HarnessOptions& options, EventSink record)
    : draws_(options.draw),
      devices_(headlessDevices(application, options.size)),
      observer_(stamped(record)),
      host_(stamped(record)),
      audio_(devices_->audio, stamped(record)) {
    // Set before the engine is built, so that a question asked during launch already gets the
    // chosen answer.
    host_.online = options.online;
    host_.videoWatched = options.videoWatched;
    const Ports ports{devices_->gpu, devices_->images, devices_->fonts, audio_, devices_->files, host_, observer_};
    const auto assets = options.assetFolder.empty() ? platform::assetsBesideExecutable() : options.assetFolder;
    engine_ = std::make_unique<Engine>(ports, EngineSettings{options.size, assets, options.dataFolder, options.seed},
                                       application);
}

// Defined here because the header only declares `Devices`, and `unique_ptr` needs the whole type
// to delete it. Members go in reverse order, so the engine goes before the devices and recorders
// handed to it.
Harness::~Harness() = default;

// The closure keeps `this`, so it must not outlive the harness. `time` needs only `steps_`, which
// is the first of the private members and so is ready before any recorder.
EventSink Harness::stamped(EventSink record) {
    return [this, record = std::move(record)](Event event) {
        event.time = time();
        record(std::move(event));
    };
}

void Harness::stepAfter(const std::function<void()>& event) {
    const Stopwatch sinceEvent;
    event();
    // Counted between event and step: what the event itself causes is stamped with the old time,
    // what the step causes with the new one.
    ++steps_;
    const Stopwatch watch;
    engine_->director().step();
    const DrawList& list = engine_->buildFrame();
    // The three samples nest. If the event takes 1 ms, the logic 3 and the drawing 5, they are 3,
    // 8 and 9.
    stats_.logic.add(watch.milliseconds());
    if (draws_) {
        engine_->drawFrame();
        devices_->gpu.finish();
    }
    stats_.frame.add(watch.milliseconds());
    stats_.whole.add(sinceEvent.milliseconds());
    stats_.drawCalls = std::max(stats_.drawCalls, static_cast<int>(list.batches().size()));
    // Runs after the clocks are read, so a slow check does not spoil this step's samples.
    if (afterStep) afterStep();
}

void Harness::wait(double seconds) {
    for (int left = stepsIn(seconds); left > 0; --left) step();
}

void Harness::down(Vec2 point) {
    fingerDown_ = true;
    // `finger_` keeps the last position, because `up` is given none and `slide` starts from it.
    stepAfter([&] { engine_->input().touchDown(kFinger, finger_ = point); });
}

void Harness::move(Vec2 point) {
    stepAfter([&] { engine_->input().touchMove(kFinger, finger_ = point); });
}

void Harness::up() {
    fingerDown_ = false;
    stepAfter([&] { engine_->input().touchUp(kFinger, finger_); });
}

void Harness::back() {
    stepAfter([&] { engine_->input().releaseKey(Key::back); });
}

void Harness::background() {
    stepAfter([&] { engine_->setInBackground(true); });
}

void Harness::foreground() {
    stepAfter([&] { engine_->setInBackground(false); });
}

bool Harness::open(const std::string& sceneClass) {
    ScenePtr scene = game::createSceneNamed(sceneClass);
    // An unknown name leaves the game untouched, without even a step.
    if (!scene) return false;
    // As if the player had picked it on the level screen, so that its next button leads on from there.
    if (const auto levelStep = game::levelStepOf(sceneClass)) game::whichLevel = *levelStep;
    engine_->director().run(std::move(scene));
    step();
    return true;
}

void Harness::tap(Vec2 point) {
    down(point);
    up();
}

void Harness::drag(Vec2 from, Vec2 to, double seconds) {
    down(from);
    slide(to, seconds);
    up();
}

void Harness::slide(Vec2 to, double seconds) {
    const Vec2 from = finger_;
    // At least one move, so that a slide of zero seconds still reaches its end. Four moves land at
    // 0.25, 0.5, 0.75 and 1 of the way; the start is not sent again.
    const int moves = std::max(1, stepsIn(seconds));
    for (int i = 1; i <= moves; ++i) move(lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
}

// Takes no step and adds no sample, so a picture changes neither the clock nor the stats, and it
// works with drawing at each step turned off.
Image Harness::frame() {
    engine_->buildFrame();
    engine_->drawFrame();
    return devices_->gpu.read(kScreen);
}

bool Harness::shot(const std::filesystem::path& file) {
    return engine_->savePng(frame(), file);
}

FrameStats Harness::takeStats() {
    return std::exchange(stats_, {});
}

// The pointers belong to the scene, so use them before the next step, which may remove nodes.
std::vector<const Node*> Harness::nodes() const {
    std::vector<const Node*> all;
    scene().visitInDrawOrder([&](const Node& node) {
        if (&node != &scene()) all.push_back(&node);
    });
    return all;
}

bool isInSight(const Node& node) {
    return node.isShown() && node.opacity() > 0 &&
           !intersection(boxOnScreen(node), Rect::of(director().designSize())).empty();
}

}  // namespace tools
