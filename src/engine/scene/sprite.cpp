/*
 * Loads a sprite's picture by name and draws it, mirrored if asked. setImage() keeps texture and
 * content size in step, and drawContent() relies on that when it flips.
 */
#include "engine/scene/sprite.h"

#include "engine/engine.h"

namespace engine {

void Sprite::setImage(const std::string& image) {
    image_ = image;
    texture_ = textures().picture(image);
    setContentSize(texture_ ? texture_->size() : Size{});
}

void Sprite::drawContent(DrawList& list, const Transform& toList) const {
    if (!texture_) return;
    if (!flippedX_ && !flippedY_) return texture_->draw(list, toList, vertexColour(), blend_);

    const Size size = contentSize();
    // Negating an axis throws the picture to the other side of the origin, so it is moved back by
    // its size: at a width of 64, x = 10 lands on 54.
    const Transform flip{{flippedX_ ? -1.0f : 1.0f, 0},
                         {0, flippedY_ ? -1.0f : 1.0f},
                         {flippedX_ ? size.width : 0, flippedY_ ? size.height : 0}};
    texture_->draw(list, toList * flip, vertexColour(), blend_);
}

}  // namespace engine
