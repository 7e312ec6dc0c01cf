/*
 * Draws a share of a sprite's picture, either as a straight bar or as a clock-like sweep.
 * drawContent() settles the empty and the full picture itself and hands the rest to barPart() or
 * drawSweep(), depending on whether bar_ is set. The sweep treats the picture as two halves,
 * because passedPart() cuts along a straight line and so can follow the hand through half a turn
 * only.
 */
#include "engine/scene/progress_timer.h"

#include <array>

namespace engine {
namespace {

/// The corners of what the hand of a clock, pointing along `hand` from `centre`, has passed of `rect`.
std::vector<Vec2> passedPart(const Rect& rect, Vec2 centre, Vec2 hand) {
    const std::array<Vec2, 4> corners{
        {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}};
    // Positive on the counter-clockwise side of the hand, which it has passed, and 0 on its line.
    // With the hand at three o'clock, {1, 0}, that is everything above the centre.
    const auto behind = [&](Vec2 p) { return hand.x * (p.y - centre.y) - hand.y * (p.x - centre.x); };

    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        if (behind(from) >= 0) kept.push_back(from);
        // Only a true change of sign adds a crossing, so a corner on the line is not kept twice
        // and the divisor is never 0. Values of 3 and -1 cut the edge at 3 / 4 of its length.
        if (behind(from) * behind(to) < 0) kept.push_back(lerp(from, to, behind(from) / (behind(from) - behind(to))));
    }
    return kept;
}

}  // namespace

void ProgressTimer::drawContent(DrawList& list, const Transform& toList) const {
    if (!texture() || percent_ == 0) return;
    if (percent_ == 100) return Sprite::drawContent(list, toList);
    if (bar_) return texture()->drawPart(list, toList, barPart(), vertexColour());
    drawSweep(list, toList);
}

Rect ProgressTimer::barPart() const {
    const Size size = contentSize();
    // A changeRate of 0 leaves the full length, 1 gives the share. kTopToBottom at 25 percent of a
    // 100 by 40 picture is 100 by 10, set at y = (40 - 10) * 1 = 30, along the top.
    const float width = size.width * std::lerp(1.0f, percent_ / 100, bar_->changeRate.x);
    const float height = size.height * std::lerp(1.0f, percent_ / 100, bar_->changeRate.y);
    return {(size.width - width) * bar_->midpoint.x, (size.height - height) * bar_->midpoint.y, width, height};
}

void ProgressTimer::drawSweep(DrawList& list, const Transform& toList) const {
    const Vec2 centre = contentSize().centre();
    const Rect rightHalf{centre.x, 0, centre.x, contentSize().height};
    const Rect leftHalf{0, 0, centre.x, contentSize().height};
    const bool pastSix = percent_ > 50;
    if (pastSix) texture()->drawPart(list, toList, rightHalf, vertexColour());

    // Only the half that the hand is now in needs cutting. `centre` stays the middle of the
    // picture, whatever is cut off here, so the hand keeps its pivot.
    const Rect half = intersection(pastSix ? leftHalf : rightHalf, texture()->inked());
    if (half.empty()) return;
    const float angle = radians(percent_ * 3.6f);
    const std::vector<Vec2> corners = passedPart(half, centre, {std::sin(angle), std::cos(angle)});
    const auto vertex = [&](std::size_t i) {
        return Vertex{toList.apply(corners[i]), texture()->uvAt(corners[i]), vertexColour()};
    };
    // A fan of triangles from corner 0, each sent as a quad with its last vertex doubled. Fewer
    // than three corners draw nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        list.add(texture()->id(), Blend::normal, {vertex(0), vertex(i - 1), vertex(i), vertex(i)});
    }
}

}  // namespace engine
