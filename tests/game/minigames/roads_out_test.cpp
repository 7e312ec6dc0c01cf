/*
 * Plays the mini games to each of their ends and checks what the list screen pays afterwards. A
 * test starts from a known balance, opens a game from the list, lets the bots play, and leaves by
 * a popup button, the menu or the time-out. It then waits for the list and compares both the saved
 * total and the one on show. Several tests press two ways out close together, where the game must
 * leave once and pay once.
 */
#include "tests/game/minigames/bots.h"

namespace test {
namespace {

using namespace game;
using bots::Mood;

constexpr int kBalance = 100;

/// Every way in which a mini game can end, and what it pays.
class MiniGameRoads : public GameTest {
protected:
    // The save says that a video was completed, as if left over from earlier play. A game that
    // relied on this flag alone would pay 240 where only 120 is due.
    void start(MiniGame which, HarnessOptions options = {}) {
        givenSave({{key::kTotalCoin, kBalance}, {key::kMiniGameCoins, 0}, {key::kVideoCompleted, true}});
        launchInto("MG_LevelScreen", options, 2.5);
        bots::open(*this, which);
    }

    void expectListPays(int coins) {
        waitForScene("MG_LevelScreen", 40);
        // The list must still be there after this wait. A second, late exit would have left it by
        // then.
        wait(3);
        ASSERT_EQ(sceneName(), "MG_LevelScreen");
        EXPECT_EQ(savedInt(key::kTotalCoin), kBalance + coins);
        EXPECT_THAT(texts(), ElementsAre(std::to_string(kBalance + coins)));
    }

    // Waits up to 20 seconds for each face, since tapFace does nothing while no suitable face
    // flies clear.
    void tapFaces(Mood mood, int count) {
        while (count-- > 0) waitUntil([&] { return bots::tapFace(*this, mood); }, 20);
    }

    // Leaves the finger down on the object, so the caller has to drop it. The result is the box
    // that shows the same picture.
    const Sprite& grab() {
        const Sprite* box = nullptr;
        waitUntil([&] { return (box = bots::grabFromBelt(*this)) != nullptr; });
        return *box;
    }

