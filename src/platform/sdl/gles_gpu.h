#pragma once

#include <GLES2/gl2.h>

#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "platform/sdl/window.h"

namespace platform {

/// The GPU port on OpenGL ES 2: one shader, and one draw call for each batch.
class GlesGpu : public engine::Gpu {
public:
    /// Throws `std::runtime_error` if the shader does not build.
    explicit GlesGpu(const Window& window);

    engine::TextureId createTexture(const engine::Image& image) override;
    engine::TextureId createTarget(int width, int height) override;
    void destroy(engine::TextureId texture) override;
    void clear(engine::TextureId target, engine::Rgba colour) override;
    void draw(engine::TextureId target, const engine::DrawList& list) override;
    engine::Image read(engine::TextureId target) override;

    /// Waits until all that was asked for is drawn.
    void finish() { glFinish(); }

private:
    struct Target {
        GLuint framebuffer = 0;
        int width = 0;
        int height = 0;

        /// The window's first row is its bottom one; a texture's is its top one, as in a picture file.
        bool isUpsideDown() const { return framebuffer != 0; }
    };

    Target bind(engine::TextureId target);
    static void clipTo(const std::optional<engine::Rect>& clip, engine::Size space, const Target& target);
    void drawQuads(const engine::Quad* quads, std::size_t count);

    const Window& window_;
    GLint placementUniform_ = 0;
    GLuint whitePixel_ = 0;
    std::vector<GLushort> quadIndices_;
    std::unordered_map<engine::TextureId, Target> targets_;
};

}  // namespace platform
