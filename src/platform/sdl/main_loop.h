#pragma once

#include <filesystem>
#include <optional>

#include "engine/engine.h"

namespace platform {

struct PlaySettings {
    /// Without one, a portrait 3:4 window that fits the display.
    std::optional<engine::Size> windowSize;
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
};

/// Opens a window and plays the application at 60 steps a second, until the window is closed or the director ends.
/// Throws `std::runtime_error` if no window can be had.
void play(engine::Application& application, engine::Host& host, const PlaySettings& settings);

}  // namespace platform
