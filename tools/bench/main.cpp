// Prints how fast each scene is, as a Markdown table. Run it on a quiet machine.
// The busiest frames include the handling of their touches.

#include <sys/resource.h>

#include <cstdio>
#include <iostream>

#include "engine/scene/sprite.h"
#include "engine/text.h"
#include "game/shell/game_application.h"
#include "game/shell/game_state.h"
#include "platform/sdl/arguments.h"
#include "tools/bench/spread.h"
#include "tools/bench/workloads.h"
#include "tools/harness/temporary_folder.h"

namespace {

using namespace engine;
using namespace tools;

// Waited after a scene opens and before its resting frames are measured, so that its entry stays
// out of those figures.
constexpr double kEntrySeconds = 2.5;
constexpr double kRestSeconds = 2;
constexpr std::uint32_t kSeed = 1;

// The first takeStats throws away whatever has gathered so far, so the second returns the frames
// of play alone.
FrameStats measure(Harness& game, const std::function<void()>& play) {
    game.takeStats();
    play();
    return game.takeStats();
}

// Ends each measurement here, so that the scene just measured does not stay on the stack beneath
// the next one.
void close(Harness& game) {
    director().topScene()->pop();
    game.step();
}

/// The time of a frame that holds one full-screen blended picture and nothing else.
double measureFloor(Harness& game) {
    auto scene = std::make_unique<Scene>("floor");
    Sprite* picture = scene->addChild(std::make_unique<Sprite>("LS_BG.png"));
    picture->setPosition(scene->contentSize().centre());
    // One short of fully opaque, which is what makes the picture a blended one.
    picture->setOpacity(kOpaque - 1);
    // The scene pointer is empty after this move, so the picture has to be placed and faded before
    // it.
    director().run(std::move(scene));
    // Leaves the first frames of the new scene out of the floor.
    game.wait(0.5);
    const double floor = measure(game, [&] { game.wait(kRestSeconds); }).frame.mean();
    close(game);
    return floor;
}

/// One scene's figures, one of each from every round.
struct SceneRounds {
    // Each vector gains one entry a round, so equal indexes across the nine of them belong to the
    // same round.
    std::vector<double> openMs, floorMs, restMs, restOverFloor, restDrawCalls;
    std::vector<double> busyMs, busyOverFloor, busyDrawCalls, logicMs;
};

// Measures the floor, the opening, the scene at rest and the scene at its busiest, in that order.
// The figures are stored only after the scene has been played through and checked, so a round that
// throws adds nothing to any of the vectors.
void benchmark(Harness& game, const Workload& workload, SceneRounds& rounds) {
    // Anew for each scene, so that both see the machine in the same mood.
    const double floor = measureFloor(game);
    dice() = Dice(kSeed);  // so that every round plays the scene alike
    const Stopwatch opening;
    game.open(workload.scene);
    const double openMs = opening.milliseconds();

    game.wait(kEntrySeconds);
    const FrameStats rest = measure(game, [&] { game.wait(kRestSeconds); });
    // These frames count nowhere: they come after the resting figures were taken, and the next
    // measure discards them before it starts.
    if (workload.prepare) workload.prepare(game);
    const FrameStats busy = measure(game, [&] { workload.busiest(game); });
    // A touch may have led into another scene. The figures would then mix two scenes, and close
    // would pop the wrong one. The exception ends the whole run with exit code 1, before any table
    // is printed.
    if (game.scene().name() != workload.scene) throw std::runtime_error(std::string("strayed from ") + workload.scene);
    close(game);

    rounds.openMs.push_back(openMs);
    rounds.floorMs.push_back(floor);
    rounds.restMs.push_back(rest.frame.mean());
    rounds.restOverFloor.push_back(rest.frame.mean() / floor);
    rounds.restDrawCalls.push_back(rest.drawCalls);
    // A high percentile where the resting figure is a mean, because a few slow frames in a burst
    // would vanish in an average.
    rounds.busyMs.push_back(busy.whole.percentile(99));
    // Divided by this round's own floor, before any median is taken, which can give another result
    // than dividing the medians. Busy figures of 6, 10 and 8 over floors of 2, 5 and 2 give 3, 2
    // and 4, so a median of 3, while the medians 8 and 2 would give 4.
    rounds.busyOverFloor.push_back(busy.whole.percentile(99) / floor);
    rounds.busyDrawCalls.push_back(busy.drawCalls);
    rounds.logicMs.push_back(busy.logic.percentile(99));
}

// The cells must keep the order of the heading that main prints, since nothing else ties a figure
// to its column.
void printRow(const char* scene, const SceneRounds& rounds) {
    const auto cell = [](const std::vector<double>& figures, int decimals) {
        return shown(spreadOf(figures), decimals);
    };
    // Each c_str points into a temporary string that lives until the end of this whole statement,
    // so the call may use them all, but none may be kept.
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", scene, cell(rounds.openMs, 0).c_str(),
                cell(rounds.floorMs, 2).c_str(), cell(rounds.restMs, 2).c_str(), cell(rounds.restOverFloor, 1).c_str(),
                cell(rounds.restDrawCalls, 0).c_str(), cell(rounds.busyMs, 2).c_str(),
                cell(rounds.busyOverFloor, 1).c_str(), cell(rounds.busyDrawCalls, 0).c_str(),
                cell(rounds.logicMs, 2).c_str());
}

