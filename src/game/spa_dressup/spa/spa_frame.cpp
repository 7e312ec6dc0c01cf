/*
 * Runs the treatment scene around `toolIndex`, the tool in the hand: touching a usable icon takes
 * a tool, moving works it on the face, and lifting the finger or finishing the job sends it back.
 * The checkpoints on the face decide when a brush or towel is done and mostly when a shower is,
 * while hold tools count moves and then wait. Finishing a tool dims its icon and makes the next of
 * its group usable, so icon opacity carries the order of the steps. Cucumbers stay on the eyes,
 * and so bypass the common completion. Turning the page restarts face and icons but keeps the
 * steps already counted.
 */
#include "game/spa_dressup/spa/spa_frame.h"

#include "game/shell/clock_time.h"

namespace game::spa {
namespace {

constexpr int kPanelZ = 8;
constexpr int kLightZ = 9;
constexpr int kToolZ = 10;
constexpr int kWaterZ = 11;
constexpr int kClockZ = 1001;

// A single pass earns 15: 14 tools end in `completeTool()` and one pair of cucumbers adds 1.
// `celebrateIfAllDone()` fills whatever is left.
constexpr int kProgressTarget = 17;
constexpr int kMovesToHold = 200;
constexpr float kBrushTipFromTop = 25;
constexpr int kMaskWashedPerDrop = 6;
constexpr int kDirtDriedPerDrop = 2;
/// The shower after the cucumbers is done as soon as the finger is this close to the middle of the face.
constexpr float kRinseRadius = 50;

}  // namespace

// `setPanel()` works on the face, the panel and the tool sprites, so all three must exist before
// it runs.
void SpaFrame::init() {
    audio().stopAllEffects();
    soundThrottleNode = addChild(std::make_unique<SoundThrottle>());
    createSpriteBG(*this, "SpaBG.png", screenCentre());
    xpBar = ProgressBar::create(*this, 621.57f, kProgressTarget, client.barScale);
    face.emplace(*this, client);
    createPanel();
    backBtn = createSprite(*this, "BackBtn.png", {65, topRowY()}, kControlsZ);
    setPanel();
    registerTouchAfter();
}

void SpaFrame::createPanel() {
    panel = addChild(std::make_unique<Panel>(), kPanelZ);
    // One sprite for each tool, in table order, so that a single index finds the tool, its
    // picture, its icon and its flag in `stepDone`.
    for (const Tool& each : kTools) toolSprites.push_back(createSprite(*this, each.inHand, kParkingPosition, kToolZ));

    // `Effect::none` has no entry. Looking it up with `[]` would insert a null pointer, so callers
    // test for it first.
    effects = {{Effect::water, createStoppedParticles(*this, "water1.plist", kWaterZ)},
               {Effect::steam, createStoppedParticles(*this, "steam.plist", kWaterZ)},
               {Effect::yellowLight, createStoppedParticles(*this, "yellowlight1.plist", kLightZ)},
               {Effect::pinkLight, createStoppedParticles(*this, "pinklight1.plist", kLightZ)}};
    ParticleSettings& water = effects[Effect::water]->settings();
    water.angleVariance = 70;
    water.startSize = 10;
    water.speedVariance = 100;
    water.gravity = {-500, -500};
    water.positionVariance = {20, 20};
}

void SpaFrame::turnPage(Node& arrow, int pages) {
    arrow.run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)));
    TapButton();
    // Adding the page count keeps the left operand from going negative: back from page 0 gives (0
    // - 1 + 6) % 6 = 5, and on from page 5 gives 12 % 6 = 0.
    panelPage = (panelPage + pages + kPageCount) % kPageCount;
    setPanel();
}

// Starts the page's treatment afresh. The cucumbers need parking because they may still lie on the
// eyes that `reset()` has just uncovered.
void SpaFrame::setPanel() {
    HoldTouchOFF(1);
    face->reset();
    for (const int cucumber : {kLeftCucumber, kRightCucumber}) toolSprites[cucumber]->setPosition(kParkingPosition);
    panel->showPage(panelPage);
}

void SpaFrame::onTouchesBegan(const Touch&) {
    soundThrottleNode->reset();
    if (!isUnlocked(*backBtn)) return;
    if (isTouched(*backBtn)) return press(*backBtn, [this] { leaveFor(Destination::popBack, kNoAd); });
    if (isTouched(*panel->prevArrow)) return turnPage(*panel->prevArrow, -1);
    if (isTouched(*panel->nextArrow)) return turnPage(*panel->nextArrow, 1);

    // The test of `toolIndex` ends the loop once a tool is taken, and skips it altogether while
    // the hand is full.
    for (int index = 0; index < kToolCount && toolIndex == kNoTool; ++index) {
        if (isTouched(panel->icon(index)) && isUnlocked(panel->icon(index))) takeTool(index);
    }
}

