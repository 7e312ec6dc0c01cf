#pragma once

#include "game/shell/helpers.h"

/// What bride and groom have in common.
namespace game {

constexpr const char* kGarlandImage = "IndianWedd_UseItems_1.png";
/// The cloth that ties the two together in the ceremony.
constexpr const char* kKnotImage = "IndianWedd_UseItems_2.png";

/// Shows an item's picture on a layer, or hides the layer for item 0.
inline void wearOrTakeOff(Sprite& layer, int item, const std::string& image) {
    layer.setVisible(item != 0);
    if (item != 0) layer.setImage(image);
}

}  // namespace game
