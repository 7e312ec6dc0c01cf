/*
 * Runs a dress-up scene: main buttons open a list, and a tap on an item buys it, wears it or takes
 * it off. Buttons act when a touch begins, items when it ends, so that the list can be scrolled.
 * The opacity of menuBtn locks everything, while a delay running on the background blocks item and
 * main button taps for a while. Worn items move the progress bar, which pays coins into the same
 * balance that purchases draw on.
 */
#include "game/spa_dressup/dressup/dressup_frame.h"

#include <utility>

namespace game {
namespace {

constexpr int kPanelZ = 8;
/// A finger that travels this far is scrolling.
constexpr float kLongestTap = 10;

constexpr int kFirstTarget = 20;
constexpr int kTargetGrowth = 15;
constexpr int kCoinsPerFill = 100;

}  // namespace

void DressupFrame::init() {
    // Both price tables are globals and are set before any list can be built, since currentList()
    // reads its price base from them.
    DPCoinPrice = {0, 300, 100, 0};
    MKCoinPrice = {0, 0, 50, 0, 50, 0, 50, 100};

    backgroundSprite = createSpriteBG(*this, "BoyDP_BG.png", screenCentre());
    coinBox = addChild(std::make_unique<CoinBox>(), kControlsZ);
    earnMorePopup = EarnMorePopup::create(*this);
    createCharacter();
    subPanel = addChild(std::make_unique<SubPanel>(), kPanelZ);

    xpBar = ProgressBar::create(*this, 276.96f, kFirstTarget, 0.85f);
    menuBtn = createSprite(*this, "setting_Menu.png", {55, topRowY()}, kControlsZ);
    nextBtn =
        createSprite(*this, "setting_Back.png", {oriented(969, 713), phonePosChange + oriented(608, 864)}, kControlsZ);
    photoBtn = createSprite(*this, "PhotoShootBtn.png", {oriented(969, 713), topRowY()}, kControlsZ);
    // Listening starts after two seconds, by when every pointer that the touch handlers use has
    // been set.
    registerTouchAfter();
}

void DressupFrame::onTouchesBegan(const Touch& touch) {
    // Stored ahead of the lock check, so that onTouchesEnded() measures from the touch that has
    // just begun.
    touchStartPoint = touchPoint;
    if (!isUnlocked(*menuBtn)) return;
    if (earnMorePopup->isFullSize()) return answerPopup();
    touchTopButtons();
    if (!isBusy(*backgroundSprite)) touchOwnControls(touch.location);
}

void DressupFrame::touchTopButtons() {
    if (isTouched(*menuBtn)) {
        press(*menuBtn, [this] { leaveFor(Destination::levelScreen, kWithAd); });
    } else if (isTouched(*nextBtn)) {
        TapButton();
        // The lock goes on menuBtn although another button was hit, because that is the one both
        // touch handlers check.
        lock(*menuBtn);
        nextBtn->run(sequence(pressBounce(), delay(0.5f), call([this] { leaveForNextStep(kWithAd); })));
    } else if (isTouched(*photoBtn)) {
        pressPhotoButton(*photoBtn, *menuBtn);
    }
}

void DressupFrame::touchOwnControls(Vec2 location) {
    if (const auto index = mainButtonLayer->buttonAt(location)) pressMainButton(*index);
}

void DressupFrame::pressMainButton(int index) {
    TapItem();
    blockFor(0.6f);
    // This stops the actions of every button, so it has to come before the new blink and the
    // squash below.
    mainButtonLayer->deselectAll();
    if (index >= kFirstCategoryButton) mainButtonLayer->select(index, {150, 250, 150}, kWhite);
    subPanel->close();
    mainButtonLayer->button(index).run(sequence(squash(), call([this, index] { onMainButton(index); })));
}

void DressupFrame::SubPanelOpen() {
    // The frame keeps its own copy of the list, because wear(), buy() and the sparkle need it long
    // after the panel has opened.
    openList = currentList();
    subPanel->open(openList);
}

void DressupFrame::answerPopup() {
    if (!earnMorePopup->awaitsAnswer()) return;
    TapButton();
    if (!EarnMorePopup::kButtonArea.contains(touchPoint)) {
        blockFor(0.6f);
        // Scrolling was locked in buy() and is released once the popup has closed.
        earnMorePopup->close([this] { subPanel->setScrollLocked(false); });
        return;
    }

    const auto showMiniGames = [this] {
        // A top button pressed in the meantime has the last word.
        if (isUnlocked(*menuBtn)) scene().push(createMiniGameList);
    };
    const auto welcomeBack = [this] {
        coinBox->showBalance();
        earnMorePopup->close();
        subPanel->setScrollLocked(false);
    };
    earnMorePopup->pressButton();
    // The pushed list suspends this scene, so welcomeBack runs 0.1 seconds after the return and
    // shows the balance as it is by then. The closing delay keeps item taps blocked a little
    // longer.
    backgroundSprite->run(sequence(delay(0.8f), call(showMiniGames), delay(0.1f), call(welcomeBack), delay(0.1f)));
}

void DressupFrame::onTouchesEnded(const Touch& touch) {
    if (!isUnlocked(*menuBtn) || earnMorePopup->isOpen() || isBusy(*backgroundSprite)) return;
    // The distance is taken between the start and the end of the touch: 9 units still make a tap,
    // 10 make a scroll.
    if (distance(touchStartPoint, touchPoint) >= kLongestTap) return;
    const std::optional<int> item = subPanel->itemAt(touch.location);
    if (!item) return;

    playSound("Tap18.mp3");
    // Buying does not dress the figure; an item just bought is worn at the next tap.
    if (!subPanel->isOwned(*item)) return buy(*item);
    // A tap on the item already worn puts item 0 in its place, with no sparkle and no step on the
    // bar, so tapping one item over and over earns a step at every second tap at most.
    if (*openList.choice == *item) return wear(0);
    blockFor(0.5f);
    wear(*item);
    openList.sparkle();
    setProgress();
}

void DressupFrame::wear(int item) {
    *openList.choice = item;
    subPanel->markWorn(item);
    openList.wear(item);
}

void DressupFrame::buy(int item) {
    const int price = openList.priceOf(item);
    // A balance equal to the price is enough: 300 coins buy an item for 300 and leave 0.
    if (price > TotalCoin) {
        subPanel->setScrollLocked(true);
        earnMorePopup->open();
        return;
    }
    store().save(openList.purchaseKey(item), true);
    playSound("check_sound.mp3");
    coinBox->spend(price);
    subPanel->markOwned(item, "Own");
}

void DressupFrame::setProgress() {
    if (!xpBar->advance([this] { coinBox->earn(kCoinsPerFill); })) return;
    // Each round is 15 steps longer than the last: 20, 35, 50 and so on, for the same 100 coins.
    xpBar->restart(xpBar->target() + kTargetGrowth);
    nextBtn->run(pulseForever());
    photoBtn->run(pulseForever());
    coinBox->flyCoinsFrom(xpBar->position());
    // exchange() returns the old value while setting the flag, so the big shower falls at the
    // first fill of this scene and not at later ones.
    if (!std::exchange(firstFillDone, true)) setParticle(*this, screenCentre(), kBigShower);
}

}  // namespace game
