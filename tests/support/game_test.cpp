/*
 * Runs the real game under a harness and gives tests the means to start it, wait, look for sprites
 * and read pixels or saved values. The harness reports events, which are collected for questions
 * about sounds and scenes; missing assets are also kept in a list of their own, which fails the
 * test at its end. Saved values are read by a second store on the same file, once the running game
 * has finished writing.
 */
#include "tests/support/game_test.h"

#include <algorithm>
#include <utility>

#include "engine/disk_files.h"
#include "platform/sdl/png_codec.h"

// Were the graphics driver unloaded with each window, LeakSanitizer would take the driver's own tables for lost.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    // Replaces the C library's function for the whole test program: libraries stay loaded, and the
    // 0 tells callers that all went well.
    return 0;
}

namespace engine {

// GoogleTest finds these printers through the namespace of the argument, so they have to stand in
// engine, not in test.
void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
void PrintTo(Colour colour, std::ostream* out) {
    *out << formatted("(%d, %d, %d)", +colour.r, +colour.g, +colour.b);
}
void PrintTo(Rgba pixel, std::ostream* out) {
    *out << formatted("(%d, %d, %d, %d)", +pixel.r, +pixel.g, +pixel.b, +pixel.a);
}

}  // namespace engine

namespace test {
namespace {

MATCHER_P2(PointNear, expected, tolerance, "") {
    return distance(arg, expected) <= tolerance;
}

MATCHER_P2(PixelNear, expected, tolerance, "") {
    // The channel that is furthest off decides: differences of 10, 0, 35 and 0 fail a tolerance of
    // 30.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

/// The save file, opened apart from the running game.
struct SaveFile {
    explicit SaveFile(const std::filesystem::path& folder) : store(files, folder / "save.json", nobody) {}

    static SaveFile onceWritten(const std::filesystem::path& folder) {
        // Without this wait, the file could still hold the values from before the latest save.
        Engine::withCurrent([](Engine& running) { running.store().waitForBackgroundSave(); });
        return SaveFile(folder);
    }

    // Members are built in this order, and the store is handed the other two, so it has to come
    // last.
    DiskFiles files;
    Observer nobody;
    Store store;
};

}  // namespace

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance) {
    return PointNear(expected, tolerance);
}
testing::Matcher<Rgba> IsNear(Rgba expected, int tolerance) {
    return PixelNear(expected, tolerance);
}

Image readPng(const std::filesystem::path& file) {
    std::string bytes;
    if (DiskFiles().read(file, bytes)) throw std::runtime_error("cannot read " + file.string());
    return platform::PngCodec().decode(bytes).value();
}

// Points count from the bottom left in design units, rows from the top. With a design of 768 by
// 1024 and a picture twice that size, (384, 256) becomes column 768 and row 2048 - 1 - 512 = 1535.
// A point on the top edge would give row -1, hence the clamping. Needs a running game for the
// design size.
Rgba pixelAt(const Image& picture, Vec2 point) {
    const Size design = director().designSize();
    const int column = static_cast<int>(point.x / design.width * static_cast<float>(picture.width));
    const int row = picture.height - 1 - static_cast<int>(point.y / design.height * static_cast<float>(picture.height));
    return picture.at(std::clamp(column, 0, picture.width - 1), std::clamp(row, 0, picture.height - 1));
}

void GameTest::launch(HarnessOptions options) {
    // The old game ends first, so that its last events are cleared too and do not count for the
    // new one. The list of missing assets is kept across launches.
    harness_.reset();
    events_.clear();
    if (options.dataFolder.empty()) options.dataFolder = dataFolder();
    harness_.emplace(application(), options, [this](Event event) {
        // The name is copied before the event is moved away in the next line.
        if (event.kind == Event::Kind::missing) missing_.push_back(event.name);
        events_.push_back(std::move(event));
    });
}

void GameTest::launchInto(const std::string& sceneClass, HarnessOptions options, double seconds) {
    launch(std::move(options));
    waitForScene("MainScreen");
    forgetEvents();
    if (sceneClass == "MainScreen") return wait(seconds);
    if (!game().open(sceneClass)) throw std::runtime_error("there is no scene class " + sceneClass);
    wait(seconds - kStepSeconds);
}

void GameTest::givenSave(const std::map<std::string, StoredValue>& values) {
    SaveFile save = SaveFile::onceWritten(dataFolder());
    // Set before the given values, so a test can still override it.
    save.store.set(game::key::kLaunchedBefore, true);
    for (const auto& [key, value] : values) save.store.set(key, value);
    ASSERT_TRUE(save.store.flush());
}

void GameTest::waitUntil(const std::function<bool()>& done, double patience) {
    // The condition is checked before each step and once more after the last. With patience for 3
    // steps that makes 4 checks, and one that holds already costs no game time.
    for (int left = tools::stepsIn(patience); !done(); --left) {
        if (left == 0) throw std::runtime_error("waited in vain, in " + sceneName());
        game().step();
    }
}

void GameTest::waitForScene(const std::string& sceneClass, double patience) {
    SCOPED_TRACE("waiting for " + sceneClass);
    waitUntil([&] { return sceneName() == sceneClass; }, patience);
}

std::vector<const Sprite*> GameTest::sprites(const std::string& image) {
    std::vector<const Sprite*> found = all<Sprite>();
    std::erase_if(found, [&](const Sprite* candidate) { return candidate->image() != image; });
    return found;
}

const Sprite& GameTest::sprite(const std::string& image) {
    const std::vector<const Sprite*> found = sprites(image);
    if (found.empty()) throw std::runtime_error(sceneName() + " has no " + image);
    // Searches from the back: the last match in sight wins, and if none is in sight, the last
    // match of all is returned.
    const auto seen = std::find_if(found.rbegin(), found.rend(), [](auto* one) { return tools::isInSight(*one); });
    return seen != found.rend() ? **seen : *found.back();
}

bool GameTest::isInSight(const std::string& image) {
    return std::ranges::any_of(sprites(image), [](const Sprite* one) { return tools::isInSight(*one); });
}

Vec2 GameTest::centreOnScreen(const std::string& image) {
    const Sprite& found = sprite(image);
    if (!tools::isInSight(found)) throw std::runtime_error(image + " is not in sight in " + sceneName());
    return boxOnScreen(found).centre();
}

Names GameTest::texts() {
    Names shown;
    for (const Label* label : all<Label>()) {
        if (tools::isInSight(*label)) shown.push_back(label->text());
    }
    return shown;
}

float GameTest::progress() {
    // The cast to a reference throws if the sprite is no progress timer.
    return dynamic_cast<const ProgressTimer&>(sprite("XP_ProgressBar_2.png")).percent();
}

Names GameTest::named(Event::Kind kind) const {
    Names names;
    for (const Event& event : events_) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

int GameTest::timesHeard(const std::string& sound) const {
    return static_cast<int>(std::ranges::count(sounds(), sound));
}

int GameTest::savedInt(const std::string& key) {
    return SaveFile::onceWritten(dataFolder()).store.getInt(key);
}
bool GameTest::savedBool(const std::string& key) {
    return SaveFile::onceWritten(dataFolder()).store.getBool(key);
}

Names GameTest::takeMissingAssets() {
    // Empties the list as well, so a test that expects missing assets does not fail in TearDown.
    return std::exchange(missing_, {});
}

void GameTest::TearDown() {
    // Ends the game before the check, so that whatever it reports while closing is included.
    harness_.reset();
    EXPECT_THAT(missing_, IsEmpty()) << "the game went on without these assets";
}

}  // namespace test
