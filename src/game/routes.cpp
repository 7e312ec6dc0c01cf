#include "game/shell/routes.h"

#include <algorithm>

// The shell.
#include "game/shell/loading_screen.h"
#include "game/shell/loading_video.h"
#include "game/shell/main_screen.h"
#include "game/shell/sub_level_screen.h"

// The decorations.

// The couple's dress-up and photo.
#include "game/spa_dressup/dressup/boy_makeup_dressup_view.h"
#include "game/spa_dressup/dressup/girl_makeup_dressup_view.h"
#include "game/spa_dressup/photo/photo_shoot_view.h"

// The ceremony.

// The spas.

// The salons.

// The mini games.

namespace game {
namespace {

struct Route {
    std::string_view name;
    ScenePtr (*createScene)();
    std::optional<Destination> destination = {};
    std::optional<int> levelStep = {};
};

constexpr Route kRoutes[] = {
    // The shell. Opened by name, a loading screen leads back to where it came from.
    {"LoadingScreen", [] { return LoadingScreen::createScene(Destination::popBack, false); }},
    {"LoadingVideo", [] { return LoadingVideo::createScene(LoadingVideo::kPopBack, true); }},
    {"MainScreen", MainScreen::createScene, Destination::mainMenu},
    {"SubLevelScreen", SubLevelScreen::createScene, Destination::levelScreen},

    // The decorations.

    // The couple's dress-up and photo.
    {"GirlMakeupDressupView", GirlMakeupDressupView::createScene, {}, 5},
    {"BoyMakeupDressupView", BoyMakeupDressupView::createScene, {}, 6},
    {"PhotoShootView", PhotoShootView::createScene, Destination::photoShoot, kPhotoShootStep},

    // The ceremony.

    // The spas.

    // The salons.

    // The mini games.
};

template <class Key, class Field>
ScenePtr createWhere(Field Route::*field, Key key) {
    const Route* route = std::ranges::find_if(kRoutes, [&](const Route& row) { return row.*field == key; });
    return route != std::end(kRoutes) ? route->createScene() : nullptr;
}

}  // namespace

ScenePtr createDestination(Destination destination) {
    return createWhere(&Route::destination, destination);
}
ScenePtr createLevelStep(int step) {
    return createWhere(&Route::levelStep, step);
}
ScenePtr createMiniGameList() {
    return createSceneNamed("MG_LevelScreen");
}
ScenePtr createSceneNamed(std::string_view name) {
    return createWhere(&Route::name, name);
}

std::optional<int> levelStepOf(std::string_view name) {
    const Route* route = std::ranges::find(kRoutes, name, &Route::name);
    return route != std::end(kRoutes) ? route->levelStep : std::nullopt;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const Route& route : kRoutes) names.emplace_back(route.name);
    return names;
}

}  // namespace game
