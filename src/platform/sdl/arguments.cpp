/*
 * Takes words off the front of the queue, with sizeOf building on valueOf and valueOf on next.
 * Calling next needs a word to be there, which valueOf checks first.
 */
#include "platform/sdl/arguments.h"

#include "engine/text.h"

namespace platform {

std::string Arguments::next() {
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

std::string Arguments::valueOf(const std::string& option) {
    if (empty() || words_.front().empty()) throw std::invalid_argument(option + " needs a value");
    return next();
}

engine::Size Arguments::sizeOf(const std::string& option) {
    constexpr int kShortest = 16;
    constexpr int kLongest = 8192;
    const std::string text = valueOf(option);
    const std::size_t cross = text.find('x');
    const auto side = [&](std::string_view digits) {
        const std::optional<int> pixels = parseNumber<int>(digits);
        // An unreadable side is an empty optional, which compares less than kShortest, so "640x"
        // is refused just as "640x9" is.
        if (cross != std::string::npos && pixels >= kShortest && pixels <= kLongest) return static_cast<float>(*pixels);
        throw std::invalid_argument(option + engine::formatted(" takes WxH, each from %d to %d", kShortest, kLongest) +
                                    ", not '" + text + "'");
    };
    return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

}  // namespace platform
