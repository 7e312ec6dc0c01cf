#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "engine/ports/gpu.h"

namespace platform {

/// A window with a current OpenGL ES 2 context.
class Window {
public:
    /// Without a size it is a portrait 3:4 window that fits the display.
    /// Throws `std::runtime_error` if there is no display, or no OpenGL ES 2 on it.
    Window(const engine::SurfaceAttributes& attributes, std::optional<engine::Size> size);

    /// In pixels.
    engine::Size size() const;
    /// From the mouse's coordinates into fractions of the window, y down.
    engine::Vec2 fractionOf(int x, int y) const;
    void present() { SDL_GL_SwapWindow(window_.get()); }

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace platform
