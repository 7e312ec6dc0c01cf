#pragma once

#include <concepts>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

/// Fills the "%d" fields of a pattern, such as a family of file names or saved keys.
template <std::same_as<int>... Numbers>
std::string formatted(const char* pattern, int first, Numbers... rest) {
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, pattern, first, rest...)), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, first, rest...);
    return text;
}

/// Writes one line to stderr. Safe from any thread.
inline void logLine(std::string_view line) {
    std::fprintf(stderr, "virelanta: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
