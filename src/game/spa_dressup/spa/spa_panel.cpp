/*
 * Holds the icons and props of all pages at once and turns a page by scaling: what belongs to it
 * gets scale 1, the rest 0. Icon opacity tells the scene which tools can be taken; `showPage()`
 * sets it for the start of a group and `passOn()` moves it along.
 */
#include "game/spa_dressup/spa/spa_panel.h"

namespace game::spa {
namespace {

constexpr int kIconZ = 8;
constexpr int kSteamer = 6;

/// What stands behind the tools.
struct Item {
    const char* image;
    Vec2 place;
    int page;
};

constexpr Item kItems[] = {
    {"SV_MaskBottle1.png", {154, 160}, 1},
    {"SV_MaskBottle2.png", {154, 160}, 4},
    {"SV_MaskBottle3.png", {154, 160}, 0},
    {"SV_panel_plate1.png", {154, 146}, 3},
};

}  // namespace

Panel::Panel() : Sprite("GajaraV_Panel.png") {
    setAnchor({0.5f, 0});
    setPosition({screenCentre().x, -shelfDrop()});
    addPanelMirror(*this);

    const Size size = contentSize();
    prevArrow = createSprite(*this, "Next.png", {50, size.height + 50}, kIconZ);
    prevArrow->setFlippedX(true);
    nextArrow = createSprite(*this, "Next.png", {size.width - 50, size.height + 50}, kIconZ);

    for (const Item& item : kItems) panelItems.push_back(createSprite(*this, item.image, item.place));
    // Table order makes a tool's index its icon's index too.
    for (const Tool& tool : kTools) toolIcons.push_back(createSprite(*this, tool.icon, tool.place, kIconZ));
    icon(kSteamer).setX(screenCentre().x);
    icon(kRightCucumber).setFlippedX(true);
}

void Panel::showPage(int page) {
    for (int i = 0; i < std::ssize(kItems); ++i) panelItems[i]->setScale(kItems[i].page == page ? 1 : 0);
    for (int i = 0; i < kToolCount; ++i) {
        const Tool& tool = kTools[i];
        // Showers and towels start dimmed because a brush or the cucumbers must come first.
        const bool waitsItsTurn = tool.kind == ToolKind::shower || tool.kind == ToolKind::towel;
        icon(i).setScale(tool.page == page ? 1 : 0);
        icon(i).setOpacity(waitsItsTurn ? kDimmed : kOpaque);
    }
}

void Panel::passOn(int finished) {
    icon(finished).setOpacity(kDimmed);
    // `value()` throws for a tool without a successor, so the caller checks first.
    const int next = kTools[finished].next.value();
    unlock(icon(next));
    // The table can name only one successor, but both cucumbers are needed.
    if (next == kLeftCucumber) unlock(icon(kRightCucumber));
}

}  // namespace game::spa
