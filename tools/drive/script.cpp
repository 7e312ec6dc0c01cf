/*
 * Runs a text script against a game, one command at a time. Each line is split into a command and
 * its values, turned into a closure that holds those values, checked for leftovers and only then
 * run. An error from any of these stages gets the line's number put in front and ends the script,
 * while the effects of earlier lines stay.
 */
#include "tools/drive/script.h"

#include <iostream>
#include <sstream>

#include "platform/sdl/arguments.h"
#include "tools/drive/json_lines.h"
#include "tools/harness/monkey.h"

namespace tools {
namespace {

/// The words of one line, after its command.
class Words {
public:
    // A blank line leaves `command` empty, which `runScript` uses to skip it.
    explicit Words(const std::string& line) : rest_(line) { rest_ >> command; }

    float number() {
        constexpr float kLargest = 1e7;
        const std::string word = next();
        const std::optional<float> value = platform::parseNumber<float>(word);
        // Written as a negated `<=` so that NaN, which fails every comparison, is refused along
        // with numbers that are too large.
        if (!value || !(std::abs(*value) <= kLargest))
            throw std::invalid_argument("'" + word + "' is no usable number");
        return *value;
    }
    float seconds() {
        const float value = number();
        if (value < 0) throw std::invalid_argument("a time cannot be negative");
        return value;
    }
    // Braces evaluate from left to right, so x is read before y; a call with parentheses would not
    // promise that.
    engine::Vec2 point() { return {number(), number()}; }
    std::string next() {
        std::string word;
        if (!(rest_ >> word)) throw std::invalid_argument("too few values for '" + command + "'");
        return word;
    }
    /// To the end of the line, spaces and all.
    std::string remainder() {
        std::string text = next();
        // `next` has already skipped the leading blanks and thrown if there was no word, so the
        // trim always finds a character to keep: " my pic.png \r" gives "my pic.png".
        if (std::string more; std::getline(rest_, more)) text += more;
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }
    void expectEnd() {
        if (std::string extra; rest_ >> extra) throw std::invalid_argument("too many values for '" + command + "'");
    }

    std::string command;

private:
    std::istringstream rest_;
};

using Deed = std::function<void()>;

/// Reads a command's values, so that a bad line does nothing at all.
Deed parse(Words& words, Harness& game, Monkey& monkey, std::ostream& out) {
    const std::string& command = words.command;
    // The captures with an initializer read their words now, while the closure is built, and not
    // when it runs. The rest is captured by reference, so a deed must run while the caller's
    // objects live.
    if (command == "wait") return [&, seconds = words.seconds()] { game.wait(seconds); };
    if (command == "down") return [&, point = words.point()] { game.down(point); };
    if (command == "move") return [&, point = words.point()] { game.move(point); };
    if (command == "up") return [&] { game.up(); };
    if (command == "tap") return [&, point = words.point()] { game.tap(point); };
    if (command == "drag") {
        const engine::Vec2 from = words.point();
        const engine::Vec2 to = words.point();
        return [&, from, to, seconds = words.seconds()] { game.drag(from, to, seconds); };
    }
    if (command == "back") return [&] { game.back(); };
    if (command == "background") return [&] { game.background(); };
    if (command == "foreground") return [&] { game.foreground(); };
    if (command == "open") {
        return [&, name = words.next()] {
            if (!game.open(name)) throw std::invalid_argument("there is no scene class '" + name + "'");
        };
    }
    if (command == "monkey") return [&, seconds = words.seconds()] { monkey.mash(seconds); };
    if (command == "shot") {
        return [&, file = words.remainder()] {
            if (!game.shot(file)) throw std::runtime_error("the picture was not saved");
        };
    }
    if (command == "nodes") return [&] { out << nodesLine(game.time(), game.nodes()) << std::endl; };
    // Taking the stats also resets them, so each such line covers only the time since the one
    // before.
    if (command == "stats") return [&] { out << statsLine(game.time(), game.takeStats()) << std::endl; };
    throw std::invalid_argument("unknown command '" + command + "'");
}

}  // namespace

void runScript(std::istream& script, Harness& game, std::uint32_t seed, std::ostream& out) {
    // One monkey serves the whole script, so a second "monkey" command carries on the random
    // sequence instead of repeating it.
    Monkey monkey(game, seed);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted before the skip below, so blank lines and remarks count too and the number
        // matches the script's own lines.
        const std::string place = "line " + std::to_string(++number) + ": ";
        Words words(line);
        if (words.command.empty() || words.command.starts_with('#')) continue;
        try {
            const Deed deed = parse(words, game, monkey, out);
            // Must come before the deed: "tap 10 20 30" throws here, with no tap made.
            words.expectEnd();
            deed();
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(place + error.what());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(place + error.what());
        }
    }
}

}  // namespace tools
