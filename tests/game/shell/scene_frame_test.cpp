/*
 * Checks the shared scene base through a small probe that counts the touches and keys it receives.
 * The tests put holds or a clock on the probe, then tap and press back around the moment the hold
 * ends. The last test needs no scene and looks at the rule for exclusive sound effects.
 */
#include "game/shell/scene_frame.h"

#include "game/shell/clock_time.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

/// A scene that counts what it hears.
struct Probe : game::SceneFrame {
    // The reference points into the running scene, so it is good only until another scene replaces
    // it.
    static Probe& show(bool wholeScene) {
        director().run(makeScene<Probe>("Probe", wholeScene ? Variant::setTouchRegister : Variant::registerTouch));
        return static_cast<Probe&>(*director().topScene()->children().front());
    }
    explicit Probe(Variant variant) : SceneFrame(variant) {}

    void init() override { registerTouch(); }
    void onTouchesBegan(const Touch&) override { ++touches; }
    void onKeyReleased(Key) override { ++keys; }

    using SceneFrame::HoldKeyBackOFF;
    using SceneFrame::HoldTouchOFF;
    using SceneFrame::leaveFor;

    int touches = 0;
    int keys = 0;
};

using Frame = GameTest;

TEST_F(Frame, TheLaterHoldDecidesAndOnlyOneVariantStopsTheKeyToo) {
    launchInto("MainScreen");
    for (const bool wholeScene : {false, true}) {
        Probe& probe = Probe::show(wholeScene);
        probe.HoldTouchOFF(1);
        probe.HoldTouchOFF(3);
        // At 2.9 seconds the first hold of 1 second is long over, but the second still has 0.1 to
        // go.
        wait(2.9);
        tap({1, 1});
        game().back();
        EXPECT_EQ(probe.touches, 0);
        EXPECT_EQ(probe.keys, wholeScene ? 0 : 1);
        wait(0.1);
        // This hold stops the key and lets the touch through. The key count therefore stays at
        // what it was before: 0 for the whole-scene variant, 1 for the other.
        probe.HoldKeyBackOFF(1);
        tap({1, 1});
        game().back();
        EXPECT_EQ(probe.touches, 1);
        EXPECT_EQ(probe.keys, wholeScene ? 0 : 1);
    }
}

TEST_F(Frame, ASceneThatLeavesDuringAHoldDoesNotLeaveTheGameDeaf) {
    launchInto("MainScreen", {}, 3);
    Probe& probe = Probe::show(true);
    // The hold is far longer than the way back to the menu, so it is still running when the probe
    // leaves.
    probe.HoldTouchOFF(60);
    probe.leaveFor(game::Destination::popBack, game::kNoAd);
    waitForScene("MainScreen");
    game().back();
    EXPECT_THAT(hostCalls(), Contains("exitGameAdPopup"));
}

TEST_F(Frame, TheClockSwallowsTouchesForFiveSeconds) {
    launchInto("MainScreen");
    Probe& probe = Probe::show(true);
    probe.addChild(game::ClockTime::create());
    wait(2);
    EXPECT_THAT(centreOnScreen("Clock_1.png"), IsNear(Vec2{384, 512}));
    EXPECT_EQ(sprite("Clock_2.png").rotation(), 180);
    // The first tap comes 4.97 seconds after the clock was added and is swallowed; the one right
    // after it must count.
    wait(2.97);
    tap({1, 1});
    EXPECT_EQ(probe.touches, 0);
    tap({1, 1});
    EXPECT_EQ(probe.touches, 1);
}

TEST_F(Frame, ANewExclusiveEffectStopsTheOldOneAndAnEmptyNameStopsBoth) {
    launch();
    game::playSFX("razer.mp3");
    game::playSFX("cream put.mp3");
    EXPECT_FALSE(game().audio().isLeftPlaying("razer.mp3"));
    EXPECT_TRUE(game().audio().isLeftPlaying("cream put.mp3"));
    game::playSFX("");
    EXPECT_FALSE(game().audio().isLeftPlaying("cream put.mp3"));
}

}  // namespace
}  // namespace test
