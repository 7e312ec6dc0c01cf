/*
 * Measures how much of the face a tool has covered, with sprites as the points to be reached. A
 * tool passes its rectangle to `brush`, `wet` or `dry`, and the queries then tell whether the step
 * is complete. The tag holds brushed or wet, while opacity separately tells whether a drop shows.
 * The constructor just makes the sprites; `reset` gives them their starting state.
 */
#include "game/spa_dressup/spa/checkpoints.h"

namespace game::spa {
namespace {

enum State { kUntouched = 1, kBrushed = 5, kWet = 10 };

constexpr Vec2 checkpointPositions[] = {
    {304.13f, 674.04f}, {386.05f, 693.23f}, {457.73f, 668.29f}, {377.86f, 627.03f},
    {379.90f, 522.44f}, {286.72f, 505.17f}, {316.42f, 432.24f}, {464.90f, 501.33f},
    {430.08f, 438.96f}, {374.78f, 403.46f}, {272.38f, 639.50f},
};

// Each round falls 5 while growing and 5 while shrinking, then jumps up 10 unseen at scale 0, so
// the drop doesn't wander off.
Action drip() {
    return repeatForever(sequence(together(scaleTo(1, 1), moveBy(1, {0, -5})),
                                  together(scaleTo(1, 0), moveBy(1, {0, -5})), moveBy(0, {0, 10})));
}

Action breathe(float in, float out) {
    return repeatForever(sequence(scaleTo(in, 0.95f), scaleTo(out, 1)));
}

bool showsDrop(const Sprite* point) {
    // Opacity is asked and not the tag, because `forget` clears the tags of drops that still show.
    return point->opacity() == kOpaque;
}

}  // namespace

Checkpoints::Checkpoints(Node& parent, int z) {
    for (const Vec2 position : checkpointPositions) {
        bubbleCheckpoints.push_back(createSprite(parent, "bubbleSpa.png", position, z));
    }
}

void Checkpoints::reset() {
    for (int k = 0; k < std::ssize(bubbleCheckpoints); ++k) {
        Sprite& point = *bubbleCheckpoints[k];
        point.stopAllActions();
        // A drip may have been stopped partway down.
        point.setPosition(checkpointPositions[k]);
        point.run(k % 2 == 0 ? breathe(0.3f, 0.6f) : breathe(0.6f, 0.9f));
        point.setTag(kUntouched);
        point.setOpacity(0);
    }
}

void Checkpoints::forget() {
    for (Sprite* point : bubbleCheckpoints) point->setTag(Node::kNoTag);
}

int Checkpoints::brush(const Rect& area) {
    int touched = 0;
    for (Sprite* point : bubbleCheckpoints) {
        if (!point->boundingBox().intersects(area)) continue;
        // Points brushed before are counted again, so the result means contact and not progress.
        point->setTag(kBrushed);
        ++touched;
    }
    return touched;
}

int Checkpoints::wet(const Rect& area) {
    int touched = 0;
    for (int k = 0; k < std::ssize(bubbleCheckpoints); ++k) {
        Sprite& point = *bubbleCheckpoints[k];
        // Skipping wet points keeps their drip from starting over, and the count covers newly wet
        // ones alone.
        if (point.tag() == kWet || !point.boundingBox().intersects(area)) continue;
        point.stopAllActions();
        point.setImage("Drop.png");
        point.setTag(kWet);
        point.setPosition(checkpointPositions[k]);
        point.setOpacity(kOpaque);
        point.setScale(1);
        point.run(drip());
        ++touched;
    }
    return touched;
}

int Checkpoints::dry(const Rect& area) {
    int touched = 0;
    for (Sprite* point : bubbleCheckpoints) {
        if (!showsDrop(point) || !point->boundingBox().intersects(area)) continue;
        // The tag stays wet, so `areAllWet` remains true while the drops are being dried.
        point->setOpacity(0);
        ++touched;
    }
    return touched;
}

bool Checkpoints::areAllBrushed() const {
    return std::ranges::all_of(bubbleCheckpoints, [](const Sprite* point) { return point->tag() == kBrushed; });
}

bool Checkpoints::areAllWet() const {
    return std::ranges::all_of(bubbleCheckpoints, [](const Sprite* point) { return point->tag() == kWet; });
}

bool Checkpoints::showAnyDrop() const {
    return std::ranges::any_of(bubbleCheckpoints, showsDrop);
}

}  // namespace game::spa
