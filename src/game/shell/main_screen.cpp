/*
 * Builds the main menu, brings its title and buttons in one after another, and answers taps and
 * the back key. The opacity of `playBtn` locks the whole screen: both handlers do nothing unless
 * it is fully opaque. Play leaves the lock on while the scene changes, whereas the buttons that
 * call the host lift it after a second. The title has a second lock of its own, for its bounce.
 */
#include "game/shell/main_screen.h"

#include "game/shell/bridge.h"
#include "game/shell/rate_popup.h"

namespace game {
namespace {

constexpr int kVisitsPerRatePrompt = 5;

const char* soundImage() {
    return Music == 1 ? "setting_Sound_On.png" : "setting_Sound_Off.png";
}

/// Waits, shows the button, and springs it sideways to `x`.
void slideIn(Sprite& button, float wait, const char* sound, float x) {
    // The target y is read now, when the sequence is built, so the button must already stand at
    // its final height. `show` reveals the buttons that were hidden until their turn.
    button.run(sequence(delay(wait), show(), call([sound] { playSound(sound); }),
                        elasticOut(moveTo(1, {x, button.position().y}), 1.0f)));
}

}  // namespace

ScenePtr MainScreen::createScene() {
    return makeScene<MainScreen>("MainScreen");
}

void MainScreen::init() {
    // The bride starts afresh; the groom's choices and the ceremony's items last.
    maintainDPItm = {};
    maintainMKItm = {};

    createSpriteBG(*this, "MS_BG.png", screenCentre());
    createTitle();
    createPlayButton();
    createSideButtons();
    countVisit();
    registerTouchAfter();
}

void MainScreen::createTitle() {
    titleSprite = createSprite(*this, "MS_Title.png", {499.71f, 810.29f}, 0, 0, 0);
    titleParticle = createStoppedParticles(*titleSprite, "TitleParticle.plist", kEffectsZ);
    titleParticle->setPosition(centreOf(*titleSprite));
    titleSprite->run(sequence(delay(1), elasticOut(scaleTo(0.5f, 1)), call([this] { startTitleTint(); })));
}

void MainScreen::startTitleTint() {
    const auto flashNewColour = [this] {
        // No channel goes below 100, which keeps the title from turning nearly black.
        const auto channel = [] { return static_cast<std::uint8_t>(dice().between(100, 255)); };
        titleSprite->run(sequence(tintTo(0.5f, {channel(), channel(), channel()}), tintTo(0.5f, kWhite)));
    };
    // The loop calls a function to draw fresh colours each second. A `tintTo` placed in the loop
    // itself would repeat the one colour drawn when it was built. Each flash takes 0.5 + 0.5
    // seconds, so it is over as the next begins.
    titleSprite->run(repeatForever(sequence(call(flashNewColour), delay(1))));
}

void MainScreen::createPlayButton() {
    playBtn = createSprite(*this, "MS_playbtn.png", {630.78f, 604.96f}, 0, 0, 0);
    // The endless swing has to be the last step, since nothing after it would ever run.
    playBtn->run(sequence(delay(2), elasticOut(scaleTo(0.5f, 1)), call([] { playSound("EntryExit.mp3"); }),
                          repeatForever(sequence(rotateTo(3, 20), rotateTo(3, -20)))));
    createSprite(*playBtn, "MS_rays.png", centreOf(*playBtn), -1)->run(repeatForever(rotateBy(6, 360)));
}

void MainScreen::createSideButtons() {
    constexpr float kOffLeft = -135;
    constexpr float kLeftColumn = 65;
    moreAppsBtn = createSprite(*this, "setting_MoreApp.png", {kOffLeft, 370});
    rateBtn = createSprite(*this, "setting_Rate.png", {kOffLeft, 245});
    shareBtn = createSprite(*this, "setting_Share.png", {kOffLeft, 120});
    // Starts 590 to the right of its resting place in both orientations, 1524 to 934 or 1268 to
    // 678, and so beyond the design width.
    soundBtn = createSprite(*this, soundImage(), {oriented(1524, 1268), 120});
    rateBtn->setVisible(false);
    shareBtn->setVisible(false);

    slideIn(*moreAppsBtn, 1.2f, "Home exit.mp3", kLeftColumn);
    slideIn(*rateBtn, 1.4f, "Home exit.mp3", kLeftColumn);
    slideIn(*shareBtn, 1.2f, "", kLeftColumn);
    slideIn(*soundBtn, 1.4f, "Home exit.mp3", oriented(934, 678));
}

void MainScreen::countVisit() {
    // A count of 4 becomes 5, so it returns to 0 and the prompt is due. The count starts over even
    // if the player has refused prompts for good, and the result is saved either way.
    if (++userEnterInGameCount % kVisitsPerRatePrompt == 0) {
        userEnterInGameCount = 0;
        if (!store().getBool(key::kRateNever)) addChild(RatePopup::create(), kControlsZ);
    }
    store().save(key::kMenuVisits, userEnterInGameCount);
}

void MainScreen::onTouchesBegan(const Touch&) {
    if (!isUnlocked(*playBtn)) return;
    if (isTouched(*playBtn)) {
        play();
    } else if (isTouched(*moreAppsBtn)) {
        pressHostButton(*moreAppsBtn);
        BridgeClass::moreApps();
    } else if (isTouched(*rateBtn)) {
        pressHostButton(*rateBtn);
        BridgeClass::rateUs();
    } else if (isTouched(*shareBtn)) {
        pressHostButton(*shareBtn);
        withoutSqueeze([] { BridgeClass::shareImage(); });
    } else if (isTouched(*soundBtn)) {
        switchSound();
    } else if (isTouched(*titleSprite) && isUnlocked(*titleSprite)) {
        bounceTitle();
    }
}

void MainScreen::onKeyReleased(Key key) {
    // The rate popup also blocks the key, so the exit dialog cannot open over it.
    if (key != Key::back || !isUnlocked(*playBtn) || isRateUsPopupOpn) return;
    lockForASecond();
    BridgeClass::exitGameAdPopup();
}

void MainScreen::play() {
    playSound("Sparkle_4.mp3");
    // Nothing here unlocks it again, so a second tap cannot leave the scene twice during the
    // half-second bounce.
    lock(*playBtn);
    playSparkle();
    setParticle(*this, playBtn->position(), kSmallBurst);
    playBtn->run(
        sequence(scaleTo(0.1f, 0.5f), scaleTo(0.4f, 1), call([this] { leaveFor(Destination::levelScreen, kWithAd); })));
}

void MainScreen::pressHostButton(Node& button) {
    TapButton();
    lockForASecond();
    button.run(pressBounce());
}

void MainScreen::lockForASecond() {
    lock(*playBtn);
    // The fade serves as a timer: the lock holds until full opacity is back, and the difference is
    // too small to see.
    playBtn->run(fadeIn(1));
}

void MainScreen::switchSound() {
    soundBtn->run(pressBounce());
    // Flip this first: the picture and the volume below both depend on it.
    Music = Music == 1 ? 0 : 1;
    soundBtn->setImage(soundImage());
    setAudible(Music == 1);
    // Comes after the volume change, so the click is heard when sound goes on and not when it goes
    // off.
    TapButton();
}

void MainScreen::bounceTitle() {
    lock(*titleSprite);
    playSparkle();
    // The stars burst at the widest point. The closing `fadeIn(0)` restores full opacity at once
    // and so unlocks the title, 0.8 + 0.8 + 2 = 3.6 seconds after the tap.
    titleSprite->run(sequence(elasticIn(scaleTo(0.8f, 1.1f)), call([this] { titleParticle->restart(); }),
                              elasticOut(scaleTo(0.8f, 1)), delay(2), fadeIn(0)));
}

}  // namespace game
