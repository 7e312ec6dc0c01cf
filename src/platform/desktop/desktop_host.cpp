/*
 * Answers the game's host calls on a desktop with message boxes, log lines and an online flag.
 * Calls back into the game are made directly, before the host call returns.
 */
#include "platform/desktop/desktop_host.h"

#include "engine/engine.h"
#include "engine/text.h"
#include "game/shell/bridge.h"
#include "platform/sdl/message_box.h"

namespace platform {

void DesktopHost::call(const engine::HostMethod& method) {
    if (method.name == "exitGameAdPopup" || method.name == "exitGamePopup") {
        // Both exit calls get the same question; a "no" simply returns to the game.
        if (askYesOrNo("Virelanta", "Do you want to leave the game?")) game::callBackOnKeyBack();
        return;
    }
    engine::logLine("host: " + method.name);
    // Offline, the request is only logged and no reward follows.
    if (method.name == "ShowRewardedVideo" && online_) game::callSetRewardedVideoCompleted();
}

void DesktopHost::call(const engine::HostMethod&, const std::string& argument) {
    // Sharing, and saving to the gallery, both come to this here.
    const std::string news = "Your picture is saved as\n" + engine::writablePath(argument).string();
    showMessage("Virelanta", news);
}

bool DesktopHost::ask(const engine::HostMethod& method) {
    // Every other question is answered with false, online or not.
    return online_ && method.name == "isConnectedToInternet";
}

void DesktopHost::showMessage(const std::string& title, const std::string& text) {
    showMessageBox(title, text);
}

}  // namespace platform
