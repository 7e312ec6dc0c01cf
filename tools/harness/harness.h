#pragma once

#include <memory>

#include "engine/engine.h"
#include "tools/harness/frame_stats.h"
#include "tools/harness/recorder.h"

namespace platform {
struct Devices;
}

namespace tools {

struct HarnessOptions {
    engine::Size size{768, 1024};
    std::filesystem::path dataFolder = {};
    std::uint32_t seed = 1;
    bool online = false;
    bool videoWatched = true;
    /// Draw at every step, not only for a picture.
    bool draw = false;
    /// Empty for the folder beside the executable.
    std::filesystem::path assetFolder = {};
};

/// The real game, renderer and assets, headless, on a simulated clock and with a recording host.
/// Points are design coordinates, y up.
class Harness {
public:
    /// Launches the application at t = 0. Throws `std::runtime_error` if there is no renderer to be had.
    Harness(engine::Application& application, const HarnessOptions& options, EventSink record);
    ~Harness();

    double time() const { return static_cast<double>(steps_) / engine::kStepsPerSecond; }
    void step() {
        stepAfter([] {});
    }
    void wait(double seconds);

    // Each of these is one event and then one step.
    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up();
    void back();
    void background();
    void foreground();
    /// Pushes a scene over the running one, by its class name; false if there is no such class.
    bool open(const std::string& sceneClass);

    void tap(engine::Vec2 point);
    /// Down, one move a step along the line, up.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// The moves alone, for a finger that is down.
    void slide(engine::Vec2 to, double seconds);
    bool isFingerDown() const { return fingerDown_; }

    /// Draws the frame and reads it back, at the window's size.
    engine::Image frame();
    [[nodiscard]] bool shot(const std::filesystem::path& file);
    /// What was measured since the last call.
    FrameStats takeStats();

    const engine::Scene& scene() const { return *engine_->director().topScene(); }
    /// The top scene's nodes in draw order, hidden ones too.
    std::vector<const engine::Node*> nodes() const;

    RecordingHost& host() { return host_; }
    const RecordingAudio& audio() const { return audio_; }
    /// Called after every step, to watch for what must always hold.
    std::function<void()> afterStep;

private:
    void stepAfter(const std::function<void()>& event);
    EventSink stamped(EventSink record);

    std::int64_t steps_ = 0;
    const bool draws_;
    engine::Vec2 finger_;
    bool fingerDown_ = false;
    FrameStats stats_;
    std::unique_ptr<platform::Devices> devices_;
    RecordingObserver observer_;
    RecordingHost host_;
    RecordingAudio audio_;
    std::unique_ptr<engine::Engine> engine_;
};

/// A node's bounding box in design space.
inline engine::Rect boxOnScreen(const engine::Node& node) {
    return node.worldTransform().apply(engine::Rect::of(node.contentSize()));
}

/// Whether a player could see some of the node, were nothing in front of it.
bool isInSight(const engine::Node& node);

inline int stepsIn(double seconds) {
    return static_cast<int>(std::lround(seconds * engine::kStepsPerSecond));
}

}  // namespace tools
