#pragma once

#include <array>
#include <span>

#include "game/shell/helpers.h"

namespace game::spa {

struct CharacterPart {
    enum class Role {
        /// Under the face snapshot, and copied into it.
        skin,
        /// Above the snapshot, so that no cream covers them.
        hair,
        feature,
        openEyes,
        closedEyes,
    };

    const char* image;
    Vec2 position;
    Role role = Role::skin;
};

/// Whoever is being treated: all that the two spas differ in.
struct Client {
    /// Of the pictures of dirt and masks.
    const char* prefix;
    /// From back to front.
    std::span<const CharacterPart> parts;
    Vec2 dust;
    Vec2 blackDots;
    std::array<Vec2, 2> eyeDarkParts;
    Vec2 masks;
    float barScale;
};

}  // namespace game::spa
