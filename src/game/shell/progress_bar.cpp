/*
 * A trough sprite with a timer over it that fills from left to right. create() hangs it in the top
 * row, advance() counts steps against the target, and restart() empties it and sets the target of
 * the next round.
 */
#include "game/shell/progress_bar.h"

namespace game {
namespace {

constexpr Vec2 kTroughCentre{211.27f, 45.96f};

}  // namespace

ProgressBar* ProgressBar::create(Node& parent, float x, int target, float scale) {
    ProgressBar* xpBar = parent.addChild(std::make_unique<ProgressBar>(target), kControlsZ);
    xpBar->setPosition({x, topRowY()});
    xpBar->setScale(scale);
    return xpBar;
}

ProgressBar::ProgressBar(int target)
    : Sprite("XP_ProgressBar_1.png"),
      xpProgress(addChild(std::make_unique<ProgressTimer>("XP_ProgressBar_2.png", ProgressTimer::kLeftToRight))),
      progressTarget(target) {
    xpProgress->setPosition(kTroughCentre);
}

bool ProgressBar::advance(const std::function<void()>& whenFull) {
    ++progressCount;
    const float percent = 100.0f / static_cast<float>(progressTarget) * static_cast<float>(progressCount);
    // With a target of 20, step 3 gives 100 / 20 * 3 = 15 percent. The maximum keeps a later step
    // from pulling back a bar that fill() has filled.
    xpProgress->setPercent(std::max(percent, xpProgress->percent()));
    // The test is for equality, so steps past the target return false until restart() zeroes the
    // count.
    if (progressCount != progressTarget) return false;
    whenFull();
    playSound("progress_bar1.mp3");
    fill();
    return true;
}

void ProgressBar::fill() {
    xpProgress->setPercent(100);
}

void ProgressBar::restart(int target) {
    xpProgress->setPercent(0);
    progressCount = 0;
    progressTarget = target;
}

}  // namespace game
