#pragma once

#include <vector>

#include "game/salon/tools.h"
#include "game/shell/helpers.h"

namespace game::salon {

/// The shelf with its eight pages of tools, and the indicator that shows the one picked.
/// All its sprites are children of the scene's layer, and points are in that space.
class ToolPanel {
public:
    enum class Touched { nothing, shelf, arrow };

    explicit ToolPanel(Node& parent);

    /// Turns the page or picks a tool, if the touch is on an arrow or an icon.
    Touched touch(Vec2 point);
    /// None after a page turn.
    const Tool* selectedTool() const { return selected; }

private:
    void turnPage(Node& arrow, int pages);
    void setPanel();
    void pick(std::size_t slot);
    void setUseItemShow(const Tool& tool);
    float iconY() const;

    Sprite* panel;
    Sprite* prevArrow;
    Sprite* nextArrow;
    std::vector<Sprite*> toolIcons;
    Sprite* toolIndicator;
    int panelPage = 0;
    const Tool* selected = nullptr;
};

}  // namespace game::salon
