#include "engine/render/texture.h"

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
    PixelBox box{image.width, image.height, 0, 0};
    for (int row = 0; row < image.height; ++row) {
        int left = 0;
        while (left < image.width && image.at(left, row).a == 0) ++left;
        if (left == image.width) continue;
        int right = image.width;
        while (image.at(right - 1, row).a == 0) --right;
        box = {std::min(box.left, left), std::min(box.top, row), std::max(box.right, right), row + 1};
    }
    if (box.bottom == 0) return {};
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

Texture::Texture(Gpu& gpu, const Image& image)
    : gpu_(gpu), size_{static_cast<float>(image.width), static_cast<float>(image.height)} {
    const PixelBox box = inkedBox(image);
    inked_ = {static_cast<float>(box.left), static_cast<float>(image.height - box.bottom),
              static_cast<float>(box.right - box.left), static_cast<float>(box.bottom - box.top)};
    if (inked_.empty()) return;
    opaque_ = std::ranges::all_of(image.pixels, [](Rgba pixel) { return pixel.a == kOpaque; });
    id_ = inked_ == Rect::of(size_) ? gpu.createTexture(image) : gpu.createTexture(cropped(image, box));
}

Texture::Texture(Gpu& gpu, Size size)
    : gpu_(gpu),
      id_(gpu.createTarget(static_cast<int>(size.width), static_cast<int>(size.height))),
      size_(size),
      inked_(Rect::of(size)) {}

Texture::~Texture() {
    if (id_ != kNoTexture) gpu_.destroy(id_);
}

Vec2 Texture::uvAt(Vec2 point) const {
    return {(point.x - inked_.x) / inked_.width, (inked_.top() - point.y) / inked_.height};
}

void Texture::draw(DrawList& list, const Transform& transform, Rgba colour, Blend blend) const {
    if (colour.a == 0 || !list.shows(transform.apply(inked_))) return;
    if (blend == Blend::normal && opaque_ && colour.a == kOpaque) blend = Blend::replace;
    list.add(id_, blend, makeQuad(transform, inked_, {0, 1, 1, -1}, colour));
}

void Texture::drawPart(DrawList& list, const Transform& transform, const Rect& part, Rgba colour) const {
    const Rect shown = intersection(part, inked_);
    if (colour.a == 0 || shown.empty() || !list.shows(transform.apply(shown))) return;
    const Vec2 from = uvAt({shown.x, shown.y});
    const Vec2 to = uvAt({shown.right(), shown.top()});
    list.add(id_, Blend::normal, makeQuad(transform, shown, {from.x, from.y, to.x - from.x, to.y - from.y}, colour));
}

}  // namespace engine
