#pragma once

#include "engine/ports/images.h"

namespace engine {

class DrawList;

using TextureId = unsigned int;
/// As a target: the window. As a source: no picture, only the vertex colours.
constexpr TextureId kNoTexture = 0;
constexpr TextureId kScreen = 0;

/// What the game asks of the surface that it is drawn on.
struct SurfaceAttributes {
    const char* title = "";
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

class Gpu {
public:
    virtual ~Gpu() = default;

    virtual TextureId createTexture(const Image& image) = 0;
    /// A texture that can be drawn into as well; what it holds at first is undefined.
    virtual TextureId createTarget(int width, int height) = 0;
    virtual void destroy(TextureId texture) = 0;

    virtual void clear(TextureId target, Rgba colour) = 0;
    /// Stretches the list's space over the whole target. One draw call for each batch.
    virtual void draw(TextureId target, const DrawList& list) = 0;
    virtual Image read(TextureId target) = 0;
};

}  // namespace engine
