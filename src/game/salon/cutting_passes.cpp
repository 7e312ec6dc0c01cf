#include "game/salon/passes.h"
#include "game/shell/helpers.h"

namespace game::salon {
namespace {

constexpr Rect kBlades = centredSquare(60);
constexpr float kBladeReach = 50;
constexpr float kShortestPiece = 0.05f;

/// The cut-off end starts under the finger, pointing as its strand did, and tumbles off the screen.
void dropPiece(const Strand& strand, Vec2 finger, float width, float length) {
    Sprite* piece = createSprite(*strand.parent(), getHairName(strand.kind()), finger, strand.z(), width,
                                 std::max(length, kShortestPiece));
    piece->setAnchor(strand.anchor());
    piece->setRotation(strand.rotation());
    piece->setColour(strand.colour());

    const float hop = 20 + 30 * dice().fraction();
    const float tumble = -50 + 100 * dice().fraction();
    piece->run(sequence(together(jumpBy(3, {0, oriented(-2268, -2524)}, hop), rotateBy(1, tumble)), removeSelf()));
}

/// Shortens a strand that the finger is on; `atFloor` finishes one that would get shorter than `floor`.
void cut(Strand& strand, Vec2 finger, float floor, void (*atFloor)(Strand&)) {
    if (!strand.boxMeets(kBlades, finger)) return;
    const float height = strand.heightAt(finger);
    if (distance(finger, strand.axisPoint(height)) >= kBladeReach) return;
    // A share of the whole picture, so on a short strand the cut lands beyond the finger.
    const float newLength = height / strand.fullHeight();
    if (!(strand.length() > newLength)) return;

    const float oldWidth = strand.scaleX();
    const float oldLength = strand.length();
    strand.setScaleY(std::max(newLength, floor));
    if (newLength < floor) atFloor(strand);
    dropPiece(strand, finger, oldWidth, oldLength - strand.length());
}

void leaveShort(Strand&) {}
void leaveStub(Strand& strand) {
    strand.setScale(Strand::kStubLength);
}
void shaveOff(Strand& strand) {
    leaveStub(strand);
    strand.setOpacity(0);
}

}  // namespace

// A strand at a tool's floor is passed over, or it would shed a piece in every frame without getting shorter.

void snip(HairLayer& hair, const Stroke& stroke) {
    for (Strand* strand : hair.strands) {
        if (strand->length() > Strand::kShortLength) cut(*strand, stroke.finger, Strand::kShortLength, leaveShort);
    }
}

void trim(HairLayer& hair, const Stroke& stroke) {
    for (Strand* strand : hair.strands) {
        if (strand->length() > Strand::kStubLength) cut(*strand, stroke.finger, Strand::kStubLength, leaveStub);
    }
}

void shave(HairLayer& hair, const Stroke& stroke) {
    for (Strand* strand : hair.strands) {
        if (!strand->isShaved()) cut(*strand, stroke.finger, Strand::kStubLength, shaveOff);
    }
}

}  // namespace game::salon