void SpaFrame::takeTool(int index) {
    TapItem();
    panel->icon(index).setOpacity(Panel::kInHand);
    // Must come before the calls below: `tool()`, `toolSprite()` and `adjustPosition()` all index
    // by it, and `kNoTool` is -1.
    toolIndex = index;
    toolSprite().setPosition(touchPoint + adjustPosition());
    toolSprite().setZ(kToolZ);

    if (tool().kind == ToolKind::brush) face->startMask(tool().mask);
    if (tool().effect == Effect::none) return;
    // The steamer's loop is the exclusive effect.
    EffectId& loop = tool().effect == Effect::steam ? SFX : loopSoundId;
    loop = audio().loopEffect(tool().loopSound);
    // Only the shower's effect starts at its offset. The others start on the picture and jump to
    // theirs with the first move, 90 up for the yellow light.
    const Vec2 offset = tool().kind == ToolKind::shower ? tool().effectOffset : Vec2{};
    effects[tool().effect]->setPosition(toolSprite().position() + offset);
    effects[tool().effect]->restart();
}

// With `bottomRight` the finger holds the picture's lower right corner: a 200 by 100 picture is
// centred 100 to the left and 50 up. With `below` the picture floats 100 above the finger. The
// shelf's drop is added in every case.
Vec2 SpaFrame::adjustPosition() const {
    const Vec2 half = centreOf(toolSprite());
    Vec2 offset{0, shelfDrop()};
    if (tool().grip == Grip::bottomRight) offset += {-half.x, half.y};
    if (tool().grip == Grip::below) offset += {0, 100};
    return offset;
}

void SpaFrame::onTouchesMoved(const Touch& touch) {
    if (toolIndex == kNoTool) return;
    toolSprite().setPosition(touchPoint + adjustPosition());
    if (tool().effect != Effect::none)
        effects[tool().effect]->setPosition(toolSprite().position() + tool().effectOffset);

    switch (tool().kind) {
        case ToolKind::brush:
            return moveBrush(toLocal(touch.previousLocation));
        case ToolKind::shower:
            return moveShower();
        case ToolKind::towel:
            return moveTowel();
        case ToolKind::cucumber:
            return moveCucumber();
        case ToolKind::hold:
            return moveHoldTool();
    }
}

void SpaFrame::onTouchesEnded(const Touch&) {
    toolTouchEnd();
}

// Reached by lifting the finger and from `completeTool()`. After a completion the hand is already
// empty, so the later lift stops at the `kNoTool` test.
void SpaFrame::toolTouchEnd() {
    audio().stopEffect(loopSoundId);
    playSFX("");
    if (toolIndex == kNoTool) return;

    HoldTouchOFF(0.5f);
    Sprite& icon = panel->icon(toolIndex);
    // The icon reappears just before the tool lands on it at 0.5 seconds; the tool is then parked
    // at once.
    icon.run(sequence(delay(0.49f), fadeIn(0)));
    toolSprite().stopAllActions();  // and with them a hold tool's pending completion
    toolSprite().run(sequence(moveTo(0.5f, panel->transform().apply(icon.position())), moveTo(0, kParkingPosition)));
    if (tool().effect != Effect::none) effects[tool().effect]->stop();
    toolIndex = kNoTool;
}

void SpaFrame::moveBrush(Vec2 previousTouch) {
    const Vec2 half = centreOf(toolSprite());
    // From the finger to the brush's tip. For a 200 by 100 picture held at its lower right corner
    // with `tipX` 25, that is 175 to the left and 75 up, before the shelf's drop.
    const Vec2 toTip = adjustPosition() + Vec2{tool().tipX - half.x, half.y - kBrushTipFromTop};
    face->drawTexture(touchPoint + toTip, previousTouch + toTip);
    if (face->checkpoints.brush(face->brushBox()) > 0) playRubSound();
    if (!face->checkpoints.areAllBrushed()) return;

    showClock();
    // Clears what is left of the snapshot, since the checkpoints can all be brushed while bare
    // patches remain between them.
    face->showWholeMask();
    completeTool();
}

