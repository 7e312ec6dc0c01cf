/*
 * Keeps the icons of all pages in the scene at once and shows a page by scaling its own up from 0.
 * `touch` is the way in: an arrow leads to `setPanel`, which lays out the page and drops the pick,
 * and an icon leads to `pick`, which sets it and shows the indicator. Slot numbers tie `toolIcons`
 * to `tools()`, so both must keep the same order.
 */
#include "game/salon/tool_panel.h"

#include "game/salon/depth.h"

namespace game::salon {
namespace {

constexpr int kDimmedArrow = 150;

}  // namespace

// Members are initialised in the order of their declaration, and each arrow takes its height from
// a sprite made before it.
ToolPanel::ToolPanel(Node& parent)
    : panel(createSprite(parent, "GajaraV_Panel.png", {screenCentre().x, -shelfDrop()}, kPanelZ)),
      prevArrow(createSprite(parent, "Next.png", {50, panel->position().y + 165}, kPanelZ)),
      nextArrow(createSprite(parent, "Next.png", {oriented(974, 718), prevArrow->position().y}, kPanelZ)),
      toolIndicator(createSprite(parent, "setting_Back.png", {684, 795}, kControlsZ)) {
    panel->setAnchor({0.5f, 0});
    addPanelMirror(*panel);
    prevArrow->setFlippedX(true);

    for (const Tool& tool : tools()) {
        Sprite* icon = toolIcons.emplace_back(createSprite(parent, tool.icon, {tool.x, iconY()}, kPanelZ));
        icon->setAnchor({0.5f, 0});
        icon->setColour(tool.colour);
        if (!tool.isBottle) continue;
        // As children of the icon, the cap and the label grow and jump with it.
        createSprite(*icon, "HV_Color_bottle_cap.png", centreOf(*icon));
        createSprite(*icon, "HV_Color_bottle_Text.png", centreOf(*icon));
    }
    setPanel();
}

float ToolPanel::iconY() const {
    return panel->position().y + 75;
}

ToolPanel::Touched ToolPanel::touch(Vec2 point) {
    for (Sprite* arrow : {prevArrow, nextArrow}) {
        // A dimmed arrow counts as locked, which keeps `panelPage` between 0 and `kPageCount - 1`.
        if (!arrow->boundingBox().contains(point) || !isUnlocked(*arrow)) continue;
        turnPage(*arrow, arrow == nextArrow ? 1 : -1);
        return Touched::arrow;
    }
    for (std::size_t slot = 0; slot < toolIcons.size(); ++slot) {
        // Icons of other pages stand at scale 0, so their boxes have no area to touch.
        if (!toolIcons[slot]->boundingBox().contains(point)) continue;
        pick(slot);
        return Touched::shelf;
    }
    return panel->boundingBox().contains(point) ? Touched::shelf : Touched::nothing;
}

void ToolPanel::turnPage(Node& arrow, int pages) {
    TapButton();
    arrow.run(pressBounce(0.1f));
    panelPage += pages;
    setPanel();
}

void ToolPanel::setPanel() {
    for (std::size_t slot = 0; slot < toolIcons.size(); ++slot) {
        Sprite& icon = *toolIcons[slot];
        icon.stopAllActions();
        icon.setScale(0);
        icon.setY(iconY() - tools()[slot].sunk);
        if (tools()[slot].isOnPage(panelPage)) icon.run(scaleTo(0.3f, 1));
    }
    prevArrow->setOpacity(panelPage > 0 ? kOpaque : kDimmedArrow);
    nextArrow->setOpacity(panelPage < kPageCount - 1 ? kOpaque : kDimmedArrow);
    // Without this, a touch on the hair would still use a tool from the page just left.
    selected = nullptr;
    toolIndicator->setScale(0);
}

void ToolPanel::pick(std::size_t slot) {
    TapItem();
    for (Sprite* icon : toolIcons) {
        icon->stopAllActions();
        // A jump may have been stopped in mid-air, and the next one starts from wherever the icon
        // stands.
        icon->setY(iconY());
    }
    toolIcons[slot]->run(repeatForever(jumpBy(0.5f, {0, 0}, 10)));
    selected = &tools()[slot];
    setUseItemShow(*selected);
}

void ToolPanel::setUseItemShow(const Tool& tool) {
    toolIndicator->stopAllActions();
    toolIndicator->setImage(tool.icon);
    toolIndicator->setRotation(tool.indicatorTilt);
    toolIndicator->setScale(1);
    toolIndicator->setColour(tool.colour);
    // The turns add up to 0, so the swing stays centred on the tilt: the scissors, at 75, go to
    // 70, to 80 and back to 75.
    toolIndicator->run(repeatForever(sequence(rotateBy(0.33f, -5), rotateBy(0.66f, 10), rotateBy(0.33f, -5))));
}

}  // namespace game::salon
