/*
 * Drives the photo scene with simulated taps and compares three things: the picture file in the
 * data folder, the frames on screen, and the sprites and sounds of the scene. The fixture supplies
 * the path of the file and the shutter tap, and each test reads the file back afterwards. A second
 * shot overwrites the first at the same path, so a test that compares two pictures has to load the
 * older one before it shoots again.
 */
#include "tests/game/spa_dressup/dressing.h"

namespace test {
namespace {

class PhotoShoot : public GameTest {
protected:
    std::filesystem::path photoFile() const { return dataFolder() / "PhotoShoot.png"; }
    void shoot() {
        tap(onScreen({412, 205}));
        wait(2);
    }
};

TEST_F(PhotoShoot, SavesTheCoupleInShapeWithoutCameraOrFlashOnAnyWindow) {
    launchInto("PhotoShootView");
    // Taken before the shot, while the controls are still drawn, so that the points below can tell
    // scenery from buttons.
    const Image screen = game().frame();
    shoot();
    const Image onTablet = readPng(photoFile());
    for (const Vec2 point : {Vec2{230, 500}, {510, 600}, {65, 969}}) {
        EXPECT_THAT(pixelAt(onTablet, point), IsNear(pixelAt(screen, point)));
    }
    for (const Vec2 control : {Vec2{412, 205}, {708, 969}, {708, 900}}) {
        EXPECT_NE(pixelAt(onTablet, control), pixelAt(screen, control));
    }
    EXPECT_TRUE(isInSight(photoFile()) && isInSight("PS_Camera.png"));

    launchInto("PhotoShootView", {.size = kPhone});
    shoot();
    const Image onPhone = readPng(photoFile());
    // Skips the first 120 rows of a picture 768 pixels wide; from there on, both window sizes must
    // give identical pixels.
    const int belowTopRow = 768 * 120;
    EXPECT_TRUE(
        std::equal(onPhone.pixels.begin() + belowTopRow, onPhone.pixels.end(), onTablet.pixels.begin() + belowTopRow));
}

TEST_F(PhotoShoot, StepsThroughFivePlacesAndPreviewsTheLatestPicture) {
    launchInto("PhotoShootView");
    shoot();
    wait(2);
    const Rgba firstPreview = pixelAt(game().frame(), {338, 215});
    // The scene opens on place 1. Each round taps twice but moves on by one place, because the
    // second tap comes too soon to count.
    for (const int place : {2, 3, 4, 5, 1, 2, 3, 4, 5}) {
        tapOn("PhotoShootBtn.png");
        tapOn("PhotoShootBtn.png");
        wait(0.5);
        EXPECT_EQ(sprites(formatted("PS_Bg_%d.png", place)).size(), 3u);
    }
    shoot();
    wait(2);
    EXPECT_THAT(pixelAt(game().frame(), {338, 215}), Not(IsNear(firstPreview, 30)));
    EXPECT_FALSE(isInSight("HandIndicator.png"));
}

TEST_F(PhotoShoot, AFailedSaveKeepsTheOldPictureAndShowsNoPreview) {
    launchInto("PhotoShootView");
    shoot();
    const Image older = readPng(photoFile());
    // Another place makes a new picture differ from the old one; without this the last comparison
    // would prove nothing.
    tapOn("PhotoShootBtn.png");
    wait(0.5);
    // A directory under the temporary file's name makes the save fail.
    std::filesystem::create_directory(dataFolder() / "PhotoShoot.png.tmp");
    forgetEvents();
    testing::internal::CaptureStderr();
    shoot();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot save"));
    EXPECT_THAT(sounds(), ElementsAre("TapItem.mp3", "PhotoClick.mp3"));
    EXPECT_FALSE(isInSight(photoFile()));
    EXPECT_TRUE(readPng(photoFile()).pixels == older.pixels);
}

TEST_F(PhotoShoot, ShowsWhatWasChosenUntilTheMainMenuUndressesTheBride) {
    launchInto("BoyMakeupDressupView");
    openList(*this, "BD_BeardButton.png");
    pickItem(*this, "BM_BeardThumb_3.png");
    game().open("GirlMakeupDressupView");
    wait(2);
    openList(*this, "DressupButtonThumb.png");
    pickItem(*this, "GD_SubThumb_11_3.png");

    tapOn("PhotoShootBtn.png");
    waitForScene("PhotoShootView");
    wait(2);
    EXPECT_TRUE(isInSight("GD_UseItems_11_3.png") && isInSight("BM_UseBeard_3.png"));
    EXPECT_FALSE(isInSight("GMK_UseItems_3_1.png") || isInSight("IndianWedd_UseItems_1.png"));
    tapOn("BackBtn.png");
    waitForScene("GirlMakeupDressupView");

    // Passing through the main menu puts the bride back to variant 1, while the groom keeps beard
    // 3.
    game().open("MainScreen");
    game().open("PhotoShootView");
    EXPECT_TRUE(isInSight("GD_UseItems_11_1.png") && isInSight("BM_UseBeard_3.png"));
}

}  // namespace
}  // namespace test
