#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture that nodes can be drawn into; transparent at first.
class RenderTexture : public Node {
public:
    explicit RenderTexture(Size size);

    /// Makes it transparent again.
    void clear();

    /// Draws, at once and over what is there, all that `paint` puts on the list (with `Node::draw`).
    /// One node drawn many times over goes out in one draw call.
    void paint(const std::function<void(DrawList&)>& paint);

    /// Saves an upright PNG with alpha. On failure the reason is logged and an older file survives.
    [[nodiscard]] bool savePng(const std::filesystem::path& path) const;

private:
    void drawContent(DrawList& list, const Transform& toList) const override;

    Texture texture_;
    /// All that has been painted since the last clearing; the rest need not be drawn.
    Rect painted_;
};

}  // namespace engine
