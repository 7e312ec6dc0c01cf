#pragma once

#include <charconv>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace platform {

/// The whole of `text` as a number, or nothing.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A program's command line, taken word by word. Wrong words throw `std::invalid_argument`.
class Arguments {
public:
    Arguments(int count, char** words) : words_(words + 1, words + count) {}

    bool empty() const { return words_.empty(); }
    std::string next();
    /// The word that must follow `option`.
    std::string valueOf(const std::string& option);
    /// The same, as "WxH".
    engine::Size sizeOf(const std::string& option);

private:
    std::deque<std::string> words_;
};

}  // namespace platform
