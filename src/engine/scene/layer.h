#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node of the design size that sits at (0, 0) and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour.
class ColourLayer : public Layer {
public:
    ColourLayer(Colour colour, int opacity);

private:
    void drawContent(DrawList& list, const Transform& toList) const override;
};

}  // namespace engine
