/*
 * Collects quads in draw order and groups neighbours that share texture, blend and clip into
 * batches. restart() must begin each new list.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::restart(Size space) {
    space_ = space;
    // Needs the new `space_`, from which the visible area is worked out.
    setClip(std::nullopt);
    quads_.clear();
    batches_.clear();
}

void DrawList::add(TextureId texture, Blend blend, const Quad& quad) {
    // Only the last batch can grow: textures A, A, B, A make three batches, which keeps the order
    // of drawing.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip_) {
        batches_.push_back({.texture = texture, .blend = blend, .clip = clip_, .firstQuad = quads_.size()});
    }
    quads_.push_back(quad);
    ++batches_.back().quadCount;
}

void DrawList::addRectangle(const Transform& transform, const Rect& rect, Rgba colour) {
    if (colour.a > 0 && shows(transform.apply(rect)))
        add(kNoTexture, Blend::normal, makeQuad(transform, rect, {}, colour));
}

void DrawList::setClip(const std::optional<Rect>& clip) {
    clip_ = clip;
    visible_ = clip ? intersection(*clip, Rect::of(space_)) : Rect::of(space_);
}

}  // namespace engine
