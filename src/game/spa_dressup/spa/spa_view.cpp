/*
 * Supplies the bride's pictures and positions as constant data and hands them to the shared spa
 * frame, which does all the work.
 */
#include "game/spa_dressup/spa/spa_view.h"

namespace game {
namespace {

using enum spa::CharacterPart::Role;

constexpr spa::CharacterPart kParts[] = {
    {"SV_Character1.png", {380.93f, 576.17f}},          {"SV_Character3.png", {380.93f, 574.25f}},
    {"SV_Character.png", {376.83f, 348.77f}},           {"SV_Character4.png", {381.95f, 587.69f}, openEyes},
    {"SV_Character0.png", {379.90f, 635.66f}, feature}, {"SV_Character6.png", {380.93f, 586.73f}, closedEyes},
    {"SV_Lips_0.png", {382.98f, 417.85f}, feature},     {"SV_Character5.png", {373.76f, 763.28f}, hair},
};

// The frame keeps a reference to this, and `parts` points into `kParts`, so both must outlive the
// scene.
constexpr spa::Client kBride{
    .prefix = "SV_",
    .parts = kParts,
    .dust = {375.81f, 567.54f},
    .blackDots = {375.81f, 494.61f},
    .eyeDarkParts = {{{295.94f, 551.22f}, {472.06f, 551.22f}}},
    .masks = {377.86f, 556.02f},
    .barScale = 0.8f,
};

}  // namespace

ScenePtr SpaView::createScene() {
    return makeScene<SpaView>("SpaView");
}

SpaView::SpaView() : SpaFrame(kBride) {}

}  // namespace game
