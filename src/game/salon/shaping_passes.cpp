/*
 * Changes the turn, length, kind or colour of the strands in one hair layer. The scene repeats
 * these passes in each frame of a stroke, so their effects build up or settle. The exception is
 * `takeCombGrip`, which runs once at touch-down and fills the `combGrip` that `comb` then reads.
 * `blow` has no reach and turns all but the short strands.
 */
#include "game/salon/passes.h"

namespace game::salon {

using namespace engine;

namespace {

constexpr float kCombRadius = 50;
constexpr float kCombGripsAcross = 20;
constexpr float kCombHoldsAcross = 40;
/// How far one stroke can turn a strand. Across the seam of 0 and 360 it is mostly less.
constexpr float kCombSwing = 60;
constexpr float kCombSeam = 350;

constexpr Reach kGrowerReach{.area = kFingertip, .across = 50, .roundRoot = 150};
constexpr Reach kIronReach{.area = centredSquare(50), .across = 20};
constexpr Reach kDyeReach{.area = kFingertip, .across = 20, .roundRoot = 100};

constexpr double kGrowthPerFrame = 0.2;
/// Hair that grows from no more than this has lost its dye.
constexpr float kLongestStub = 0.051f;

bool isInComb(const Strand& strand, Vec2 finger, float across) {
    return strand.boundingBox().intersectsCircle(finger, kCombRadius) && strand.distanceAcross(finger) < across;
}

void iron(HairLayer& hair, Vec2 finger, HairKind kind) {
    for (Strand* strand : hair.strands) {
        if (!strand->isShort() && strand->isWithin(kIronReach, finger)) strand->setKind(kind);
    }
}

}  // namespace

void takeCombGrip(HairLayer& hair, const Stroke& stroke) {
    hair.combGrip.clear();
    for (Strand* strand : hair.strands) {
        if (!strand->isShort() && isInComb(*strand, stroke.finger, kCombGripsAcross)) {
            hair.combGrip.push_back({strand, strand->rotation()});
        }
    }
}

void comb(HairLayer& hair, const Stroke& stroke) {
    for (const auto& [strand, gripRotation] : hair.combGrip) {
        if (!isInComb(*strand, stroke.finger, kCombHoldsAcross)) continue;
        const float bearing = strand->bearingOf(stroke.finger);
        // `bearingOf` gives -90 to 270; this folds it into 0 to 360, so -30 becomes 330.
        const float rotation = bearing < 0 ? bearing + 360 : bearing;
        const float swing = std::abs(rotation - gripRotation);
        // The swing counts from touch-down, not from the last frame. A strand gripped at 180
        // follows to 230 but stays put for 250. One gripped at 5 follows to 358, since a swing of
        // 353 is really a turn of 7.
        if (swing < kCombSwing || swing > kCombSeam) strand->setRotation(rotation);
    }
}

void blow(HairLayer& hair, const Stroke& stroke) {
    for (Strand* strand : hair.strands) {
        if (strand->isShort()) continue;
        // A finger to the right of the root has bearing 90, so the strand turns to 270 and points
        // left, away from the blower.
        strand->setRotation(strand->bearingOf(stroke.finger) + 180);
        strand->flutter();
    }
}

void grow(HairLayer& hair, const Stroke& stroke) {
    for (Strand* strand : hair.strands) {
        if (strand->length() >= Strand::kFullLength || !strand->isWithin(kGrowerReach, stroke.finger)) continue;
        if (strand->length() <= kLongestStub) strand->setColour(kNaturalHair);
        // Opacity 0 marks a shaved strand, so this also lets `dye` colour it again.
        strand->setOpacity(kOpaque);
        const auto grown = static_cast<float>(static_cast<double>(strand->length()) + kGrowthPerFrame);
        // A stub of 0.05 goes to 0.25, 0.45, 0.65, 0.85 and then 1. The width is set to 1 too,
        // because `setHairStyle` makes a shaved strand thin.
        strand->setScale(1, std::min(grown, Strand::kFullLength));
    }
}

void straighten(HairLayer& hair, const Stroke& stroke) {
    iron(hair, stroke.finger, HairKind::straight);
}
void curl(HairLayer& hair, const Stroke& stroke) {
    iron(hair, stroke.finger, HairKind::curl);
}
void curlSoftly(HairLayer& hair, const Stroke& stroke) {
    iron(hair, stroke.finger, HairKind::softCurl);
}

void dye(HairLayer& hair, const Stroke& stroke) {
    for (Strand* strand : hair.strands) {
        if (!strand->isShaved() && strand->isWithin(kDyeReach, stroke.finger)) strand->setColour(stroke.dye);
    }
}

}  // namespace game::salon
