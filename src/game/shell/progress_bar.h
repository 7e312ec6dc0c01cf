#pragma once

#include "engine/scene/progress_timer.h"
#include "game/shell/helpers.h"

namespace game {

/// The bar in the top row that counts a scene's steps towards a target.
class ProgressBar : public Sprite {
public:
    static ProgressBar* create(Node& parent, float x, int target, float scale = 1);
    explicit ProgressBar(int target);

    /// Counts one step. The step that reaches the target calls `whenFull`, fills the bar, plays its tune
    /// and returns true.
    bool advance(const std::function<void()>& whenFull = [] {});
    /// Fills the bar for good, without a sound; later steps are still counted.
    void fill();
    /// Empties the bar for another round.
    void restart(int target);

    int target() const { return progressTarget; }

private:
    ProgressTimer* xpProgress;
    int progressCount = 0;
    int progressTarget;
};

}  // namespace game
