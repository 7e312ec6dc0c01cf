/*
 * Sends fingers to listeners and to a scroll view and checks which of them hear what, and in which
 * order. Listeners write to a shared `log` and keep the newest touch in `last`, so a test clears
 * the log before it looks at a new gesture. `input()` is used where fingers need numbers, and the
 * game's own gestures elsewhere.
 */
#include "engine/scene/scroll_view.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

class Touches : public EngineTest {
protected:
    /// A node that writes what it hears into `log`.
    Node& addListener(const std::string& name, int z = 0) {
        const auto note = [this, name](const char* what) {
            return [this, line = name + " " + what](const Touch& touch) {
                log.push_back(line);
                last = touch;
                return true;
            };
        };
        Node& node = add(top(), z);
        node.listen(std::make_shared<TouchListener>(
            TouchListener{note("began"), note("moved"), note("ended"), note("cancelled")}));
        return node;
    }
    Input& input() { return Engine::current().input(); }

    Names log;
    Touch last;
};

// At first both hear the tap. Once `upper` swallows, `lower` misses the second touch, and since
// `upper` is removed while it is held, nobody hears that finger lift. The next touch reaches
// `lower`.
TEST_F(Touches, TheTopmostListenerComesFirstAndMaySwallow) {
    Node& upper = addListener("upper", 5);
    addListener("lower");
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("upper began", "lower began", "upper ended", "lower ended"));

    log.clear();
    upper.touchListener()->swallows = true;
    game().down({1, 1});
    upper.removeFromParent();
    game().up();
    game().down({1, 1});
    EXPECT_THAT(log, ElementsAre("upper began", "lower began"));
}

// The second finger stays ignored even after the first lifts, until it comes down anew. Its moves
// must not disturb the previous location of the first.
TEST_F(Touches, FurtherFingersAreIgnoredUntilTheFirstLifts) {
    addListener("a");
    input().touchDown(1, {10, 10});
    input().touchDown(2, {500, 500});
    input().touchMove(2, {600, 600});
    input().touchMove(1, {20, 10});
    EXPECT_EQ(last.previousLocation, (Vec2{10, 10}));
    EXPECT_EQ(last.location, (Vec2{20, 10}));
    input().touchUp(1, {20, 10});
    input().touchUp(2, {600, 600});
    input().touchDown(2, {1, 1});
    EXPECT_THAT(log, ElementsAre("a began", "a moved", "a ended", "a began"));
}

// The second "began" shows that the finger lifted unheard was not taken as still down. After the
// cancel, its lifting says nothing more.
TEST_F(Touches, AFingerLiftedWhileInputIsOffIsForgottenAndTheBackgroundCancels) {
    addListener("a");
    game().down({1, 1});
    top().setInputEnabled(false);
    game().up();
    top().setInputEnabled(true);
    game().down({1, 1});
    game().background();
    game().foreground();
    game().up();
    EXPECT_THAT(log, ElementsAre("a began", "a began", "a cancelled"));
}

// The content is 2000 high in a view of 500, so the offset runs from -1500 at the top to 0 at the
// bottom. The first drag is beside the list and the second pulls past its top, so neither moves
// it.
TEST_F(Touches, AScrollViewFollowsTheFingerGlidesOnStopsAtItsEndsAndSwallowsNothing) {
    addListener("below");
    ScrollView& list = add<ScrollView>(top(), 0, Size{200, 500}, Size{200, 2000});
    list.setContentOffset(list.topOffset());
    game().drag({300, 100}, {300, 400}, 0.25);
    game().drag({100, 400}, {100, 100}, 0.25);
    wait(2);
    EXPECT_EQ(list.contentOffset().y, -1500);

    log.clear();
    game().drag({100, 100}, {100, 400}, 0.25);
    EXPECT_THAT(log, Contains("below ended"));
    wait(3);
    const float glided = list.contentOffset().y;
    // The finger alone brings the list from -1500 to -1200, so anything above -1000 comes from the
    // glide.
    EXPECT_GT(glided, -1000);
    EXPECT_LT(glided, 0);

    game().down({100, 100});
    game().slide({100, 200}, 0.1);
    // The rest before lifting uses up the speed of the slide, so the list stays at the 100 it was
    // moved by.
    wait(0.5);
    game().up();
    wait(1);
    EXPECT_NEAR(list.contentOffset().y, glided + 100, 0.01) << "a finger that has come to rest throws nothing";

    game().drag({100, 10}, {100, 490}, 0.05);
    wait(3);
    EXPECT_EQ(list.contentOffset().y, 0);
    list.setTouchEnabled(false);
    game().drag({100, 400}, {100, 100}, 0.25);
    EXPECT_EQ(list.contentOffset().y, 0);
}

}  // namespace
}  // namespace test
