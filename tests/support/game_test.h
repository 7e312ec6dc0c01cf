#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/progress_timer.h"
#include "engine/text.h"
#include "game/shell/game_application.h"
#include "tools/harness/harness.h"
#include "tools/harness/temporary_folder.h"

namespace engine {
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Colour colour, std::ostream* out);
void PrintTo(Rgba pixel, std::ostream* out);
}  // namespace engine

namespace test {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using tools::boxOnScreen;
using tools::Event;
using tools::HarnessOptions;
using Names = std::vector<std::string>;

constexpr Size kTablet{768, 1024};
constexpr Size kPhone{720, 1560};

/// A point within `tolerance` of another; a pixel within `tolerance` of another in every channel.
testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance = 0.01f);
testing::Matcher<Rgba> IsNear(Rgba expected, int tolerance = 2);

/// Reads a PNG file; throws if it can't.
Image readPng(const std::filesystem::path& file);
/// The pixel of a whole-screen picture that shows a point of the design space.
Rgba pixelAt(const Image& picture, Vec2 point);

/// Plays the real game through its front door: touches, the clock, and what a player would see, hear or keep.
/// A look-up that finds nothing throws, which fails the test; so does an asset that the game reports missing.
class GameTest : public testing::Test {
public:
    // Starting.

    /// Launches the game at t = 0. A second launch is a restart: the same data folder, a new process's state.
    void launch(HarnessOptions options = {});
    /// Launches, opens a scene class over the main menu, and waits for `seconds`: by default until it listens.
    void launchInto(const std::string& sceneClass, HarnessOptions options = {}, double seconds = 2.0);
    /// Writes the save of an earlier run, for the next launch to find.
    void givenSave(const std::map<std::string, StoredValue>& values);
    const std::filesystem::path& dataFolder() const { return folder_.path(); }

    // Playing. `game()` has the rest: drags, single touch events, keys, frames.

    tools::Harness& game() { return *harness_; }
    void wait(double seconds) { game().wait(seconds); }
    void tap(Vec2 point) { game().tap(point); }
    /// Taps the middle of the topmost sprite in sight that has this picture.
    void tapOn(const std::string& image) { tap(centreOnScreen(image)); }
    /// Steps until `done`, and throws if that takes longer than `patience` seconds.
    void waitUntil(const std::function<bool()>& done, double patience = 10);
    void waitForScene(const std::string& sceneClass, double patience = 10);

    // Seeing.

    const std::string& sceneName() { return game().scene().name(); }
    /// Every sprite with this picture, hidden ones too, in draw order.
    std::vector<const Sprite*> sprites(const std::string& image);
    /// The topmost one in sight or, if none is, the topmost of all.
    const Sprite& sprite(const std::string& image);
    /// Visible, not fully transparent, and at least partly on screen.
    bool isInSight(const std::string& image);
    Vec2 centreOnScreen(const std::string& image);
    /// A point of the scene's own layer in design space; they differ by the phone squeeze.
    Vec2 onScreen(Vec2 pointInLayer) { return game().scene().children().front()->toWorld(pointInLayer); }
    /// The labels in sight, in draw order.
    Names texts();
    /// How full the progress bar is.
    float progress();

    /// Every node of a class, in draw order.
    template <class T>
    std::vector<const T*> all() {
        std::vector<const T*> found;
        for (const Node* node : game().nodes()) {
            if (const auto* wanted = dynamic_cast<const T*>(node)) found.push_back(wanted);
        }
        return found;
    }

    // Hearing, and the like: all since the launch, or since `forgetEvents`.

    const std::vector<Event>& events() const { return events_; }
    Names named(Event::Kind kind) const;
    Names sounds() const { return named(Event::Kind::sound); }
    Names hostCalls() const { return named(Event::Kind::host); }
    Names scenesShown() const { return named(Event::Kind::scene); }
    int timesHeard(const std::string& sound) const;
    Names loopsPlaying() { return game().audio().loops(); }
    void forgetEvents() { events_.clear(); }

    // Keeping: read from the file, as the next launch would.

    int savedInt(const std::string& key);
    bool savedBool(const std::string& key);

    /// For a test that takes assets away on purpose: what was reported so far, which then does not fail it.
    Names takeMissingAssets();

protected:
    void TearDown() override;
    /// What `launch` starts; the engine's own tests put an empty application here.
    virtual Application& application() { return game_; }

private:
    tools::TemporaryFolder folder_;
    game::GameApplication game_;
    std::vector<Event> events_;
    Names missing_;
    std::optional<tools::Harness> harness_;
};

}  // namespace test
