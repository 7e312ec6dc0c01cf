#include "engine/action/actions.h"
#include "engine/engine.h"
#include "game/salon/passes.h"

namespace game::salon {

using namespace engine;

namespace {

constexpr Reach kWashReach{.area = kFingertip, .across = 20, .roundRoot = 150};
/// Steam rises, so it reaches above the finger.
constexpr Reach kSteamReach{.area = {-40, 0, 80, 80}, .across = 50, .roundRoot = 150};

constexpr float kTowelRadius = 50;
constexpr float kSprayRadius = 20;
/// Foam takes the place of the drops this close to it.
constexpr float kLatherRadius = 70;
/// A bubble or a bead of steam settles within this of the finger, and no closer than this to its like.
constexpr float kSettleRadius = 20;
constexpr float kSeatSpacing = 50;
constexpr float kDropSpacing = 150;

/// The scales that a drop may swell to.
struct DropSize {
    float least;
    float spread;
};
constexpr DropSize kShowerDrop{0.4f, 0.15f};
constexpr DropSize kSteamDrop{0.1f, 0.1f};

void addShmpooBubble(HairLayer& hair, Vec2 point, int strandIndex) {
    if (Sprite* bubble = hair.bubbles.add(point, strandIndex)) {
        bubble->run(repeatForever(sequence(scaleTo(0.2f, 1.0f), scaleTo(0.2f, 0.9f))));
    }
}

void addShowerDrop(HairLayer& hair, Vec2 point, int strandIndex, DropSize size) {
    Sprite* drop = hair.drops.add(point, strandIndex);
    if (!drop) return;
    const float peak = size.least + size.spread * dice().closedFraction();
    const float pause = 0.5f + 0.3f * dice().closedFraction();
    drop->run(repeatForever(sequence(scaleTo(0.3f, peak), scaleTo(0.1f, 0), delay(pause))));
}

/// Neighbours start at different heights, so that their items don't line up.
float staggeredStart(const Strand& strand) {
    return strand.index() % 2 == 0 ? 10.0f : 30.0f;
}

/// Items sit at even steps along a strand: this is the nearest to `height`, or the first if that is off the strand.
float snappedHeight(const Strand& strand, float height) {
    const bool hangs = strand.rotation() > 90 && strand.rotation() < 270;
    const float first = hangs ? 0 : staggeredStart(strand);
    if (height <= first || height >= strand.fullHeight()) return first;

    const float below = first + kSeatSpacing * std::floor((height - first) / kSeatSpacing);
    const float above = std::min(below + kSeatSpacing, strand.fullHeight());
    if (height == below) return first;
    return height - below < above - height ? below : above;
}

/// Dries each strand within reach, and calls `settle` for those that have a seat close to the finger.
void forEachSeat(HairLayer& hair, const Reach& reach, Vec2 finger, std::invocable<Vec2, int> auto settle) {
    for (Strand* strand : hair.strands) {
        if (!strand->isWithin(reach, finger)) continue;
        // Taken before the drying, which turns the strand a little.
        const float height = strand->heightAt(finger);
        strand->dry();
        const Vec2 seat = strand->axisPoint(snappedHeight(*strand, height));
        if (distance(seat, finger) < kSettleRadius) settle(seat, strand->index());
    }
}

void wipeRound(HairLayer& hair, Pool& pool, Vec2 finger, float radius) {
    hair.wipe(pool, [=](const Sprite& item) { return item.boundingBox().intersectsCircle(finger, radius); });
}

void soak(HairLayer& hair, Strand& strand) {
    strand.wet();
    const auto sitsOnIt = [&](const Sprite& item) { return Pool::strandOf(item) == strand.index(); };
    hair.bubbles.removeIf(sitsOnIt);
    hair.drops.removeIf(sitsOnIt);

    float height = staggeredStart(strand);
    do {
        addShowerDrop(hair, strand.axisPoint(height), strand.index(), kShowerDrop);
        height += kDropSpacing;
    } while (height < strand.fullHeight() * strand.length());
}

}  // namespace

void shampoo(HairLayer& hair, const Stroke& stroke) {
    forEachSeat(hair, kWashReach, stroke.finger, [&](Vec2 seat, int strandIndex) {
        hair.drops.removeIf([=](const Sprite& drop) { return distance(drop.position(), seat) < kLatherRadius; });
        if (!hair.bubbles.hasItemWithin(kSettleRadius, seat)) addShmpooBubble(hair, seat, strandIndex);
    });
}

void shower(HairLayer& hair, const Stroke& stroke) {
    wipeRound(hair, hair.bubbles, stroke.finger, kSprayRadius);
    for (Strand* strand : hair.strands) {
        if (!strand->isWet() && strand->isWithin(kWashReach, stroke.finger)) soak(hair, *strand);
    }
}

void towel(HairLayer& hair, const Stroke& stroke) {
    for (Pool* pool : {&hair.bubbles, &hair.drops}) wipeRound(hair, *pool, stroke.finger, kTowelRadius);
}

void steam(HairLayer& hair, const Stroke& stroke) {
    forEachSeat(hair, kSteamReach, stroke.finger, [&](Vec2 seat, int strandIndex) {
        if (!hair.drops.hasItemWithin(kSettleRadius, seat)) addShowerDrop(hair, seat, strandIndex, kSteamDrop);
    });
}

void blowDropsAway(HairLayer& hair, const Stroke& /*stroke*/) {
    hair.drops.clear();
}

}  // namespace game::salon
