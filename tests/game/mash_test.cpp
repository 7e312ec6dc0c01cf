/*
 * Lets a random finger loose in each scene of the game, under several windows and saves, and
 * checks after every step that the game still answers. A hook runs the checks during the mashing
 * and also during the walk to the level screen that ends each round. A broken rule throws, which
 * ends the test at that step, and the coins in memory must finally match the saved ones.
 */
#include <cstdlib>

#include "game/shell/routes.h"
#include "tests/support/game_test.h"
#include "tools/harness/monkey.h"

namespace test {
namespace {

/// For a longer soak than CI's, set VIRELANTA_MASH_ROUNDS; each round is a minute for each scene.
int rounds() {
    const char* const wanted = std::getenv("VIRELANTA_MASH_ROUNDS");
    return wanted ? std::atoi(wanted) : 4;
}

class Mashing : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// What must hold after every step, whatever the finger does.
    void watch() {
        constexpr int kLongestWait = 3 * kStepsPerSecond;
        if (director().isPaused()) return;
        const int changes = director().sceneChanges();
        const bool waiting = sceneName().starts_with("Loading") || !director().takesInput();
        // Counts steps in a row without a listening scene. A scene change starts the count again,
        // so each of several loading scenes in a row gets its own three seconds.
        stepsWaited = waiting && changes == sceneChanges ? stepsWaited + 1 : 0;
        sceneChanges = changes;

        const auto require = [this](bool holds, const std::string& what) {
            if (!holds) throw std::runtime_error(what + " in " + sceneName() + " at " + std::to_string(game().time()));
        };
        require(stepsWaited < kLongestWait, "deaf or still loading");
        require(game::TotalCoin >= 0 && game::CountGetCoin >= 0, "negative coins");
        // A looping sound may play only while the finger is down.
        require(game().isFingerDown() || loopsPlaying().empty(), "a stuck loop");
    }

    /// No lock may be left shut: from anywhere, the plain ways out still lead to the level screen.
    void findTheLevelScreen() {
        // Each try taps whichever ways out are in sight, then gives the game up to a second to
        // arrive, so a slow transition uses up tries but does not fail at once.
        for (int tries = 0; tries < 40 && sceneName() != "SubLevelScreen"; ++tries) {
            for (const char* button : {"BackBtn.png", "setting_Menu.png", "MS_playbtn.png"}) {
                if (isInSight(button)) tapOn(button);
            }
            if (isInSight("PopupRate.png")) tap(onScreen({200, 290}));
            for (int step = 0; step < kStepsPerSecond && sceneName() != "SubLevelScreen"; ++step) game().step();
        }
        EXPECT_EQ(sceneName(), "SubLevelScreen");
    }

    int stepsWaited = 0;
    int sceneChanges = 0;
};

// The scene's name becomes the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Mashing, testing::ValuesIn(game::sceneNames()), [](const auto& info) { return info.param; });

TEST_P(Mashing, LeavesTheGameWhole) {
    constexpr Size kWindows[] = {{384, 512}, {360, 780}, {360, 640}};
    for (int round = 0; round < rounds(); ++round) {
        SCOPED_TRACE(round);
        // The same round and scene always replay the same taps: round 2 of a scene with a
        // 14-letter name gets seed 214.
        const auto seed = static_cast<std::uint32_t>(100 * round + GetParam().size());
        givenSave({{"TotalCoin", 150 * (round % 5)}, {"userEnterInGameCount", round % 5}, {"isRateNever", false}});
        launchInto(
            GetParam(),
            {.size = kWindows[round % 3], .seed = seed, .online = round % 2 == 1, .videoWatched = round % 4 == 1}, 0.1);
        game().afterStep = [this] { watch(); };

        tools::Monkey monkey(game(), seed);
        for (int stretch = 0; stretch < 4; ++stretch) {
            monkey.mash(15);
            game().frame();
        }
        findTheLevelScreen();
        EXPECT_EQ(savedInt("TotalCoin"), game::TotalCoin);
    }
}

}  // namespace
}  // namespace test
