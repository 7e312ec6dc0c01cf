/*
 * Stacks buttons downwards from a top point and finds the one under a touch. Selecting a button
 * locks it and makes it blink; deselectAll() undoes both.
 */
#include "game/spa_dressup/dressup/button_column.h"

namespace game {

ButtonColumn::ButtonColumn(const std::vector<std::string>& images, Vec2 top, float step) {
    for (const std::string& image : images) {
        buttons.push_back(createSprite(*this, image, top));
        top.y -= step;
    }
}

std::optional<int> ButtonColumn::buttonAt(Vec2 point) const {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // The point goes through the layer's own space, so hits stay right when the column has
        // slid.
        if (button(index).boundingBox().contains(toLocal(point)) && isUnlocked(button(index))) return index;
    }
    return std::nullopt;
}

void ButtonColumn::select(int index, Colour blinkTo, Colour blinkBack) {
    lock(button(index));
    button(index).run(repeatForever(sequence(tintTo(0.3f, blinkTo), tintTo(0.3f, blinkBack))));
}

void ButtonColumn::deselectAll() {
    for (Sprite* each : buttons) {
        unlock(*each);
        // The blink has no end, so it must stop before the colour is reset, or it would tint the
        // button again.
        each->stopAllActions();
        each->setColour(kWhite);
    }
}

}  // namespace game
