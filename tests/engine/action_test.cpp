/*
 * Runs actions and schedules on nodes and checks what the nodes show after a given number of
 * steps. Time moves when a test calls `steps` or `wait`, at sixty steps a second, so the expected
 * values can be worked out by hand. The tests cover timing, start values, copying, and callbacks
 * that change the tree they run in. The last one checks the pacer that turns real time into steps.
 */
#include "tests/support/engine_test.h"

namespace test {
namespace {

using Actions = EngineTest;

// After 59 of 60 steps the opacity is 254.98, which truncates to 254. The last step reaches 255
// and ends the action.
TEST_F(Actions, AFadeStartsFromTheCurrentOpacityAndTruncates) {
    Node& node = add(top());
    node.setOpacity(254);
    node.run(fadeIn(1));
    EXPECT_EQ(node.runningActionCount(), 1);
    steps(59);
    EXPECT_EQ(node.opacity(), 254);
    steps(1);
    EXPECT_EQ(node.opacity(), 255);
    EXPECT_EQ(node.runningActionCount(), 0);
}

// A move of 0.49 seconds takes 29.4 steps, so it ends on the 30th. `xs[14]` is the place after 15
// steps, just past half the time, and 340 is about half the way. A swing must pass either end by
// some ten units to count.
TEST_F(Actions, EveryEasingHasItsShapeAndEndsExactlyOnTarget) {
    struct Case {
        const char* name;
        Tween (*ease)(Tween);
        bool fastStart;
        bool swingsOut;
    };
    const Case cases[] = {
        {"elasticIn", [](Tween t) { return elasticIn(std::move(t)); }, false, true},
        {"elasticOut", [](Tween t) { return elasticOut(std::move(t)); }, true, true},
        {"backIn", backIn, false, true},
        {"backOut", backOut, true, true},
        {"exponentialIn", exponentialIn, false, false},
        {"exponentialOut", exponentialOut, true, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Node& node = add(top());
        node.run(one.ease(moveTo(0.49f, {680.96f, 0.1f})));
        std::vector<float> xs;
        while (node.runningActionCount() > 0) {
            steps(1);
            xs.push_back(node.position().x);
        }
        EXPECT_EQ(node.position(), (Vec2{680.96f, 0.1f}));
        EXPECT_EQ(xs.size(), 30u);
        EXPECT_EQ(xs[14] > 340, one.fastStart);
        EXPECT_EQ(std::ranges::min(xs) < -10 || std::ranges::max(xs) > 690, one.swingsOut);
    }
}

// A round lasts 0.07 seconds plus the longer of the two delays, 0.03, so 100 seconds hold 1000
// rounds. A delay of 0.01 is shorter than a step, so 300 of them end at 3 seconds only if the time
// left over in a step goes to the next one.
TEST_F(Actions, DurationsDoNotDriftAlongSequencesAndRepeats) {
    int rounds = 0;
    add(top()).run(
        repeatForever(sequence(delay(0.07f), together(delay(0.01f), delay(0.03f)), call([&] { ++rounds; }))));
    double endedAt = 0;
    add(top()).run(sequence(repeat(delay(0.01f), 300), call([&] { endedAt = game().time(); })));
    wait(100);
    EXPECT_EQ(rounds, 1000);
    EXPECT_EQ(endedAt, 3);
}

// The fade took 0 as its start when it was run, so the later 255 does not count and halfway to 200
// is 100. The scaling is reached after a second and starts from the 3 set meanwhile, so halfway to
// 1 it is 2.
TEST_F(Actions, StartValuesAreTakenWhenRunOrWhenReached) {
    Node& node = add(top());
    node.setOpacity(0);
    node.run(sequence(fadeTo(1, 200), scaleTo(1, 1)));
    node.setOpacity(255);
    node.setScale(3);
    wait(0.5);
    EXPECT_EQ(node.opacity(), 100);
    wait(1);
    EXPECT_EQ(node.scaleX(), 2);
}

// Halfway, the move gives x 50, and the jump gives y 10 of its 20 plus its full height of 50. From
// 350 to 10 the short way is 20 degrees forward, through 360. At the end the angle is the 10 that
// was asked for, not 370.
TEST_F(Actions, CoexistOnOneNodeWhereRelativeMovesAddUpAndTurnsGoTheShortWay) {
    Node& node = add(top());
    node.setRotation(350);
    node.run(moveBy(1, {100, 0}));
    node.run(jumpBy(1, {0, 20}, 50));
    node.run(rotateTo(1, 10));
    wait(0.5);
    EXPECT_THAT(node.position(), IsNear(Vec2{50, 60}));
    EXPECT_EQ(node.rotation(), 360);
    wait(0.5);
    EXPECT_THAT(node.position(), IsNear(Vec2{100, 20}));
    EXPECT_EQ(node.rotation(), 10);
}

// One run takes two rounds of 0.5 seconds, two pictures of 0.1 each, and then hides the sprite.
// `second` starts 0.25 seconds after `first`, so each check finds the two at different places in
// the same action.
TEST_F(Actions, EachCopyOfANestedActionRunsApartFromTheOthersAndFromWhatItWasCopiedFrom) {
    givenPicture("one.png", 2, 2, Rgba{255, 0, 0, 255});
    givenPicture("two.png", 4, 4, Rgba{0, 255, 0, 255});
    Action bounce = sequence(repeat(sequence(moveBy(0.25f, {10, 0}), together(delay(0.1f), scaleTo(0.25f, 2))), 2),
                             animate({"two.png", "one.png"}, 0.1f), hide());
    Sprite& first = addSprite("one.png", {});
    first.run(bounce);
    wait(0.25);
    Sprite& second = addSprite("one.png", {});
    second.run(bounce);
    const Action copied = bounce;  // of an action that has never run, and so starts afresh
    // Replacing the original must leave both runs and `copied` as they are.
    bounce = delay(5);
    // `first` is now at 0.75 seconds, with two moves done, and `second` at 0.5, with one move and
    // its scaling done.
    wait(0.5);
    EXPECT_EQ(first.position(), (Vec2{20, 0}));
    EXPECT_EQ(second.position(), (Vec2{10, 0}));
    EXPECT_EQ(second.scaleX(), 2);
    wait(0.25);
    EXPECT_EQ(first.image(), "two.png");
    wait(0.1);
    EXPECT_EQ(first.image(), "one.png");
    EXPECT_TRUE(first.isVisible());
    wait(0.1);
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());

    Sprite& third = addSprite("one.png", {});
    third.run(copied);
    wait(0.25);
    EXPECT_EQ(third.position(), (Vec2{10, 0}));
}

// The short delay ends after 0.1 seconds. At 0.2 the callback stops everything, its own sequence
// included, and starts one new delay, which is the one still counted.
TEST_F(Actions, CountAsRunningUntilTheyEndOrAreStoppedAndNotAfter) {
    Node& node = add(top());
    node.run(delay(0.1f));
    node.run(repeatForever(delay(1)));
    node.run(sequence(delay(0.2f), call([&] {
                          node.stopAllActions();
                          node.run(delay(1));
                      })));
    EXPECT_EQ(node.runningActionCount(), 3);
    wait(0.1);
    EXPECT_EQ(node.runningActionCount(), 2);
    wait(0.1);
    EXPECT_EQ(node.runningActionCount(), 1);
    steps(1);
    EXPECT_EQ(node.runningActionCount(), 1);
    node.removeFromParent();
    EXPECT_EQ(node.runningActionCount(), 0);
}

// Neither the rest of the stopped sequence nor the action started beside it may run. The same goes
// for the rest of a sequence whose node left the tree with its parent.
TEST_F(Actions, ACallBackMayStopItsOwnNodeOrRemoveItsParent) {
    Names log;
    const auto note = [&](const char* word) { return call([&log, word] { log.emplace_back(word); }); };

    Node& stopper = add(top());
    const auto startOver = [&] {
        stopper.stopAllActions();
        stopper.run(note("anew"));
    };
    stopper.run(sequence(call(startOver), note("after the stop")));
    stopper.run(note("beside the stop"));

    Node& parent = add(top());
    Node& child = add(parent);
    const auto removeParent = [&] {
        parent.removeFromParent();
        child.setX(1);  // both live to the end of the frame
    };
    child.run(repeatForever(sequence(call(removeParent), note("after the removal"))));

    steps(1);
    // What a callback starts waits for a later step, so even "anew" is not there yet.
    EXPECT_THAT(log, IsEmpty());
    steps(3);
    EXPECT_THAT(log, ElementsAre("anew"));
    EXPECT_EQ(top().children().size(), 1u);
}

// Actions run in the order of the tree, where `later` comes first for its z of -1, and the timer
// fires after them all although its node stands before `deep`. The two steps after `pool` ran
// leave its branch idle, and work given to its children must still be found.
TEST_F(Actions, AStepReachesWorkOnAnyIdleBranchInTreeOrderAndLetsGoOfRemovedNodes) {
    Names log;
    const auto note = [&](const char* word) { return call([&log, word] { log.emplace_back(word); }); };
    Node& pool = add(top());
    Node& parked = add(pool);
    Node& timer = add(pool);
    Node& deep = add(add(add(top())));
    Node& shelf = add(top());
    Node& later = add(top(), -1);
    pool.run(note("pool"));
    steps(2);
    EXPECT_THAT(log, ElementsAre("pool"));
    log.clear();

    // Started in the reverse of the tree's order, and on a branch built apart.
    auto apart = std::make_unique<Node>();
    apart->run(note("apart"));
    deep.run(note("deep"));
    timer.scheduleOnce("timer", 0, [&] { log.emplace_back("timer"); });
    parked.run(note("parked"));
    later.run(note("later"));
    shelf.addChild(std::move(apart));
    steps(1);
    EXPECT_THAT(log, ElementsAre("later", "parked", "deep", "apart", "timer"));

    // Sets the flag when it is destroyed, which shows that nothing holds on to a removed node
    // after the next step.
    struct Watched : Node {
        explicit Watched(bool& gone) : gone(gone) {}
        ~Watched() override { gone = true; }
        bool& gone;
    };
    bool gone = false;
    Node& leaving = add<Watched>(add(top()), 0, gone);
    steps(2);
    leaving.removeFromParent();
    steps(1);
    EXPECT_TRUE(gone);
}

// Schedules are not counted as actions and `stopAllActions` leaves them running. The third tick,
// at 1.5 seconds, unschedules "twin" before its turn in that same step, so it has fired twice and
// not three times.
TEST_F(Actions, SchedulesFireAfterEachIntervalAndStopAtOnce) {
    std::vector<double> fired;
    Node& node = add(top());
    node.schedule("tick", 0.5f, [&] {
        fired.push_back(game().time());
        if (fired.size() == 3) node.unschedule("twin");
    });
    int twin = 0;
    node.schedule("twin", 0.5f, [&] { ++twin; });
    EXPECT_EQ(node.runningActionCount(), 0);
    node.stopAllActions();
    wait(2);
    EXPECT_THAT(fired, ElementsAre(0.5, 1, 1.5, 2));
    EXPECT_EQ(twin, 2);
}

TEST(Pacing, TakesSixtyStepsASecondOnAnyDisplayAndCatchesUpFourAtMost) {
    using namespace std::chrono_literals;
    const StepPacer::TimePoint start;
    for (const int displayRate : {30, 60, 144}) {
        StepPacer pacer(start);
        int steps = 0;
        // Multiplying before dividing puts the last frame at exactly one second for each rate.
        for (int frame = 1; frame <= displayRate; ++frame)
            steps += pacer.stepsDue(start + frame * 1'000'000'000ns / displayRate);
        EXPECT_EQ(steps, 60) << displayRate;
    }
    StepPacer pacer(start);
    // Five seconds would be 300 steps. Four are given and the rest are dropped, so a millisecond
    // later none is due.
    EXPECT_EQ(pacer.stepsDue(start + 5s), 4);
    EXPECT_EQ(pacer.stepsDue(start + 5s + 1ms), 0);
    // A restart forgets the time before it, and 17 milliseconds hold one step of 16.7.
    pacer.restart(start + 9s);
    EXPECT_EQ(pacer.stepsDue(start + 9s + 17ms), 1);
}

}  // namespace
}  // namespace test
