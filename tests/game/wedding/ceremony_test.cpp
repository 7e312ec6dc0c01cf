/*
 * Performs the wedding ceremony tool by tool and checks which items appear, how the bar grows by
 * sevenths and when the next tool may be used. Further tests leave for the photo scene in the
 * middle of the ceremony, and reopen the scene until every venue has turned up.
 */
#include <set>

#include "tests/game/wedding/rituals.h"

namespace test {
namespace {

using Ceremony = GameTest;

TEST_F(Ceremony, SevenStepsRevealTheirItemsInOrderAndOnTime) {
    struct Step {
        const char* reveals;
        /// Until the next tool takes a tap, or the last step is counted.
        double seconds;
    };
    // Covers the first six steps; the seventh ends the ceremony and is checked after the loop. A
    // time of 0 means that the next tool takes a tap at once.
    const Step steps[] = {{"IndianWedd_Thumb_Girl_shall.png", 0.8}, {"Wedding_Pandit.png", 2},
                          {"IndianWedd_UseItems_1.png", 2},         {"IndianWedd_UseItems_2.png", 0},
                          {"IndianWedd_UseItems_3.png", 1.5},       {"IndianWedd_UseItems_4.png", 0.5}};
    launchInto("WeddingView", {.size = kPhone});
    // The second tool is tapped before the first, and nothing may be counted.
    tapOn(ritualTool(1));
    EXPECT_EQ(progress(), 0);

    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        EXPECT_FALSE(isInSight(steps[step].reveals));
        tapOn(ritualTool(step));
        // A repeated tap is ignored, which the count of tap sounds below proves.
        tapOn(ritualTool(step));
        if (steps[step].seconds > 0) {
            wait(steps[step].seconds - 0.1);
            tap(boxOnScreen(sprite(ritualTool(step + 1))).centre());  // just too early
        }
        EXPECT_EQ(timesHeard("TapButton.mp3"), step + 1);
        EXPECT_TRUE(isInSight(steps[step].reveals));
        EXPECT_NEAR(progress(), 100.0 * (step + 1) / 7, 0.01);
    }

    tapOn(ritualTool(6));
    wait(5.4);
    EXPECT_EQ(timesHeard("cheer claping 2.mp3"), 0);
    wait(1);
    EXPECT_EQ(progress(), 100);
    EXPECT_EQ(timesHeard("cheer claping 2.mp3"), 1);
    EXPECT_EQ(timesHeard("ViewDone.mp3"), 2);
    EXPECT_FALSE(isInSight("MangalPhera_Popup.png") || isInSight("Transparent.png") || isInSight(ritualTool(6)));
    EXPECT_THAT(sprite("IndianWedd_UseItems_3.png").position(), IsNear(Vec2{50.54f, -42.97f}));
}

TEST_F(Ceremony, ThePhotoShowsTheItemsSoFarAndComesBackToTheSameStep) {
    launchInto("WeddingView");
    for (int step = 0; step <= 3; ++step) performRitual(*this, step);
    tapOn("PhotoShootBtn.png");
    waitForScene("PhotoShootView");
    wait(2);
    EXPECT_TRUE(isInSight("IndianWedd_UseItems_1.png") && isInSight("IndianWedd_UseItems_2.png"));
    EXPECT_FALSE(isInSight("IndianWedd_UseItems_3.png") || isInSight("IndianWedd_UseItems_4.png"));

    tapOn("BackBtn.png");
    waitForScene("WeddingView");
    performRitual(*this, 4);
    wait(0.5);
    EXPECT_NEAR(progress(), 100.0 * 5 / 7, 0.01);
}

TEST_F(Ceremony, IsHeldInAnyOfSixVenuesTwoOfWhichHaveAFront) {
    launchInto("MainScreen");
    std::set<int> seen;
    // The venue is drawn by chance. If all six are equally likely, 100 visits miss one of them
    // less than once in ten million runs.
    for (int visit = 0; visit < 100 && seen.size() < 6; ++visit) {
        game().open("WeddingView");
        for (int venue = 1; venue <= 6; ++venue) {
            if (!isInSight(formatted("Wedding_BG_%d.png", venue))) continue;
            seen.insert(venue);
            EXPECT_EQ(isInSight(formatted("Wedding_BG_%d_Front.png", venue)), venue == 2 || venue == 3);
        }
    }
    EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace test
