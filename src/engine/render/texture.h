#pragma once

#include <functional>
#include <future>
#include <optional>

#include "engine/ports/gpu.h"
#include "engine/render/draw_list.h"
#include "engine/render/trimmed_image.h"

namespace engine {

/// A picture on the GPU. Its transparent margins count towards its size, but are neither stored nor drawn.
class Texture {
public:
    /// Pixels that another thread is still decoding.
    struct Pending {
        std::future<std::optional<TrimmedImage>> image;
        std::function<void()> whenDamaged;
    };

    Texture(Gpu& gpu, Image image);
    /// It waits for its pixels only when it is about to be seen.
    Texture(Gpu& gpu, Size size, Pending pending);
    /// A texture to draw into.
    Texture(Gpu& gpu, Size size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size size() const { return size_; }
    TextureId id() const { return stored().id; }
    /// The part that is stored, in the picture's own space (y up).
    const Rect& inked() const { return stored().inked; }
    Vec2 uvAt(Vec2 point) const;

    /// Takes in pending pixels, if that needs no waiting.
    void catchUp() const;

    void draw(DrawList& list, const Transform& transform, Rgba colour, Blend blend = Blend::normal) const;
    void drawPart(DrawList& list, const Transform& transform, const Rect& part, Rgba colour) const;

private:
    struct Stored {
        TextureId id = kNoTexture;
        Rect inked;
        bool opaque = false;
    };

    Stored upload(const TrimmedImage& image) const;
    const Stored& stored() const;
    bool isPending() const { return pending_.image.valid(); }

    Gpu& gpu_;
    Size size_;
    mutable Pending pending_;
    mutable Stored stored_;
};

}  // namespace engine
