/*
 * Launches the game under different conditions and checks the order of its first host calls and
 * writes, the time to the menu and the layout. Some tests prepare the save or the data folder
 * beforehand, because the game reads them as it starts. The last one launches once per window
 * shape and inspects the drawn frame.
 */
#include <fstream>
#include <thread>

#include "game/shell/bridge.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, TheFirstLaunchPreloadsAdsWritesItsKeysAndReachesTheMenuInTwoSeconds) {
    launch();
    EXPECT_THAT(hostCalls(), ElementsAre("requestRewardedVideo", "requestFullScreenAd"));
    // The order of the keys is checked too, and a key written twice would fail here.
    EXPECT_THAT(named(Event::Kind::saved), ElementsAre("isFirstTime", "TotalCoin", "userEnterInGameCount",
                                                       "isRateNever", "collectCoinMG", "AdScaleRatio"));
    EXPECT_THAT(named(Event::Kind::music), ElementsAre("music.mp3"));
    EXPECT_EQ(game().audio().musicVolume, 0.05f);
    EXPECT_THAT(texts(), ElementsAre("Resources are"));

    waitForScene("MainScreen");
    EXPECT_EQ(game().time(), 2);
    EXPECT_EQ(savedInt("userEnterInGameCount"), 1);
    EXPECT_TRUE(savedBool("isTrakingPermissionShown"));
}

TEST_F(StartUp, ALaterLaunchKeepsWhatWasSaved) {
    givenSave({{"TotalCoin", 350}, {"userEnterInGameCount", 2}, {"isTrakingPermissionShown", true}});
    launch();
    waitForScene("MainScreen");
    // The keys that a first launch fills in are not written again. The visit counter is written
    // twice, and ends one higher than the saved 2.
    EXPECT_THAT(named(Event::Kind::saved), ElementsAre("userEnterInGameCount", "AdScaleRatio", "userEnterInGameCount"));
    EXPECT_EQ(savedInt("TotalCoin"), 350);
    EXPECT_EQ(savedInt("userEnterInGameCount"), 3);
}

TEST_F(StartUp, TheExitCallBackStopsTheGameAndNoLaterWriteReachesTheSave) {
    launch();
    game::addCoin(350);
    // The call arrives on a thread of its own, and the join makes sure that it is over before the
    // checks.
    std::thread(game::callBackOnKeyBack).join();
    EXPECT_TRUE(director().hasEnded());
    game::addCoin(0);  // the frame that was under way
    EXPECT_EQ(savedInt("TotalCoin"), 350);
}

TEST_F(StartUp, PlaysOnInADataFolderThatCannotBeWritten) {
    // A plain file stands where a folder would be needed, so the data folder below it cannot be
    // created.
    std::ofstream(dataFolder() / "file") << "in the way";
    testing::internal::CaptureStderr();
    launchInto("MainScreen", {.dataFolder = dataFolder() / "file" / "data"}, 3);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot save"));
    tapOn("MS_playbtn.png");
    waitForScene("SubLevelScreen");
}

TEST_F(StartUp, EveryWindowShapeIsFilledAndHasItsTopRowAtTheTop) {
    struct Shape {
        Size window;
        Size design;
        Vec2 squeeze;
        float topRow;
    };
    // The top row lies 55 below the design's upper edge (1024 - 969, or 768 - 713). A 360 by 640
    // window is narrower than 3 to 4, so its height is squeezed to (4/3) / (16/9) = 0.75, and the
    // row moves up by 128. A square window counts as upright.
    const Shape shapes[] = {
        {{384, 512}, {768, 1024}, {1, 1}, 969},
        {{500, 500}, {768, 1024}, {1, 1}, 969},
        {{360, 640}, {768, 1024}, {1, 0.75f}, 969 + 128},
        {{640, 360}, {1024, 768}, {0.75f, 1}, 713 + 128},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.window.height);
        launchInto("SubLevelScreen", {.size = shape.window});
        const Node& layer = *game().nodes().front();
        EXPECT_EQ(layer.contentSize(), shape.design);
        EXPECT_EQ((Vec2{layer.scaleX(), layer.scaleY()}), shape.squeeze);
        EXPECT_EQ(sprite("setting_Menu.png").position().y, shape.topRow);
        const Image frame = game().frame();
        // The first and last pixels are opposite corners; black there would mean that a bar was
        // left uncovered.
        EXPECT_NE(frame.pixels.front(), (Rgba{0, 0, 0, 255}));
        EXPECT_NE(frame.pixels.back(), (Rgba{0, 0, 0, 255}));
    }
}

}  // namespace
}  // namespace test
