/*
 * Gives a layer the design size at the time it is made, which a later setDesignSize() does not
 * alter, and fills a ColourLayer with a single rectangle.
 */
#include "engine/scene/layer.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer() {
    setContentSize(director().designSize());
    standOnCorner();
}

ColourLayer::ColourLayer(Colour colour, int opacity) {
    setColour(colour);
    setOpacity(opacity);
}

void ColourLayer::drawContent(DrawList& list, const Transform& toList) const {
    list.addRectangle(toList, Rect::of(contentSize()), vertexColour());
}

}  // namespace engine
