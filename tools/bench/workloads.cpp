/*
 * Holds the touches that make each scene busy, as a fixed table of functions that the benchmark
 * calls with its harness. Small helpers turn points and areas into taps and strokes, and the
 * longer routines are built from them. Touches go to fixed places, except in the matching game,
 * where the sprites are looked up by picture. The two hair salons also have a preparation, which
 * has to run before their busiest part.
 */
#include "tools/bench/workloads.h"

#include "engine/scene/sprite.h"

namespace tools {
namespace {

using engine::Rect;
using engine::Vec2;

// Waits after the last tap too, so that its effects fall within the measurement. Six points, two
// rounds and a pause of 0.5 make 6 seconds of waiting.
void tapEach(Harness& game, std::initializer_list<Vec2> points, double pause, int rounds = 1) {
    while (rounds-- > 0) {
        for (const Vec2 point : points) {
            game.tap(point);
            game.wait(pause);
        }
    }
}

/// For a finger that is down.
void zigzag(Harness& game, const Rect& area, int strokes) {
    // Makes one slide more than there are strokes, going to the left edge on even counts and the
    // right on odd ones, from the top of the area to its foot. Twelve strokes over kHead go down
    // from 880 to 340 in steps of 45. The count is a divisor, so it must be at least 1.
    for (int stroke = 0; stroke <= strokes; ++stroke) {
        const float y = area.top() - area.height * static_cast<float>(stroke) / static_cast<float>(strokes);
        game.slide({stroke % 2 == 0 ? area.x : area.right(), y}, 0.25);
    }
}

// The start may lie outside the area: the finger stays down from there through the whole zigzag,
// so the game sees one unbroken touch.
void rub(Harness& game, Vec2 start, const Rect& area, int strokes) {
    game.down(start);
    zigzag(game, area, strokes);
    game.up();
}

void paintAndRinse(Harness& game) {
    rub(game, {174, 190}, {300, 330, 210, 330}, 16);
    game.wait(5);
    rub(game, {634, 148}, {440, 320, 210, 300}, 16);
}

constexpr Rect kHead{190, 340, 380, 540};

void fillWithFoam(Harness& game) {
    game.tap({177, 120});
    // 41 and 28 slides of 0.25 seconds, more than 17 seconds in all, which is why this belongs in
    // the unmeasured preparation.
    for (const int strokes : {40, 27}) rub(game, {200, 880}, kHead, strokes);
}

void latherThenBlow(Harness& game) {
    rub(game, {200, 880}, kHead, 12);
    tapEach(game, {{718, 165}, {510, 120}}, 0.3);
    rub(game, {200, 880}, kHead, 12);
}

void performRituals(Harness& game) {
    // The first two points come round again at the end. Seven pauses of 2.1 seconds and the last
    // wait make 20.2 seconds.
    tapEach(game, {{229, 120}, {527, 120}, {127, 180}, {387, 130}, {636, 130}, {229, 120}, {527, 120}}, 2.1);
    game.wait(5.5);
}

/// Plays by tapping whatever has a picture of this family, and then watches the win popup.
void tapAll(Harness& game, std::initializer_list<const char*> families, double seconds) {
    // The time is checked only between passes, so a pass is never cut short. With 0.1 seconds the
    // wait of 0.4 already passes the limit, which leaves a single pass.
    for (const double until = game.time() + seconds; game.time() < until; game.wait(0.4)) {
        for (const char* family : families) {
            // Places are collected before any tap, because a tap can change the nodes that the
            // loop is walking over.
            std::vector<Vec2> places;
            for (const engine::Node* node : game.nodes()) {
                const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
                if (sprite && sprite->image() == family && sprite->opacity() == engine::kOpaque) {
                    places.push_back(sprite->position());
                }
            }
            for (const Vec2 place : places) game.tap(place);
        }
    }
}

void matchEveryPair(Harness& game) {
    for (int picture = 0; picture <= 10; ++picture) {
        // The temporary string lives until tapAll returns, so its c_str stays valid throughout the
        // call.
        tapAll(game, {("MG_Match_Object_" + std::to_string(picture) + ".png").c_str()}, 0.1);
    }
    game.wait(3);
}

void sweepBasket(Harness& game) {
    game.down({384, 140});
    // The finger stays down for 30 sweeps of 0.2 seconds, 6 seconds in all, turning near either
    // side of the screen.
    for (int sweep = 0; sweep < 30; ++sweep) game.slide({sweep % 2 == 0 ? 20.0f : 740.0f, 140}, 0.2);
    game.up();
}

void sortBlindly(Harness& game) {
    // Both drags start from the same point, without a look at what lies there.
    for (const float y : {810.0f, 508.0f}) game.drag({384, 800}, {108, y}, 1);
    game.wait(2);
}

// clang-format off
constexpr Workload kWorkloads[] = {
    {"MainScreen", nullptr, [](Harness& game) { tapEach(game, {{500, 810}}, 3.7); }},
    {"SubLevelScreen", nullptr, [](Harness& game) { tapEach(game, {{250, 791}}, 0.9); }},
    {"InviteCardView", nullptr,
     [](Harness& game) { tapEach(game, {{65, 140}, {190, 140}, {315, 140}, {440, 140}, {565, 140}, {690, 140}}, 0.5, 2); }},
    {"GajaraView", nullptr, [](Harness& game) { tapEach(game, {{102, 216}, {372, 216}, {642, 216}}, 0.7, 3); }},
    {"DolliDecoView", nullptr, [](Harness& game) { tapEach(game, {{120, 120}, {370, 120}, {620, 120}}, 0.7, 3); }},
    {"CarDecoView", nullptr, [](Harness& game) { tapEach(game, {{97, 140}, {287, 140}, {477, 140}, {667, 140}}, 0.5, 3); }},
    {"GirlMakeupDressupView", nullptr,
     [](Harness& game) { tapEach(game, {{65, 360}}, 1.6); tapEach(game, {{690, 640}, {690, 200}}, 0.5, 12); }},
    {"BoyMakeupDressupView", nullptr,
     [](Harness& game) { tapEach(game, {{60, 268}}, 1.6); tapEach(game, {{690, 620}}, 0.5, 20); }},
    {"WeddingView", nullptr, performRituals},
    {"PhotoShootView", nullptr, [](Harness& game) { tapEach(game, {{708, 969}, {412, 205}}, 2, 2); }},
    {"SpaView", nullptr, paintAndRinse},
    {"BoySpaView", nullptr, paintAndRinse},
    {"hairSalon", fillWithFoam, latherThenBlow},
    {"BoyHairSalon", fillWithFoam, latherThenBlow},
    {"MG_LevelScreen", nullptr, [](Harness& game) { tapEach(game, {{184, 662}}, 0.9); }},
    {"MG_MemoryMatch", nullptr, matchEveryPair},
    {"MiniGame1", nullptr, sweepBasket},
    {"MG4_SetObjectBox", nullptr, sortBlindly},
};
// clang-format on

}  // namespace

// The span refers to a table that lives as long as the program, so callers may keep it. Its order
// is that of the rows in the report.
std::span<const Workload> workloads() {
    return kWorkloads;
}

}  // namespace tools
