/*
 * Builds the invitation card as a paper layer with five item layers as its children. Their places
 * are therefore in the paper's own coordinates, and they follow it when it grows in. A new paper
 * uses growIn, and all other categories use popIn.
 */
#include "game/wedding/invite_card_view.h"

namespace game {
namespace {

enum { kPaper, kNamePlate };

constexpr DecorationCategory kCategories[] = {{9, 65, 1}, {9, 190}, {9, 315}, {9, 440}, {9, 565}, {9, 690}};
constexpr DecorationTable kTable{
    .background = "CardView_BG.png",
    .thumbPattern = "CardView_MainThumb_%d.png",
    .itemPattern = "CardView_UseItems_%d_%d.png",
    .categories = kCategories,
    .thumbY = 140.02f,
    .lockSeconds = 0.5f,
    .adOnlyAfterChange = true,
};

// Entry i belongs to category i + 1, since the paper is category 0: the first place here is for
// kNamePlate.
constexpr Vec2 kPlacesOnPaper[] = {
    {298.24f, 357.42f},  // name plate
    {333.06f, 469.68f},  // emblem
    {131.33f, 485},      // hanging ornament
    {209.16f, 212.53f},  // motif
    {266.5f, 354.54f},   // border
};

}  // namespace

ScenePtr InviteCardView::createScene() {
    return makeScene<InviteCardView>("InviteCardView");
}

InviteCardView::InviteCardView() : DecorationFrame(kTable) {}

void InviteCardView::createItems() {
    Sprite* paper = addItemLayer(*this, {384, 540});
    for (const Vec2 place : kPlacesOnPaper) addItemLayer(*paper, place);
    // A child of the name plate's layer, kept invisible until a plate is first chosen.
    nameFrame = createSprite(*itemLayers[kNamePlate], "Card_FrameNAME.png", {213.93f, 83.5f});
    nameFrame->setOpacity(0);
}

void InviteCardView::showVariant(int category, int variant) {
    if (category == kPaper) return growIn(*itemLayers[kPaper], itemImage(kPaper, variant));
    popIn(*itemLayers[category], itemImage(category, variant));
    if (category == kNamePlate) {
        // Back to zero first, so that the fade plays again for each later plate.
        nameFrame->setOpacity(0);
        nameFrame->run(fadeIn(0.3f));
    }
}

}  // namespace game
