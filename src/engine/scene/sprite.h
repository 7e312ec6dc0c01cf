#pragma once

#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture. With an empty name, or a missing file, it has no size and draws nothing.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& image = {}) { setImage(image); }

    const std::string& image() const { return image_; }
    /// The content size follows the picture. Sprites of one name share one texture, and so one batch.
    void setImage(const std::string& image);

    /// Flipping mirrors the picture alone, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void drawContent(DrawList& list, const Transform& toList) const override;
    const TexturePtr& texture() const { return texture_; }

private:
    TexturePtr texture_;
    Blend blend_ = Blend::normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
    std::string image_;
};

}  // namespace engine
