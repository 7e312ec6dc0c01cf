#pragma once

#include <vector>

#include "game/shell/helpers.h"

namespace game::spa {

/// Eleven unseen points of the face, by which the spa knows that a tool has been everywhere.
/// Under the shower they show, as dripping drops. Each one's tag is its state.
class Checkpoints {
public:
    Checkpoints(Node& parent, int z);

    void reset();
    /// After the cucumbers: neither brushed nor wet, though drops go on showing.
    void forget();

    /// Each of these says how many it touched just now.
    int brush(const Rect& area);
    int wet(const Rect& area);
    int dry(const Rect& area);

    bool areAllBrushed() const;
    bool areAllWet() const;
    bool showAnyDrop() const;

private:
    std::vector<Sprite*> bubbleCheckpoints;
};

}  // namespace game::spa
