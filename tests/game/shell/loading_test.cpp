/*
 * Measures how long the two loading scenes stay up and checks what they ask of the host and where
 * they lead. The fixture runs a scene, reads its caption at once and then waits for the scene name
 * to change. The tests set the host's connection and video result first, since the loading scene
 * reacts to them while it runs.
 */
#include "game/shell/bridge.h"
#include "game/shell/loading_screen.h"
#include "game/shell/loading_video.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

using game::BridgeClass;
using game::Destination;
using game::LoadingScreen;
using game::LoadingVideo;

class Loading : public GameTest {
protected:
    /// Shows a loading screen over the main menu, and returns the seconds until it gave way.
    double secondsOf(const SceneMaker& loading) {
        // Forgetting comes before the scene runs, so later checks of host calls and messages cover
        // this one loading.
        forgetEvents();
        director().run(loading());
        caption = texts().at(0);
        const double start = game().time();
        const std::string name = sceneName();
        // The wait is for any other scene name; the callers check separately which scene it was.
        waitUntil([&] { return sceneName() != name; });
        return game().time() - start;
    }

    // The first text of the latest loading scene, kept because that scene is gone when secondsOf
    // returns. It is empty before the first call.
    std::string caption;
};

TEST_F(Loading, ShowsAnInterstitialOnlyWhenAskedAndOnline) {
    struct Case {
        bool withAd;
        bool online;
        const char* caption;
        double seconds;
        Names hostCalls;
    };
    // Without an ad the host is not even asked about the connection. Asked for an ad but offline,
    // the screen takes the same 2 seconds as without one; with an ad shown it gives way after
    // 1.08.
    const Case cases[] = {
        {false, true, "Resources are", 2, {}},
        {true, false, "Resources are", 2, {"isConnectedToInternet"}},
        {true,
         true,
         "Ad is",
         1.08,
         {"isConnectedToInternet", "ShowFullScreenAd", "showBannerAd", "requestFullScreenAd"}},
    };
    launchInto("MainScreen");
    for (const Case& one : cases) {
        game().host().online = one.online;
        EXPECT_NEAR(secondsOf([&] { return LoadingScreen::createScene(Destination::levelScreen, one.withAd); }),
                    one.seconds, 0.01);
        EXPECT_EQ(caption, one.caption);
        EXPECT_EQ(hostCalls(), one.hostCalls);
        EXPECT_EQ(sceneName(), "SubLevelScreen");
    }
}

TEST_F(Loading, ACodeWithoutASceneOpensNothing) {
    launchInto("MainScreen");
    director().run(LoadingScreen::createScene(1, false));
    // Five seconds is well past the 2 that an ordinary loading takes, so a late change of scene
    // would show.
    wait(5);
    EXPECT_EQ(sceneName(), "LoadingScreen");
}

TEST_F(Loading, AVideoCountsOnlyIfThisVeryOneWasWatched) {
    const auto video = [] { return LoadingVideo::createScene(LoadingVideo::kPopBack, true); };
    launchInto("MainScreen", {.online = true});
    EXPECT_NEAR(secondsOf(video), 1.08, 0.01);
    EXPECT_EQ(caption, "Video Ad is");
    EXPECT_THAT(hostCalls(),
                ElementsAre("isConnectedToInternet", "ShowRewardedVideo", "showBannerAd", "requestRewardedVideo"));
    EXPECT_TRUE(BridgeClass::checkRewardedVideoCompleted());

    // The video before this one was watched, so its saved result must be cleared, not carried over
    // to the offline try.
    game().host().online = false;
    EXPECT_NEAR(secondsOf(video), 2, 0.01);
    EXPECT_FALSE(savedBool("isVideoCompleted"));
    EXPECT_THAT(named(Event::Kind::message),
                ElementsAre("SLOW or NO INTERNET\nPlease check your internet connection and try again..."));
    EXPECT_EQ(sceneName(), "MainScreen");

    game().host().online = true;
    // A video that is shown but not watched still leads on to the level screen; it just does not
    // count.
    game().host().videoWatched = false;
    secondsOf([] { return LoadingVideo::createScene(LoadingVideo::kLevelScreen, true); });
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
    EXPECT_EQ(sceneName(), "SubLevelScreen");
}

}  // namespace
}  // namespace test
