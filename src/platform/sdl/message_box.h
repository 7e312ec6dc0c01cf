#pragma once

#include <string>

namespace platform {

/// Native dialogs; both wait for the player. Where none can be shown, the text goes to the log and the answer is no.
void showMessageBox(const std::string& title, const std::string& text);
bool askYesOrNo(const std::string& title, const std::string& question);

}  // namespace platform
