/*
 * Builds the client's face from layers and lets a mask be spread on it by hand. `startMask` makes
 * the mask opaque and covers it with a snapshot of the bare face; `drawTexture` then rubs holes in
 * that snapshot, through which the mask appears. The tags of the two dark eye parts record which
 * eyes are covered, and the blinking stops as soon as one is. `reset` brings the snapshot, masks,
 * eyes and checkpoints back to the start.
 */
#include "game/spa_dressup/spa/face.h"

namespace game::spa {
namespace {

using Role = CharacterPart::Role;

constexpr int kSnapshotZ = 3;
constexpr int kHairZ = 4;
constexpr int kCheckpointZ = 5;
constexpr int kFeatureZ = 7;

constexpr int kMasks = 3;
constexpr int kCovered = 10;

// Skin lies beneath the snapshot at 3, while hair at 4 and the other features at 7 stay above it
// and are never painted over.
int zOf(Role role) {
    if (role == Role::skin) return 0;
    return role == Role::hair ? kHairZ : kFeatureZ;
}

bool isCovered(const Sprite* eye) {
    return eye->tag() == kCovered;
}

// The open and closed eyes run this with swapped values. Both rounds last 3.5 + 0.2 = 3.7 s, so if
// started together they stay in step.
Action blink(int awake, int asleep) {
    return repeatForever(sequence(fadeTo(0, awake), delay(3.5f), fadeTo(0, asleep), delay(0.2f)));
}

}  // namespace

Face::Face(Node& parent, const Client& client) : checkpoints(parent, kCheckpointZ) {
    createCharacter(parent, client);
    faceSnapshot = parent.addChild(std::make_unique<RenderTexture>(director().designSize()), kSnapshotZ);
    faceSnapshot->setPosition(screenCentre());
    eraserBrush.setBlend(Blend::erase);
    eraserBrush.setPosition(kParkingPosition);
    startEyeBlink();
}

void Face::createCharacter(Node& parent, const Client& client) {
    for (const CharacterPart& part : client.parts) {
        Sprite* sprite = createSprite(parent, part.image, part.position, zOf(part.role));
        if (part.role == Role::skin) bareFace.push_back(sprite);
        if (part.role == Role::openEyes) openEyes = sprite;
        if (part.role == Role::closedEyes) closedEyes = sprite;
    }

    const auto add = [&](const std::string& name, Vec2 position) {
        return createSprite(parent, client.prefix + name, position);
    };
    dustLayer = add("dust.png", client.dust);
    blackDotLayer = add("blackDot.png", client.blackDots);
    eyeDarkParts = {add("eyeDarkPart_1.png", client.eyeDarkParts[0]), add("eyeDarkPart_2.png", client.eyeDarkParts[1])};
    // `reSetDraw` paints in list order, so the dirt and eye shadows must follow the skin they lie
    // on.
    bareFace.insert(bareFace.end(), {dustLayer, blackDotLayer, eyeDarkParts[0], eyeDarkParts[1]});
    for (int number = 1; number <= kMasks; ++number)
        faceMasks.push_back(add(formatted("FaceMask%d.png", number), client.masks));
}

void Face::reset() {
    faceSnapshot->clear();
    hideMasks();
    uncoverEyes();
    checkpoints.reset();
}

void Face::startMask(int number) {
    // A mask already begun keeps its strokes; painting the snapshot again would cover them up.
    if (mask(number).opacity() == kOpaque) return;
    mask(number).setOpacity(kOpaque);
    reSetDraw();
}

void Face::reSetDraw() {
    faceSnapshot->clear();
    faceSnapshot->paint([this](DrawList& list) {
        for (const Sprite* part : bareFace) part->draw(list);
    });
}

void Face::drawTexture(Vec2 from, Vec2 to) {
    const float length = distance(from, to);
    // Also keeps the division by `length` below away from zero.
    if (length <= 1) return;
    faceSnapshot->paint([&](DrawList& list) {
        // Stamps the brush about once per unit, so a fast drag leaves no gaps. A length of 3 gives
        // stamps at 0, 1/3 and 2/3 of the way; `to` itself is left for a stroke that starts there.
        for (float along = 0; along < length; ++along) {
            eraserBrush.setPosition(lerp(from, to, along / length));
            eraserBrush.draw(list);
        }
    });
}

void Face::hideMasks() {
    for (Sprite* each : faceMasks) each->setOpacity(0);
}

Sprite* Face::dirt(Dirt kind) const {
    // Callers must be ready for null here.
    if (kind == Dirt::none) return nullptr;
    return kind == Dirt::dust ? dustLayer : blackDotLayer;
}

std::optional<Vec2> Face::coverEyeAt(Vec2 point) {
    for (Sprite* eye : eyeDarkParts) {
        // A covered eye is passed over, so a second tap on it yields no new position.
        if (isCovered(eye) || !eye->boundingBox().contains(point)) continue;
        stopEyeBlink();
        eye->setTag(kCovered);
        return eye->position() + Vec2{0, 25};
    }
    return std::nullopt;
}

bool Face::areBothEyesCovered() const {
    return std::ranges::all_of(eyeDarkParts, isCovered);
}

void Face::clearEyeShadows() {
    for (Sprite* eye : eyeDarkParts) eye->setOpacity(0);
}

void Face::uncoverEyes() {
    // Must look before the tags are cleared below. If no eye was covered, the blink is still
    // running and is left alone.
    if (std::ranges::any_of(eyeDarkParts, isCovered)) startEyeBlink();
    for (Sprite* eye : eyeDarkParts) eye->setTag(Node::kNoTag);
}

void Face::startEyeBlink() {
    // Clears the old actions first, or a second blink would run against the one already there.
    stopEyeBlink();
    openEyes->setOpacity(kOpaque);
    closedEyes->setOpacity(0);
    openEyes->run(blink(kOpaque, 0));
    closedEyes->run(blink(0, kOpaque));
}

void Face::stopEyeBlink() {
    openEyes->stopAllActions();
    closedEyes->stopAllActions();
    // Leaves the eyes shut, as they should be under a cover.
    openEyes->setOpacity(0);
    closedEyes->setOpacity(kOpaque);
}

}  // namespace game::spa
