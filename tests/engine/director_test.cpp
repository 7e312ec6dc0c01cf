/*
 * Pushes, pops and replaces scenes and checks which ones were shown, in what order, and how deep
 * the stack is. A request does not change the scene at once but in a later step, so the tests take
 * a step before they look. Others check what a scene leaves behind and what happens during a fade
 * and in the background.
 */
#include "tests/support/engine_test.h"

namespace test {
namespace {

using Scenes = EngineTest;

// The push comes at 0.5 seconds. `hide` takes no time and still runs in that step, but the move
// waits.
TEST_F(Scenes, ACoveredSceneWaitsAndGoesOnWhereItWas) {
    Scene& first = top();
    Node& node = add(first);
    int ticks = 0;
    node.schedule("tick", 1, [&] { ++ticks; });
    node.run(sequence(delay(0.5f), call([&] { first.push(sceneNamed("second")); }), hide(), moveBy(1, {60, 0})));
    wait(5);
    EXPECT_FALSE(node.isVisible());
    EXPECT_EQ(node.position().x, 0);
    EXPECT_EQ(ticks, 0);

    top().pop();
    // One step brings the scene back and 30 more are half of the move. The tick had half its
    // second before the push and gets the other half now.
    steps(1 + 30);
    EXPECT_EQ(node.position().x, 30);
    EXPECT_EQ(ticks, 1);
    EXPECT_THAT(scenesShown(), ElementsAre("first", "second", "first"));
}

// The replacement is the first request and wins. The pop and the push right after it are ignored,
// and so is the pop that comes 0.2 seconds into the fade.
TEST_F(Scenes, ASceneLeavesOnce) {
    top().push(sceneNamed("game"));
    steps(1);
    Scene& leaving = top();
    leaving.run(sequence(delay(0.2f), call([&] { leaving.pop(); })));
    leaving.replaceWith(sceneNamed("loading"), 1);
    leaving.pop();
    leaving.push(sceneNamed("side"));
    wait(2);
    EXPECT_THAT(scenesShown(), ElementsAre("first", "game", "loading"));
    EXPECT_EQ(director().stackDepth(), 2);
}

// The replacement was asked of "first" while "side" was on its way, so it waits until "first" is
// on top again. The pop takes effect although the fade of a second is not over.
TEST_F(Scenes, RequestsKeepTheirOrderAndAreHeardDuringAFade) {
    top().push(sceneNamed("side"), 1);
    top().replaceWith(sceneNamed("next"));
    EXPECT_EQ(sceneName(), "first");
    wait(0.2);
    EXPECT_EQ(sceneName(), "side");
    top().pop();
    steps(1);
    EXPECT_THAT(scenesShown(), ElementsAre("first", "side", "first", "next"));
    EXPECT_EQ(director().stackDepth(), 1);
}

// The rounds look at a quarter, a half, three quarters and the end of the fade. By then the new
// scene's own move of a second is complete, so it ran from the start, while the taps went unheard.
TEST_F(Scenes, AFadeGoesThroughBlackWhileTheNewSceneRunsButHearsNothing) {
    add<ColourLayer>(top(), 0, kRed, kOpaque);
    int touches = 0;
    Node* mover = nullptr;
    const auto next = [&] {
        auto scene = std::make_unique<Scene>("next");
        mover = &add<ColourLayer>(*scene, 0, kBlue, kOpaque);
        mover->run(moveBy(1, {60, 0}));
        mover->listen(std::make_shared<TouchListener>());
        mover->touchListener()->began = [&](const Touch&) { return ++touches > 0; };
        return scene;
    };
    top().replaceWith(next, 1);
    steps(1);
    for (const Rgba expected : {Rgba{128, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 128, 255}, {0, 0, 255, 255}}) {
        tap({384, 512});
        steps(13);
        EXPECT_THAT(pixelAt(game().frame(), {384, 512}), IsNear(expected));
    }
    EXPECT_EQ(mover->position().x, 60);
    EXPECT_EQ(touches, 0);
    tap({384, 512});
    EXPECT_EQ(touches, 1);
}

TEST_F(Scenes, NoneLeavesInputOffALoopPlayingOrUnusedTexturesBehind) {
    givenGameAsset("Shower.mp3");
    givenPicture("kept.png", 4, 4, Rgba{0, 0, 0, 255});
    givenPicture("dropped.png", 4, 4, Rgba{0, 0, 0, 255});
    addSprite("kept.png", {});
    top().push(sceneNamed("spa"));
    steps(1);
    addSprite("dropped.png", {});
    // Weak pointers, so that the test does not itself keep the textures alive.
    const std::weak_ptr kept = textures().picture("kept.png");
    const std::weak_ptr dropped = textures().picture("dropped.png");
    audio().loopEffect("Shower.mp3");
    top().setInputEnabled(false);
    ASSERT_FALSE(director().takesInput());

    top().pop();
    steps(1);
    EXPECT_TRUE(director().takesInput());
    EXPECT_THAT(loopsPlaying(), IsEmpty());
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(kept.expired());
}

// The move covers one unit a step, so 1 means that a single step has passed and none of the ten
// seconds counted.
TEST_F(Scenes, TimeStandsStillInTheBackground) {
    Node& node = add(top());
    node.run(moveBy(1, {60, 0}));
    game().background();
    wait(10);
    game().foreground();
    EXPECT_FLOAT_EQ(node.position().x, 1);
}

}  // namespace
}  // namespace test
