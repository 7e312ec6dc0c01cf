/*
 * Drives a decoration scene from its table, while the derived class builds the layers and animates
 * the changes. A tap on a thumb moves that category's counter on, shows the variant through
 * `showVariant()` and prefetches the one after it. Thumbs, counters, flags and prefetched pictures
 * are parallel vectors indexed by category, as are the layers. Two locks guard the taps: the menu
 * button's opacity for the whole scene, and a running delay on the background for the thumbs
 * alone.
 */
#include "game/wedding/decoration_frame.h"

#include <utility>

namespace game {

void DecorationFrame::init() {
    bgSprite = createSpriteBG(*this, table.background, screenCentre());
    xpBar = ProgressBar::create(*this, screenCentre().x, static_cast<int>(table.categories.size()));
    createItems();
    createThumbs();
    menuBtn = createSprite(*this, "setting_Menu.png", {55, topRowY()}, kControlsZ);
    nextBtn = createSprite(*this, "setting_Back.png", {oriented(969, 713), topRowY()}, kControlsZ);
    scheduleOnce("ViewStart", 1, [this] { ViewStart(); });
    registerTouchAfter();
}

std::string DecorationFrame::itemImage(int category, int variant) const {
    return formatted(table.itemPattern, category + 1, variant);
}

Sprite* DecorationFrame::addItemLayer(Node& parent, Vec2 position, int z) {
    // The number of layers so far is the new one's category, so layers must be added in table
    // order and no more often than the table has rows.
    const int category = static_cast<int>(itemLayers.size());
    const int variant = table.categories[category].startingVariant;
    Sprite* layer = createSprite(parent, variant != 0 ? itemImage(category, variant) : "", position, z);
    layer->setOpacity(variant != 0 ? kOpaque : 0);
    return itemLayers.emplace_back(layer);
}

void DecorationFrame::createThumbs() {
    constexpr float kRise = 500;
    for (const DecorationCategory& row : table.categories) {
        const Vec2 rest{row.thumbX, table.thumbY - shelfDrop()};
        const Vec2 start = table.thumbsEnterFromX ? Vec2{*table.thumbsEnterFromX, rest.y} : rest - Vec2{0, kRise};
        const int number = static_cast<int>(categoryThumbs.size()) + 1;
        Sprite* thumb = createSprite(*this, formatted(table.thumbPattern, number), start, table.thumbZ);
        // Stays locked until `ViewStart()` has slid it into place and faded it in.
        lock(*thumb);
        categoryThumbs.push_back(thumb);
        thumbTargets.push_back(rest);
        variantCounters.push_back(row.startingVariant);
        stepDone.push_back(false);
        // Needs the counter pushed above, which `comingVariant()` reads.
        comingPictures.push_back(prefetchVariant(number - 1));
    }
}

void DecorationFrame::ViewStart() {
    for (int i = 0; i < std::ssize(categoryThumbs); ++i) {
        const float wait = 0.1f * static_cast<float>(i);
        categoryThumbs[i]->run(sequence(delay(wait), exponentialOut(moveTo(0.5f, thumbTargets[i])), fadeIn(0)));
    }
}

void DecorationFrame::onTouchesBegan(const Touch&) {
    if (!isUnlocked(*menuBtn)) return;
    if (isTouched(*menuBtn)) {
        press(*menuBtn, [this] { leaveFor(Destination::levelScreen, changedFlag || !table.adOnlyAfterChange); });
    } else if (isTouched(*nextBtn)) {
        press(*nextBtn, *menuBtn, [this] { leaveForNextStep(completed); });
    }
    // Only the thumbs wait for the new variant's animation; the buttons above still answer.
    if (isBusy(*bgSprite)) return;
    for (int i = 0; i < std::ssize(categoryThumbs); ++i) {
        if (isTouched(*categoryThumbs[i]) && isUnlocked(*categoryThumbs[i])) return nextVariant(i);
    }
}

void DecorationFrame::nextVariant(int category) {
    TapButton();
    // Nothing is seen of this action: while it runs, `isBusy()` keeps the next tap out.
    bgSprite->run(delay(table.lockSeconds));
    categoryThumbs[category]->run(squash(0.9f, 1.1f));
    if (!stepDone[category]) xpBar->advance();
    stepDone[category] = true;

    variantCounters[category] = comingVariant(category);
    changedFlag = true;
    textures().dropUnused();  // the variants gone by are large, and there are dozens
    showVariant(category, variantCounters[category]);
    // Replaced only now, so that the pictures for this tap were still held during `dropUnused()`
    // and `showVariant()`.
    comingPictures[category] = prefetchVariant(category);

    if (completed || !isEveryCategoryChanged()) return;
    completed = true;
    setParticle(*this, screenCentre(), kBigShower);
    nextBtn->setScale(1);
    nextBtn->run(pulseForever());
}

int DecorationFrame::comingVariant(int category) const {
    // Runs from 1 to the number of variants and round again: with 9 of them, 0 gives 1, 8 gives 9
    // and 9 gives 1.
    return variantCounters[category] % table.categories[category].variants + 1;
}

DecorationFrame::Pictures DecorationFrame::prefetchVariant(int category) const {
    const int variant = comingVariant(category);
    return {textures().prefetch(itemImage(category, variant)), textures().prefetch(companionImage(category, variant))};
}

// A category that has come full circle to its starting variant does not count.
bool DecorationFrame::isEveryCategoryChanged() const {
    // True when every counter is above its starting variant. A category starting with 1 counts at
    // 2 but not when back at 1; one starting with 0 counts from its first tap.
    return std::ranges::equal(variantCounters, table.categories, std::greater(), {},
                              &DecorationCategory::startingVariant);
}

void DecorationFrame::growIn(Sprite& layer, const std::string& image) {
    layer.setImage(image);
    layer.setScale(0.1f);
    layer.run(sequence(exponentialOut(scaleTo(0.3f, 1)), call([&layer] { burstOn(layer); })));
}

void DecorationFrame::popIn(Sprite& layer, const std::string& image, std::function<void()> then) {
    // The default burst is filled in here because it needs the layer.
    if (!then) then = [&layer] { burstOn(layer); };
    layer.setImage(image);
    layer.setScale(2);
    layer.setOpacity(0);
    layer.run(sequence(together(scaleTo(0.3f, 1), fadeIn(0.3f)), call(std::move(then))));
}

ProgressTimer* DecorationFrame::wipeIn(Sprite& layer, std::unique_ptr<ProgressTimer> wipe, std::function<void()> then) {
    // A layer that has not shown a picture yet has no size to be covered.
    layer.setContentSize(wipe->contentSize());
    wipe->setPosition(centreOf(layer));
    // `then` runs before the wipe is removed, so it can put the finished picture on the layer
    // without a gap.
    wipe->run(sequence(progressFromTo(kWipeSeconds, 0, 100), call(std::move(then)), removeSelf()));
    // The layer owns the wipe, so the returned pointer is good only until the wipe removes itself.
    return layer.addChild(std::move(wipe));
}

}  // namespace game