// Needs at least one figure, as spreadOf does. With a single round the least and the most are the
// same figure, so nothing varies.
bool varies(const std::vector<double>& figures) {
    const Spread spread = spreadOf(figures);
    return spread.least != spread.most;
}

// Times the down call alone: the watch is read before the finger lifts, so the release and the
// closing stay out. It must run before the benchmark opens the same scene, or it would no longer
// time the first photo.
double measurePhoto(Harness& game) {
    game.open("PhotoShootView");
    game.wait(kEntrySeconds);
    const Stopwatch shooting;
    game.down({412, 205});
    const double milliseconds = shooting.milliseconds();
    game.up();
    close(game);
    return milliseconds;
}

// The usage text below states this number too, so change both together. An odd number makes each
// median a figure that was really measured.
constexpr int kRounds = 5;

constexpr const char* kUsage = R"(Usage: virelanta-bench [--rounds N]
Prints the speed of every scene, at rest and at its busiest. Each scene is measured once a round, for N rounds
(5 unless given), and each figure is the median of its rounds, with the least and the most.
)";

struct Options {
    int rounds = kRounds;
    bool help = false;
};

// Reads to the end even after --help, so a wrong option behind it is still refused. If --rounds is
// given twice, the last one counts.
Options parse(platform::Arguments arguments) {
    Options options;
    while (!arguments.empty()) {
        const std::string word = arguments.next();
        if (word == "--rounds") {
            const std::string value = arguments.valueOf(word);
            const std::optional<int> rounds = platform::parseNumber<int>(value);
            // Zero has to be refused as well as text that is no number: without a round the
            // vectors would be empty, and spreadOf needs at least one figure.
            if (!rounds || *rounds < 1)
                throw std::invalid_argument("--rounds takes a whole number, 1 or more, not '" + value + "'");
            options.rounds = *rounds;
        } else if (word == "--help") {
            options.help = true;
        } else {
            throw std::invalid_argument("unknown option '" + word + "' (see --help)");
        }
    }
    return options;
}

}  // namespace

// Bad arguments are caught by the inner try and give exit code 2. Whatever is thrown after that
// reaches the handler of the function itself and gives 1, even if it is an invalid_argument.
int main(int argc, char** argv) try {
    Options options;
    try {
        options = parse({argc, argv});
    } catch (const std::invalid_argument& error) {
        logLine(error.what());
        return 2;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    // Declared before the harness and so destroyed after it: the folder and the application must
    // both outlive the game that uses them.
    const TemporaryFolder data;
    game::GameApplication application;
    // Runs from before the harness is built until its first step is done, so the first frame's
    // figure includes the whole launch.
    const Stopwatch launch;
    Harness game(application, {.dataFolder = data.path(), .seed = kSeed, .draw = true}, [](const Event&) {});
    game.step();
    const double firstFrameMs = launch.milliseconds();
    const double photoMs = measurePhoto(game);  // before any other, since the first is the slowest

    // Or the rate popup would cover the main screen at every fifth visit, and so in one round and not the others.
    store().save(game::key::kRateNever, true);

    // Round after round over every scene, so that a spell of load elsewhere falls on all of them alike.
    const std::span<const Workload> scenes = workloads();
    // Runs parallel to the workloads: the same index means the same scene here, in the rounds and
    // in the table.
    std::vector<SceneRounds> rounds(scenes.size());
    for (int round = 1; round <= options.rounds; ++round) {
        // Progress goes to stderr, so that stdout can be redirected into a file that holds just
        // the report.
        std::fprintf(stderr, "Round %d of %d\n", round, options.rounds);
        for (std::size_t scene = 0; scene < scenes.size(); ++scene) benchmark(game, scenes[scene], rounds[scene]);
    }

    std::puts(
        "| scene | open, ms | floor, ms | at rest, ms | x floor | draw calls "
        "| busiest p99, ms | x floor | draw calls | logic p99, ms |\n|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|");
    std::string varied;
    for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
        printRow(scenes[scene].scene, rounds[scene]);
        // A count, not a time: if it varies, the rounds did not play alike.
        if (varies(rounds[scene].restDrawCalls) || varies(rounds[scene].busyDrawCalls))
            varied += std::string(varied.empty() ? " " : ", ") + scenes[scene].scene;
    }

    // The peak belongs to the whole process over every round, not to one scene. Linux gives
    // ru_maxrss in kilobytes, so 204800 is printed as 200 MB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "\nEach figure is the median of %d rounds, with the least and the most in brackets unless they were all one; "
        "x floor is each round's figure over that round's floor.\n",
        options.rounds);
    if (!varied.empty()) std::printf("The draw calls differed from round to round in:%s.\n", varied.c_str());
    std::printf(
        "Once a launch, so from this run alone: the first frame %.0f ms after launch; the first photo holds its frame "
        "for %.0f ms. Peak memory %ld MB.\n",
        firstFrameMs, photoMs, usage.ru_maxrss / 1024);
    return 0;
} catch (const std::exception& error) {
    logLine(error.what());
    return 1;
}
