#pragma once

#include "tests/support/game_test.h"

/// What a player does in a dress-up scene.
namespace test {

/// Presses a category's button, and waits until its list has come to rest.
inline void openList(GameTest& play, const std::string& button) {
    play.tapOn(button);
    play.wait(1.6);
}

/// Opens a makeup layer's list, through the makeup menu if it is not open yet.
inline void openMakeup(GameTest& play, int layer) {
    if (!play.isInSight("BackArrow.png")) openList(play, "MakeupButtonThumb.png");
    openList(play, formatted("GMK_MainThumb_%d.png", layer));
}

/// Drags the list until a thumb is well inside the panel, and says where it is.
inline Vec2 scrollTo(GameTest& play, const std::string& thumb) {
    const Vec2 middle = play.centreOnScreen("SubToolPanel.png");
    for (int drags = 0; drags < 30; ++drags) {
        const Vec2 place = boxOnScreen(play.sprite(thumb)).centre();
        const float reach = boxOnScreen(play.sprite("SubToolPanel.png")).height * 0.41f;
        if (std::abs(place.y - middle.y) < reach) return place;
        play.game().down(middle);
        play.game().slide(middle + Vec2{0, place.y < middle.y ? reach : -reach}, 0.2);
        play.wait(0.3);
        play.game().up();
    }
    throw std::runtime_error("the list does not reach " + thumb);
}

/// Taps a thumb, and waits out the lock that follows.
inline void pickItem(GameTest& play, const std::string& thumb) {
    play.tap(scrollTo(play, thumb));
    play.wait(0.6);
}

/// What a thumb's price box says.
inline std::string priceOf(GameTest& play, const std::string& thumb) {
    return dynamic_cast<const Label&>(*play.sprite(thumb).children().at(0)->children().at(0)).text();
}

}  // namespace test
