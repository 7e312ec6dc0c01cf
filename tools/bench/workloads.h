#pragma once

#include <span>

#include "tools/harness/harness.h"

namespace tools {

/// How to make one scene as busy as a player can. Points are those of a 3:4 window.
struct Workload {
    const char* scene;
    /// Gets there, unmeasured; may be null.
    void (*prepare)(Harness& game);
    void (*busiest)(Harness& game);
};

std::span<const Workload> workloads();

}  // namespace tools
