#pragma once

#include <algorithm>
#include <string_view>

#include "game/minigames/mg_level_screen.h"
#include "tests/support/game_test.h"

/// Little players of the mini games. They look at the screen and touch it, as a child would.
namespace test::bots {

/// The sprites in sight and still in play whose picture's name starts with `family`, oldest first.
inline std::vector<const Sprite*> inPlay(GameTest& player, std::string_view family) {
    std::vector<const Sprite*> found = player.all<Sprite>();
    std::erase_if(found, [&](const Sprite* one) {
        return !one->image().starts_with(family) || one->opacity() != kOpaque || !tools::isInSight(*one);
    });
    return found;
}

inline Vec2 centre(const Node& node) {
    return boxOnScreen(node).centre();
}

inline bool hasWon(GameTest& player) {
    return !player.sprites("MG_WinPopup.png").empty();
}

/// From the list, once it listens, into a game, until that listens.
inline void open(GameTest& player, game::MiniGame which) {
    player.tapOn(formatted("MG_LvlThumb_%d.png", static_cast<int>(which)));
    player.waitUntil([&] { return player.sceneName() != "MG_LevelScreen"; });
    player.wait(2.1);
}

/// Turns up the first `count` pairs of pictures. The board must be covered.
inline void matchPairs(GameTest& player, int count) {
    for (int picture = 0; picture <= 10 && count > 0; ++picture) {
        const auto pair = player.sprites(formatted("MG_Match_Object_%d.png", picture));
        for (const Sprite* card : pair) player.tap(centre(*card));
        if (!pair.empty()) --count;
    }
}

enum class Mood { happy, cross };

/// Taps a face that flies clear of the others and of the top row, if there is one.
inline bool tapFace(GameTest& player, Mood mood) {
    const auto faces = inPlay(player, "MG1_Imoji_");
    for (const Sprite* face : faces) {
        const Vec2 place = face->position();
        const auto covers = [&](const Sprite* other) { return other != face && other->boundingBox().contains(place); };
        if ((face->image() >= "MG1_Imoji_4.png") != (mood == Mood::cross)) continue;
        if (!Rect{20, 20, 728, 800}.contains(place) || std::ranges::any_of(faces, covers)) continue;
        player.tap(centre(*face));
        return true;
    }
    return false;
}

/// Holds the basket under the lowest falling object until `done`.
inline void catchUntil(GameTest& player, const std::function<bool()>& done) {
    const Sprite& basket = player.sprite("MG2_Basket_1.png");
    player.waitUntil([&] { return basket.opacity() == kOpaque; });
    player.game().down(centre(basket));
    const auto follow = [&] {
        const auto falling = inPlay(player, "MG2_Object_");
        const auto lowest = std::ranges::min_element(falling, {}, [](auto* one) { return one->position().y; });
        if (lowest != falling.end()) player.game().move({centre(**lowest).x, centre(basket).y});
        return done();
    };
    player.waitUntil(follow, 40);
    player.game().up();
}

/// Takes an object off the belt, if one is within reach, and gives the box that shows its picture.
inline const Sprite* grabFromBelt(GameTest& player) {
    for (const Sprite* object : inPlay(player, "MG4_SetObj_")) {
        const bool isRiding = object->tag() != Node::kNoTag && Rect{300, 100, 150, 750}.contains(object->position());
        if (!isRiding) continue;
        player.game().down(centre(*object));
        return player.sprites(object->image()).front();
    }
    return nullptr;
}

inline void dropAt(GameTest& player, Vec2 point) {
    player.game().slide(point, 0.5);
    player.game().up();
}

/// Plays the game that `open` has opened until its win popup stands.
inline void playToWin(GameTest& player, game::MiniGame which) {
    const auto won = [&] { return hasWon(player); };
    const auto takeTurn = [&] {
        if (which == game::kEmojiGame) tapFace(player, Mood::happy);
        if (const Sprite* box = grabFromBelt(player)) dropAt(player, centre(*box));
        return won();
    };
    if (which == game::kMemoryMatch) {
        player.wait(2);
        matchPairs(player, 8);
    }
    if (which == game::kBasketGame) catchUntil(player, won);
    player.waitUntil(takeTurn, 40);
    player.wait(0.6);
}

}  // namespace test::bots
