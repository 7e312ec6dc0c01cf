/*
 * Sets up three layers of choices for a DecorationFrame and puts each chosen image on with a timed
 * wipe. showVariant sends category 0 to showPalanquin and the others to showHanging. In both, the
 * layer takes its new image only in the callback at the wipe's end. The palanquin is split over an
 * item layer and frontLayer, so both must change to the same variant.
 */
#include "game/wedding/dolli_deco_view.h"

namespace game {
namespace {

enum { kPalanquin, kCurtains, kFlowers };

constexpr DecorationCategory kCategories[] = {{10, 120, 1}, {10, 370}, {11, 620}};
constexpr DecorationTable kTable{
    .background = "DolliV_BG.png",
    .thumbPattern = "DolliV_MainThumb_%d.png",
    .itemPattern = "DolliV_UseItems_%d_%d.png",
    .categories = kCategories,
    .thumbY = 120.02f,
    .lockSeconds = 0.7f,
};

constexpr Vec2 kPalanquinCentre{384, 438};

std::string frontImage(int variant) {
    return formatted("DolliV_DoliFront_%d.png", variant);
}

}  // namespace

ScenePtr DolliDecoView::createScene() {
    return makeScene<DolliDecoView>("DolliDecoView");
}

DolliDecoView::DolliDecoView() : DecorationFrame(kTable) {}

void DolliDecoView::createItems() {
    // The calls keep the order of the enum, because itemLayers is indexed by category.
    addItemLayer(*this, kPalanquinCentre);
    // With the anchor at the top centre, the curtains hang from y 741, and scaling them in
    // showHanging moves only the lower part.
    addItemLayer(*this, {384, 741})->setAnchor({0.5f, 1});
    addItemLayer(*this, kPalanquinCentre, 2);
    frontLayer = createSprite(*this, frontImage(1), kPalanquinCentre);
}

void DolliDecoView::showVariant(int category, int variant) {
    category == kPalanquin ? showPalanquin(variant) : showHanging(category, variant);
}

std::string DolliDecoView::companionImage(int category, int variant) const {
    return category == kPalanquin ? frontImage(variant) : "";
}

void DolliDecoView::showPalanquin(int variant) {
    const std::string image = itemImage(kPalanquin, variant);
    // Both sprites keep their old images during the wipe and change together in the callback.
    wipeIn(*frontLayer, std::make_unique<ProgressTimer>(image, ProgressTimer::kLeftToRight), [this, image, variant] {
        burstOn(*frontLayer);
        frontLayer->setImage(frontImage(variant));
        itemLayers[kPalanquin]->setImage(image);
    });
}

void DolliDecoView::showHanging(int category, int variant) {
    Sprite& layer = *itemLayers[category];
    const std::string image = itemImage(category, variant);
    // Hides the old image so that it does not show behind the wipe; the callback has to restore
    // the opacity.
    layer.setOpacity(0);
    wipeIn(layer, std::make_unique<ProgressTimer>(image, ProgressTimer::kTopToBottom), [&layer, image, category] {
        burstOn(layer);
        layer.setOpacity(kOpaque);
        layer.setImage(image);
        if (category == kCurtains) layer.run(sequence(backIn(scaleTo(0.5f, 1, 0.97f)), scaleTo(0.4f, 1)));
    });
}

}  // namespace game
