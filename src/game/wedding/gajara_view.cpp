/*
 * Builds the bride's picture with three item layers, and shows a chosen variant with a different
 * effect for each category. The ring is wiped in and gets its image when the wipe ends, while the
 * braid and the ornament get theirs at once. All three finish through the same reveal lambda.
 */
#include "game/wedding/gajara_view.h"

namespace game {
namespace {

enum { kRing, kBraid, kOrnament };

constexpr DecorationCategory kCategories[] = {{10, 102.4f}, {10, 371.71f}, {11, 642.05f}};
// Shared by the panel and the thumbnails, and above the overlay's 3, so the overlay does not cover
// them.
constexpr int kPanelZ = 5;
constexpr DecorationTable kTable{
    .background = "Gajara_NewBG.png",
    .thumbPattern = "GajaraV_MainThumb_%d.png",
    .itemPattern = "GajaraV_UseItems_%d_%d.png",
    .categories = kCategories,
    .thumbY = 216.35f,
    .thumbZ = kPanelZ,
    .thumbsEnterFromX = 1000,
    .lockSeconds = 0.7f,
    .adOnlyAfterChange = true,
};

}  // namespace

ScenePtr GajaraView::createScene() {
    return makeScene<GajaraView>("GajaraView");
}

GajaraView::GajaraView() : DecorationFrame(kTable) {}

void GajaraView::createItems() {
    createSprite(*this, "GajaraV_Girl.png", {384, 432.84f});
    createSprite(*this, "GajaraV_Ambodo.png", {384, 813.77f}, 2);
    // Added in the order of the enum, as itemLayers is indexed by category. The z values alone put
    // the ring (1) below the bun (2).
    addItemLayer(*this, {387.07f, 791.7f}, 1);  // the ring, under the bun
    addItemLayer(*this, {384, 508.65f});        // down the braid
    addItemLayer(*this, {387.07f, 806.1f}, 2);  // the ornament, on the bun

    Sprite* overlaySprite = createSprite(*this, "GajaraV_Transparent.png", screenCentre(), 3);
    const Vec2 topEdge{centreOf(*overlaySprite).x, overlaySprite->contentSize().height};
    // A second copy of the overlay, flipped by the scale of -1 about its top-centre anchor. It
    // stands on the overlay's top edge and so continues it upwards.
    createSprite(*overlaySprite, overlaySprite->image(), topEdge, 1, 1, -1)->setAnchor({0.5f, 1});
    createSprite(*this, "GajaraV_Panel.png", {384, 95 - shelfDrop()}, kPanelZ);
}

void GajaraView::showVariant(int category, int variant) {
    Sprite& layer = *itemLayers[category];
    const std::string image = itemImage(category, variant);
    const auto reveal = [this, &layer, image] {
        layer.setOpacity(kOpaque);
        layer.setImage(image);
        setParticle(*this, layer.position(), kSmallBurst);
    };

    if (category == kRing) {
        // The old ring must not show behind the wipe; reveal makes the layer opaque again.
        layer.setOpacity(0);
        ProgressTimer* wipe = wipeIn(layer, std::make_unique<ProgressTimer>(image, ProgressTimer::Radial{}), reveal);
        // Starts half a turn back and reaches 0 after kWipeSeconds, so the image ends upright.
        wipe->setRotation(-180);
        wipe->run(rotateTo(kWipeSeconds, 0));
        return;
    }
    if (category == kBraid) layer.run(squash());
    if (category == kOrnament) popIn(layer, image);
    reveal();
}

}  // namespace game
