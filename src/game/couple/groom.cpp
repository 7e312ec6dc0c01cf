/*
 * Builds the groom from nested sprites: the neck carries the dress and face, and the face carries
 * the eyes, hair, beard and mustache. The constructor makes these layers once, and the wear
 * methods swap their pictures or hide them; wearChoices feeds them the player's choices from
 * maintainBDPItm. The garland and the extra item are added only when a caller asks for them.
 */
#include "game/couple/groom.h"

#include "game/couple/wardrobe.h"

namespace game {
namespace {

/// Above the dress, and above a garland that comes later.
constexpr int kFaceZ = 1;

std::string dressImage(int item) {
    return formatted("BD_UseItems_%d_%d.png", whichReligeousSelect, item);
}
std::string beardImage(int item) {
    return formatted("BM_UseBeard_%d.png", item);
}
std::string mustacheImage(int item) {
    return formatted("BM_UseMuch_%d.png", item);
}
std::string extraImage(int item) {
    return formatted("BD_ExtraItm_UseItm_%d_%d.png", whichReligeousSelect, item);
}

}  // namespace

Groom* Groom::create(Node& parent, Vec2 position, float scale) {
    Groom* groomNeck = parent.addChild(std::make_unique<Groom>());
    groomNeck->setPosition(position);
    groomNeck->setScale(scale);
    return groomNeck;
}

Groom::Groom() : Sprite("BD_Neck.png") {
    groomDress = createSprite(*this, dressImage(1), {406.53f, 380.55f});
    groomFace = createSprite(*this, "BD_Face.png", {387.07f, 832.48f}, kFaceZ);
    createSprite(*groomFace, "BD_WhitePart.png", {57.53f, 65.53f}, -1);
    createSprite(*groomFace, "BD_Eyeball.png", {56.5f, 65.53f}, -1);
    createSprite(*groomFace, "BD_EyeBrow.png", {55.48f, 78});
    createSprite(*groomFace, "BD_Hair.png", {55.48f, 105.83f});
    groomBeard = createSprite(*groomFace, beardImage(1), {56.5f, 7.96f});
    groomMustache = createSprite(*groomFace, mustacheImage(1), {57.53f, 24.27f});
    // Item 1 only gave the two layers a picture to be made with; item 0 hides them.
    wearBeard(0);
    wearMustache(0);
}

void Groom::wearDress(int item) {
    // Item 0 becomes dress 1, as this layer is not hidden here.
    groomDress->setImage(dressImage(std::max(item, 1)));
}
void Groom::wearBeard(int item) {
    wearOrTakeOff(*groomBeard, item, beardImage(item));
}
void Groom::wearMustache(int item) {
    wearOrTakeOff(*groomMustache, item, mustacheImage(item));
}

void Groom::wearChoices() {
    wearDress(maintainBDPItm[kGroomDress]);
    wearBeard(maintainBDPItm[kGroomBeard]);
    wearMustache(maintainBDPItm[kGroomMustache]);
}

Sprite* Groom::addGarland() {
    return createSprite(*this, kGarlandImage, {387.06f, 660.95f});
}

void Groom::addExtra() {
    // No pointer is kept, so the layer shows the choice as it stood at this call, and a second
    // call would add a second layer.
    Sprite* groomExtra = createSprite(*groomFace, extraImage(1), {54.46f, 93.35f});
    wearOrTakeOff(*groomExtra, maintainBDPItm[kGroomExtra], extraImage(maintainBDPItm[kGroomExtra]));
}

}  // namespace game
