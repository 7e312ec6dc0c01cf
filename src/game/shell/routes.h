#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/game_state.h"

/// How scenes reach each other without knowing each other. Defined in game/routes.cpp.
namespace game {

/// The codes that `LoadingScreen` takes, unless `isNextBtnClick` makes the code a level step.
enum class Destination {
    mainMenu = 0,
    brideSpa = 2,
    brideSalon = 3,
    groomSpa = 4,
    groomSalon = 5,
    photoShoot = 6,
    popBack = 101,
    levelScreen = 102,
};

/// Level steps run from 1; next buttons lead as far as the ceremony.
constexpr int kCeremonyStep = 7;
constexpr int kPhotoShootStep = 8;

// Each gives no scene for a code, step or name that has none.

ScenePtr createDestination(Destination destination);
ScenePtr createLevelStep(int step);
ScenePtr createMiniGameList();

/// By class name, for tools and tests.
ScenePtr createSceneNamed(std::string_view name);
std::vector<std::string> sceneNames();
std::optional<int> levelStepOf(std::string_view name);

}  // namespace game
