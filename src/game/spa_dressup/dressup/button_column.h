#pragma once

#include <optional>
#include <vector>

#include "engine/scene/layer.h"
#include "game/shell/helpers.h"

namespace game {

/// A column of category buttons, on a layer that can slide away. The selected one blinks and takes no press.
class ButtonColumn : public Layer {
public:
    ButtonColumn(const std::vector<std::string>& images, Vec2 top, float step);

    Sprite& button(int index) const { return *buttons[index]; }
    /// The first button that takes a press at a point of the design space.
    std::optional<int> buttonAt(Vec2 point) const;

    void select(int index, Colour blinkTo, Colour blinkBack);
    void deselectAll();

private:
    std::vector<Sprite*> buttons;
};

}  // namespace game
