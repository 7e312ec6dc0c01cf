/*
 * Moves a list inside a clipped view by finger, by inertia or by an action. grab() starts the
 * glide() schedule, which measures the finger's speed while held_ is true and spends it once the
 * finger is up. halt() ends all three kinds of movement and comes first in whatever starts a new
 * one, so that two never pull at the list together.
 */
#include "engine/scene/scroll_view.h"

#include <utility>

#include "engine/action/actions.h"

namespace engine {
namespace {

constexpr std::string_view kGlide = "glide";
// A release at speed 20 moves on at 19, 18.05 and so on, and falls below kSlowestGlide on the 59th
// step.
constexpr float kSpeedKeptPerStep = 0.95f;
constexpr float kSlowestGlide = 1.0f;
/// The weight of the latest step in the finger's speed; the rest smooths over steps without a move.
constexpr float kLatestStepWeight = 0.4f;

}  // namespace

ScrollView::ScrollView(Size viewSize, Size listSize) : content_(addChild(std::make_unique<Node>())) {
    setAnchor({0, 0});
    setContentSize(viewSize);
    clipChildrenToContent();
    content_->setAnchor({0, 0});
    setListSize(listSize);
    // A touch that ends only clears held_, and the schedule still running turns into the glide; a
    // cancelled one stops the list dead.
    listen(std::make_shared<TouchListener>(TouchListener{
        .began = [this](const Touch& touch) { return grab(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = [this](const Touch&) { held_ = false; },
        .cancelled = [this](const Touch&) { halt(); },
    }));
}

void ScrollView::setListSize(Size size) {
    content_->setContentSize(size);
    // Moves nothing by itself, but brings the list back into the range that its new size allows.
    shift(0);
}

void ScrollView::setContentOffset(Vec2 offset) {
    halt();
    content_->setPosition(offset);
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    halt();
    content_->run(moveTo(seconds, offset));
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchListener()->enabled = enabled;
    if (!enabled && held_) halt();
}

bool ScrollView::grab(const Touch& touch) {
    if (!isShown() || !Rect::of(contentSize()).contains(toLocal(touch.location))) return false;
    halt();
    held_ = true;
    scheduleEveryFrame(kGlide, [this] { glide(); });
    return true;
}

void ScrollView::drag(const Touch& touch) {
    // The list may have been let go by halt() while the finger is still down; its further moves
    // are then ignored.
    if (!held_) return;
    const float dy = toLocal(touch.location).y - toLocal(touch.previousLocation).y;
    draggedThisStep_ += dy;
    shift(dy);
}

void ScrollView::glide() {
    if (held_) {
        // The exchange empties the sum for the next step. Steady drags of 10 give speeds of 4,
        // then 6.4, and a step without a move lowers that to 3.84 rather than to 0.
        speed_ = std::lerp(speed_, std::exchange(draggedThisStep_, 0.0f), kLatestStepWeight);
        return;
    }
    speed_ *= kSpeedKeptPerStep;
    if (std::abs(speed_) < kSlowestGlide) return halt();
    shift(speed_);
}

void ScrollView::halt() {
    held_ = false;
    speed_ = draggedThisStep_ = 0;
    unschedule(kGlide);
    content_->stopAllActions();
}

void ScrollView::shift(float dy) {
    const float top = topOffset().y;
    // A view of 300 on a list of 1000 lets y run from -700 to 0. A list of 200 has its top at 100,
    // and the max() makes both bounds 100, which pins it to the view's upper edge and keeps the
    // bounds in order for std::clamp.
    content_->setY(std::clamp(contentOffset().y + dy, top, std::max(top, 0.0f)));
}

}  // namespace engine
