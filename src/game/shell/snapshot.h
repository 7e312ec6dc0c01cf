#pragma once

#include <string>

namespace game {

/// Saves the running scene, at the design size, as a PNG in the writable folder.
/// On failure the reason is logged and an older picture of that name survives.
[[nodiscard]] bool saveRunningScene(const std::string& fileName);

}  // namespace game
