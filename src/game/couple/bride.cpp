/*
 * Builds the bride from nested sprites: the chest carries the dress and face, and the face carries
 * the eyes, makeup, hair and crown, so those are placed relative to it. The constructor makes
 * these layers once, and the wear methods afterwards swap a layer's picture or hide it. Dress and
 * crown pictures also depend on whichReligeousSelect at the moment of the call.
 */
#include "game/couple/bride.h"

#include "game/couple/wardrobe.h"

namespace game {
namespace {

struct Place {
    Vec2 position;
    int z;
};

/// On the face; the necklace's position comes with the look.
constexpr Place kMakeupPlaces[] = {
    {{50.52f, 31.37f}, 0},  // blush
    {{49.5f, 58.24f}, -1},  // irises, seen through the face's holes
    {{49.5f, 21.74f}, 0},   // lips
    {{49.5f, 61.12f}, 0},   // eye shadow
    {{72.02f, 47.68f}, 0},  // nose ring
    {{49.52f, 24.63f}, 1},  // earrings, over the hair
    {{}, 0},                // necklace
};

// With whichReligeousSelect at 2, item 3 gives "GD_UseItems_2_3.png".
std::string dressImage(int item) {
    return formatted("GD_UseItems_%d_%d.png", whichReligeousSelect, item);
}
std::string crownImage(int item) {
    return formatted("GD_UseItems_%d_BackSide_%d.png", whichReligeousSelect, item);
}
std::string makeupImage(int layer, int item) {
    return formatted("GMK_UseItems_%d_%d.png", layer, item);
}

bool isAlwaysWorn(int layer) {
    return layer == Bride::kEyeColour || layer == Bride::kLipstick;
}

}  // namespace

Bride* Bride::create(Node& parent, const Look& look, Vec2 position, float scale, int z) {
    Bride* brideChest = parent.addChild(std::make_unique<Bride>(look), z);
    brideChest->setPosition(position);
    brideChest->setScale(scale);
    return brideChest;
}

Bride::Bride(const Look& look) : Sprite("GDP_GirlChest.png") {
    brideDress = createSprite(*this, dressImage(1), {415.74f, 363.16f});
    brideFace = createSprite(*this, "GDP_GirlFace.png", {376.84f, 806.57f});
    createSprite(*brideFace, "GDP_Girl_WhitePart.png", {49.5f, 58.24f}, -1);
    createMakeup(look);
    createSprite(*brideFace, "GDP_Girl_EyeLiner.png", {50.54f, 60.13f});
    createSprite(*brideFace, "GDP_Girl_Hair.png", {49.5f, 73.59f});
    // The layer needs some picture to be made with; wearCrown puts in the chosen one when it shows
    // the crown.
    brideCrown = createSprite(*brideFace, crownImage(7), {49.5f, 142.69f});
    brideCrown->setVisible(false);
}

void Bride::createMakeup(const Look& look) {
    for (int layer = kBlush; layer <= kNecklace; ++layer) {
        // Layers count from 1 and the arrays from 0, so the nose ring, layer 5, takes entry 4.
        const Place& place = kMakeupPlaces[layer - 1];
        brideMakeupLayers[layer - 1] =
            createSprite(*brideFace, makeupImage(layer, look.startingMakeup), place.position, place.z);
        makeup(layer).setVisible(isAlwaysWorn(layer));
    }
    makeup(kNecklace).setPosition(look.necklacePosition);
    if (look.expression) {
        // Parked rather than hidden, because wearMakeup makes the lipstick visible again even for
        // item 0.
        makeup(kLipstick).setPosition(kParkingPosition);
        lipsSprite = createSprite(*brideFace, look.expression, {49.52f, 20.94f});
    }
}

void Bride::wearDress(int item) {
    brideDress->setImage(dressImage(std::max(item, 1)));
}

void Bride::wearCrown(int item) {
    wearOrTakeOff(*brideCrown, item, crownImage(item));
}

void Bride::wearMakeup(int layer, int item) {
    // Raised before the visibility is decided: item 0 leaves lipstick 1 on, while for blush it
    // hides the layer.
    if (isAlwaysWorn(layer)) item = std::max(item, 1);
    wearOrTakeOff(makeup(layer), item, makeupImage(layer, item));
}

void Bride::wearChoices() {
    // An entry of 0 means nothing is worn there, which the wear methods turn into dress 1 or a
    // hidden crown.
    wearDress(maintainDPItm[kBrideDress]);
    wearCrown(maintainDPItm[kBrideCrown]);
    for (int layer = kBlush; layer <= kNecklace; ++layer) wearMakeup(layer, maintainMKItm[layer]);
}

Sprite* Bride::addGarland() {
    return createSprite(*this, kGarlandImage, {374.82f, 638.02f});
}

Sprite* Bride::addMangalsutra(Vec2 positionOnFace) {
    return createSprite(*brideFace, "IndianWedd_UseItems_3.png", positionOnFace);
}

Sprite* Bride::addSindoor() {
    return createSprite(*brideFace, "IndianWedd_UseItems_4.png", {52.07f, 101.68f});
}

}  // namespace game
