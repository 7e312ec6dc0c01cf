/*
 * Keeps a texture that is drawn into on demand and shown like any other node. paint() collects
 * quads on a list of its own, sends them to the texture and widens painted_ by their boxes, and
 * drawContent() then draws that part alone. clear() must reset pixels and painted_ together.
 */
#include "engine/scene/render_texture.h"

#include "engine/engine.h"

namespace engine {
namespace {

Gpu& gpu() {
    return Engine::current().ports().gpu;
}

/// With a margin, for the pixels that an edge only grazes.
Rect boxRound(const Quad& quad) {
    constexpr float kMargin = 2;
    Rect box;
    for (const Vertex& corner : quad) {
        // Each corner counts as a small square: one at 10, 20 adds the box from 8, 18 to 12, 22.
        box = enclosing(box, {corner.position.x - kMargin, corner.position.y - kMargin, 2 * kMargin, 2 * kMargin});
    }
    return box;
}

}  // namespace

RenderTexture::RenderTexture(Size size) : texture_(gpu(), size) {
    setContentSize(size);
    clear();
}

void RenderTexture::clear() {
    gpu().clear(texture_.id(), {});
    painted_ = {};
}

void RenderTexture::paint(const std::function<void(DrawList&)>& paint) {
    DrawList list;
    list.restart(contentSize());
    paint(list);
    gpu().draw(texture_.id(), list);

    for (const DrawList::Batch& batch : list.batches()) {
        // Erasing can only take away from what is there, so it never widens the painted part. Nor
        // does it shrink it; only clear() does.
        if (batch.blend == Blend::erase) continue;
        for (std::size_t i = 0; i < batch.quadCount; ++i) {
            painted_ = enclosing(painted_, boxRound(list.quads()[batch.firstQuad + i]));
        }
    }
}

bool RenderTexture::savePng(const std::filesystem::path& path) const {
    return Engine::current().savePng(gpu().read(texture_.id()), path);
}

void RenderTexture::drawContent(DrawList& list, const Transform& toList) const {
    texture_.drawPart(list, toList, painted_, vertexColour());
}

}  // namespace engine
