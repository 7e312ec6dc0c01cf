/*
 * Plays both spa scenes by touch and checks what shows on the face, what the progress bar counts
 * and which sounds are heard. The tests pick up tools, turn pages and read the bar back as a
 * number of finished steps out of 17. Tools depend on what was done before them, so the order of
 * the calls within a test matters.
 */
#include "tests/game/spa_dressup/pampering.h"

namespace test {
namespace {

class Spa : public GameTest {
protected:
    /// Holds a tool for this many moves, and then still for a while.
    void hold(const std::string& icon, int moves, double seconds) {
        // The slide lasts one step of game time for each wanted move. The half second after the
        // release gives a wrongly surviving timer time to finish, so that a test would notice it.
        game().down(centreOnScreen(icon));
        game().slide({384, 500}, moves * kStepSeconds);
        wait(seconds);
        game().up();
        wait(0.5);
    }
    // Turns the percentage back into steps: 3 of 17 show as about 17.647, which gives 3 again.
    // Rounding matters, since a float just under 3 would be cut down to 2.
    int stepsDone() { return static_cast<int>(std::lround(progress() * 17 / 100)); }
};

TEST_F(Spa, BothCanBePlayedThroughFromTheirDressUpAndBack) {
    struct Visit {
        const char* from;
        const char* button;
        const char* spa;
        std::string prefix;
        Size window;
    };
    for (const Visit& visit : {Visit{"GirlMakeupDressupView", "SpaButtonThumb.png", "SpaView", "SV_", kTablet},
                               {"BoyMakeupDressupView", "BoySpaBtn.png", "BoySpaView", "BS_", kPhone}}) {
        SCOPED_TRACE(visit.spa);
        launchInto(visit.from, {.size = visit.window});
        tapOn(visit.button);
        waitForScene(visit.spa);
        wait(2);
        const Names dirt{"dust.png", "blackDot.png", "eyeDarkPart_1.png", "eyeDarkPart_2.png"};
        for (const std::string& layer : dirt) EXPECT_TRUE(isInSight(visit.prefix + layer));

        EXPECT_LT(giveWholeTreatment(*this), 7) << "seconds of game time for the slowest tool";
        for (const std::string& layer : dirt) EXPECT_FALSE(isInSight(visit.prefix + layer));
        EXPECT_EQ(progress(), 100);
        EXPECT_EQ(timesHeard("ViewDone.mp3"), 2);
        EXPECT_THAT(loopsPlaying(), IsEmpty());

        // Repeats a treatment that has been counted already; neither the bar nor the final sound
        // may react.
        turnSpaPages(*this, -2);
        layCucumbers(*this);
        EXPECT_EQ(progress(), 100) << "once all is done the bar stays full";
        EXPECT_EQ(timesHeard("ViewDone.mp3"), 2);

        tapOn("BackBtn.png");
        waitForScene(visit.from);
    }
}

TEST_F(Spa, CreamShowsUnderTheBrushsTipAndNowhereElse) {
    for (const Size window : {kTablet, kPhone}) {
        launchInto("SpaView", {.size = window});
        const Image bare = game().frame();
        // The cream appears at the brush's tip, not under the finger. This offset is added to the
        // wanted tip position to get the place to touch.
        const Vec2 toFinger{30, -50 - game::phonePosChange / 3};
        game().down(centreOnScreen("SV_SpaBrush3_Panel.png"));
        for (const Vec2 tip : {Vec2{150, 500}, {290, 500}}) game().slide(onScreen(tip + toFinger), 0.1);
        game().up();
        wait(0.6);

        const Image painted = game().frame();
        const auto seen = [&](const Image& picture, Vec2 point) { return pixelAt(picture, onScreen(point)); };
        EXPECT_THAT(seen(painted, {285, 500}), Not(IsNear(seen(bare, {285, 500}), 40)));
        // The tolerances lie apart on purpose: painted skin must differ by more than 40 in some
        // channel, bare skin by no more than 12 in each.
        for (const Vec2 untouched : {Vec2{470, 490}, {380, 680}, {330, 400}, {160, 500}}) {
            EXPECT_THAT(seen(painted, untouched), IsNear(seen(bare, untouched), 12));
        }

        tapOn("SV_SpaBrush3_Panel.png");
        EXPECT_EQ(seen(game().frame(), {285, 500}), seen(painted, {285, 500})) << "the brush goes on where it stopped";
        wait(0.6);
        turnSpaPages(*this, 1);
        EXPECT_EQ(seen(game().frame(), {285, 500}), seen(bare, {285, 500})) << "a page change loses the mask";
    }
}

TEST_F(Spa, ToolsComeInTurnAndEachCountsOnce) {
    launchInto("BoySpaView");
    // The shower comes after the brush, so at this point it must not even make a sound.
    tapOn("SV_PanelShower.png");
    EXPECT_THAT(sounds(), IsEmpty());
    // The second round works just like the first, but the count stays at 3.
    for (int round = 0; round < 2; ++round) {
        brushOn(*this, 3);
        EXPECT_TRUE(isInSight("BS_FaceMask3.png"));
        EXPECT_EQ(sprite("SV_SpaBrush3_Panel.png").opacity(), 100);
        rinse(*this);
        EXPECT_TRUE(isInSight("Drop.png") && !isInSight("BS_FaceMask3.png"));
        dry(*this);
        EXPECT_FALSE(isInSight("Drop.png"));
        EXPECT_EQ(stepsDone(), 3);
    }
}

TEST_F(Spa, ThePageOfCucumbersIsAlwaysPlayableAgain) {
    launchInto("SpaView");
    turnSpaPages(*this, 3);
    layCucumber(*this, 464);
    EXPECT_TRUE(isInSight("SV_Character6.png"));
    // Six turns lead back to the page of cucumbers, which must have forgotten the single one laid
    // before.
    turnSpaPages(*this, 6);
    EXPECT_FALSE(isInSight("SV_cucumberUSe.png"));

    layCucumbers(*this);
    rinse(*this);
    turnSpaPages(*this, 1);
    turnSpaPages(*this, -1);
    layCucumbers(*this);
    rinse(*this);
    dry(*this);
    EXPECT_EQ(stepsDone(), 4);
}

TEST_F(Spa, HoldToolsShareTheirCountOfMovesAndAReleaseCancels) {
    launchInto("SpaView");
    turnSpaPages(*this, 2);
    // Moves add up over tools and pages: 150 + 49 = 199 are too few, however long the tool is
    // held. The 200th is let go after 1.9 seconds, which cancels it, and the next one, held for 2
    // seconds, earns the step.
    hold("SV_PanelStimmer.png", 150, 3);
    turnSpaPages(*this, 3);
    hold("SV_PowderPanelUsed.png", 49, 3);
    hold("SV_PowderPanelUsed.png", 1, 1.9);
    EXPECT_EQ(stepsDone(), 0);
    EXPECT_THAT(loopsPlaying(), IsEmpty());
    hold("SV_Shinerpanel.png", 1, 2);
    EXPECT_EQ(stepsDone(), 1);
    // One more move is not enough to earn another step, even when held for 3 seconds.
    hold("SV_PowderPanelUsed.png", 1, 3);
    EXPECT_EQ(stepsDone(), 1);
}

}  // namespace
}  // namespace test
