/*
 * Drives the level screen through taps on named pictures and checks which scenes, sounds and host
 * calls follow. The first test goes through a table of thumbs and comes back after each one, so a
 * single launch serves all rows. The second leaves for the mini-games and pops back, then checks
 * that the screen reacts again.
 */
#include "tests/support/game_test.h"

namespace test {
namespace {

using LevelScreen = GameTest;

TEST_F(LevelScreen, EachThumbOpensItsStepAndIsYellowOnTheReturn) {
    const std::pair<const char*, const char*> steps[] = {
        {"SubLevel_Thumb_1.png", "InviteCardView"},         {"SubLevel_Thumb_8.png", "GajaraView"},
        {"SubLevel_Thumb_9.png", "DolliDecoView"},          {"SubLevel_Thumb_10.png", "CarDecoView"},
        {"SubLevel_Thumb_11.png", "GirlMakeupDressupView"}, {"SubLevel_Thumb_12.png", "BoyMakeupDressupView"},
        {"SubLevel_Thumb_13.png", "WeddingView"},           {"LS_PhotoShootBtn.png", "PhotoShootView"}};
    launchInto("SubLevelScreen");
    for (const auto& [thumb, scene] : steps) {
        forgetEvents();
        // Three taps follow with no wait between them; the scene list below must hold the first
        // thumb's scene alone, so the other two must do nothing.
        for (const char* image : {thumb, "SubLevel_Thumb_1.png", "setting_Menu.png"}) tapOn(image);
        wait(3);
        tapOn(isInSight("BackBtn.png") ? "BackBtn.png" : "setting_Menu.png");
        wait(4.5);
        EXPECT_THAT(scenesShown(), ElementsAre(scene, "LoadingScreen", "SubLevelScreen"));
        // The other thumbs must be white again, so the yellow moves on from row to row.
        for (const auto& other : steps)
            EXPECT_EQ(sprite(other.first).colour(), other.first == thumb ? kYellow : kWhite);
    }
    tapOn("setting_Menu.png");
    waitForScene("MainScreen");
}

TEST_F(LevelScreen, AnswersAtOnceWhenTheMiniGamesPopBack) {
    launchInto("SubLevelScreen", {.online = true});
    tapOn("Lvl_MGBtn.png");
    wait(0.2);
    tapOn("SubLevel_Thumb_1.png");
    // The missing sound shows that a thumb is deaf once the mini-games button was tapped.
    EXPECT_THAT(sounds(), Not(Contains("Tap18.mp3")));
    waitForScene("MG_LevelScreen");
    wait(2);
    tapOn("BackBtn.png");
    waitForScene("SubLevelScreen");
    EXPECT_THAT(hostCalls(), Contains("ShowFullScreenAd"));
    EXPECT_EQ(sprite("Lvl_MGBtn.png").opacity(), kOpaque);

    forgetEvents();
    tapOn("SubLevel_Thumb_1.png");
    EXPECT_THAT(sounds(), Contains("Tap18.mp3"));
    waitForScene("InviteCardView");
}

}  // namespace
}  // namespace test