    void waitForText(const std::string& text) {
        waitUntil([&] { return std::ranges::count(texts(), text) > 0; }, 40);
    }
};

TEST_F(MiniGameRoads, EachGameCanBeWonAndClosingItsPopupPays) {
    for (const MiniGame which : {kMemoryMatch, kEmojiGame, kBasketGame, kBeltGame}) {
        SCOPED_TRACE(which);
        start(which, {.size = kPhone});
        bots::playToWin(*this, which);
        // The winnings are saved apart from the total while the popup stands, and join the total
        // once it is closed.
        const int won = savedInt(key::kMiniGameCoins);
        EXPECT_GE(won, 120);
        EXPECT_THAT(texts(), Contains(formatted("You Won \n%d coins!", won)));
        tapOn("MG_PopupCloseBtn.png");
        expectListPays(won);
    }
}

TEST_F(MiniGameRoads, OnlyAVideoWatchedForThisPressDoublesTheCoins) {
    const std::pair<HarnessOptions, int> cases[] = {
        {{.online = true}, 240}, {{.online = true, .videoWatched = false}, 120}, {{.online = false}, 120}};
    for (const auto& [options, paid] : cases) {
        start(kMemoryMatch, options);
        bots::playToWin(*this, kMemoryMatch);
        tapOn("MG_WinPopup_VideoBtn.png");
        expectListPays(paid);
    }
}

TEST_F(MiniGameRoads, TheMenuPaysWhatWasWonSoFar) {
    start(kEmojiGame);
    tapFaces(Mood::happy, 2);
    tapOn("setting_Menu.png");
    expectListPays(20);
}

TEST_F(MiniGameRoads, TheMemoryMatchTimesOutWithoutAPopupAndAMismatchCostsNothing) {
    // The seed fixes how the cards are dealt, as the first two boxes must hide different pictures.
    start(kMemoryMatch, {.seed = 3});
    wait(2);
    const auto boxes = sprites("MG_Match_Box.png");
    tap(bots::centre(*boxes[0]));
    tap(bots::centre(*boxes[1]));
    // Lets the two mismatched cards turn back, because matchPairs needs a covered board.
    wait(1.2);
    bots::matchPairs(*this, 7);
    // Seven pairs at 15 each make 105, so the mismatch took nothing off. All eight pairs make the
    // 120 of a won game.
    expectListPays(105);
}

TEST_F(MiniGameRoads, ThreeCrossFacesEndTheGameAndCoinsNeverFallBelowNothing) {
    start(kEmojiGame);
    tapFaces(Mood::cross, 1);
    tapFaces(Mood::happy, 3);
    tapFaces(Mood::cross, 2);
    wait(1.6);
    tapOn("MG_PopupCloseBtn.png");
    // The first cross face finds no coins to take, so the total stays at 0. Three happy faces
    // bring 30 and two more cross ones take 20, which leaves 10. Had the total gone to -10 at
    // first, it would end at 0.
    expectListPays(10);
}

TEST_F(MiniGameRoads, ABasketThatIsNotHeldCatchesNothing) {
    start(kBasketGame);
    waitForScene("MG_LevelScreen", 9);
    expectListPays(0);
}

TEST_F(MiniGameRoads, AMenuTapThatRacesTheTimeOutLeavesOnce) {
    // The memory match's menu answers after the time-out too: its press ends before, with or after the pending pop.
    const std::pair<MiniGame, double> cases[] = {
        {kEmojiGame, 0.8}, {kBeltGame, 0.8}, {kMemoryMatch, 1.4}, {kMemoryMatch, 1.6}, {kMemoryMatch, 1.8}};
    for (const auto& [which, seconds] : cases) {
        SCOPED_TRACE(testing::Message() << which << " after " << seconds);
        start(which);
        waitForText("00:01");
        // Counted from the moment the clock shows 00:01, so 0.8 lands shortly before the time runs
        // out and the longer waits land after it.
        wait(seconds);
        tapOn("setting_Menu.png");
        expectListPays(0);
    }
}

TEST_F(MiniGameRoads, AMenuTapThatRacesThePopupsButtonsLeavesOnceByTheFirstRoad) {
    const std::tuple<const char*, const char*, int> cases[] = {{"MG_WinPopup_VideoBtn.png", "LoadingVideo", 240},
                                                               {"MG_PopupCloseBtn.png", "LoadingScreen", 120}};
    for (const auto& [button, road, paid] : cases) {
        SCOPED_TRACE(button);
        start(kMemoryMatch, {.online = true});
        bots::playToWin(*this, kMemoryMatch);
        // Drops the scenes shown so far, so that the list below begins with the press of the
        // button.
        forgetEvents();
        tapOn(button);
        tapOn("setting_Menu.png");
        expectListPays(paid);
        Names roads = scenesShown();
        std::erase_if(roads, [](const std::string& scene) { return !scene.starts_with("Loading"); });
        // Exactly one loading scene may follow, and it must belong to the button pressed first.
        EXPECT_THAT(roads, ElementsAre(road));
    }
}

TEST_F(MiniGameRoads, ADropAfterTheTimeOutIsJudgedButTheGameEndsOnce) {
    const Vec2 betweenBoxes = {100, 350};
    start(kBeltGame);
    for (int i = 0; i < 4; ++i) bots::dropAt(*this, bots::centre(grab()));
    // The middle place lies on the belt, within the area where grabFromBelt looks for objects. The
    // other two drops miss both belt and boxes.
    for (const Vec2 place : {betweenBoxes, Vec2{384, 500}, betweenBoxes}) {
        grab();
        bots::dropAt(*this, place);
    }
    // This object is still held when the popup appears, so its drop comes after the end of the
    // game and must not raise a second popup.
    grab();
    waitUntil([&] { return bots::hasWon(*this); }, 30);
    bots::dropAt(*this, betweenBoxes);
    wait(2);
    EXPECT_EQ(sprites("MG_WinPopup.png").size(), 1u);
    tapOn("MG_PopupCloseBtn.png");
    expectListPays(10);
}

TEST_F(MiniGameRoads, NothingIsLeftLyingAtTheBottomOfATallScreen) {
    start(kEmojiGame, {.size = kPhone});
    tapFaces(Mood::happy, 1);
    waitUntil([&] { return bots::hasWon(*this); }, 40);
    wait(3);
    // Counts only fully opaque faces in sight, so one that has faded or left the screen does not
    // matter.
    EXPECT_THAT(bots::inPlay(*this, "MG1_Imoji_"), IsEmpty());
}

}  // namespace
}  // namespace test
