/*
 * Turns the command line into settings, runs the game with a desktop host and maps the outcome to
 * an exit code: 0 for a normal end or the help text, 2 for an invalid argument, 1 for other
 * exceptions.
 */
#include <cstdlib>
#include <iostream>

#include "engine/text.h"
#include "game/shell/game_application.h"
#include "platform/desktop/desktop_host.h"
#include "platform/sdl/arguments.h"
#include "platform/sdl/devices.h"
#include "platform/sdl/main_loop.h"

namespace {

constexpr const char* kUsage = R"(Usage: virelanta [--size WxH] [--data-dir DIR] [--online]

  --size WxH      the window's size (default: 3:4 portrait, to fit the display)
  --data-dir DIR  where the save and the photos go (default: ~/.local/share/virelanta)
  --online        play as if online: a rewarded video counts as watched at once
  --help          show this text
)";

struct Options {
    platform::PlaySettings settings;
    bool online = false;
    bool help = false;
};

std::filesystem::path userDataFolder() {
    const auto variable = [](const char* name) {
        // getenv returns null for an unset variable, and a path must not be built from null.
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const std::filesystem::path data = variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask. With HOME at /home/me the result
    // is then /home/me/.local/share/virelanta.
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "virelanta";
}

Options parse(platform::Arguments arguments) {
    // Starts from the defaults, with no window size set; options overwrite them one at a time, so
    // the last of a repeated option counts.
    Options options{.settings = {std::nullopt, platform::assetsBesideExecutable(), userDataFolder()}};
    while (!arguments.empty()) {
        const std::string word = arguments.next();
        if (word == "--size") {
            options.settings.windowSize = arguments.sizeOf(word);
        } else if (word == "--data-dir") {
            options.settings.dataFolder = arguments.valueOf(word);
        } else if (word == "--online") {
            options.online = true;
        } else if (word == "--help") {
            // Only noted here, so an unknown option after --help is still an error.
            options.help = true;
        } else {
            throw std::invalid_argument("unknown option '" + word + "'");
        }
    }
    return options;
}

}  // namespace

// The try block covers the whole function, so errors from parse are caught as well.
int main(int argc, char** argv) try {
    const Options options = parse({argc, argv});
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    game::GameApplication application;
    platform::DesktopHost host(options.online);
    platform::play(application, host, options.settings);
    return 0;
} catch (const std::invalid_argument& error) {
    // This handler has to come before the general one, which would also match an invalid_argument.
    engine::logLine(std::string(error.what()) + " (see --help)");
    return 2;
} catch (const std::exception& error) {
    engine::logLine(error.what());
    return 1;
}
