#pragma once

#include <vector>

#include "game/shell/helpers.h"

namespace game {

constexpr int kRitualSteps = 7;

/// The ceremony's shelf, with one tool for each ritual step. They come in three groups, and one at a time is open.
class RitualTools {
public:
    explicit RitualTools(Node& parent);

    Sprite& operator[](int step) const { return *tools[step]; }

    /// Slides in the group that starts with this step, and the one before it out.
    void bringInGroup(int firstStep);
    void sendAwayLastGroup();
    /// Makes a tool tappable, and pulse.
    void whichToolOpn(int step);
    /// For good.
    void close(int step);

private:
    void createPnlTool(Node& parent);
    void sendAway(int group, float x);

    std::vector<Sprite*> tools;
};

}  // namespace game
