/*
 * Finds scenes in one constant table, by name, by destination or by level step. Each lookup scans
 * the rows in order and calls the creator of the first match, so a scene is built only when it is
 * asked for. A key without a row gives a null scene, which callers must be ready for.
 */
#include "game/shell/routes.h"

#include <algorithm>

#include "game/minigames/mg4_set_object_box.h"
#include "game/minigames/mg_level_screen.h"
#include "game/minigames/mg_memory_match.h"
#include "game/minigames/mini_game1.h"
#include "game/salon/boy/boy_hair_salon.h"
#include "game/salon/girl/hair_salon.h"
#include "game/shell/loading_screen.h"
#include "game/shell/loading_video.h"
#include "game/shell/main_screen.h"
#include "game/shell/sub_level_screen.h"
#include "game/spa_dressup/dressup/boy_makeup_dressup_view.h"
#include "game/spa_dressup/dressup/girl_makeup_dressup_view.h"
#include "game/spa_dressup/photo/photo_shoot_view.h"
#include "game/spa_dressup/spa/boy_spa_view.h"
#include "game/spa_dressup/spa/spa_view.h"
#include "game/wedding/car_deco_view.h"
#include "game/wedding/dolli_deco_view.h"
#include "game/wedding/gajara_view.h"
#include "game/wedding/invite_card_view.h"
#include "game/wedding/wedding_view.h"

namespace game {
namespace {

// A row always has a name and a creator. The two optional keys stay empty for a scene that can be
// reached only by name.
struct Route {
    std::string_view name;
    ScenePtr (*createScene)();
    std::optional<Destination> destination = {};
    std::optional<int> levelStep = {};
};

// Names, destinations and steps should each be unique, since a second row with the same key would
// never be found. Creators that take arguments are wrapped in a lambda to fit the plain function
// pointer.
constexpr Route kRoutes[] = {
    // The shell. Opened by name, a loading screen leads back to where it came from.
    {"LoadingScreen", [] { return LoadingScreen::createScene(Destination::popBack, false); }},
    {"LoadingVideo", [] { return LoadingVideo::createScene(LoadingVideo::kPopBack, true); }},
    {"MainScreen", MainScreen::createScene, Destination::mainMenu},
    {"SubLevelScreen", SubLevelScreen::createScene, Destination::levelScreen},

    // The level steps.
    {"InviteCardView", InviteCardView::createScene, {}, 1},
    {"GajaraView", GajaraView::createScene, {}, 2},
    {"DolliDecoView", DolliDecoView::createScene, {}, 3},
    {"CarDecoView", CarDecoView::createScene, {}, 4},
    {"GirlMakeupDressupView", GirlMakeupDressupView::createScene, {}, 5},
    {"BoyMakeupDressupView", BoyMakeupDressupView::createScene, {}, 6},
    {"WeddingView", WeddingView::createScene, {}, kCeremonyStep},
    {"PhotoShootView", PhotoShootView::createScene, Destination::photoShoot, kPhotoShootStep},

    // Visited from the two dress-up scenes.
    {"SpaView", SpaView::createScene, Destination::brideSpa},
    {"hairSalon", hairSalon::createScene, Destination::brideSalon},
    {"BoySpaView", BoySpaView::createScene, Destination::groomSpa},
    {"BoyHairSalon", BoyHairSalon::createScene, Destination::groomSalon},

    // The mini games.
    {"MG_LevelScreen", MG_LevelScreen::createScene},
    {"MG_MemoryMatch", MG_MemoryMatch::createScene},
    {"MiniGame1", MiniGame1::createScene},
    {"MG4_SetObjectBox", MG4_SetObjectBox::createScene},
};

// One search serves all three keys, with the field to compare passed as a member pointer. An empty
// optional never equals a value, so asking for step 2 passes over rows without a step and stops at
// `GajaraView`.
template <class Key, class Field>
ScenePtr createWhere(Field Route::*field, Key key) {
    const Route* route = std::ranges::find_if(kRoutes, [&](const Route& row) { return row.*field == key; });
    return route != std::end(kRoutes) ? route->createScene() : nullptr;
}

}  // namespace

// Null for a destination that has no row, such as `popBack`.
ScenePtr createDestination(Destination destination) {
    return createWhere(&Route::destination, destination);
}
ScenePtr createLevelStep(int step) {
    return createWhere(&Route::levelStep, step);
}
ScenePtr createMiniGameList() {
    // The list has neither a destination nor a step, so this text must match its name in the
    // table.
    return createSceneNamed("MG_LevelScreen");
}
// The match is exact, including case: `hairSalon` is found but `HairSalon` is not.
ScenePtr createSceneNamed(std::string_view name) {
    return createWhere(&Route::name, name);
}

// Gives 7 or any other step only from the table: `CarDecoView` gives 4. An unknown name and a
// known scene without a step, such as `MainScreen`, both give an empty result.
std::optional<int> levelStepOf(std::string_view name) {
    const Route* route = std::ranges::find(kRoutes, name, &Route::name);
    return route != std::end(kRoutes) ? route->levelStep : std::nullopt;
}

// The names come in table order, copied into strings that the caller owns.
std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const Route& route : kRoutes) names.emplace_back(route.name);
    return names;
}

}  // namespace game