void SpaFrame::moveShower() {
    const Vec2 head = toolSprite().position();
    // The water lands in a 50 by 50 square to the lower left of the picture's centre; only newly
    // wetted points are returned.
    const int newDrops = face->checkpoints.wet({head.x - 125, head.y - 50, 50, 50});
    // This shower has mask 0, which `Face::mask()` would turn into index -1, so it must not reach
    // the other branch.
    if (toolIndex == kCucumberShower) {
        if (!face->checkpoints.areAllWet() && distance(touchPoint, client.masks) >= kRinseRadius) return;
        face->checkpoints.forget();
        face->uncoverEyes();
        // They slide down rather than being parked. `takeTool()` or `setPanel()` positions them
        // anew before their next use.
        for (const int cucumber : {kLeftCucumber, kRightCucumber}) toolSprites[cucumber]->run(moveBy(0.7f, {0, -1500}));
    } else {
        Sprite& mask = face->mask(tool().mask);
        mask.setOpacity(mask.opacity() - kMaskWashedPerDrop * newDrops);
        // A mask is finished by a move that adds no drop when all points are wet, so the move that
        // wets the last one does not end it. Any opacity left over goes with `hideMasks()`.
        if (newDrops > 0 || !face->checkpoints.areAllWet()) return;
    }
    face->hideMasks();
    completeTool();
}

void SpaFrame::moveTowel() {
    const Vec2 middle = toolSprite().position();
    const int dried = face->checkpoints.dry({middle.x - 30, middle.y - 30, 60, 70});
    if (dried > 0) playRubSound();

    const bool done = !face->checkpoints.showAnyDrop();
    // Dirt fades by 2 for each drop dried, so 10 drops take 20 off its opacity; whatever remains
    // vanishes with the last drop. A towel with `Dirt::none` gets null here.
    if (Sprite* dirt = face->dirt(tool().dries))
        dirt->setOpacity(done ? 0 : dirt->opacity() - kDirtDriedPerDrop * dried);
    if (!done) return;
    if (toolIndex == kCucumberTowel) face->checkpoints.forget();
    completeTool();
}

void SpaFrame::moveCucumber() {
    const std::optional<Vec2> place = face->coverEyeAt(toolSprite().position());
    if (!place) return;
    TapItem();
    // Puts it below later tools, which are drawn at `kToolZ`; `takeTool()` raises it again. Its
    // icon stays invisible until the towel's `passOn()` or a page change.
    toolSprite().setZ(kPanelZ);
    toolSprite().setPosition(*place);
    toolIndex = kNoTool;  // so it stays on the eye
    if (!face->areBothEyesCovered()) return;

    // Unlike the other tools, every pair counts.
    playSFX("");
    showClock();
    xpBar->advance();
    face->checkpoints.forget();
    face->clearEyeShadows();
    HoldTouchOFF(1);
    setParticle(*this, screenCentre(), kSmallBurst);
    // A cucumber has no `next`, so the shower is unlocked directly.
    unlock(panel->icon(kCucumberShower));
}

void SpaFrame::moveHoldTool() {
    // The 200th move starts the final wait, and the busy test keeps further moves from starting a
    // second one. Lifting the finger cancels the wait but not the count, so the next move of a
    // hold tool starts the wait again.
    if (++holdCounter < kMovesToHold || isBusy(toolSprite())) return;
    const auto complete = [this] {
        holdCounter = 0;
        completeTool();
    };
    toolSprite().run(sequence(delay(tool().holdSeconds), call(complete)));
}

void SpaFrame::showClock() {
    addChild(ClockTime::create(), kClockZ);
}

void SpaFrame::completeTool() {
    // Kept because `toolTouchEnd()` empties the hand, while the code after it still needs the
    // index.
    const int finished = toolIndex;
    playSFX("");
    if (!stepDone[finished]) xpBar->advance();
    stepDone[finished] = true;
    setParticle(*this, screenCentre(), kSmallBurst);
    celebrateIfAllDone();
    toolTouchEnd();
    if (!kTools[finished].next) return;

    // After the icon's own return, so that the dimming is what stays.
    run(sequence(delay(0.6f), call([this, finished] { panel->passOn(finished); })));
    // Outlasts the 0.6 seconds above, so the finished icon cannot be taken again before it is
    // dimmed.
    HoldTouchOFF(1);
}

// Every group ends with a towel or is a hold tool, so those stand for the whole treatment.
void SpaFrame::celebrateIfAllDone() {
    if (allDone) return;
    for (int index = 0; index < kToolCount; ++index) {
        const Tool& each = kTools[index];
        const bool endsGroup = each.kind == ToolKind::towel || each.kind == ToolKind::hold;
        // The spare steamers are parked and can never be done, so they are left out. That leaves
        // seven tools: 2, 5, 6, 11, 15, 16 and 17.
        if (endsGroup && each.place != kParkingPosition && !stepDone[index]) return;
    }
    allDone = true;
    setParticle(*this, {}, kBigShower);
    setParticle(*this, {}, kBigShower);
    xpBar->fill();
}

}  // namespace game::spa
