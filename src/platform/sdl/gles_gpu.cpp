/*
 * Draws lists of textured, tinted quads through one shader, to the window or to textures that have
 * a framebuffer of their own. Clearing, drawing and reading go through bind first, which chooses
 * the framebuffer and resets viewport and clipping, so none of them relies on what the last call
 * left bound. Drawing then sets texture, blending and clip batch by batch, and takes its indices
 * from a table filled once in the constructor. Colours are blended as premultiplied. The window's
 * GL context must be current throughout.
 */
#include "platform/sdl/gles_gpu.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

using namespace engine;

/// As many as 16-bit indices reach.
constexpr std::size_t kMostQuadsPerCall = 0x10000 / 4;
// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's vertices must run
// around its edge.
constexpr std::array<GLushort, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

// These double as the shader's attribute locations, so nobody has to ask the program for them.
enum Attribute : GLuint { kPosition, kUv, kColour };

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 colour;
    uniform vec4 placement;
    varying vec2 pictureUv;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * placement.xy + placement.zw, 0.0, 1.0);
        pictureUv = uv;
        tint = colour;
    })";

constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 pictureUv;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, pictureUv) * tint; })";

// Compile errors are not checked here: a shader that failed to compile makes the link fail, and
// buildProgram reports that. Deleting an attached shader only marks it, and it lives as long as
// the program holds it.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations count only from the next link, so they have to be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("cannot build the shader: ") + reason.data());
}

// Leaves the new texture bound. Null pixels reserve the storage but leave its contents undefined.
GLuint newTexture(int width, int height, const Rgba* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps, which are not made here, and ES 2 samples sizes
    // that are not powers of two only when clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// Sources are premultiplied, so their own factor is one. Erasing adds nothing and scales what is
// there: a source channel of 0.25 leaves 0.75 of it.
void useBlend(Blend blend) {
    if (blend == Blend::replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == Blend::erase) return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    glBlendFunc(GL_ONE, blend == Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// The program and the white pixel go with the window's context.
GlesGpu::GlesGpu(const Window& window) : window_(window) {
    const GLuint program = buildProgram();
    glUseProgram(program);
    placementUniform_ = glGetUniformLocation(program, "placement");
    for (const Attribute attribute : {kPosition, kUv, kColour}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);

    const Rgba white = premultiplied(kWhite, kOpaque);
    whitePixel_ = newTexture(1, 1, &white);
    // Quad 1 gets 4, 5, 6, 4, 6, 7. The last quad, 16383, ends at 4 * 16383 + 3 = 65535, the
    // highest index a GLushort holds.
    for (std::size_t quad = 0; quad < kMostQuadsPerCall; ++quad) {
        for (const GLushort corner : kQuadCorners) quadIndices_.push_back(static_cast<GLushort>(4 * quad + corner));
    }
}

TextureId GlesGpu::createTexture(const Image& image) {
    return newTexture(image.width, image.height, image.pixels.data());
}

// The picture is undefined until it is cleared or drawn over.
TextureId GlesGpu::createTarget(int width, int height) {
    const GLuint texture = newTexture(width, height, nullptr);
    Target& target = targets_[texture] = {.width = width, .height = height};
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

void GlesGpu::destroy(TextureId texture) {
    // A plain texture has no entry, so the extracted node is empty and only the texture goes.
    if (const auto target = targets_.extract(texture)) glDeleteFramebuffers(1, &target.mapped().framebuffer);
    glDeleteTextures(1, &texture);
}

// A texture that did not come from createTarget makes at() throw std::out_of_range. The window's
// size is asked for anew on each call.
GlesGpu::Target GlesGpu::bind(TextureId target) {
    const Size screen = window_.size();
    const Target bound = target == kScreen ? Target{0, static_cast<int>(screen.width), static_cast<int>(screen.height)}
                                           : targets_.at(target);
    glBindFramebuffer(GL_FRAMEBUFFER, bound.framebuffer);
    glViewport(0, 0, bound.width, bound.height);
    // The clip of an earlier batch would otherwise also cut off glClear.
    glDisable(GL_SCISSOR_TEST);
    return bound;
}

void GlesGpu::clear(TextureId target, Rgba colour) {
    bind(target);
    glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesGpu::draw(TextureId target, const DrawList& list) {
    const Target bound = bind(target);
    const float up = bound.isUpsideDown() ? -1 : 1;
    // Maps the list's space onto -1 to 1: in a space 800 wide, x = 200 lands at -0.5. The y axis
    // points up on the screen; for a texture it is flipped, so y = 0 lands at +1, in the last row.
    glUniform4f(placementUniform_, 2 / list.space().width, 2 * up / list.space().height, -1, -up);

    for (const DrawList::Batch& batch : list.batches()) {
        // White times the tint is the tint, so plain quads need no second shader.
        glBindTexture(GL_TEXTURE_2D, batch.texture == kNoTexture ? whitePixel_ : batch.texture);
        useBlend(batch.blend);
        clipTo(batch.clip, list.space(), bound);
        // A batch of 20000 quads goes out as 16384 and then 3616.
        for (std::size_t done = 0; done < batch.quadCount; done += kMostQuadsPerCall) {
            drawQuads(&list.quads()[batch.firstQuad + done], std::min(batch.quadCount - done, kMostQuadsPerCall));
        }
    }
}

// Edges are rounded, not sizes, so clips that share an edge meet without gap or overlap. With 300
// units on 100 pixels, a clip from 10 to 20 covers columns 3 to 7, and one that starts at 20
// begins at column 7.
void GlesGpu::clipTo(const std::optional<Rect>& clip, Size space, const Target& target) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const auto column = [&](float x) { return std::lround(x / space.width * static_cast<float>(target.width)); };
    const auto row = [&](float y) { return std::lround(y / space.height * static_cast<float>(target.height)); };
    // In a texture the clip's top comes first: of 100 rows, one from 20 up to 50 starts at row 50.
    const auto firstRow = target.isUpsideDown() ? target.height - row(clip->top()) : row(clip->y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(column(clip->x)), static_cast<GLint>(firstRow),
              static_cast<GLsizei>(column(clip->right()) - column(clip->x)),
              static_cast<GLsizei>(row(clip->top()) - row(clip->y)));
}

// The attributes point straight into the list's memory, which must stay put until glDrawElements
// returns. They start at this call's first quad, so the same indices serve each portion.
void GlesGpu::drawQuads(const Quad* quads, std::size_t count) {
    const Vertex& first = quads->front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kQuadCorners.size()), GL_UNSIGNED_SHORT,
                   quadIndices_.data());
}

Image GlesGpu::read(TextureId target) {
    const Target bound = bind(target);
    Image image(bound.width, bound.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (bound.isUpsideDown()) return image;
    // GL hands over the window's bottom row first, so rows are swapped end for end. Of five rows
    // the middle one stays where it is.
    for (int row = 0; row < image.height / 2; ++row) {
        Rgba* const upper = &image.at(0, row);
        std::swap_ranges(upper, upper + image.width, &image.at(0, image.height - 1 - row));
    }
    return image;
}

}  // namespace platform
