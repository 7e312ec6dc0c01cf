#include "tests/game/spa_dressup/dressing.h"
#include "tests/game/wedding/rituals.h"

namespace test {
namespace {

class Couple : public GameTest {
protected:
    /// Picks an item of the open list, and buys it first if it is for sale, as the even ones are.
    void choose(const std::string& thumbPattern, int item) {
        if (item % 2 == 0) pickItem(*this, formatted(thumbPattern.c_str(), item));
        pickItem(*this, formatted(thumbPattern.c_str(), item));
    }
    /// Taps the next button, and waits until the next scene listens.
    void goOnTo(const std::string& scene) {
        tapOn("setting_Back.png");
        waitForScene(scene);
        wait(2.5);
    }
    /// The pictures in sight of the bride's makeup and crown and of the groom's mustache and beard.
    Names itemsInSight() {
        Names shown;
        for (const Sprite* sprite : all<Sprite>()) {
            const std::string& image = sprite->image();
            const bool isItem = image.starts_with("GMK_UseItems_") || image.starts_with("GD_UseItems_11_BackSide_") ||
                                image.starts_with("BM_UseMuch_") || image.starts_with("BM_UseBeard_");
            if (isItem && tools::isInSight(*sprite)) shown.push_back(image);
        }
        return shown;
    }
};

TEST_F(Couple, TheCeremonyAndThePhotoShootShowTheMakeupCrownMustacheAndBeardThatWereChosen) {
    // No two choices share an item number, so one read in the place of another shows another picture.
    constexpr int kMakeup[] = {2, 3, 5, 7, 9, 13, 11};  // layers 1 to 7
    constexpr int kCrown = 4;
    constexpr int kMustache = 8;
    constexpr int kBeard = 6;
    givenSave({{"TotalCoin", 850}});
    launchInto("GirlMakeupDressupView");
    openList(*this, "TirunadiDressExtra_Thumb.png");
    choose("GD_SubThumb_11_Mukut_%d.png", kCrown);
    Names chosen{formatted("GD_UseItems_11_BackSide_%d.png", kCrown)};
    for (int layer = 1; layer <= 7; ++layer) {
        openMakeup(*this, layer);
        choose(formatted("GMK_SubThumb_%d_%%d.png", layer), kMakeup[layer - 1]);
        chosen.push_back(formatted("GMK_UseItems_%d_%d.png", layer, kMakeup[layer - 1]));
    }

    goOnTo("BoyMakeupDressupView");
    openList(*this, "BD_MuchButton.png");
    choose("BM_MuchThumb_%d.png", kMustache);
    openList(*this, "BD_BeardButton.png");
    choose("BM_BeardThumb_%d.png", kBeard);
    chosen.push_back(formatted("BM_UseMuch_%d.png", kMustache));
    chosen.push_back(formatted("BM_UseBeard_%d.png", kBeard));
    EXPECT_EQ(savedInt("TotalCoin"), 0);

    goOnTo("WeddingView");
    for (int step = 0; step <= 1; ++step) performRitual(*this, step);  // the groom walks in
    wait(1.5);
    EXPECT_THAT(itemsInSight(), testing::UnorderedElementsAreArray(chosen)) << "in the ceremony";

    tapOn("PhotoShootBtn.png");
    waitForScene("PhotoShootView");
    wait(2);
    std::erase(chosen, formatted("GMK_UseItems_3_%d.png", kMakeup[2]));  // the lips' expression takes its place
    EXPECT_THAT(itemsInSight(), testing::UnorderedElementsAreArray(chosen)) << "in the photo shoot";
}

}  // namespace
}  // namespace test
