/*
 * Makes random play out of the harness's input calls and fits it into an exact number of steps.
 * `mash` alternates deeds and rests until the end is near, then fills up with plain steps. Each
 * deed checks `stepsLeft` as it goes and keeps back the steps it needs to lift the finger or
 * return to the foreground. All choices draw on one seeded generator, so adding or reordering a
 * draw changes everything after it.
 */
#include "tools/harness/monkey.h"

#include "engine/scene/sprite.h"

namespace tools {
namespace {

using namespace engine;

/// The fewest steps that any deed needs: down and up, or away and back.
constexpr int kShortestDeed = 2;

}  // namespace

void Monkey::mash(double seconds) {
    until_ = game_.time() + seconds;
    while (stepsLeft() > kShortestDeed) {
        act();
        rest(upTo(3) == 0 ? 45 : 8);
    }
    while (stepsLeft() > 0) game_.step();
}

void Monkey::act() {
    // Of 100 rolls, 50 tap, 15 burst, 30 scribble, 3 go back and 2 visit the background.
    const int roll = upTo(99);
    if (roll < 50) {
        game_.tap(target());
    } else if (roll < 65) {
        burst();
    } else if (roll < 95) {
        scribble();
    } else if (roll < 98) {
        game_.back();
    } else {
        game_.background();
        rest(20);
        game_.foreground();
    }
}

void Monkey::burst() {
    const bool onOneSpot = upTo(1) == 0;
    const Vec2 spot = target();
    for (int taps = 2 + upTo(8); taps > 0 && stepsLeft() >= kShortestDeed; --taps)
        game_.tap(onOneSpot ? spot : target());
}

void Monkey::scribble() {
    game_.down(target());
    for (int strokes = 1 + upTo(5); strokes > 0 && stepsLeft() > kShortestDeed; --strokes) {
        const Vec2 to = target();
        // Two steps stay in reserve: with 10 left and a draw of 15, the stroke lasts 8.
        game_.slide(to, std::min(1 + upTo(25), stepsLeft() - kShortestDeed) * kStepSeconds);
    }
    // Needs three steps: away, back and the final `up`.
    if (upTo(19) == 0 && stepsLeft() > kShortestDeed) {  // the home button, with a finger still on the glass
        game_.background();
        game_.foreground();
    }
    game_.up();
}

Vec2 Monkey::target() {
    const Rect screen = Rect::of(director().designSize());
    if (upTo(3) == 0) return pointIn(screen);

    // One box for each picture, or a crowd of bubbles or strands would draw nearly every tap.
    std::map<std::string_view, std::vector<Rect>> boxes;
    for (const Node* node : game_.nodes()) {
        if (!isInSight(*node)) continue;
        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
            boxes[sprite->image()].push_back(intersection(boxOnScreen(*node), screen));
        }
    }
    if (boxes.empty()) return pointIn(screen);
    // Picks a picture first and then one of its boxes, so a lone button beside 30 equal bubbles is
    // chosen half the time.
    const std::vector<Rect>& alike = std::next(boxes.begin(), upTo(static_cast<int>(boxes.size()) - 1))->second;
    return pointIn(alike[upTo(static_cast<int>(alike.size()) - 1)]);
}

Vec2 Monkey::pointIn(const Rect& box) {
    std::uniform_real_distribution<float> share;
    return {box.x + box.width * share(chance_), box.y + box.height * share(chance_)};
}

void Monkey::rest(int most) {
    // Leaves at least one step, which `act` needs for `foreground`.
    for (int steps = std::min(upTo(most), stepsLeft() - 1); steps > 0; --steps) game_.step();
}

}  // namespace tools
