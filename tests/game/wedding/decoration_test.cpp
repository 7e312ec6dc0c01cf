/*
 * Taps through the decoration scenes, whose thumbnails each step one category through its picture
 * variants. The tests follow the variant on show, the progress bar, which counts a category at its
 * first tap, and the sounds at the end. The last test checks where the two exit buttons lead and
 * whether they ask for an ad on the way.
 */
#include "tests/support/game_test.h"

namespace test {
namespace {

class Decoration : public GameTest {
protected:
    void tapCategory(const std::string& prefix, int category) {
        tapOn(prefix + formatted("_MainThumb_%d.png", category));
        // Outlasts the half second for which a wipe can keep taps out; a shorter wait could lose
        // the next tap.
        wait(0.7);
    }
    bool shows(const std::string& prefix, int category, int variant) {
        return isInSight(prefix + formatted("_UseItems_%d_%d.png", category, variant));
    }
};

TEST_F(Decoration, EachCategoryCyclesThroughItsVariantsAndCountsOnce) {
    struct Case {
        const char* scene;
        std::string prefix;
        std::vector<int> variants;
        // 1 if the first category already shows its variant 1 when the scene opens, 0 if it shows
        // none.
        int firstAtStart;
    };
    const Case cases[] = {{"InviteCardView", "CardView", {9, 9, 9, 9, 9, 9}, 1},
                          {"GajaraView", "GajaraV", {10, 10, 11}, 0},
                          {"DolliDecoView", "DolliV", {10, 10, 11}, 1},
                          {"CarDecoView", "CarView", {9, 10, 9, 9}, 1}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.scene);
        launchInto(one.scene, {.size = kPhone});
        const int categories = static_cast<int>(one.variants.size());
        for (int category = 1; category <= categories; ++category) {
            const int count = one.variants[category - 1];
            const int start = category == 1 ? one.firstAtStart : 0;
            EXPECT_EQ(shows(one.prefix, category, 1), start == 1);
            // Goes one tap past a full round. With 9 variants and a start of 1, the taps show 2 to
            // 9, then 1, then 2 again. That extra tap also takes the palanquin's first category
            // off its starting variant, without which the celebration would not come.
            for (int tap = 0; tap <= count; ++tap) {
                tapCategory(one.prefix, category);
                EXPECT_TRUE(shows(one.prefix, category, (start + tap) % count + 1)) << category << " at tap " << tap;
            }
            EXPECT_NEAR(progress(), 100.0 * category / categories, 0.01);
        }
        EXPECT_EQ(timesHeard("progress_bar1.mp3"), 1);
        EXPECT_EQ(timesHeard("ViewDone.mp3"), 1);
    }
}

TEST_F(Decoration, TheCelebrationWaitsWhileTheFirstCategoryIsBackAtItsStart) {
    launchInto("DolliDecoView");
    // Ten taps through ten variants, beginning at variant 1, end on variant 1 again. The bar still
    // fills up, but the celebration needs one more tap.
    for (int tap = 0; tap < 10; ++tap) tapCategory("DolliV", 1);
    for (const int category : {2, 3}) tapCategory("DolliV", category);
    EXPECT_EQ(progress(), 100);
    EXPECT_EQ(timesHeard("ViewDone.mp3"), 0);
    tapCategory("DolliV", 1);
    EXPECT_EQ(timesHeard("ViewDone.mp3"), 1);
}

TEST_F(Decoration, AWipeKeepsFurtherTapsOutAndChangesThePalanquinAtItsEnd) {
    launchInto("DolliDecoView");
    tapOn("DolliV_MainThumb_1.png");
    // Falls into the wipe that the first tap began, so only one tap sound is heard.
    tapOn("DolliV_MainThumb_2.png");
    wait(0.4);
    EXPECT_TRUE(isInSight("DolliV_DoliFront_1.png"));
    wait(0.1);
    EXPECT_TRUE(isInSight("DolliV_DoliFront_2.png"));
    EXPECT_EQ(timesHeard("TapButton.mp3"), 1);
}

TEST_F(Decoration, TheCarsPaintAndRibbonsShowTheVariantOfTheLastOneTapped) {
    launchInto("CarDecoView");
    tapCategory("CarView", 1);
    EXPECT_TRUE(shows("CarView", 1, 2) && !shows("CarView", 3, 2));
    tapCategory("CarView", 3);
    EXPECT_TRUE(shows("CarView", 1, 1) && shows("CarView", 3, 1));
    // Each category keeps its own place in the round: paint goes on from its own 2 to 3, although
    // the ribbons had just set both to 1.
    tapCategory("CarView", 1);
    EXPECT_TRUE(shows("CarView", 1, 3) && shows("CarView", 3, 3));
}

TEST_F(Decoration, TheWaysOutAskForAnAdOnlyWhenTheyShould) {
    struct Case {
        const char* scene;
        const char* prefix;
        int categoriesTapped;
        const char* button;
        bool ad;
        const char* destination;
    };
    const Case cases[] = {
        {"GajaraView", "GajaraV", 0, "setting_Menu.png", false, "SubLevelScreen"},
        {"InviteCardView", "CardView", 1, "setting_Menu.png", true, "SubLevelScreen"},
        {"CarDecoView", "CarView", 0, "setting_Menu.png", true, "SubLevelScreen"},
        {"DolliDecoView", "DolliV", 2, "setting_Back.png", false, "CarDecoView"},
        {"CarDecoView", "CarView", 4, "setting_Back.png", true, "GirlMakeupDressupView"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.scene);
        launchInto(one.scene, {.online = true});
        for (int category = 1; category <= one.categoriesTapped; ++category) tapCategory(one.prefix, category);
        // After the real button both exits are tapped again; a second change of scene or a second
        // ad would show up below.
        for (const char* button : {one.button, "setting_Menu.png", "setting_Back.png"}) tapOn(button);
        wait(3);
        EXPECT_THAT(scenesShown(), ElementsAre(one.scene, "LoadingScreen", one.destination));
        // The flag compares as a number, so true demands exactly one request and false none.
        EXPECT_EQ(std::ranges::count(hostCalls(), "ShowFullScreenAd"), one.ad);
    }
}

}  // namespace
}  // namespace test
