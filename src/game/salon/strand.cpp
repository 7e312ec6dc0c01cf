/*
 * Keeps the state of a lock of hair in the sprite's own properties: the tag is its kind, the y
 * scale its length, opacity 0 means shaved, and a rotation of exactly 180 means wet. Setting one
 * of these for looks alone therefore changes the state too. The geometry methods turn a finger's
 * place into picture units or an angle, and `isWithin` builds its test on them.
 */
#include "game/salon/strand.h"

#include <array>

#include "engine/action/actions.h"
#include "engine/text.h"

namespace game::salon {

using namespace engine;

namespace {

constexpr Vec2 kRootAnchor{0.48f, 0.04f};
constexpr float kFlutterFrameSeconds = 0.1f;
constexpr float kDegreesPerRadian = 57.29578f;

/// In the order of `HairKind`.
constexpr const char* kHairPatterns[] = {"HV_Straight_Hair_%d.png", "HV_Curl_Hair_%d.png", "HV_Soft_Curl_Hair_%d.png"};

}  // namespace

std::string getHairName(HairKind kind, int frame) {
    return formatted(kHairPatterns[static_cast<int>(kind) - 1], frame);
}

Strand::Strand(int index, const StrandStyle& style) : Sprite(getHairName(HairKind::straight)), index_(index) {
    setAnchor(kRootAnchor);
    setPosition(style.root);
    setHairStyle(style);
}

void Strand::setHairStyle(const StrandStyle& style) {
    const bool shaved = style.HairScaleY <= kStubLength;
    setRotation(style.HairRotation);
    setScale(shaved ? kStubLength : 1, style.HairScaleY);
    setOpacity(shaved ? 0 : kOpaque);
    setColour(kNaturalHair);
    setTag(static_cast<int>(HairKind::straight));
}

void Strand::setKind(HairKind newKind) {
    // An iron calls this in each frame, so a strand that is already of the kind keeps its flutter.
    if (newKind == kind()) return;
    setTag(static_cast<int>(newKind));
    stopAllActions();  // A flutter would end on the old kind's picture.
    setImage(getHairName(newKind));
}

void Strand::flutter() {
    // The blower restarts hundreds of these at once, so each kind's is made once and copied.
    static const std::array<Action, 3> kFlutters = [] {
        const auto of = [](HairKind kind) {
            // Ending on frame 1 leaves the still picture in place.
            return animate({getHairName(kind, 2), getHairName(kind, 1)}, kFlutterFrameSeconds);
        };
        return std::array<Action, 3>{of(HairKind::straight), of(HairKind::curl), of(HairKind::softCurl)};
    }();
    if (runningActionCount() == 0) run(kFlutters[static_cast<int>(kind()) - 1]);
}

void Strand::dry() {
    // A tenth of a degree is enough to fail the exact comparison in `isWet`, and hardly shows.
    if (isWet()) setRotation(kDriedRotation);
}

Vec2 Strand::axisPoint(float height) const {
    return transform().apply(Vec2{contentSize().centre().x, height});
}

float Strand::distanceAcross(Vec2 point) const {
    return std::abs(inPicture(point).x - contentSize().centre().x);
}

float Strand::bearingOf(Vec2 point) const {
    const Vec2 offset = point - position();
    // Rotation starts at the top and grows clockwise, while `atan2` starts at the right and grows
    // the other way. A finger above the root gives 0, to the right 90, below 180 and to the left
    // -90.
    return 90 - std::atan2(offset.y, offset.x) * kDegreesPerRadian;
}

bool Strand::boxMeets(const Rect& area, Vec2 finger) const {
    return boundingBox().intersects({finger.x + area.x, finger.y + area.y, area.width, area.height});
}

bool Strand::isWithin(const Reach& reach, Vec2 finger) const {
    const float side = reach.roundRoot;
    const Rect rootSquare{position().x - side / 2, position().y - side / 2, side, side};
    if (!boxMeets(reach.area, finger) && !rootSquare.contains(finger)) return false;

    const float across = distanceAcross(finger);
    // With the grower's 50 and 150, a finger 60 across takes a short strand but not a long one.
    // With `roundRoot` 0 the second test can't hold, as `across` is never negative.
    return across < reach.across || (isShort() && across < reach.roundRoot);
}

}  // namespace game::salon
