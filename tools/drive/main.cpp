/*
 * Runs the real game from a script and writes what happens to stdout. The command line becomes a
 * set of options, from which the game, its harness and the source of the script are set up; the
 * script runner then does the rest. Events are printed as they occur, on the same stream that the
 * script's own output goes to. Errors are logged and end as an exit code.
 */
#include <fstream>
#include <iostream>

#include "engine/text.h"
#include "game/shell/game_application.h"
#include "platform/sdl/arguments.h"
#include "tools/drive/json_lines.h"
#include "tools/drive/script.h"
#include "tools/harness/temporary_folder.h"

namespace {

constexpr const char* kUsage = R"(Usage: virelanta-drive [--size WxH] [--data-dir DIR] [--seed N] [--online]
                       [--video watched|skipped] [--draw] [SCRIPT]

Plays the real game headless, on a simulated clock, and prints a line of JSON for each thing that it does.
The size is 768x1024, the data folder a new temporary one, and the script stdin, unless given.
Frames are drawn only for "shot", or at every step with --draw.

One command a line; points are design coordinates, y up:
  wait S                   step S seconds
  down X Y, move X Y, up   one touch event, then one step
  tap X Y                  down, up
  drag X1 Y1 X2 Y2 S       down, one move a step along the line for S seconds, up
  back                     the back key, then one step
  background, foreground   the lifecycle call, then one step
  open CLASS               push that scene over the running one, then one step
  monkey S                 S seconds of seeded random play
  shot FILE                draw the frame into a PNG
  nodes                    print the top scene's nodes in draw order
  stats                    print frame times and draw calls since the last "stats"
)";

// An empty script means stdin and an empty data folder means a temporary one. Options that are not
// given leave the harness with its own defaults.
struct Options {
    tools::HarnessOptions harness;
    std::string script;
    bool help = false;
};

// Reads every word even after --help, so a mistake behind it is still reported. An option given
// twice takes its last value.
Options parse(platform::Arguments arguments) {
    Options options;
    while (!arguments.empty()) {
        const std::string word = arguments.next();
        if (word == "--size") {
            options.harness.size = arguments.sizeOf(word);
        } else if (word == "--data-dir") {
            options.harness.dataFolder = arguments.valueOf(word);
        } else if (word == "--seed") {
            // The type sets the range: 4294967296 does not fit into 32 bits and is refused, not
            // wrapped round to 0.
            const auto seed = platform::parseNumber<std::uint32_t>(arguments.valueOf(word));
            if (!seed) throw std::invalid_argument("--seed takes a whole number from 0 to 4294967295");
            options.harness.seed = *seed;
        } else if (word == "--video") {
            const std::string outcome = arguments.valueOf(word);
            if (outcome != "watched" && outcome != "skipped")
                throw std::invalid_argument("--video takes watched or skipped");
            options.harness.videoWatched = outcome == "watched";
        } else if (word == "--online") {
            options.harness.online = true;
        } else if (word == "--draw") {
            options.harness.draw = true;
        } else if (word == "--help") {
            options.help = true;
        } else if (word.starts_with("--") || !options.script.empty()) {
            // Must come after all the known options, since they start with "--" as well. It also
            // refuses a second script name. A single "-" passes, and later means stdin.
            throw std::invalid_argument("unknown option '" + word + "' (see --help)");
        } else {
            options.script = word;
        }
    }
    return options;
}

void drive(Options options) {
    std::ifstream file;
    if (!options.script.empty() && options.script != "-") {
        // On Linux a directory can be opened as a file and only fails when read, which would look
        // like an empty script. Left unopened, it gets the same error as a missing file.
        if (!std::filesystem::is_directory(options.script)) file.open(options.script);
        if (!file.is_open()) throw std::invalid_argument("cannot read the script " + options.script);
    }
    // Stays empty if the caller named a folder, which is then left in place. It is declared out
    // here, before the harness, so that a temporary folder lasts until the game is gone.
    std::optional<tools::TemporaryFolder> temporary;
    if (options.harness.dataFolder.empty()) options.harness.dataFolder = temporary.emplace().path();

    game::GameApplication application;
    // endl flushes after each event, so a program at the other end of a pipe can react to it at
    // once.
    tools::Harness harness(application, options.harness,
                           [](const tools::Event& event) { std::cout << tools::eventLine(event) << std::endl; });
    // The file is open only if a script was named, so stdin is the fallback. The harness and the
    // script share one seed, so a single number is enough to repeat a run with random play.
    tools::runScript(file.is_open() ? file : std::cin, harness, options.harness.seed, std::cout);
}

}  // namespace

// The handler for invalid_argument has to stand first, since the general one would catch it too.
// It gives 2 for a bad option and also for a script that cannot be opened; other failures give 1.
int main(int argc, char** argv) try {
    const Options options = parse({argc, argv});
    if (options.help) {
        std::cout << kUsage;
    } else {
        drive(options);
    }
    return 0;
} catch (const std::invalid_argument& error) {
    engine::logLine(error.what());
    return 2;
} catch (const std::exception& error) {
    engine::logLine(error.what());
    return 1;
}
