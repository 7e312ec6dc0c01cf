/*
 * Finds the box that holds a picture's visible pixels and copies out no more than is needed to
 * draw it. Rows count from the top during the scan; the box is turned into y-up space for the
 * result. The functions share no state, so trimming can run on a decoding thread.
 */
#include "engine/render/trimmed_image.h"

#include <algorithm>

namespace engine {
namespace {

/// Columns and rows, the ends not included.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// The box round all that is not transparent, with one clear pixel round it so that edges filter softly.
PixelBox inkedBox(const Image& image) {
    // The box starts inside out, so the first inked row sets every side. If bottom is still 0
    // after the scan, no row had ink.
    PixelBox box{image.width, image.height, 0, 0};
    for (int row = 0; row < image.height; ++row) {
        int left = 0;
        while (left < image.width && image.at(left, row).a == 0) ++left;
        if (left == image.width) continue;
        // Needs no lower bound: the pixel at `left` has ink and stops the search.
        int right = image.width;
        while (image.at(right - 1, row).a == 0) --right;
        box = {std::min(box.left, left), std::min(box.top, row), std::max(box.right, right), row + 1};
    }
    if (box.bottom == 0) return {};
    // Ink in columns 3 to 5 and rows 4 to 6 of a 10 by 10 picture gives 3, 4, 6, 7, and with the
    // border 2, 3, 7, 8. The limits keep the border inside the picture.
    return {std::max(box.left - 1, 0), std::max(box.top - 1, 0), std::min(box.right + 1, image.width),
            std::min(box.bottom + 1, image.height)};
}

Image cropped(const Image& image, const PixelBox& box) {
    Image part(box.right - box.left, box.bottom - box.top);
    for (int row = 0; row < part.height; ++row) {
        std::copy_n(&image.at(box.left, box.top + row), part.width, &part.at(0, row));
    }
    return part;
}

}  // namespace

TrimmedImage trimmed(Image image) {
    const PixelBox box = inkedBox(image);
    TrimmedImage result;
    // Continuing that example, bottom 8 of height 10 becomes y = 2, with a width and height of 5.
    result.inked = {static_cast<float>(box.left), static_cast<float>(image.height - box.bottom),
                    static_cast<float>(box.right - box.left), static_cast<float>(box.bottom - box.top)};
    if (result.inked.empty()) return result;

    // Must come before the pixels are moved into the result.
    result.opaque = std::ranges::all_of(image.pixels, [](Rgba pixel) { return pixel.a == kOpaque; });
    // No two neighbours differ, so the picture has one colour, and since it has ink the box covers
    // all of it.
    if (std::ranges::adjacent_find(image.pixels, std::not_equal_to()) == image.pixels.end()) {
        result.pixels = cropped(image, {0, 0, 1, 1});
    } else if (box.right - box.left < image.width || box.bottom - box.top < image.height) {
        result.pixels = cropped(image, box);
    } else {
        result.pixels = std::move(image);
    }
    return result;
}

}  // namespace engine
