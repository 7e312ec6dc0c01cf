/*
 * Builds the altar's sprites and later brings them in with `enter()`. The priest starts left of
 * the screen and the offerings above it, and their entrances are relative moves, so `enter()` must
 * run only once.
 */
#include "game/wedding/altar.h"

namespace game {
namespace {

constexpr int kFireFrames = 13;

/// Above the screen; each offering drops 800 from here.
constexpr Vec2 kOfferingStarts[] = {{520.19f, 1041.3f},  {65.54f, 981.81f},  {697.34f, 970.29f},
                                    {657.41f, 1042.26f}, {171.01f, 977.97f}, {576.51f, 972.21f}};

Action burn() {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kFireFrames; ++frame) frames.push_back(formatted("WV_Havan_Fire_%d.png", frame));
    return repeatForever(animate(frames, 0.1f));
}

}  // namespace

Altar::Altar(Node& parent)
    : pandit(createSprite(parent, "Wedding_Pandit.png", {-434.46f, 356.44f})),
      havan(createSprite(parent, "Wedding_Havan_1.png", {screenCentre().x, 220.19f}, 2, 0, 0)) {
    createSprite(*havan, "WV_Havan_Fire_1.png", {106.07f, 226.2f}, 0, 0.65f, 1)->run(burn());
    createSprite(*havan, "Wedding_Havan_2.png", centreOf(*havan));
    for (const Vec2 start : kOfferingStarts) {
        // Read before the push, so the pictures are numbered from 1 to 6.
        const int number = static_cast<int>(bgItems.size()) + 1;
        bgItems.push_back(createSprite(parent, formatted("IndianWedd_BG_Item_%d.png", number), start));
        bgItems.back()->setOpacity(0);
    }
}

void Altar::enter() {
    // Ends at x = -434.46 + 500 = 65.54.
    pandit->run(backOut(moveBy(0.8f, {500, 0})));
    havan->run(squash(0.98f, 1.01f));
    float wait = 0;
    for (Sprite* offering : bgItems) {
        // Each offering becomes visible just before it drops. They start 0.1 seconds apart, so the
        // sixth starts at 0.5 and lands at 1.
        offering->run(sequence(delay(wait), fadeIn(0), elasticOut(moveBy(0.5f, {0, -800}))));
        wait += 0.1f;
    }
}

}  // namespace game
