/*
 * Holds the fixed table of tools, from which the panel takes its icons and the scene its passes,
 * trails and sounds. Small helpers build the entries that are nearly alike. Each entry must set
 * `everyFrame`, since the scene calls it without a check, and each has either a looping or a
 * rubbing sound. Fields left out take the defaults of `Tool`; those given must follow its order of
 * declaration.
 */
#include "game/salon/tools.h"

namespace game::salon {

using namespace engine;

namespace {

// The shampoo and the hair grower share this sound, the towel and the comb the next one.
constexpr RubSound kCream{"cream put.mp3", 0.5f};
constexpr RubSound kRubbing{"towel RUB.mp3", 0.75f};

// The two blowers differ at touch-down: the one on page 1 clears the drops from the hair, and the
// one on page 3 passes null, which the scene checks for.
constexpr Tool blower(float x, int page, Pass atTouchDown) {
    return {.icon = "HV_blower.png",
            .x = x,
            .page = page,
            .atTouchDown = atTouchDown,
            .everyFrame = blow,
            .trail = Trail::wind,
            .shutsEyes = true,
            .loopSound = "blower.mp3"};
}

// The irons share page 4 and differ in icon, place and the kind of hair that their pass sets.
constexpr Tool iron(const char* icon, float x, Pass pass) {
    return {.icon = icon,
            .x = x,
            .page = 4,
            .sunk = 15,
            .indicatorTilt = 50,
            .everyFrame = pass,
            .trail = Trail::sparkles,
            .rubSound = {"flour pour.mp3", 1.45f}};
}

/// From 1: twelve steps round the colour wheel, then white and the natural dark.
constexpr Colour getHairColor(int colorIndex) {
    constexpr Colour kDyes[] = {{255, 0, 0},   {255, 127, 0}, {255, 255, 0}, {127, 255, 0}, {0, 255, 0},
                                {0, 255, 127}, {0, 255, 255}, {0, 127, 255}, {0, 0, 255},   {127, 0, 255},
                                {255, 0, 255}, {255, 0, 127}, kWhite,        kNaturalHair};
    // Index 5 reads entry 4, pure green. As `kTools` is built at compile time, a bottle there with
    // an index outside 1 to 14 doesn't compile.
    return kDyes[colorIndex - 1];
}

// The colour tints the icon and the indicator, and also reaches `dye` through the stroke. With
// `staysOn`, a bottle of page 5 shows on pages 5, 6 and 7, so its `x` has to clear the other
// bottles there, the last of which stands at 431.
constexpr Tool bottle(int colorIndex, float x, int page, bool staysOn = false) {
    return {.icon = "HV_Color_bottle.png",
            .x = x,
            .page = page,
            .staysOn = staysOn,
            .isBottle = true,
            .colour = getHairColor(colorIndex),
            .everyFrame = dye,
            .trail = Trail::sparkles,
            .rubSound = {"ToolDone_2.mp3", 1.75f}};
}

// clang-format off
constexpr Tool kTools[] = {
    {.icon = "HV_PanelShampoo.png", .x = 177, .page = 0,
     .everyFrame = shampoo, .trail = Trail::foam, .shutsEyes = true, .rubSound = kCream},
    {.icon = "SV_PanelShower.png", .x = 570, .page = 0, .indicatorTilt = -110,
     .everyFrame = shower, .trail = Trail::spray, .shutsEyes = true, .loopSound = "shower1.mp3"},
    {.icon = "SV_PanelTowel.png", .x = 354, .page = 0,
     .everyFrame = towel, .trail = Trail::towel, .rubSound = kRubbing},

    {.icon = "SV_PanelStimmer.png", .x = 210, .page = 1,
     .everyFrame = steam, .trail = Trail::steam, .loopSound = "steam machine.mp3"},
    blower(510, 1, blowDropsAway),

    {.icon = "HV_Scissor.png", .x = 180, .page = 2, .sunk = 5, .indicatorTilt = 75,
     .everyFrame = snip, .shutsEyes = true, .rubSound = {"scissor cut.mp3", 0.55f}},
    {.icon = "HV_Trimmer.png", .x = 384, .page = 2, .indicatorTilt = -15,
     .everyFrame = trim, .shutsEyes = true, .loopSound = "Trimmer.mp3"},
    {.icon = "HV_Razor.png", .x = 570, .page = 2, .indicatorTilt = 30,
     .everyFrame = shave, .shutsEyes = true, .rubSound = {"razer.mp3", 0.5f}},

    {.icon = "HV_HairGrower.png", .x = 200, .page = 3,
     .everyFrame = grow, .trail = Trail::sparkles, .rubSound = kCream},
    {.icon = "HV_Comb.png", .x = 384, .page = 3, .indicatorTilt = 45,
     .atTouchDown = takeCombGrip, .everyFrame = comb, .trail = Trail::sparkles, .rubSound = kRubbing},
    blower(570, 3, nullptr),

    iron("HV_CURLER.png", 150, curl),
    iron("HV_STRAIGHTNER.png", 384, straighten),
    iron("HV_SOFTCURLER.png", 615, curlSoftly),

    bottle(1, 142, 5), bottle(2, 238, 5), bottle(3, 335, 5), bottle(4, 431, 5),
    bottle(5, 142, 6), bottle(6, 238, 6), bottle(7, 335, 6), bottle(8, 431, 6),
    bottle(9, 142, 7), bottle(10, 238, 7), bottle(11, 335, 7), bottle(12, 431, 7),
    // White and the natural dark are always at hand.
    bottle(13, 528, 5, true), bottle(14, 626, 5, true),
};
// clang-format on

}  // namespace

// The table has static storage, so the panel and the scene can keep pointers to its entries.
std::span<const Tool> tools() {
    return kTools;
}

}  // namespace game::salon
