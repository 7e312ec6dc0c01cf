/*
 * Keeps the seven ritual tools on a shelf, all created locked and off to the right of the screen.
 * The caller brings in a group, opens its tools one by one and closes each when it is used. The
 * next group's entry pushes the previous one out to the left.
 */
#include "game/wedding/ritual_tools.h"

namespace game {
namespace {

constexpr int kShelfZ = 10;
constexpr float kWaitingX = 1500;

struct Tool {
    const char* image;
    Vec2 toolTarget;
    int group;
};

// The index is the ritual step. Tools of one group must stay next to each other, because
// bringInGroup stops at the first tool of another group.
constexpr Tool kTools[kRitualSteps] = {
    {"IndianWedd_Thumb_6.png", {229.38f, 120}, 0},     // shawl
    {"IndianWedd_Thumb_7.png", {527.36f, 120}, 0},     // betel leaves
    {"IndianWedd_Thumb_1.png", {126.98f, 180.7f}, 1},  // garlands
    {"IndianWedd_Thumb_2.png", {387.07f, 130}, 1},     // knot
    {"IndianWedd_Thumb_3.png", {635.9f, 130}, 1},      // mangalsutra
    {"IndianWedd_Thumb_4.png", {229.38f, 120}, 2},     // sindoor
    {"IndianWedd_Thumb_5.png", {527.36f, 120}, 2},     // rounds of the fire
};

// Keeps the height the tool has when the action is built, so only x changes.
Action slideTo(const Node& tool, float x) {
    return exponentialOut(moveTo(0.5f, {x, tool.position().y}));
}

}  // namespace

RitualTools::RitualTools(Node& parent) {
    Sprite* bottomPanel =
        createSprite(parent, "Wedding_BottomPanel.png", {screenCentre().x, 65 - shelfDrop()}, kShelfZ);
    addPanelMirror(*bottomPanel);
    createPnlTool(parent);
}

void RitualTools::createPnlTool(Node& parent) {
    for (const Tool& tool : kTools) {
        tools.push_back(createSprite(parent, tool.image, {kWaitingX, tool.toolTarget.y - shelfDrop()}, kShelfZ));
        lock(*tools.back());
    }
}

void RitualTools::bringInGroup(int firstStep) {
    const int group = kTools[firstStep].group;
    // For the first group this asks for group -1, which matches no tool.
    sendAway(group - 1, -1000);
    for (int step = firstStep; step < kRitualSteps && kTools[step].group == group; ++step) {
        // The delay grows with the step number, not the place in the group: steps 2, 3 and 4 start
        // after 0.2, 0.3 and 0.4 seconds.
        tools[step]->run(sequence(delay(0.1f * static_cast<float>(step)), call([] { playSound("EntryExit.mp3"); }),
                                  slideTo(*tools[step], kTools[step].toolTarget.x)));
    }
}

void RitualTools::sendAwayLastGroup() {
    playSound("EntryExit.mp3");
    sendAway(kTools[kRitualSteps - 1].group, -1500);
}

void RitualTools::sendAway(int group, float x) {
    for (int step = 0; step < kRitualSteps; ++step) {
        if (kTools[step].group == group) tools[step]->run(slideTo(*tools[step], x));
    }
}

void RitualTools::whichToolOpn(int step) {
    unlock(*tools[step]);
    tools[step]->run(repeatForever(sequence(elasticIn(scaleTo(0.6f, 1.1f)), elasticOut(scaleTo(0.6f, 1)), delay(1))));
}

void RitualTools::close(int step) {
    lock(*tools[step]);
    // The pulse repeats forever, so it has to be stopped here, and it may stop at any size, hence
    // the scale of 1 below.
    tools[step]->stopAllActions();
    tools[step]->setScale(1);
}

}  // namespace game
