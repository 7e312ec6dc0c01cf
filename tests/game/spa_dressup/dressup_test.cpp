/*
 * Plays the two dress-up scenes: opening lists, buying and wearing items, filling the progress bar
 * and leaving. Each test starts from a given number of coins, since that decides whether a tap on
 * a priced item buys it or opens the popup. Opening a list and picking an item include the waits
 * that the scene needs, while bare taps are used where a test wants to hit it in the middle of a
 * movement or a lock. The tests then compare what is worn, the coins in the save, the bar and the
 * scenes shown.
 */
#include "tests/game/spa_dressup/dressing.h"

namespace test {
namespace {

const std::string kBride = "GirlMakeupDressupView";
const std::string kGroom = "BoyMakeupDressupView";

class Dressup : public GameTest {
protected:
    void enter(const std::string& scene, int coins, Size window = kTablet) {
        // The visit counter is set to 0 so that the launch does not count as a fifth visit, which
        // would bring up the rating popup.
        givenSave({{"TotalCoin", coins}, {"userEnterInGameCount", 0}});
        launchInto(scene, {.size = window});
    }
    void openEarnMorePopup() {
        // One coin short of the 350 that the second dress costs, so picking it opens the popup and
        // buys nothing.
        enter(kBride, 349);
        openList(*this, "DressupButtonThumb.png");
        pickItem(*this, "GD_SubThumb_11_2.png");
        forgetEvents();
    }
    // Where the popup's button is on the screen. It is tapped by place, so the tap can also be
    // made when no popup is there.
    static constexpr Vec2 kPopupButton{384, 366};
};

TEST_F(Dressup, EveryListReachesItsEndsAndSellsItsEvenItemsForGood) {
    struct List {
        const std::string& scene;
        // From 1 upwards the list is opened through the makeup menu and the button is not used; 0
        // means that the button opens it directly.
        int makeupLayer;
        const char* button;
        const char* thumb;
        const char* worn;
        int items;
        // Each further even item costs 100 more than the one before it.
        int priceOfSecond;
        const char* keyOfSecond;
        // What the price box of a bought item says after a restart. The dresses are the one list
        // that says "Own" then.
        const char* laterText = "Free";
    };
    const List lists[] = {
        {kBride, 0, "DressupButtonThumb.png", "GD_SubThumb_11_%d.png", "GD_UseItems_11_%d.png", 10, 350,
         "DPItemPurchase_Dress_11_2", "Own"},
        {kBride, 0, "TirunadiDressExtra_Thumb.png", "GD_SubThumb_11_Mukut_%d.png", "GD_UseItems_11_BackSide_%d.png", 10,
         50, "CoinPurchase_ExtraItem_11_2"},
        {kBride, 1, "", "GMK_SubThumb_1_%d.png", "GMK_UseItems_1_%d.png", 10, 50, "MKItemPurchase_0_2"},
        {kBride, 2, "", "GMK_SubThumb_2_%d.png", "GMK_UseItems_2_%d.png", 10, 100, "MKItemPurchase_1_2"},
        {kBride, 3, "", "GMK_SubThumb_3_%d.png", "GMK_UseItems_3_%d.png", 10, 50, "MKItemPurchase_2_2"},
        {kBride, 4, "", "GMK_SubThumb_4_%d.png", "GMK_UseItems_4_%d.png", 10, 100, "MKItemPurchase_3_2"},
        {kBride, 5, "", "GMK_SubThumb_5_%d.png", "GMK_UseItems_5_%d.png", 10, 50, "MKItemPurchase_4_2"},
        {kBride, 6, "", "GMK_SubThumb_6_%d.png", "GMK_UseItems_6_%d.png", 14, 100, "MKItemPurchase_5_2"},
        {kBride, 7, "", "GMK_SubThumb_7_%d.png", "GMK_UseItems_7_%d.png", 11, 150, "MKItemPurchase_6_2"},
        {kGroom, 0, "BD_MuchButton.png", "BM_MuchThumb_%d.png", "BM_UseMuch_%d.png", 14, 50,
         "BCoinPurchase_ExtraItem_2_2"},
        {kGroom, 0, "BD_BeardButton.png", "BM_BeardThumb_%d.png", "BM_UseBeard_%d.png", 10, 100,
         "BCoinPurchase_ExtraItem_3_2"},
        {kGroom, 0, "BD_DressButton.png", "BD_SubThumb_11_%d.png", "BD_UseItems_11_%d.png", 10, 50,
         "BDPItemPurchase_Dress_11_2"},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.thumb);
        const auto open = [&] {
            list.makeupLayer != 0 ? openMakeup(*this, list.makeupLayer) : openList(*this, list.button);
        };
        int total = 0;
        // The exact price of all even items. For the dresses that is 350 + 450 + 550 + 650 + 750 =
        // 2750, so the coins must end at 0 and a single wrong price would show.
        for (int item = 2; item <= list.items; item += 2) total += list.priceOfSecond + 50 * (item - 2);
        enter(list.scene, total, kPhone);
        open();
        EXPECT_EQ(priceOf(*this, formatted(list.thumb, 1)), "Free");
        EXPECT_EQ(priceOf(*this, formatted(list.thumb, 2)), std::to_string(list.priceOfSecond));
        EXPECT_EQ(priceOf(*this, formatted(list.thumb, 3)), "Own");

        for (int item = 1; item <= list.items; ++item) {
            // An even item takes two picks, one to buy it and one to put it on. An odd item goes
            // on at the first.
            if (item % 2 == 0) {
                pickItem(*this, formatted(list.thumb, item));
                EXPECT_FALSE(isInSight(formatted(list.worn, item))) << "buying does not put it on";
            }
            pickItem(*this, formatted(list.thumb, item));
            EXPECT_TRUE(isInSight(formatted(list.worn, item))) << item;
        }
        // Each item put on adds 5 and buying adds nothing. The longest list has 14 items and gives
        // 70, which stays below the 100 that would pay out and empty the bar.
        EXPECT_FLOAT_EQ(progress(), 5.0f * static_cast<float>(list.items));
        EXPECT_EQ(savedInt("TotalCoin"), 0);
        EXPECT_TRUE(savedBool(list.keyOfSecond));

        // A new launch reads the save again, so the second item must be known as bought without
        // the state of the first run.
        launchInto(list.scene);
        open();
        EXPECT_EQ(priceOf(*this, formatted(list.thumb, 2)), list.laterText);
    }
}

TEST_F(Dressup, ASecondTapTakesAnItemOffAndADragIsNoTap) {
    enter(kBride, 0);
    openMakeup(*this, 3);
    // The finger moves just 10 to the side and stays on the thumb, yet the starting item 6 must
    // stay on.
    game().drag(centreOnScreen("GMK_SubThumb_3_1.png"), centreOnScreen("GMK_SubThumb_3_1.png") + Vec2{10, 0}, 0.1);
    EXPECT_TRUE(isInSight("GMK_UseItems_3_6.png"));
    // On this layer, taking an item off brings back item 1. On layer 1 below, it leaves the item
    // off.
    for (int tap = 0; tap < 2; ++tap) pickItem(*this, "GMK_SubThumb_3_3.png");
    EXPECT_TRUE(isInSight("GMK_UseItems_3_1.png"));

    openMakeup(*this, 1);
    for (int tap = 0; tap < 2; ++tap) pickItem(*this, "GMK_SubThumb_1_3.png");
    EXPECT_FALSE(isInSight("GMK_UseItems_1_3.png"));
    // Two items were put on, at 5 each. Neither the drag nor taking an item off adds to the bar.
    EXPECT_EQ(progress(), 10);
}

TEST_F(Dressup, TheBarPaysAHundredAfterTwentyItemsAndThenAfterThirtyFive) {
    enter(kGroom, 0);
    openList(*this, "BD_MuchButton.png");
    for (int worn = 1; worn <= 55; ++worn) {
        // The two thumbs take turns so that every pick puts something on; the same thumb twice
        // would take it off again. Both can be worn without coins.
        pickItem(*this, worn % 2 == 0 ? "BM_MuchThumb_1.png" : "BM_MuchThumb_3.png");
        // The 20th item fills the bar for the first time and the 55th for the second, which is 20
        // + 35. The check runs after every pick, so a payment one item early or late is caught.
        ASSERT_EQ(savedInt("TotalCoin"), worn < 20 ? 0 : worn < 55 ? 100 : 200) << worn;
    }
    wait(3);
    EXPECT_THAT(texts(), Contains("200"));
    EXPECT_EQ(progress(), 0);
    // The 20 coin sounds are the total for both payments.
    EXPECT_EQ(timesHeard("CoinAdd.mp3"), 20);
    EXPECT_EQ(timesHeard("ViewDone.mp3"), 1);
}

TEST_F(Dressup, ThePopupKeepsItemsOutUntilATapElsewhereClosesIt) {
    openEarnMorePopup();
    ASSERT_TRUE(isInSight("EarnMorePopup.png"));
    // The press lands on a thumb behind the popup. It may close the popup but must not put the
    // item on, which the check of the bar further down covers as well.
    game().down(centreOnScreen("GD_SubThumb_11_1.png"));
    game().up();
    wait(0.7);
    EXPECT_FALSE(isInSight("EarnMorePopup.png"));
    EXPECT_THAT(sounds(), ElementsAre("TapButton.mp3"));

    tapOn("GD_SubThumb_11_2.png");
    // No wait stands between the two taps, so this one comes while the popup is still opening and
    // must already be kept out.
    tapOn("GD_SubThumb_11_1.png");  // behind the popup as it opens
    EXPECT_EQ(progress(), 0);
    EXPECT_EQ(savedInt("TotalCoin"), 349);
}

TEST_F(Dressup, ThePopupsButtonOpensTheMiniGamesOnceHoweverOftenItIsTapped) {
    openEarnMorePopup();
    while (sceneName() == kBride) game().tap(kPopupButton);
    wait(2);
    tapOn("BackBtn.png");
    waitForScene(kBride);
    // Back in the scene the popup is gone, and taps where its button was must not open the
    // mini-games again.
    for (int i = 0; i < 30; ++i) tap(kPopupButton);
    wait(2);
    EXPECT_THAT(scenesShown(), ElementsAre("MG_LevelScreen", "LoadingScreen", kBride));
    EXPECT_FALSE(isInSight("EarnMorePopup.png"));
    // Item 9 is free to wear, so this shows that the scene listens again after the return.
    pickItem(*this, "GD_SubThumb_11_9.png");
    EXPECT_TRUE(isInSight("GD_UseItems_11_9.png"));
}

TEST_F(Dressup, ThePopupsButtonAndThenAWayOutLeaveOnce) {
    // From the bride's scene, the back button leads to the groom's scene and the menu button to
    // the level screen.
    for (const auto& [button, destination] :
         {std::pair{"setting_Menu.png", "SubLevelScreen"}, {"setting_Back.png", "BoyMakeupDressupView"}}) {
        openEarnMorePopup();
        tap(kPopupButton);
        tapOn(button);
        wait(5);
        // The way out wins although the popup's button was tapped first: the mini-games must not
        // appear, and one loading screen is shown.
        EXPECT_THAT(scenesShown(), ElementsAre("LoadingScreen", destination));
    }
}

TEST_F(Dressup, NothingIsBoughtOnceTheSceneIsLeaving) {
    // With 1000 coins the dress at 350 could be paid for, so the unchanged sum is due to the scene
    // leaving.
    enter(kBride, 1000);
    openList(*this, "DressupButtonThumb.png");
    tapOn("setting_Back.png");
    tapOn("GD_SubThumb_11_2.png");
    EXPECT_EQ(savedInt("TotalCoin"), 1000);
}

TEST_F(Dressup, AListThatIsClosedWhileItSlidesInStaysClosed) {
    enter(kBride, 0);
    tapOn("DressupButtonThumb.png");
    // A list needs up to 1.6 seconds to come to rest, so at 0.62 it is still on its way in.
    wait(0.62);
    tapOn("MakeupButtonThumb.png");
    wait(2);
    EXPECT_FALSE(isInSight("SubToolPanel.png"));

    // The other way round, the dresses are still on their way when the back arrow appears.
    enter(kBride, 0);
    tapOn("MakeupButtonThumb.png");
    wait(0.62);
    tapOn("DressupButtonThumb.png");
    waitUntil([&] { return isInSight("BackArrow.png"); });
    ASSERT_TRUE(isInSight("SubToolPanel.png"));
    tapOn("BackArrow.png");
    wait(2);
    EXPECT_FALSE(isInSight("SubToolPanel.png"));
}

TEST_F(Dressup, MakeupButtonsOpenMakeupWhateverWasTappedOnTheWay) {
    for (const char* strayButton : {"DressupButtonThumb.png", "TirunadiDressExtra_Thumb.png"}) {
        enter(kBride, 0);
        tapOn("MakeupButtonThumb.png");
        wait(0.62);
        tapOn(strayButton);
        wait(2);
        // The makeup menu is tapped here just if the back arrow is not in sight, so the stray tap
        // must not leave the arrow standing without its makeup buttons.
        openMakeup(*this, 4);
        EXPECT_TRUE(isInSight("GMK_SubThumb_4_1.png"));
    }
}

TEST_F(Dressup, TheBackArrowBringsTheMainButtonsBackAndEyeColourLeavesItsShowerOn) {
    enter(kBride, 0);
    openMakeup(*this, 2);
    EXPECT_FALSE(isInSight("DressupButtonThumb.png"));
    // One tap on the arrow must remove the list and the arrow together and bring back the main
    // buttons, or the next list could not be opened.
    openList(*this, "BackArrow.png");
    EXPECT_FALSE(isInSight("SubToolPanel.png") || isInSight("BackArrow.png"));
    openList(*this, "DressupButtonThumb.png");
    pickItem(*this, "GD_SubThumb_11_3.png");
    EXPECT_EQ(timesHeard("ViewDone.mp3"), 1);
}

TEST_F(Dressup, ALaterVisitStartsFromTheStartingLookButRemembersTheChoice) {
    enter(kGroom, 0);
    openList(*this, "BD_BeardButton.png");
    pickItem(*this, "BM_BeardThumb_3.png");
    // This opens the scene again within the same run, without a new launch.
    game().open(kGroom);
    wait(2);
    openList(*this, "BD_BeardButton.png");
    EXPECT_NE(sprite("BM_BeardThumb_3.png").colour(), kWhite);
    // The thumb is still marked as chosen although the beard is not worn. The first pick therefore
    // counts as taking it off and shows nothing, and the second puts it on.
    for (const bool shown : {false, true}) {
        pickItem(*this, "BM_BeardThumb_3.png");
        EXPECT_EQ(isInSight("BM_UseBeard_3.png"), shown);
    }
}

}  // namespace
}  // namespace test
