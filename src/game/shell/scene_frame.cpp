/*
 * Gives screens their phone squeeze, timed input holds, button presses and ways out. A press locks
 * a marker node, bounces the button and then runs its action, which often replaces the scene or
 * pushes a loading screen on top of it.
 */
#include "game/shell/scene_frame.h"

#include "game/shell/loading_screen.h"

namespace game {

void SceneFrame::squeezeForPhone() {
    if (isPhone) setScale(oriented(phoneScale, 1), oriented(1, phoneScale));
}

void SceneFrame::withoutSqueeze(const std::function<void()>& capture) {
    setScale(1);
    capture();
    squeezeForPhone();
}

void SceneFrame::registerTouchAfter(float seconds) {
    scheduleOnce("registerTouch", seconds, [this] { registerTouch(); });
}

void SceneFrame::switchTouch(bool on) {
    if (variant == Variant::setTouchRegister) {
        scene().setInputEnabled(on);
    } else {
        // The listener is switched rather than removed, so DisableTouch() also works before
        // registerTouch() has run.
        touchListener->enabled = on;
    }
}

void SceneFrame::HoldTouchOFF(float seconds) {
    DisableTouch();
    scheduleOnce("EnableTouch", seconds, [this] { EnableTouch(); });
}

void SceneFrame::HoldKeyBackOFF(float seconds) {
    DisableBackKey();
    scheduleOnce("EnableBackKey", seconds, [this] { EnableBackKey(); });
}

void SceneFrame::press(Node& button, Node& marker, std::function<void()> then) {
    TapButton();
    lock(marker);
    // The marker stays locked after the bounce. An action that keeps the scene alive has to unlock
    // it, as pressPhotoButton() does.
    button.run(sequence(pressBounce(), call(std::move(then))));
}

void SceneFrame::pressPhotoButton(Node& button, Node& marker) {
    press(button, marker, [this, &marker] {
        visit(Destination::photoShoot, kFadeSeconds);
        unlock(marker);
    });
}

void SceneFrame::leaveFor(Destination destination, bool withAd) {
    // The factory holds copies of both arguments, so it can run after this call has returned.
    scene().replaceWith([=] { return LoadingScreen::createScene(destination, withAd); }, kFadeSeconds);
}

void SceneFrame::leaveForNextStep(bool withAd) {
    // The globals change only when the way out is really taken, so no other loading screen can pick them up.
    const auto loadNextStep = [withAd] {
        isNextBtnClick = true;
        // The increment comes first: from level 3 the code passed is 4, and isNextBtnClick makes
        // it level step 4 instead of Destination::groomSpa, which is also 4.
        return LoadingScreen::createScene(++whichLevel, withAd);
    };
    scene().replaceWith(loadNextStep, kFadeSeconds);
}

void SceneFrame::visit(Destination destination, float fadeSeconds) {
    scene().push([=] { return LoadingScreen::createScene(destination, kNoAd); }, fadeSeconds);
}

}  // namespace game
