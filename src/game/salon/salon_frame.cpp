/*
 * Turns touches into hair care. A touch goes to the back button, then to the panel, and starts a
 * stroke if neither takes it and a tool is picked. From then on `update` runs the tool's pass on
 * both hair layers, even while the finger rests, and moves carry the trail and the rubbing sound.
 * `toolInUse` links the handlers: it is set at touch-down and null outside a stroke.
 */
#include "game/salon/salon_frame.h"

#include "game/salon/depth.h"

namespace game::salon {

void SalonFrame::init() {
    soundThrottleNode = addChild(std::make_unique<SoundThrottle>());
    createSpriteBG(*this, "SpaBG.png", screenCentre());
    characterLayer = addChild(std::make_unique<Character>(client.parts), kCharacterZ);
    frontHair.emplace(*this, kFrontHairZ, client.frontHair);
    backHair.emplace(*this, kBackHairZ, client.backHair);
    panel.emplace(*this);
    trails.emplace(*this);
    backBtn = createSprite(*this, "BackBtn.png", {65, topRowY()}, kControlsZ);

    registerTouchAfter(0.2f);
    scheduleEveryFrame("update", [this] { update(); });
}

void SalonFrame::onTouchesBegan(const Touch&) {
    if (!isUnlocked(*backBtn)) return;
    if (isTouched(*backBtn)) return press(*backBtn, [this] { leaveFor(Destination::popBack, kNoAd); });

    const ToolPanel::Touched touched = panel->touch(touchPoint);
    if (touched == ToolPanel::Touched::arrow) {
        frontHair->wipeAll();
        backHair->wipeAll();
    } else if (touched == ToolPanel::Touched::nothing && panel->selectedTool()) {
        startStroke(*panel->selectedTool());
    }
}

void SalonFrame::startStroke(const Tool& tool) {
    // Must come first, since `apply` reads the colour through it.
    toolInUse = &tool;
    soundThrottleNode->reset();
    if (tool.shutsEyes) characterLayer->StopEyeBlink();
    if (tool.trail == Trail::wind) characterLayer->LipAction();
    // Runs ahead of the frame passes: `comb` works from the grip that `takeCombGrip` collects
    // here.
    if (tool.atTouchDown) apply(tool.atTouchDown);
    trails->start(tool.trail);
    if (tool.loopSound) loopSoundId = audio().loopEffect(tool.loopSound);
}

void SalonFrame::update() {
    if (toolInUse) apply(toolInUse->everyFrame);
}

void SalonFrame::apply(Pass pass) {
    const Stroke stroke{touchPoint, toolInUse->colour};
    pass(*frontHair, stroke);
    pass(*backHair, stroke);
}

void SalonFrame::onTouchesMoved(const Touch&) {
    characterLayer->lookAt(touchPoint);
    if (!toolInUse) return;
    trails->follow(toolInUse->trail, touchPoint);
    // Tools with a looping sound leave this name null and make no rubbing sound.
    if (const RubSound& sound = toolInUse->rubSound; sound.name) soundThrottleNode->play(sound.name, sound.period);
}

void SalonFrame::onTouchesEnded(const Touch&) {
    toolInUse = nullptr;
    audio().stopEffect(loopSoundId);
    playSFX("");
    characterLayer->relax();
    trails->stop();
}

}  // namespace game::salon
