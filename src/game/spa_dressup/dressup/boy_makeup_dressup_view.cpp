/*
 * Supplies the groom, his column of buttons and his three item lists to the shared dress-up frame.
 * A tapped category button sets openCategory and opens the panel, which asks currentList() for the
 * matching list. That list carries the calls that dress the groom and play the sparkle, and a
 * pointer to the saved choice, so the frame needs no knowledge of the groom.
 */
#include "game/spa_dressup/dressup/boy_makeup_dressup_view.h"

namespace game {
namespace {

struct Category {
    ListLayout layout;
    const char* thumbPattern;
    const char* purchaseKeyPattern;
    void (Groom::*wear)(int item);
    Sprite& (Groom::*layer)() const;
};

/// In the order of their buttons. The 11 is `whichReligeousSelect`.
constexpr Category kCategories[] = {
    {{14, 2580, 190}, "BM_MuchThumb_%d.png", "BCoinPurchase_ExtraItem_2_%d", &Groom::wearMustache, &Groom::mustache},
    {{10, 1850, 190}, "BM_BeardThumb_%d.png", "BCoinPurchase_ExtraItem_3_%d", &Groom::wearBeard, &Groom::beard},
    {{10, 2850, 300}, "BD_SubThumb_11_%d.png", "BDPItemPurchase_Dress_11_%d", &Groom::wearDress, &Groom::dress},
};

}  // namespace

ScenePtr BoyMakeupDressupView::createScene() {
    return makeScene<BoyMakeupDressupView>("BoyMakeupDressupView");
}

void BoyMakeupDressupView::createCharacter() {
    groom = Groom::create(*this, {361.47f, 529.05f}, 0.95f);

    const std::vector<std::string> mainButtons{"BoySpaBtn.png",      "BoyHairSalonBtn.png", "BD_MuchButton.png",
                                               "BD_BeardButton.png", "BD_DressButton.png",  "BD_SafaButton.png"};
    // The column runs down from y 768 in steps of 125, so the dress button at index 4 sits at 768
    // - 4 * 125 = 268.
    mainButtonLayer = addChild(std::make_unique<ButtonColumn>(mainButtons, Vec2{60, 768}, 125));

    // No turbans are on offer: at scale 0 their button is never seen or hit.
    Sprite& turbanButton = mainButtonLayer->button(kGroomExtra);
    turbanButton.setOpacity(0);
    turbanButton.setScale(0);
}

void BoyMakeupDressupView::onMainButton(int index) {
    if (index == kSpaButton) return visit(Destination::groomSpa);
    if (index == kSalonButton) return visit(Destination::groomSalon);
    // Indexes 2 to 4 have an entry in kCategories. The turban button at index 5 has none, so
    // offering turbans takes a fourth entry as well as a visible button.
    openCategory = index;
    SubPanelOpen();
}

ItemList BoyMakeupDressupView::currentList() {
    // The two visiting buttons come first in the column and are skipped here: the beards, button
    // 3, use kCategories[1] and the price base MKCoinPrice[4], which the frame's init() sets to
    // 50.
    const Category& category = kCategories[openCategory - kFirstCategoryButton];
    Sprite& layer = (groom->*category.layer)();
    // The layer is held by reference, so the list must not be used once the groom is gone.
    const auto sparkle = [this, &layer] {
        setParticle(layer, centreOf(layer), kSmallBurst);
        if (&layer == &groom->dress()) setParticle(*this, screenCentre(), kBigShower);
    };
    return {
        .layout = category.layout,
        .thumbPattern = category.thumbPattern,
        .priceBase = MKCoinPrice[openCategory + 1],
        .purchaseKeyPattern = category.purchaseKeyPattern,
        .choice = &maintainBDPItm[openCategory],
        .wear = std::bind_front(category.wear, groom),
        .sparkle = sparkle,
    };
}

}  // namespace game
