#pragma once

#include <array>
#include <optional>

#include "game/shell/helpers.h"

namespace game::spa {

constexpr int kToolCount = 18;
constexpr int kPageCount = 6;

/// The tools that others refer to, by their index.
constexpr int kLeftCucumber = 12;
constexpr int kRightCucumber = 13;
constexpr int kCucumberShower = 14;
constexpr int kCucumberTowel = 15;

enum class ToolKind { brush, shower, towel, cucumber, hold };
/// Where the picture in the hand lies from the finger.
enum class Grip { centre, bottomRight, below };
enum class Dirt { none, dust, blackDots };
enum class Effect { none, water, steam, yellowLight, pinkLight };

struct RubSound {
    const char* name = nullptr;
    float period = 0;
};

struct Tool {
    ToolKind kind;
    int page;
    const char* icon;
    /// On the panel.
    Vec2 place;
    const char* inHand;
    Grip grip = Grip::centre;
    /// Its icon becomes usable when this tool is done.
    std::optional<int> next = {};

    /// The face mask, 1 to 3, that a brush paints on or a shower washes off.
    int mask = 0;
    /// How far a brush's tip lies from its picture's left edge.
    float tipX = 0;
    Dirt dries = Dirt::none;
    RubSound rubSound = {};

    const char* loopSound = nullptr;
    Effect effect = Effect::none;
    /// From the picture in the hand, while it moves.
    Vec2 effectOffset = {};
    /// How long a hold tool goes on after its last counted move.
    float holdSeconds = 0;
};

/// By tool index.
extern const std::array<Tool, kToolCount> kTools;

}  // namespace game::spa
