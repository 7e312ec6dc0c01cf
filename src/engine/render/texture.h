#pragma once

#include "engine/geometry.h"
#include "engine/ports/gpu.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A picture on the GPU. Its transparent margins count towards its size, but are neither stored nor drawn.
class Texture {
public:
    Texture(Gpu& gpu, const Image& image);
    /// A texture to draw into.
    Texture(Gpu& gpu, Size size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    TextureId id() const { return id_; }
    Size size() const { return size_; }
    /// The part that is stored, in the picture's own space (y up).
    const Rect& inked() const { return inked_; }
    Vec2 uvAt(Vec2 point) const;

    void draw(DrawList& list, const Transform& transform, Rgba colour, Blend blend = Blend::normal) const;
    void drawPart(DrawList& list, const Transform& transform, const Rect& part, Rgba colour) const;

private:
    Gpu& gpu_;
    TextureId id_ = kNoTexture;
    Size size_;
    Rect inked_;
    bool opaque_ = false;
};

}  // namespace engine
