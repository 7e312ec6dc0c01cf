/*
 * Plays the main menu as a user would and checks its locks, sound switch, sharing, title and
 * rating popup. Most tests start with openMenu, which launches the game afresh, waits until the
 * menu listens and drops the events so far. What is saved outlives such a launch, and the rating
 * tests build on that by counting visits over several launches.
 */
#include <fstream>

#include "tests/support/game_test.h"

namespace test {
namespace {

// Two to the power of minus 126, the smallest normal float. The muted volume is compared with it
// exactly, so muted is not the same as zero here.
constexpr float kInaudible = 0x1p-126f;

class MainMenu : public GameTest {
protected:
    /// Until every button has arrived.
    void openMenu(HarnessOptions options = {}) {
        // Three seconds leave a margin over the two in which the menu ignores input.
        launchInto("MainScreen", std::move(options), 3);
        forgetEvents();
    }
};

TEST_F(MainMenu, IsDeafForTwoSecondsWhileItsButtonsArrive) {
    // At 1.9 seconds the lock still holds, so neither the tap nor the back key may reach the host.
    launchInto("MainScreen", {}, 1.9);
    tapOn("setting_MoreApp.png");
    game().back();
    EXPECT_THAT(hostCalls(), IsEmpty());

    wait(1);
    EXPECT_THAT(sounds(), ElementsAre("Home exit.mp3", "Home exit.mp3", "Home exit.mp3", "EntryExit.mp3"));
    EXPECT_EQ(sprite("setting_Rate.png").position(), (Vec2{65, 245}));
    EXPECT_EQ(sprite("setting_Sound_On.png").position(), (Vec2{678, 120}));
    EXPECT_NE(sprite("MS_Title.png").colour(), kWhite);
}

TEST_F(MainMenu, PlayLeadsToTheLevelScreenOnceHoweverOftenItIsTapped) {
    openMenu();
    for (int i = 0; i < 10; ++i) tapOn("MS_playbtn.png");
    wait(5);
    EXPECT_THAT(scenesShown(), ElementsAre("LoadingScreen", "SubLevelScreen"));
    EXPECT_EQ(timesHeard("Sparkle_4.mp3"), 1);
}

TEST_F(MainMenu, EachCallOnTheHostLocksTheMenuForASecond) {
    openMenu();
    const std::pair<std::function<void()>, const char*> calls[] = {
        {[&] { tapOn("setting_MoreApp.png"); }, "moreApps"},
        {[&] { tapOn("setting_Rate.png"); }, "rateUs"},
        {[&] { tapOn("setting_Share.png"); }, "shareImage"},
        {[&] { game().back(); }, "exitGameAdPopup"},
    };
    for (const auto& [press, method] : calls) {
        forgetEvents();
        press();
        // The repeated press and the tap on play fall inside the lock. After the last 0.15 seconds
        // a full second has passed, and the next row's first press must work again.
        wait(0.85);
        press();
        tapOn("MS_playbtn.png");
        wait(0.15);
        EXPECT_THAT(hostCalls(), ElementsAre(method));
        EXPECT_EQ(timesHeard("Sparkle_4.mp3"), 0);
    }
}

TEST_F(MainMenu, SharesAPictureWithoutThePhoneSqueeze) {
    const auto sharedOn = [this](Size window) {
        openMenu({.size = window});
        tapOn("setting_Share.png");
        EXPECT_EQ(events().back().detail, "imageNameToSave.png");
        return readPng(dataFolder() / "imageNameToSave.png");
    };
    // The phone comes second because the last check looks at the title in the window that is still
    // open. That check proves the phone really squeezes the menu, without which equal pictures
    // would prove nothing.
    const Image onTablet = sharedOn(kTablet);
    const Image onPhone = sharedOn(kPhone);
    EXPECT_EQ(onPhone.height, 1024);
    EXPECT_TRUE(onPhone.pixels == onTablet.pixels);
    EXPECT_LT(boxOnScreen(sprite("MS_Title.png")).height, 0.7f * sprite("MS_Title.png").contentSize().height);
}

TEST_F(MainMenu, APictureThatCannotBeSavedIsNotShared) {
    std::ofstream(dataFolder() / "imageNameToSave.png") << "older";
    // A directory under the temporary name keeps the new picture from being written there. The
    // older file must then keep its 5 bytes, the length of "older".
    std::filesystem::create_directory(dataFolder() / "imageNameToSave.png.tmp");
    openMenu();
    tapOn("setting_Share.png");
    EXPECT_THAT(hostCalls(), IsEmpty());
    EXPECT_EQ(std::filesystem::file_size(dataFolder() / "imageNameToSave.png"), 5u);
}

TEST_F(MainMenu, TheSoundSwitchHoldsThroughTheBackgroundButNotThroughARestart) {
    const auto volumes = [this] { return std::pair(game().audio().musicVolume, game().audio().effectsVolume); };
    openMenu();
    tapOn("setting_Sound_On.png");
    game().background();
    game().foreground();
    // Coming back to the foreground must not undo the mute that the player chose.
    EXPECT_EQ(volumes(), std::pair(kInaudible, kInaudible));

    tapOn("setting_Sound_Off.png");
    EXPECT_EQ(volumes(), std::pair(0.05f, 1.0f));
    game().background();
    EXPECT_EQ(volumes(), std::pair(kInaudible, kInaudible));
    EXPECT_TRUE(game().audio().musicPaused && game().audio().effectsPaused);
    game().foreground();
    EXPECT_EQ(volumes(), std::pair(0.05f, 1.0f));
    EXPECT_FALSE(game().audio().musicPaused || game().audio().effectsPaused);

    // The sound is switched off just before the relaunch, so seeing the "on" picture afterwards
    // means the choice was not kept.
    tapOn("setting_Sound_On.png");
    openMenu();
    EXPECT_TRUE(isInSight("setting_Sound_On.png"));
}

TEST_F(MainMenu, TheTitleTakesOneTapForEachBounce) {
    openMenu();
    tapOn("MS_Title.png");
    // At 3.5 seconds the title is still bouncing and the tap makes no sound; 0.1 seconds later it
    // is free again.
    wait(3.5);
    tapOn("MS_Title.png");
    EXPECT_EQ(sounds().size(), 1u);
    wait(0.1);
    tapOn("MS_Title.png");
    EXPECT_EQ(sounds().size(), 2u);
}

TEST_F(MainMenu, AsksForARatingOnEveryFifthVisitAcrossLaunches) {
    for (int visit = 1; visit <= 10; ++visit) {
        openMenu();
        EXPECT_EQ(isInSight("PopupRate.png"), visit % 5 == 0) << "visit " << visit;
        // The counter starts over at the popup: visits 1 to 4 save 1 to 4, visit 5 saves 0, and
        // visit 6 saves 1 again.
        EXPECT_EQ(savedInt("userEnterInGameCount"), visit % 5);
    }
}

TEST_F(MainMenu, TheRatePopupKeepsTheMenuOutUntilItIsAnswered) {
    struct Answer {
        Vec2 button;
        Names hostCalls;
        bool asksAgain;
    };
    // The refusal stands last because it is remembered across launches and would keep the popup
    // away from any row after it.
    for (const Answer& answer :
         {Answer{{384, 467}, {"rateUs"}, true}, {{200, 290}, {}, true}, {{550, 290}, {}, false}}) {
        // With 4 saved, the next visit is the fifth and brings the popup.
        givenSave({{"userEnterInGameCount", 4}});
        openMenu();
        tapOn("MS_playbtn.png");
        game().back();
        tap(answer.button);
        // This is the place of the refusing button. If a second answer were accepted, the first
        // two rows would no longer be asked again.
        tap({550, 290});
        wait(1.5);
        EXPECT_THAT(sounds(), ElementsAre("TapButton.mp3"));
        EXPECT_EQ(hostCalls(), answer.hostCalls);
        game().back();
        EXPECT_THAT(hostCalls(), Contains("exitGameAdPopup"));

        givenSave({{"userEnterInGameCount", 4}});
        openMenu();
        EXPECT_EQ(isInSight("PopupRate.png"), answer.asksAgain);
    }
}

}  // namespace
}  // namespace test
