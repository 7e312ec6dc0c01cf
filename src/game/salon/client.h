#pragma once

#include <span>

#include "engine/geometry.h"

namespace game::salon {

/// How one strand starts a visit. One of stub length starts shaved.
struct StrandStyle {
    engine::Vec2 root;
    /// In degrees, clockwise from straight up.
    float HairRotation;
    /// Its length, as a fraction of the picture of a lock.
    float HairScaleY;
};

using HairStyle = std::span<const StrandStyle>;

struct CharacterPart {
    enum class Role { still, eyes, openEyes, closedEyes, lips };

    const char* image;
    engine::Vec2 position;
    Role role = Role::still;
};

/// Whoever sits in the chair: all that the two salons differ in.
struct Client {
    /// From back to front. Lips are optional; the three parts of the eyes are not.
    std::span<const CharacterPart> parts;
    HairStyle frontHair;
    HairStyle backHair;
};

}  // namespace game::salon
