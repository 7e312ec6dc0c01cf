/*
 * Fills the shared decoration frame with the car's four categories. The paint layer is the car
 * itself and carries the other layers as children, so they grow along with it. Paint and ribbons
 * are changed as a pair, whichever of them is tapped.
 */
#include "game/wedding/car_deco_view.h"

namespace game {
namespace {

// The order must match `kCategories`; it also fixes the numbers in the picture names.
enum { kPaint, kRoof, kRibbons, kBonnet };

constexpr DecorationCategory kCategories[] = {{9, 97, 1}, {10, 287}, {9, 477}, {9, 667}};
constexpr DecorationTable kTable{
    .background = "CarView_BG.png",
    .thumbPattern = "CarView_MainThumb_%d.png",
    .itemPattern = "CarView_UseItems_%d_%d.png",
    .categories = kCategories,
    .thumbY = 140.02f,
    .lockSeconds = 0.5f,
};

constexpr Vec2 kRoofTop{371.71f, 806.46f};

}  // namespace

ScenePtr CarDecoView::createScene() {
    return makeScene<CarDecoView>("CarDecoView");
}

CarDecoView::CarDecoView() : DecorationFrame(kTable) {}

void CarDecoView::createItems() {
    // Must be added first, because layers take their category from the order of the calls.
    Sprite* car = addItemLayer(*this, {384, 461.99f});
    for (int category = kRoof; category <= kBonnet; ++category) addItemLayer(*car, centreOf(*car));
}

// Names the other half of the pair, so that the frame prefetches both pictures.
std::string CarDecoView::companionImage(int category, int variant) const {
    if (category == kPaint) return itemImage(kRibbons, variant);
    return category == kRibbons ? itemImage(kPaint, variant) : "";
}

void CarDecoView::showVariant(int category, int variant) {
    // Ribbons are cut to fit one car, so the two always show the same variant: that of the last one tapped.
    if (category == kPaint || category == kRibbons) {
        // With paint at 3 and ribbons not yet tapped, a tap on ribbons turns both to variant 1.
        for (const int bound : {kPaint, kRibbons}) itemLayers[bound]->setImage(itemImage(bound, variant));
    }
    Sprite& layer = *itemLayers[category];
    const std::string image = itemImage(category, variant);
    if (category == kPaint) return growIn(layer, image);
    if (category == kRoof) return popIn(layer, image, [this] { setParticle(*this, kRoofTop, kSmallBurst); });
    popIn(layer, image);
}

}  // namespace game
