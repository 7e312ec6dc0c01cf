#pragma once

#include <span>

#include "game/salon/passes.h"

namespace game::salon {

constexpr int kPageCount = 8;

/// What goes along with the finger while a tool is at work.
enum class Trail { none, foam, spray, towel, steam, wind, sparkles };

/// Played while the finger moves, at most once a period.
struct RubSound {
    const char* name = nullptr;
    float period = 0;
};

struct Tool {
    // On the panel.
    const char* icon;
    float x;
    int page;
    /// It also stands on every later page.
    bool staysOn = false;
    /// How much lower than the others its icon stands until a tool is picked.
    float sunk = 0;
    float indicatorTilt = 0;
    bool isBottle = false;
    engine::Colour colour = engine::kWhite;

    // At work.
    Pass atTouchDown = nullptr;
    Pass everyFrame;
    Trail trail = Trail::none;
    bool shutsEyes = false;
    const char* loopSound = nullptr;
    RubSound rubSound = {};

    constexpr bool isOnPage(int shown) const { return shown == page || (staysOn && shown > page); }
};

/// All of them, in the order of their slots.
std::span<const Tool> tools();

}  // namespace game::salon
