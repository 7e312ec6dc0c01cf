/*
 * Declares the image codec port for PNG, whose methods answer with an empty optional when they
 * fail.
 */
#pragma once

#include "engine/ports/images.h"

namespace platform {

class PngCodec : public engine::ImageCodec {
public:
    std::optional<engine::Size> measure(std::string_view png) override;
    std::optional<engine::Image> decode(std::string_view png) override;
    std::optional<std::string> encode(engine::Image image) override;
};

}  // namespace platform
