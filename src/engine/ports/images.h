#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/colour.h"
#include "engine/geometry.h"

namespace engine {

/// Premultiplied pixels, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    Rgba& at(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    const Rgba& at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
};

/// Reads and writes PNG; nothing comes back for bytes or an image that it can't handle. Safe from any thread.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// From the header alone.
    virtual std::optional<Size> measure(std::string_view png) = 0;
    virtual std::optional<Image> decode(std::string_view png) = 0;
    virtual std::optional<std::string> encode(Image image) = 0;
};

}  // namespace engine
