#pragma once

#include "game/shell/game_state.h"

namespace game {

/// Where pooled and spare sprites wait.
constexpr Vec2 kParkingPosition{100000, 100000};

inline bool isLandscape() {
    return director().windowSize().width > director().windowSize().height;
}

/// Values tied to the centre or an edge come in pairs; all others are laid out for the portrait space.
template <class T = float>
T oriented(std::type_identity_t<T> landscape, std::type_identity_t<T> portrait) {
    return isLandscape() ? landscape : portrait;
}

inline Vec2 screenCentre() {
    return director().designSize().centre();
}

/// The y of the controls along the top edge.
inline float topRowY() {
    return phonePosChange + oriented(713, 969);
}

/// How far the shelves along the bottom edge move down on a phone.
inline float shelfDrop() {
    return phonePosChange / 3;
}

/// The middle of a node's own space: where a child goes to be centred on it.
inline Vec2 centreOf(const Node& node) {
    return node.contentSize().centre();
}

}  // namespace game
