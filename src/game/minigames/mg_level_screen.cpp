/*
 * Shows four thumbnails that pop in and then bob, and opens the game behind the one that is
 * touched. The game's scene is pushed on top of this one, and the thumbnail's action sequence goes
 * on after the return, where settle moves the winnings into the balance. The back button is locked
 * for that whole stretch, and touches are ignored while it is.
 */
#include "game/minigames/mg_level_screen.h"

#include <utility>

#include "game/minigames/mg4_set_object_box.h"
#include "game/minigames/mg_memory_match.h"
#include "game/minigames/mini_game1.h"

namespace game {
namespace {

struct Entry {
    Vec2 fromCentre;
    ScenePtr (*createScene)();
};

/// By `MiniGame`.
constexpr Entry kGames[] = {
    {{-200, 150}, MG_MemoryMatch::createScene},
    {{200, 150}, MiniGame1::createScene},
    {{-200, -200}, MiniGame1::createScene},
    {{200, -200}, MG4_SetObjectBox::createScene},
};

Action popIn(float place) {
    return sequence(delay(0.3f * place), call([] { playSound("Home exit.mp3"); }), elasticOut(scaleTo(0.5f, 1)));
}

/// The wait is part of each round, so the four drift apart.
Action bob(float place) {
    // Rounds last 4, 4.5, 5 and 5.5 seconds for places 0 to 3, and the second half undoes the
    // first, so a thumbnail doesn't wander off.
    return repeatForever(sequence(delay(0.5f * place), together(scaleTo(2, 1.05f), moveBy(2, {0, 20})),
                                  together(scaleTo(2, 1), moveBy(2, {0, -20}))));
}

Action twirl() {
    return sequence(scaleTo(0.2f, -0.75f, 0.75f), scaleTo(0.2f, 0.5f), scaleTo(0.2f, -0.25f, 0.25f), scaleTo(0.1f, 1));
}

}  // namespace

ScenePtr MG_LevelScreen::createScene() {
    return makeScene<MG_LevelScreen>("MG_LevelScreen");
}

void MG_LevelScreen::init() {
    audio().stopAllEffects();
    createSpriteBG(*this, "LS_BG.png", screenCentre());
    backBtn = createSprite(*this, "BackBtn.png", {65, topRowY()});
    setLevel();
    registerTouchAfter();
}

void MG_LevelScreen::setLevel() {
    for (int i = 0; i < std::ssize(kGames); ++i) {
        Sprite* thumb =
            createSprite(*this, formatted("MG_LvlThumb_%d.png", i), screenCentre() + kGames[i].fromCentre, 0, 0, 0);
        thumb->run(sequence(delay(0.8f), popIn(static_cast<float>(i))));
        // Runs beside the pop-in but starts after it: for the last thumbnail the pop-in ends at
        // 0.8 + 0.9 + 0.5 = 2.2 seconds, and the bobbing begins at 1.8 + 1.5 = 3.3.
        thumb->run(sequence(delay(1.8f), bob(static_cast<float>(i))));
        gameThumbs.push_back(thumb);
    }
    Sprite* coinBox = createSprite(*this, "CoinBox1.png", {screenCentre().x, topRowY() + 5});
    coinLabel = createLabel(*coinBox, kPlaqueStyle, std::to_string(TotalCoin), centreOf(*coinBox) + Vec2{0, 5});
}

void MG_LevelScreen::onTouchesBegan(const Touch&) {
    if (!isUnlocked(*backBtn)) return;
    if (isTouched(*backBtn)) {
        return press(*backBtn, [this] { leaveFor(Destination::popBack, std::exchange(iscomeFromLevel, false)); });
    }
    for (int i = 0; i < std::ssize(gameThumbs); ++i) {
        if (isTouched(*gameThumbs[i])) return pick(i);
    }
}

void MG_LevelScreen::pick(int miniGame) {
    Sprite& thumb = *gameThumbs[miniGame];
    playSound("Tap18.mp3");
    // Blocks a second pick and the way back until settle unlocks it.
    lock(*backBtn);
    setParticle(*this, thumb.position(), kSmallBurst);

    const auto open = [this, miniGame] {
        // Set before the push, because two entries share MiniGame1, which reads it to choose its
        // game.
        whichMinigame = miniGame;
        scene().push(kGames[miniGame].createScene);
    };
    // The list waits while the game covers it, so the settlement runs on its return, by whatever road.
    thumb.run(sequence(twirl(), delay(0.3f), call(open), delay(0.1f), call([this] { settle(); })));
}

void MG_LevelScreen::settle() {
    unlock(*backBtn);
    // Taking the winnings also zeroes them, so they are paid once: with a balance of 100 and 30
    // won, addCoin is handed the new total, 130.
    addCoin(TotalCoin + std::exchange(CountGetCoin, 0));
    coinLabel->setText(std::to_string(TotalCoin));
}

}  // namespace game
