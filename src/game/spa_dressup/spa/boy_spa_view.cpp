/*
 * Hands the groom's pictures and their positions to `SpaFrame` at construction, and adds no
 * behaviour of its own.
 */
#include "game/spa_dressup/spa/boy_spa_view.h"

namespace game {
namespace {

using enum spa::CharacterPart::Role;

// `Face` runs its blink on both eye sprites, so the table needs an entry for `openEyes` and one
// for `closedEyes`.
constexpr spa::CharacterPart kParts[] = {
    {"BS_Character.png", {384, 97.37f}},
    {"BS_Character1.png", {380.93f, 576.17f}},
    {"BS_Character3.png", {378.88f, 575.21f}},
    {"BS_Face.png", {379.90f, 622.23f}},
    {"BS_Character4.png", {381.95f, 585.77f}, openEyes},
    {"BS_Character6.png", {382.98f, 580.01f}, closedEyes},
    {"BS_Character5.png", {380.93f, 723.94f}, hair},
};

constexpr spa::Client kGroom{
    .prefix = "BS_",
    .parts = kParts,
    .dust = {370.69f, 530.11f},
    .blackDots = {382.98f, 471.58f},
    .eyeDarkParts = {{{295.96f, 554.10f}, {463.87f, 551.22f}}},
    .masks = {384, 530.07f},
    .barScale = 0.85f,
};

}  // namespace

ScenePtr BoySpaView::createScene() {
    return makeScene<BoySpaView>("BoySpaView");
}

BoySpaView::BoySpaView() : SpaFrame(kGroom) {}

}  // namespace game
