/*
 * Sets the dressed couple before a changeable background and turns taps into leaving, a new
 * background or a saved picture. The ritual items are always created, but show only if their step
 * in `WeddingItmMaintain` is 1. Background changes and pictures both run a plain delay on
 * `backgroundSprite`, and `onTouchesBegan` ignores taps while that sprite is busy. A picture is
 * taken with the controls hidden, and then loaded back from its file as a small preview at the
 * camera.
 */
#include "game/spa_dressup/photo/photo_shoot_view.h"

#include <utility>

#include "game/couple/bride.h"
#include "game/couple/groom.h"
#include "game/couple/wardrobe.h"
#include "game/shell/snapshot.h"

namespace game {
namespace {

constexpr const char* kPhotoFile = "PhotoShoot.png";
constexpr int kBackgrounds = 5;
constexpr int kExpressions = 9;
constexpr int kFlashZ = 2;
constexpr int kCameraZ = 10;
/// A tap here takes the picture; the camera's shutter button lies inside it.
constexpr Rect kCameraArea{388, 178, 419, 212};

constexpr Bride::Look kLook{.necklacePosition = {48.47f, -50.14f}, .expression = "PhotoShoot_Lips_Exp_1.png"};

enum { kBackgroundHand, kCameraHand };

/// The ritual steps of the ceremony that leave something to be seen.
enum { kGarlandsStep = 2, kKnotStep, kMangalsutraStep, kSindoorStep };

std::string backgroundImage(int number) {
    return formatted("PS_Bg_%d.png", number);
}
// Backgrounds count from 1 and wrap around: 4 gives 4 % 5 + 1 = 5, and 5 gives 5 % 5 + 1 = 1.
int after(int background) {
    return background % kBackgrounds + 1;
}

void showAfterStep(Sprite* item, int step) {
    item->setVisible(WeddingItmMaintain[step] == 1);
}

void keepChangingExpression(Sprite& lips) {
    const auto change = [&lips] {
        lips.setImage(formatted("PhotoShoot_Lips_Exp_%d.png", dice().between(1, kExpressions)));
    };
    // The first change comes after 1 s and the later ones 3 s apart. The action runs on the same
    // sprite that it holds by reference, so it does not outlast it.
    lips.run(repeatForever(sequence(delay(1), call(change), delay(2))));
}

}  // namespace

ScenePtr PhotoShootView::createScene() {
    return makeScene<PhotoShootView>("PhotoShootView");
}

void PhotoShootView::init() {
    audio().stopAllEffects();
    backgroundSprite = createSpriteBG(*this, backgroundImage(bgIndex), screenCentre());
    prefetchNextBackground();
    backBtn = createSprite(*this, "BackBtn.png", {65, topRowY()});
    bgButton = createSprite(*this, "PhotoShootBtn.png", {oriented(964, 708), topRowY()}, kControlsZ);
    lock(*bgButton);
    // Opacity serves as the lock, so this fade of no length opens the button after half a second.
    bgButton->run(sequence(delay(0.5f), fadeIn(0)));
    handIndicators = {createHand(bgButton->position() - Vec2{0, 60}), createHand({410.62f, 150.37f})};
    flashLayer = addChild(std::make_unique<ColourLayer>(kWhite, 0), kFlashZ);
    flashLayer->setScale(2);

    createCharacter();
    cameraSprite = createSprite(*this, "PS_Camera.png", {364.54f, 91.61f}, kCameraZ);
    photoPreview = createSprite(*this, "", {355.33f, 202.92f}, kCameraZ);
    registerTouchAfter();
}

Sprite* PhotoShootView::createHand(Vec2 position) {
    Sprite* hand = createSprite(*this, "HandIndicator.png", position, kControlsZ);
    hand->run(pulseForever());
    return hand;
}

void PhotoShootView::createCharacter() {
    showAfterStep(createSprite(*this, kKnotImage, {373.76f, 456.23f}), kKnotStep);

    Bride* bride = Bride::create(*this, kLook, {238.59f, 530});
    bride->wearChoices();
    keepChangingExpression(bride->expression());
    showAfterStep(bride->addMangalsutra({47.47f, -51.17f}), kMangalsutraStep);
    showAfterStep(bride->addSindoor(), kSindoorStep);
    showAfterStep(bride->addGarland(), kGarlandsStep);

    Groom* groom = Groom::create(*this, {508.93f, 550});
    groom->wearChoices();
    showAfterStep(groom->addGarland(), kGarlandsStep);
}

void PhotoShootView::onTouchesBegan(const Touch&) {
    if (isBusy(*backgroundSprite) || !isUnlocked(*backBtn)) return;
    if (isTouched(*backBtn)) press(*backBtn, [this] { leave(); });
    if (isTouched(*bgButton) && isUnlocked(*bgButton)) stepBackground();
    if (kCameraArea.contains(touchPoint)) takePicture();
}

void PhotoShootView::leave() {
    // Reading the flag also clears it, so the next visit goes back by `popBack` unless the flag is
    // set again.
    if (std::exchange(iscomeFromLevel, false)) {
        leaveFor(Destination::levelScreen, kWithAd);
    } else {
        leaveFor(Destination::popBack, kNoAd);
    }
}

void PhotoShootView::stepBackground() {
    TapItem();
    bgButton->run(pressBounce(0.3f));
    setParticle(*this, screenCentre(), kBigShower);
    handIndicators[kBackgroundHand]->setVisible(false);
    bgIndex = after(bgIndex);
    // Changes nothing on the screen; it keeps the sprite busy, and so holds off further taps for
    // half a second.
    backgroundSprite->run(delay(0.5f));
    setImageBG(*backgroundSprite, backgroundImage(bgIndex));
    // Comes after the new image is set, since until then the old background is still in use. The
    // next one is fetched last: when 2 has just been shown, 3 is made ready.
    textures().dropUnused();
    prefetchNextBackground();
}

void PhotoShootView::prefetchNextBackground() {
    comingBackground = textures().prefetch(backgroundImage(after(bgIndex)));
}

void PhotoShootView::takePicture() {
    TapItem();
    // Two seconds outlast what the tap sets going. The flash takes 2 * 0.4 = 0.8 s, and the
    // preview waits 0.5 s and then pulses for 2 * 0.6 = 1.2 s, 1.7 s in all.
    backgroundSprite->run(delay(2));
    handIndicators[kCameraHand]->setVisible(false);
    // The flash first shows in the next step, so it is not in the picture.
    flashLayer->run(repeat(sequence(fadeTo(0.1f, 200), delay(0.1f), fadeOut(0.2f)), 2));
    playSound("PhotoClick.mp3");
    CapturePhoto();
}

void PhotoShootView::CapturePhoto() {
    // Keeps the preview of an earlier picture out of the new one. If saving fails, it stays
    // hidden.
    photoPreview->setVisible(false);
    bool saved = false;
    showCamera(false);
    // `saved` is read right below, so this relies on the callback having run by the time
    // `withoutSqueeze` returns.
    withoutSqueeze([&saved] { saved = saveRunningScene(kPhotoFile); });
    // Stands before the check, so that the controls come back after a failed save too.
    showCamera(true);
    if (!saved) return;

    const std::string path = writablePath(kPhotoFile);
    logLine(path);
    textures().clear();  // or the preview would get the last picture of this name
    // The cache was just emptied, so the coming background has to be asked for again.
    prefetchNextBackground();
    textures().prefetch(path);
    photoPreview->setImage(path);
    photoPreview->setScale(0.06f, 0.035f);
    photoPreview->run(sequence(delay(0.5f), show(),
                               repeat(sequence(scaleTo(0.3f, 0.05f, 0.025f), scaleTo(0.3f, 0.06f, 0.035f)), 2),
                               call([this] { setParticle(*this, photoPreview->position(), kSmallBurst); })));
}

void PhotoShootView::showCamera(bool shown) {
    cameraSprite->setVisible(shown);
    bgButton->setVisible(shown);
    // Hands are hidden by opacity because their visibility records whether the hint has been used.
    // Setting them visible here would bring back a hand that the player is done with.
    for (Sprite* hand : handIndicators) hand->setOpacity(shown ? kOpaque : 0);
}

}  // namespace game
