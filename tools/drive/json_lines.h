#pragma once

#include <string>

#include "tools/harness/harness.h"

/// What `virelanta-drive` prints, each as one line of JSON.
namespace tools {

std::string eventLine(const Event& event);
std::string nodesLine(double time, const std::vector<const engine::Node*>& nodes);
std::string statsLine(double time, const FrameStats& stats);

}  // namespace tools
