#pragma once

#include <string>

#include "engine/scene/sprite.h"
#include "game/salon/client.h"

namespace game::salon {

/// Kept as a strand's tag.
enum class HairKind { straight = 1, curl, softCurl };

constexpr engine::Colour kNaturalHair{30, 30, 30};

/// The picture of a kind of hair: frame 1 is still, and frame 2 flutters.
std::string getHairName(HairKind kind, int frame = 1);

/// Where a tool takes hold of strands. Distances across a strand are in its picture's units.
struct Reach {
    /// Relative to the finger; the strand's box must meet it...
    engine::Rect area;
    /// ...with the finger closer than this to the strand's centre line.
    float across;
    /// A square of this side round the root stands in for the box, and a short strand is taken from this far across.
    float roundRoot = 0;
};

/// One lock of hair, which turns and stretches about its root. Its y scale is its length.
class Strand : public engine::Sprite {
public:
    static constexpr float kFullLength = 1.0f;
    /// The scissors stop here, and anything shorter can't be combed, blown or curled.
    static constexpr float kShortLength = 0.2f;
    static constexpr float kStubLength = 0.05f;

    Strand(int index, const StrandStyle& style);

    /// Its place in its layer.
    int index() const { return index_; }
    float length() const { return scaleY(); }
    bool isShort() const { return length() < kShortLength; }
    bool isShaved() const { return opacity() == 0; }

    HairKind kind() const { return static_cast<HairKind>(tag()); }
    void setKind(HairKind kind);
    /// Once, unless it is fluttering already.
    void flutter();

    /// A wet strand hangs exactly straight down, so whatever turns it also dries it.
    bool isWet() const { return rotation() == kWetRotation; }
    void wet() { setRotation(kWetRotation); }
    void dry();

    // Points are in the parent's space; heights run up the unscaled picture from its root end.

    float fullHeight() const { return contentSize().height; }
    float heightAt(engine::Vec2 point) const { return inPicture(point).y; }
    engine::Vec2 axisPoint(float height) const;
    float distanceAcross(engine::Vec2 point) const;
    /// The rotation at which it would point at `point`, from -90 to 270.
    float bearingOf(engine::Vec2 point) const;
    bool isWithin(const Reach& reach, engine::Vec2 finger) const;
    bool boxMeets(const engine::Rect& area, engine::Vec2 finger) const;

private:
    static constexpr float kWetRotation = 180.0f;
    static constexpr float kDriedRotation = 180.1f;

    void setHairStyle(const StrandStyle& style);
    engine::Vec2 inPicture(engine::Vec2 point) const { return transform().inverse().apply(point); }

    int index_;
};

}  // namespace game::salon
