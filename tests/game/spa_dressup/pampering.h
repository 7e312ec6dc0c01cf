#pragma once

#include "tests/support/game_test.h"

/// What a player does in a spa.
namespace test {

/// Takes the tool with this icon, and scribbles over the face with `inHand` until the tool goes back by itself.
/// `tip` is where the tool works, from the middle of its picture. Returns the seconds of scribbling.
inline double useTool(GameTest& play, const std::string& icon, const std::string& inHand, Vec2 tip = {}) {
    const Vec2 finger = play.centreOnScreen(icon);
    play.game().down(finger);
    const Sprite& tool = play.sprite(inHand);
    const Vec2 toFinger = finger - play.onScreen(tool.position() + tip);

    const double start = play.game().time();
    const auto goesOn = [] { return director().takesInput(); };
    for (int step = 0; goesOn(); ++step) {
        if (step == 20 * kStepsPerSecond) throw std::runtime_error(icon + " never finishes");
        const auto t = static_cast<float>(step);
        play.game().move(play.onScreen({378 + 115 * std::sin(t * 0.23f), 550 + 155 * std::sin(t * 0.031f)}) + toFinger);
    }
    const double seconds = play.game().time() - start;
    play.game().up();
    play.wait(1);
    play.waitUntil([&] { return play.sprites("Clock_1.png").empty(); });
    return seconds;
}

inline double brushOn(GameTest& play, int mask) {
    const std::string brush = formatted("SV_SpaBrush%d_Panel.png", mask);
    return useTool(play, brush, brush, {-35, 50});
}
inline double rinse(GameTest& play) {
    return useTool(play, "SV_PanelShower.png", "SV_UseShower.png", {-100, -25});
}
inline double dry(GameTest& play) {
    return useTool(play, "SV_PanelTowel.png", "SV_UseTowel.png");
}

inline void layCucumber(GameTest& play, float eyeX) {
    play.game().drag(play.centreOnScreen("SV_cucumberPlate.png"), play.onScreen({eyeX, 540 - game::phonePosChange / 3}),
                     0.05);
    play.waitUntil([&] { return play.sprites("Clock_1.png").empty(); });
}
inline void layCucumbers(GameTest& play) {
    layCucumber(play, 464);
    layCucumber(play, 296);
}

/// Turns the page forwards, or backwards for a negative count.
inline void turnSpaPages(GameTest& play, int pages) {
    for (int turn = 0; turn < std::abs(pages); ++turn) {
        play.tap(boxOnScreen(*play.sprites("Next.png").at(pages > 0 ? 1 : 0)).centre());
        play.wait(1);
    }
}

/// Every tool once, from the first page to the last. Returns the longest that a rubbing tool took.
inline double giveWholeTreatment(GameTest& play) {
    double longest = 0;
    const auto maskPage = [&](int mask) {
        longest = std::max({longest, brushOn(play, mask), rinse(play), dry(play)});
        turnSpaPages(play, 1);
    };
    maskPage(3);
    maskPage(1);
    useTool(play, "SV_PanelStimmer.png", "SV_UseStimmer.png");
    turnSpaPages(play, 1);
    layCucumbers(play);
    longest = std::max({longest, rinse(play), dry(play)});
    turnSpaPages(play, 1);
    maskPage(2);
    for (const char* tool : {"SV_PowderPanelUsed.png", "SV_Shinerpanel.png"}) useTool(play, tool, tool);
    return longest;
}

}  // namespace test
