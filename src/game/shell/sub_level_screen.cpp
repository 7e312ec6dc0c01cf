/*
 * Shows one thumb for each level step and starts the step that is tapped. Two locks guard the
 * touches: a timed delay on the background, and the opacity of menuBtn. Picking a level stores it
 * in whichLevel and replaces the scene after the thumb's bounce, while the mini game list is
 * pushed on top and this screen stays underneath.
 */
#include "game/shell/sub_level_screen.h"

namespace game {
namespace {

struct Thumb {
    const char* image;
    Vec2 position;
};

// The order is the meaning: the entry at index i starts level step i + 1, so the photo shoot at
// index 7 is step 8, kPhotoShootStep.
constexpr Thumb kThumbs[] = {
    {"SubLevel_Thumb_1.png", {250, 791}},   // invitation card
    {"SubLevel_Thumb_8.png", {500, 791}},   // garland
    {"SubLevel_Thumb_9.png", {110, 541}},   // palanquin
    {"SubLevel_Thumb_10.png", {360, 541}},  // car
    {"SubLevel_Thumb_11.png", {610, 541}},  // bride
    {"SubLevel_Thumb_12.png", {110, 291}},  // groom
    {"SubLevel_Thumb_13.png", {360, 291}},  // ceremony
    {"LS_PhotoShootBtn.png", {610, 291}},   // photo shoot
};

constexpr float kLockSeconds = 1.5f;

}  // namespace

ScenePtr SubLevelScreen::createScene() {
    return makeScene<SubLevelScreen>("SubLevelScreen");
}

void SubLevelScreen::init() {
    backgroundSprite = createSpriteBG(*this, "LS_BG.png", screenCentre());
    menuBtn = createSprite(*this, "setting_Menu.png", {65, topRowY()}, kControlsZ);
    miniGameBtn = createSprite(*this, "Lvl_MGBtn.png", {oriented(964, 708), topRowY()}, kControlsZ);
    setLevel();
    registerTouchAfter();
}

void SubLevelScreen::setLevel() {
    for (const Thumb& thumb : kThumbs) {
        levelThumbs.push_back(createSprite(*this, thumb.image, thumb.position));
        // The size is read after the push, so it equals the step of the thumb just added: with
        // whichLevel at 3, the third thumb turns yellow.
        if (std::ssize(levelThumbs) == whichLevel) levelThumbs.back()->setColour(kYellow);
    }
}

void SubLevelScreen::onTouchesBegan(const Touch&) {
    // menuBtn is locked by its own press alone; the other buttons and the thumbs rely on the timed
    // background lock.
    if (isBusy(*backgroundSprite) || !isUnlocked(*menuBtn)) return;
    if (isTouched(*menuBtn)) {
        press(*menuBtn, [this] { leaveFor(Destination::mainMenu, kNoAd); });
    } else if (isTouched(*miniGameBtn)) {
        openMiniGames();
    }
    for (int i = 0; i < std::ssize(levelThumbs); ++i) {
        if (isTouched(*levelThumbs[i])) return pickLevel(*levelThumbs[i], i + 1);
    }
}

void SubLevelScreen::openMiniGames() {
    iscomeFromLevel = true;
    backgroundSprite->run(delay(kLockSeconds));
    press(*miniGameBtn, [this] {
        scene().push(createMiniGameList);
        // press() locked this button as its own marker, so it is unlocked here for the return.
        unlock(*miniGameBtn);
        // This screen waits under the list, and answers at once when the list pops back.
        backgroundSprite->stopAllActions();
    });
}

void SubLevelScreen::pickLevel(Node& thumb, int level) {
    playSound("Tap18.mp3");
    // The two scalings below take 0.5 + 0.5 = 1 second, so the 1.5 second lock still holds when
    // ReplaceLevel() runs and no second thumb can be picked before that.
    backgroundSprite->run(delay(kLockSeconds));
    setParticle(*this, thumb.position(), kSmallBurst);
    whichLevel = level;
    thumb.run(sequence(elasticOut(scaleTo(0.5f, 1.1f)), elasticIn(scaleTo(0.5f, 1)),
                       call([this, level] { ReplaceLevel(level); })));
}

void SubLevelScreen::ReplaceLevel(int level) {
    if (level == kPhotoShootStep) iscomeFromLevel = true;
    scene().replaceWith([level] { return createLevelStep(level); }, kFadeSeconds);
}

}  // namespace game
