/*
 * Works out overlaps and enclosing boxes of rectangles, and undoes transforms.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

bool Rect::intersectsCircle(Vec2 circleCentre, float radius) const {
    // Clamping the centre to the edges gives the rectangle's nearest point, which is the centre
    // itself when that lies inside.
    const Vec2 nearest{std::clamp(circleCentre.x, x, right()), std::clamp(circleCentre.y, y, top())};
    return distance(nearest, circleCentre) <= radius;
}

Rect intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    // Spans 0 to 2 and 5 to 8 would give 2 - 5 = -3; the clamp makes that a width of 0.
    return {left, bottom, std::max(0.0f, std::min(a.right(), b.right()) - left),
            std::max(0.0f, std::min(a.top(), b.top()) - bottom)};
}

Rect enclosing(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    constexpr float kFlat = 1e-12f;
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(area) < kFlat) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};

    Transform back{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    // Scale 2 with origin (10, 0) gives axes of length 0.5 and origin (-5, 0), so (10, 0) maps
    // back to (0, 0).
    back.origin = back.applyToOffset(origin) * -1;
    return back;
}

}  // namespace engine
