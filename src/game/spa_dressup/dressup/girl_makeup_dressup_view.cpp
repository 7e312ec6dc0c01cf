/*
 * Builds the bride's dress-up scene and turns taps on two button columns into the list that the
 * sub panel is to show. A main button or a makeup button first sets `extraMode`, `makeupMode` and
 * `makeupCategory`, and then calls `SubPanelOpen`. `currentList` reads those fields to choose
 * between crowns, makeup and dresses. The two columns share one place on the screen, so one has to
 * leave before the other comes in.
 */
#include "game/spa_dressup/dressup/girl_makeup_dressup_view.h"

namespace game {
namespace {

constexpr Bride::Look kLook{.startingMakeup = 6, .necklacePosition = {47.47f, -51.17f}};
constexpr Vec2 kColumnTop{65, 750};
constexpr Vec2 kColumnAway{-1000, 0};

constexpr ListLayout kCrownLayout{.itemCount = 10, .startY = 1950, .step = 200, .priceBoxDrop = 90};
constexpr ListLayout kDressLayout{.itemCount = 10, .startY = 2085, .step = 220};
// Indexed by `makeupCategory`, so the rows must keep the order of the makeup buttons. The panel
// makes a list `itemCount * step` tall, and `startY` has to fit in it: the earrings get 14 * 190 =
// 2660, with item 1 at 2600 and item 14 at 2600 - 13 * 190 = 130.
constexpr ListLayout kMakeupLayouts[] = {
    {10, 1825, 190},  // blush
    {10, 1825, 190},  // eye colour
    {10, 1850, 190},  // lipstick
    {10, 1825, 190},  // eye shadow
    {10, 1825, 190},  // nose ring
    {14, 2600, 190},  // earrings
    {11, 2000, 190},  // necklace
};

/// One column leaves to the left, and then the other comes in.
Action swapFor(Node& other) {
    // Run this on the column that leaves. `other` is held by reference until the call half a
    // second later, so it must still exist then.
    return sequence(exponentialIn(moveTo(0.5f, kColumnAway)), call([&other] {
                        other.run(exponentialOut(moveTo(0.5f, {0, 0})));
                    }));
}

}  // namespace

ScenePtr GirlMakeupDressupView::createScene() {
    return makeScene<GirlMakeupDressupView>("GirlMakeupDressupView");
}

void GirlMakeupDressupView::createCharacter() {
    bride = Bride::create(*this, kLook, {384, 542}, 0.95f);

    backArrow = createSprite(*this, "BackArrow.png", {65, 851.55f}, 10);
    backArrow->setVisible(false);
    backArrow->run(repeatForever(sequence(elasticOut(scaleTo(1, 1.2f)), elasticIn(scaleTo(1, 1)))));

    // A button's place here is the index that `onMainButton` receives, so the order must agree
    // with the button constants.
    const std::vector<std::string> mainButtons{"SpaButtonThumb.png", "HairButtonThumb.png", "MakeupButtonThumb.png",
                                               "DressupButtonThumb.png", "TirunadiDressExtra_Thumb.png"};
    mainButtonLayer = addChild(std::make_unique<ButtonColumn>(mainButtons, kColumnTop, 130));

    std::vector<std::string> makeupMenuButtons;
    for (int layer = Bride::kBlush; layer <= Bride::kNecklace; ++layer) {
        makeupMenuButtons.push_back(formatted("GMK_MainThumb_%d.png", layer));
    }
    makeupMenuLayer = addChild(std::make_unique<ButtonColumn>(makeupMenuButtons, kColumnTop, 100));
    // This is the same spot to which `swapFor` sends a leaving column, so the first entrance looks
    // like the later ones.
    makeupMenuLayer->setPosition(kColumnAway);
}

void GirlMakeupDressupView::onMainButton(int index) {
    // Set anew on each main button, so another button ends the crown mode. `makeupMode` may stay
    // as it was for the crowns, because `currentList` looks at `extraMode` first.
    extraMode = index == kExtraButton;
    if (index == kSpaButton) return visit(Destination::brideSpa);
    if (index == kSalonButton) return visit(Destination::brideSalon);
    if (index == kMakeupButton) return openMakeupMenu();
    if (index == kDressButton) makeupMode = false;
    SubPanelOpen();
}

void GirlMakeupDressupView::touchOwnControls(Vec2 location) {
    if (backArrow->isVisible() && isTouched(*backArrow)) closeMakeupMenu();
    DressupFrame::touchOwnControls(location);
    if (const auto category = makeupMenuLayer->buttonAt(location)) pressMakeupButton(*category);
}

void GirlMakeupDressupView::openMakeupMenu() {
    makeupMenuLayer->deselectAll();
    makeupMode = true;
    playSFX("EntryExit.mp3");
    // The main column takes 0.5 s to leave and the menu 0.5 s to arrive, which the delay waits
    // out. The arrow thus appears after 1 s, and since `touchOwnControls` wants it visible, the
    // menu can't be sent back while it is still coming in.
    mainButtonLayer->run(
        sequence(swapFor(*makeupMenuLayer), delay(0.5f), call([this] { backArrow->setVisible(true); })));
}

void GirlMakeupDressupView::closeMakeupMenu() {
    TapItem();
    blockFor(0.5f);
    backArrow->run(sequence(delay(0.3f), hide()));
    playSFX("EntryExit.mp3");
    mainButtonLayer->deselectAll();
    subPanel->close();
    makeupMenuLayer->run(swapFor(*mainButtonLayer));
}

void GirlMakeupDressupView::pressMakeupButton(int category) {
    TapItem();
    // Clears the earlier highlight first, so that one category at a time is marked.
    makeupMenuLayer->deselectAll();
    makeupMenuLayer->select(category, {150, 150, 150}, {200, 200, 200});
    blockFor(0.6f);
    makeupMenuLayer->button(category).run(squash());

    // A main button tapped on its way out may have changed the modes since the sub-menu was asked for.
    makeupMode = true;
    extraMode = false;
    makeupCategory = category;
    SubPanelOpen();
}

ItemList GirlMakeupDressupView::currentList() {
    if (extraMode) return crownList();
    return makeupMode ? makeupList() : dressList();
}

// The patterns are filled in two steps: `%%d` comes out of the first `formatted` as `%d`, which
// the panel fills with the item. With `whichReligeousSelect` at 2, item 3 gets
// "GD_SubThumb_2_Mukut_3.png". The lambdas hold `this`, so the list must not be used after the
// view is gone.
ItemList GirlMakeupDressupView::crownList() {
    return {
        .layout = kCrownLayout,
        .thumbPattern = formatted("GD_SubThumb_%d_Mukut_%%d.png", whichReligeousSelect),
        .priceBase = DPCoinPrice[kBrideCrown],
        .purchaseKeyPattern = formatted("CoinPurchase_ExtraItem_%d_%%d", whichReligeousSelect),
        .choice = &maintainDPItm[kBrideCrown],
        .wear = [this](int item) { bride->wearCrown(item); },
        .sparkle = [this] { sparkleAt(bride->face(), centreOf(bride->crown())); },
    };
}

ItemList GirlMakeupDressupView::makeupList() {
    // Two ways of counting meet here. For lipstick, `makeupCategory` is 2 and `layer` is 3:
    // thumbs, price and choice go by 3, but the purchase key is "MKItemPurchase_2_%d". Moving the
    // key to `layer` would lose track of what players have already bought.
    const int layer = makeupCategory + 1;
    return {
        .layout = kMakeupLayouts[makeupCategory],
        .thumbPattern = formatted("GMK_SubThumb_%d_%%d.png", layer),
        .priceBase = MKCoinPrice[layer],
        .purchaseKeyPattern = formatted("MKItemPurchase_%d_%%d", makeupCategory),
        .choice = &maintainMKItm[layer],
        .wear = [this, layer](int item) { bride->wearMakeup(layer, item); },
        .sparkle = [this, layer] { sparkleAt(bride->face(), bride->makeup(layer).position()); },
    };
}

// The purchase key contains `whichReligeousSelect`, so a dress bought under one selection isn't
// owned under another. The worn choice has a single entry for them all.
ItemList GirlMakeupDressupView::dressList() {
    return {
        .layout = kDressLayout,
        .thumbPattern = formatted("GD_SubThumb_%d_%%d.png", whichReligeousSelect),
        .priceBase = DPCoinPrice[kBrideDress],
        .purchaseKeyPattern = formatted("DPItemPurchase_Dress_%d_%%d", whichReligeousSelect),
        .ownedText = "Own",
        .choice = &maintainDPItm[kBrideDress],
        .wear = [this](int item) { bride->wearDress(item); },
        .sparkle = [this] { sparkleAt(bride->dress(), centreOf(bride->dress())); },
    };
}

void GirlMakeupDressupView::sparkleAt(Node& parent, Vec2 position) {
    setParticle(parent, position, kSmallBurst);
    // While eye colour is the last makeup opened, every list brings the shower.
    if (makeupCategory + 1 == Bride::kEyeColour) setParticle(*this, screenCentre(), kBigShower);
}

}  // namespace game
