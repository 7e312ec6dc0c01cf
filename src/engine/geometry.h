#pragma once

#include <cmath>
#include <numbers>

namespace engine {

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

/// A point or an offset; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline float distance(Vec2 a, Vec2 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

/// Exactly `from` at 0 and exactly `to` at 1.
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An axis-aligned rectangle, given by its bottom-left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// A rectangle without area holds no point, so a node at scale 0 takes no tap.
    constexpr bool contains(Vec2 p) const { return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    bool intersectsCircle(Vec2 circleCentre, float radius) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// What two rectangles share; empty if nothing.
Rect intersection(const Rect& a, const Rect& b);
/// The least rectangle round both; an empty one does not count.
Rect enclosing(const Rect& a, const Rect& b);

/// A map from one coordinate space into another: where its two axes and its origin land.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }
    /// The box round the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// A flattened space has no way back: every point then maps to one far away, which hits nothing.
    Transform inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToOffset(inner.xAxis), outer.applyToOffset(inner.yAxis), outer.apply(inner.origin)};
    }
};

inline Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(Vec2{rect.x, rect.y});
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    const auto belowZero = [](float value) { return value < 0 ? value : 0.0f; };
    return {corner.x + belowZero(across.x) + belowZero(up.x), corner.y + belowZero(across.y) + belowZero(up.y),
            std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

}  // namespace engine
