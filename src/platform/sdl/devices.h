#pragma once

#include <filesystem>

#include "engine/disk_files.h"
#include "platform/sdl/gles_gpu.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/png_codec.h"
#include "platform/sdl/ttf_fonts.h"
#include "platform/sdl/window.h"

namespace platform {

/// The window and every port but the host.
struct Devices {
    Devices(const engine::SurfaceAttributes& attributes, std::optional<engine::Size> size) : window(attributes, size) {}

    Window window;
    GlesGpu gpu{window};
    PngCodec images;
    TtfFonts fonts;
    MixerAudio audio;
    engine::DiskFiles files;
};

/// "assets" beside the running executable, whatever the working directory.
inline std::filesystem::path assetsBesideExecutable() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    return std::filesystem::path(folder ? folder.get() : ".") / "assets";
}

}  // namespace platform
