/*
 * Opens a centred SDL window with an OpenGL ES 2 context and throws when a step it cannot do
 * without fails. The video subsystem starts first, then the attributes are set, then come the
 * window and its context. Sizes are given in pixels, while mouse positions become fractions of the
 * window.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// A usable area of 1600 by 900 leaves a height of 836, so a quarter of 209 and a window of 627 by
// 836. If the bounds cannot be read it is 768 by 1024.
engine::Size sizeThatFitsDisplay() {
    constexpr int kFullHeight = 1024;
    constexpr int kRoomForTitleBar = 64;
    int height = kFullHeight;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        height = std::min({height, usable.h - kRoomForTitleBar, usable.w * 4 / 3});
    }
    // Exactly 3:4, or the game would take the window for a phone.
    const int quarter = height / 4;
    return {static_cast<float>(3 * quarter), static_cast<float>(4 * quarter)};
}

// SDL reads these when it creates the window and the context, so they must be set before both.
void request(const engine::SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

}  // namespace

Window::Video::Video() {
    // Otherwise SDL would also send each touch as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw failure("there is no display to open a window on");

    // With no display SDL falls back on a driver that shows nothing. Only someone who asked for it wants that.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so the subsystem is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

// `video_` is built before this body runs. If a step throws, the context, the window and the video
// subsystem go in that order.
Window::Window(const engine::SurfaceAttributes& attributes, std::optional<engine::Size> size) {
    request(attributes);
    const engine::Size wanted = size ? *size : sizeThatFitsDisplay();
    window_.reset(SDL_CreateWindow(attributes.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(wanted.width), static_cast<int>(wanted.height), SDL_WINDOW_OPENGL));
    if (!window_) throw failure("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw failure("cannot start OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);  // where this is refused, the main loop's own pacing is enough
}

engine::Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Divides by the size in the mouse's units, which need not be the pixels of `size()`.
engine::Vec2 Window::fractionOf(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)};
}

}  // namespace platform
