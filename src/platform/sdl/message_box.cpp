/*
 * Shows SDL's native dialogs over the current GL window, if there is one. Both public functions
 * only choose the buttons; show puts up the box, logs a failure and reduces the outcome to yes or
 * no.
 */
#include "platform/sdl/message_box.h"

#include <SDL.h>

#include <span>

#include "engine/text.h"

namespace platform {
namespace {

// These serve as button ids, and SDL reports the id of the button pressed.
enum Answer { kNo, kYes };

Answer show(const std::string& title, const std::string& text, std::span<const SDL_MessageBoxButtonData> buttons) {
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 SDL_GL_GetCurrentWindow(),
                                 title.c_str(),
                                 text.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data(),
                                 nullptr};
    // Stays no if the box cannot be shown.
    int answer = kNo;
    if (SDL_ShowMessageBox(&box, &answer) != 0) engine::logLine(text + " (no dialog: " + SDL_GetError() + ")");
    // A box closed without a button reports neither id, which also counts as no.
    return answer == kYes ? kYes : kNo;
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& text) {
    // One button answers to both Return and Escape, so either key closes the box.
    constexpr SDL_MessageBoxButtonData kButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kYes, "OK"}};
    show(title, text, kButtons);
}

bool askYesOrNo(const std::string& title, const std::string& question) {
    constexpr SDL_MessageBoxButtonData kButtons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
                                                     {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"}};
    return show(title, question, kButtons) == kYes;
}

}  // namespace platform
