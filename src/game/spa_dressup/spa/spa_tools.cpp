/*
 * Defines the fixed table of tools that the scene and the shelf share by index. Small builders
 * fill in what tools of one kind have in common, leaving each row its page, successor and
 * differences. The successors form rings, such as 0 to 1 to 2 and back to 0, so a group can be
 * repeated without leaving its page. Since `next` and the named cucumber constants are plain
 * indices, inserting or moving a row means renumbering them.
 */
#include "game/spa_dressup/spa/spa_tools.h"

namespace game::spa {
namespace {

constexpr RubSound kWaxRub{"wax liquid rub.mp3", 1.1f};
constexpr RubSound kCreamRub{"applying_mask.mp3", 0.87f};

// clang-format off
constexpr Tool brush(int page, int next, int mask, const char* image, Grip grip, float tipX, RubSound sound) {
    // Designated initialisers must follow the order of the fields in `Tool`. One picture serves
    // both on the shelf and in the hand.
    return {.kind = ToolKind::brush, .page = page, .icon = image, .place = {174, 190}, .inHand = image, .grip = grip,
            .next = next, .mask = mask, .tipX = tipX, .rubSound = sound};
}

// `mask` is 0 for the shower after the cucumbers, which washes no mask off.
constexpr Tool shower(int page, int next, int mask) {
    return {.kind = ToolKind::shower, .page = page, .icon = "SV_PanelShower.png", .place = {634, 148},
            .inHand = "SV_UseShower.png", .grip = Grip::bottomRight, .next = next, .mask = mask,
            .loopSound = "Shower.mp3", .effect = Effect::water, .effectOffset = {-10, 50}};
}

constexpr Tool towel(int page, int next, Dirt dries = Dirt::none) {
    return {.kind = ToolKind::towel, .page = page, .icon = "SV_PanelTowel.png", .place = {404, 149},
            .inHand = "SV_UseTowel.png", .next = next, .dries = dries, .rubSound = {"towel RUB.mp3", 0.79f}};
}

// The place is a parameter so that the spares can be parked, which also exempts them from the
// final celebration.
constexpr Tool steamer(Vec2 place) {
    return {.kind = ToolKind::hold, .page = 2, .icon = "SV_PanelStimmer.png", .place = place,
            .inHand = "SV_UseStimmer.png", .loopSound = "blower.mp3", .effect = Effect::steam, .effectOffset = {0, 20},
            .holdSeconds = 1};
}

// No `next`: the shower follows only when both eyes are covered, which a single tool cannot tell.
constexpr Tool cucumber(float x) {
    return {.kind = ToolKind::cucumber, .page = 3, .icon = "SV_cucumberPlate.png", .place = {x, 150},
            .inHand = "SV_cucumberUSe.png"};
}

constexpr Tool light(const char* image, float x, Effect effect, Vec2 effectOffset) {
    return {.kind = ToolKind::hold, .page = 5, .icon = image, .place = {x, 200}, .inHand = image, .grip = Grip::below,
            .loopSound = "TitleTap.mp3", .effect = effect, .effectOffset = effectOffset, .holdSeconds = 2};
}
// clang-format on

}  // namespace

// Arguments start with the page and the tool that comes next.
const std::array<Tool, kToolCount> kTools{
    brush(1, 1, 1, "SV_SpaBrush1_Panel.png", Grip::bottomRight, 25, kWaxRub),  // 0
    shower(1, 2, 1),
    towel(1, 0, Dirt::dust),
    brush(4, 4, 2, "SV_SpaBrush2_Panel.png", Grip::bottomRight, 35, kCreamRub),  // 3
    shower(4, 5, 2),
    towel(4, 3, Dirt::blackDots),
    steamer({384, 196}),  // 6, and two spares that no finger reaches
    steamer(kParkingPosition),
    steamer(kParkingPosition),
    brush(0, 10, 3, "SV_SpaBrush3_Panel.png", Grip::centre, 35, kWaxRub),  // 9
    shower(0, 11, 3),
    towel(0, 9),
    cucumber(110),  // 12
    cucumber(195),
    shower(3, kCucumberTowel, 0),
    towel(3, kLeftCucumber),
    light("SV_PowderPanelUsed.png", 210, Effect::pinkLight, {0, 0}),  // 16
    light("SV_Shinerpanel.png", 538, Effect::yellowLight, {0, 90}),
};

}  // namespace game::spa
