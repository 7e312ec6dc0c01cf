#pragma once

#include <iosfwd>

#include "tools/harness/harness.h"

namespace tools {

/// Carries out one command a line, as each arrives; blank lines and lines that start with '#' are skipped.
/// A bad command throws `std::invalid_argument`, and a picture that can't be saved `std::runtime_error`.
/// Both name the line.
void runScript(std::istream& script, Harness& game, std::uint32_t seed, std::ostream& out);

}  // namespace tools
