/*
 * Plays the ceremony as a chain of seven steps, with currentTool as the shared position in it.
 * ToolEnter slides in a group of tools and opens the first one. A tap on the open tool runs
 * performStep, which closes it and calls the step's method. That method shows its item, advances
 * the bar and opens the next tool or group, often from a callback after its animation. Actions on
 * bgSprite serve as timers and also hold back taps on the tools. The last step opens no tool and
 * ends in viewComplete.
 */
#include "game/wedding/wedding_view.h"

#include "game/couple/wardrobe.h"

namespace game {
namespace {

constexpr int kVenues = 6;
constexpr int kBrideZ = 2;
constexpr int kVenueFrontZ = 10;
constexpr int kPopupZ = 15;
constexpr Bride::Look kLook{.necklacePosition = {50.47f, -50.14f}};
/// The couple's scale once they stand side by side.
constexpr float kCoupleScale = 0.67f;

// The opacity goes to zero before the item becomes visible, so it does not flash up before the
// fade.
void fadeIntoView(Node& item) {
    item.setOpacity(0);
    item.setVisible(true);
    item.run(fadeIn(0.5f));
}

/// A burst among the item's siblings, where it stands.
void burstAt(const Node& item) {
    // An item's position is in its parent's coordinates, so the burst has to be added to the
    // parent.
    setParticle(*item.parent(), item.position(), kSmallBurst);
}

}  // namespace

ScenePtr WeddingView::createScene() {
    return makeScene<WeddingView>("WeddingView");
}

void WeddingView::init() {
    // Large, and not seen before the last step.
    for (const char* image : {"Transparent.png", "MangalPhera_Popup.png"}) textures().prefetch(image);
    createVenue();
    // Sized for seven advances; every ritual step makes exactly one.
    xpBar = ProgressBar::create(*this, screenCentre().x, kRitualSteps);
    createCharacter();
    dimLayer = createSprite(*this, "Transparent.png", screenCentre(), kPopupZ);
    dimLayer->setOpacity(0);
    // Waits 1500 to the right of the centre until MangalPheraOpen brings it in.
    mangalPheraPopup = createSprite(*this, "MangalPhera_Popup.png", screenCentre() + Vec2{1500, 0}, kPopupZ);
    altar.emplace(*this);
    tools.emplace(*this);

    menuBtn = createSprite(*this, "setting_Menu.png", {55, topRowY()}, kControlsZ);
    photoBtn = createSprite(*this, "PhotoShootBtn.png", {oriented(969, 713), topRowY()}, kControlsZ);
    flowerParticle = createStoppedParticles(*this, "FlowerParticle.plist", kEffectsZ);
    flowerParticle->setPosition({screenCentre().x, contentSize().height});

    scheduleOnce("ToolEnter", 1, [this] { ToolEnter(); });
    // Comes after altar and tools are filled, since onTouchesBegan dereferences tools without a
    // check.
    registerTouchAfter();
}

void WeddingView::createVenue() {
    const int venue = dice().between(1, kVenues);
    bgSprite = createSpriteBG(*this, formatted("Wedding_BG_%d.png", venue), screenCentre());
    // Only these two venues have a front part, drawn over the couple.
    if (venue == 2 || venue == 3) {
        createSprite(*this, formatted("Wedding_BG_%d_Front.png", venue), {80, screenCentre().y}, kVenueFrontZ);
    }
}

void WeddingView::createCharacter() {
    weddingItem2 = createSprite(*this, kKnotImage, {391.17f, 597.28f});

    brideChest = Bride::create(*this, kLook, {screenCentre().x, 605.92f}, 0.8f, kBrideZ);
    brideChest->wearChoices();
    weddingItem3 = brideChest->addMangalsutra({50.54f, -42.97f});
    weddingItem4 = brideChest->addSindoor();
    brideGarland = brideChest->addGarland();
    shawl = createSprite(*brideChest, "IndianWedd_Thumb_Girl_shall.png", {389.12f, 423.24f});
    // A child of the shawl, so it can be seen only while the shawl is visible, and it follows the
    // bride when she moves and shrinks.
    pan = createSprite(*shawl, "IndianWedd_Thumb_Girl_Pan.png", {169.98f, 746.82f}, -1);

    // Starts off screen, already at his final scale. welcomeGroom moves him by -1000, to x 466.94.
    groomNeck = Groom::create(*this, {1466.94f, 610.71f}, kCoupleScale);
    groomNeck->wearChoices();
    groomNeck->addExtra();
    groomGarland = groomNeck->addGarland();

    // Items shown through setVisible are hidden that way, and those that only fade in start at
    // zero opacity. The garlands start at three times their size to shrink onto the couple.
    for (Sprite* item : {weddingItem2, shawl, pan}) item->setVisible(false);
    for (Sprite* item : {weddingItem3, weddingItem4, brideGarland, groomGarland}) item->setOpacity(0);
    for (Sprite* garland : {brideGarland, groomGarland}) garland->setScale(3);
}

void WeddingView::onTouchesBegan(const Touch&) {
    // A locked menu button stops all input here, the tools included.
    if (!isUnlocked(*menuBtn)) return;
    if (isTouched(*menuBtn)) {
        press(*menuBtn, [this] { leaveFor(Destination::levelScreen, kWithAd); });
    } else if (isTouched(*photoBtn)) {
        pressPhotoButton(*photoBtn, *menuBtn);
    }
    const Sprite& tool = (*tools)[currentTool];
    // Even an unlocked tool waits while bgSprite is busy. After the shawl, for example, the next
    // tool opens at once, but its taps count only after 0.8 seconds.
    if (!isBusy(*bgSprite) && isTouched(tool) && isUnlocked(tool)) performStep();
}

void WeddingView::performStep() {
    constexpr void (WeddingView::*kSteps[kRitualSteps])() = {&WeddingView::drapeShawl,       &WeddingView::welcomeGroom,
                                                             &WeddingView::exchangeGarlands, &WeddingView::tieKnot,
                                                             &WeddingView::giveMangalsutra,  &WeddingView::applySindoor,
                                                             &WeddingView::circleFire};
    TapButton();
    // These two lines must run before the step, because some steps raise currentTool before they
    // return. Closing first also keeps a second tap from starting the same step again.
    tools->close(currentTool);
    WeddingItmMaintain[currentTool] = 1;
    (this->*kSteps[currentTool])();
}

void WeddingView::ToolEnter() {
    tools->bringInGroup(currentTool);
    // Leaves time for the slide: step 5 starts after 0.5 seconds and slides for 0.5, so it has
    // arrived when it opens.
    bgSprite->run(sequence(delay(1), call([this] { tools->whichToolOpn(currentTool); })));
}

void WeddingView::openNextTool() {
    // Not for the last step, as the index would then pass the end of the tools.
    tools->whichToolOpn(++currentTool);
}

void WeddingView::openNextGroup() {
    ++currentTool;
    ToolEnter();
}

void WeddingView::drapeShawl() {
    xpBar->advance();
    bgSprite->run(delay(0.8f));
    fadeIntoView(*shawl);
    burstAt(*shawl);
    openNextTool();
}

void WeddingView::welcomeGroom() {
    xpBar->advance();
    bgSprite->run(delay(0.8f));
    fadeIntoView(*pan);
    burstAt(*pan);

    const auto unveil = [this] {
        altar->enter();
        for (Sprite* veil : {pan, shawl}) veil->run(fadeOut(0.5f));
        openNextGroup();
    };
    groomNeck->run(sequence(delay(0.5f), moveBy(0.5f, {-1000, 0})));
    // The bride moves aside over the same half second as the groom comes in, so unveil runs when
    // both are in place.
    brideChest->run(
        sequence(delay(0.5f), together(scaleTo(0.5f, kCoupleScale), moveTo(0.5f, {265.22f, 605.92f})), call(unveil)));
}

void WeddingView::exchangeGarlands() {
    flowerParticle->restart();
    for (Sprite* garland : {brideGarland, groomGarland}) garland->run(together(scaleTo(0.5f, 1), fadeIn(0.5f)));

    const auto finish = [this] {
        flowerParticle->stop();
        xpBar->advance();
        setParticle(*this, screenCentre(), kBigShower);
        openNextTool();
    };
    // Holds back taps for the two seconds of falling flowers, then opens the next tool.
    bgSprite->run(sequence(delay(2), call(finish)));
}

void WeddingView::tieKnot() {
    xpBar->advance();
    weddingItem2->setVisible(true);
    burstAt(*weddingItem2);
    openNextTool();
}

void WeddingView::giveMangalsutra() {
    const auto finish = [this] {
        xpBar->advance();
        setParticle(*weddingItem3, weddingItem3->position(), kSmallBurst);
        openNextGroup();
    };
    // Lifts the item by 100 at once, then lowers it by 100 as it fades in, so it ends where
    // createCharacter put it.
    weddingItem3->run(sequence(moveBy(0, {0, 100}), together(fadeIn(0.5f), moveBy(0.5f, {0, -100})), call(finish)));
}

void WeddingView::applySindoor() {
    const auto finish = [this] {
        xpBar->advance();
        setParticle(*weddingItem4, weddingItem4->position(), kSmallBurst);
        openNextTool();
    };
    weddingItem4->run(sequence(fadeIn(0.5f), call(finish)));
}

void WeddingView::circleFire() {
    bgSprite->run(sequence(delay(0.5f), call([this] { MangalPheraOpen(); })));
}

void WeddingView::MangalPheraOpen() {
    const auto lighten = [this] {
        flowerParticle->stop();
        dimLayer->run(fadeOut(1));
    };
    const auto finish = [this] {
        xpBar->advance();
        viewComplete();
        tools->sendAwayLastGroup();
    };
    flowerParticle->restart();
    dimLayer->run(fadeIn(0.5f));
    // Half a second in, four seconds on show and half a second out, so finish runs about five
    // seconds after the start. The dim layer, which takes a second to fade, is still clearing by
    // then.
    mangalPheraPopup->run(sequence(elasticOut(moveTo(0.5f, screenCentre())), delay(4), call(lighten),
                                   elasticIn(moveTo(0.5f, {1500, screenCentre().y})), call(finish)));
}

void WeddingView::viewComplete() {
    setParticle(*this, screenCentre(), kBigShower);
    playSound("cheer claping 2.mp3");
    photoBtn->run(pulseForever());
}

}  // namespace game
