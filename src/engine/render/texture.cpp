/*
 * Uploads trimmed pictures to the GPU and adds them to a DrawList as quads. A texture starts from
 * an image, from a future for one, or as a target to draw into. Pending pixels become stored ones
 * in stored(), so whatever asks for the id or the inked area goes through it and may wait there.
 * Drawing works in the picture's own y-up space, and culls before it adds a quad.
 */
#include "engine/render/texture.h"

namespace engine {

// Members are set in order of declaration, so size_ is read before the image is moved away, and
// gpu_ is ready when upload() needs it.
Texture::Texture(Gpu& gpu, Image image)
    : gpu_(gpu),
      size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      stored_(upload(trimmed(std::move(image)))) {}

Texture::Texture(Gpu& gpu, Size size, Pending pending) : gpu_(gpu), size_(size), pending_(std::move(pending)) {}

Texture::Texture(Gpu& gpu, Size size)
    : gpu_(gpu),
      size_(size),
      stored_{gpu.createTarget(static_cast<int>(size.width), static_cast<int>(size.height)), Rect::of(size)} {}

Texture::~Texture() {
    if (stored_.id != kNoTexture) gpu_.destroy(stored_.id);
}

Texture::Stored Texture::upload(const TrimmedImage& image) const {
    return {image.inked.empty() ? kNoTexture : gpu_.createTexture(image.pixels), image.inked, image.opaque};
}

const Texture::Stored& Texture::stored() const {
    if (!isPending()) return stored_;
    // get() leaves the future invalid, so isPending() is false from here on. A damaged picture is
    // therefore reported once, and keeps kNoTexture and an empty area.
    if (const std::optional<TrimmedImage> image = pending_.image.get()) {
        stored_ = upload(*image);
    } else {
        pending_.whenDamaged();
    }
    return stored_;
}

void Texture::catchUp() const {
    if (isPending() && pending_.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready) stored();
}

Vec2 Texture::uvAt(Vec2 point) const {
    const Rect& area = inked();
    // v runs downwards: with ink from y = 2 to y = 10, a point at y = 10 gives 0 and one at y = 2
    // gives 1.
    return {(point.x - area.x) / area.width, (area.top() - point.y) / area.height};
}

void Texture::draw(DrawList& list, const Transform& transform, Rgba colour, Blend blend) const {
    // While pixels are pending the inked area is unknown, so the full size is tested first; asking
    // for the area would mean waiting.
    if (colour.a == 0 || (isPending() && !list.shows(transform.apply(Rect::of(size_))))) return;
    const auto& [id, area, opaque] = stored();
    if (!list.shows(transform.apply(area))) return;
    if (blend == Blend::normal && opaque && colour.a == kOpaque) blend = Blend::replace;
    list.add(id, blend, makeQuad(transform, area, {0, 1, 1, -1}, colour));
}

void Texture::drawPart(DrawList& list, const Transform& transform, const Rect& part, Rgba colour) const {
    const Rect shown = intersection(part, inked());
    if (colour.a == 0 || shown.empty() || !list.shows(transform.apply(shown))) return;
    const Vec2 from = uvAt({shown.x, shown.y});
    const Vec2 to = uvAt({shown.right(), shown.top()});
    list.add(id(), Blend::normal, makeQuad(transform, shown, {from.x, from.y, to.x - from.x, to.y - from.y}, colour));
}

}  // namespace engine
