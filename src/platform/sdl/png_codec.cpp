/*
 * Converts between PNG bytes and images with premultiplied colours, using libspng. PNG stores
 * straight colours, so decode multiplies alpha in and encode divides it out again. Measuring and
 * decoding share readHeader, which sets the size limits before anything is read. A failure at any
 * step comes back as an empty optional, and each call has a context of its own.
 */
#include "platform/sdl/png_codec.h"

#include <spng.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

using namespace engine;
using Context = std::unique_ptr<spng_ctx, void (*)(spng_ctx*)>;

/// No picture of ours comes near; a damaged header might ask for gigabytes.
constexpr std::uint32_t kLongestSide = 8192;
/// A photo is saved inside one frame, and only the last is kept. Even the fastest compression would hold that frame
/// for 10 to 20 ms more.
constexpr int kNoCompression = 0;

std::size_t byteCount(const Image& image) {
    return image.pixels.size() * sizeof(Rgba);
}

// Undoes premultiplying, rounded to nearest: 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
// Alpha 0 must return early, or it would be divided by; a channel above its alpha is held at 255.
Rgba straight(Rgba pixel) {
    if (pixel.a == 0 || pixel.a == kOpaque) return pixel;
    const auto restored = [a = pixel.a](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + a / 2) / a));
    };
    return {restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
}

// Called by the encoder with each piece of the file; returning 0 tells it to carry on.
int append(spng_ctx*, void* png, void* bytes, std::size_t count) {
    static_cast<std::string*>(png)->append(static_cast<const char*>(bytes), count);
    return 0;
}

// The context reads from the caller's bytes without copying them, so they must outlive its use.
std::optional<spng_ihdr> readHeader(const Context& context, std::string_view png) {
    spng_ihdr header{};
    const bool sound = spng_set_image_limits(context.get(), kLongestSide, kLongestSide) == 0 &&
                       spng_set_png_buffer(context.get(), png.data(), png.size()) == 0 &&
                       spng_get_ihdr(context.get(), &header) == 0;
    return sound ? std::optional(header) : std::nullopt;
}

}  // namespace

// Stops after the header, so no pixels are decoded.
std::optional<Size> PngCodec::measure(std::string_view png) {
    const auto header = readHeader(Context(spng_ctx_new(0), spng_ctx_free), png);
    if (!header) return std::nullopt;
    return Size{static_cast<float>(header->width), static_cast<float>(header->height)};
}

std::optional<Image> PngCodec::decode(std::string_view png) {
    // Every chunk has a checksum of its own already.
    const Context context(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
    const auto header = readHeader(context, png);
    if (!header) return std::nullopt;
    // The limits in readHeader have already refused sides over kLongestSide, so this allocation is
    // bounded.
    Image image(static_cast<int>(header->width), static_cast<int>(header->height));
    // Whatever the file's colour type, the pixels arrive as 8-bit RGBA, with a transparency chunk
    // turned into alpha.
    if (spng_decode_image(context.get(), image.pixels.data(), byteCount(image), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) !=
        0) {
        return std::nullopt;
    }
    for (Rgba& pixel : image.pixels) {
        // Clear pixels drop whatever colour the file hid in them, which filtering could otherwise
        // bleed into their neighbours.
        if (pixel.a != kOpaque) pixel = pixel.a == 0 ? Rgba{} : premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
    }
    return image;
}

// The image is taken by value because its pixels are converted in place.
std::optional<std::string> PngCodec::encode(Image image) {
    std::ranges::transform(image.pixels, image.pixels.begin(), straight);

    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(image.width);
    header.height = static_cast<std::uint32_t>(image.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

    std::string png;
    png.reserve(byteCount(image) + byteCount(image) / 100);  // the file's own framing is well under a hundredth
    const Context context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    // The steps run in this order and stop at the first failure. SPNG_FMT_PNG says that the pixels
    // are already laid out as the header describes.
    const bool written =
        spng_set_png_stream(context.get(), append, &png) == 0 && spng_set_ihdr(context.get(), &header) == 0 &&
        spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, kNoCompression) == 0 &&
        spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING) == 0 &&
        spng_encode_image(context.get(), image.pixels.data(), byteCount(image), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) ==
            0;
    return written ? std::optional(std::move(png)) : std::nullopt;
}

}  // namespace platform
