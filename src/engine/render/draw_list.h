#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/ports/gpu.h"

namespace engine {

/// How a picture's premultiplied pixels meet what is already there: (source factor, destination factor).
enum class Blend {
    normal,    ///< (one, one minus source alpha)
    additive,  ///< (one, one)
    erase,     ///< (zero, one minus source colour): opaque white clears what it covers
    replace,   ///< (one, zero): what `normal` comes to for an opaque picture, but cheaper
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Rgba colour;
};

/// Four corners in order round the edge; a triangle repeats its last.
using Quad = std::array<Vertex, 4>;

/// What one frame draws. Quads are transformed here and carry their colour, so that only a change of
/// texture, blending or clipping starts a new batch.
class DrawList {
public:
    struct Batch {
        TextureId texture = kNoTexture;
        Blend blend = Blend::normal;
        std::optional<Rect> clip;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    /// Empties the list for a new picture of the given space.
    void restart(Size space);

    void add(TextureId texture, Blend blend, const Quad& quad);
    void addRectangle(const Transform& transform, const Rect& rect, Rgba colour);

    /// Whether anything inside this box could be seen.
    bool shows(const Rect& box) const { return !box.empty() && visible_.intersects(box); }

    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(const std::optional<Rect>& clip);

    Size space() const { return space_; }
    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Size space_;
    std::optional<Rect> clip_;
    Rect visible_;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
};

/// The corners of `rect` under `transform`, showing `uv` (whose height is negative for a top-down picture).
inline Quad makeQuad(const Transform& transform, const Rect& rect, const Rect& uv, Rgba colour) {
    const Vec2 corner = transform.apply(Vec2{rect.x, rect.y});
    const Vec2 across = transform.xAxis * rect.width;
    const Vec2 up = transform.yAxis * rect.height;
    return {{{corner, {uv.x, uv.y}, colour},
             {corner + across, {uv.right(), uv.y}, colour},
             {corner + across + up, {uv.right(), uv.top()}, colour},
             {corner + up, {uv.x, uv.top()}, colour}}};
}

}  // namespace engine
