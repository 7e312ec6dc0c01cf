#pragma once

#include <cstdint>

namespace engine {

/// A tint: every pixel of a picture is multiplied by it.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

constexpr int kOpaque = 255;

/// A pixel or vertex colour. Inside the engine r, g and b are always premultiplied by a.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Rgba, Rgba) = default;
};

constexpr Rgba premultiplied(Colour colour, int opacity) {
    const auto scaled = [opacity](int channel) { return static_cast<std::uint8_t>((channel * opacity + 127) / 255); };
    return {scaled(colour.r), scaled(colour.g), scaled(colour.b), static_cast<std::uint8_t>(opacity)};
}

}  // namespace engine
