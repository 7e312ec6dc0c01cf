// Prints how fast each scene is, as a Markdown table. Run it on a quiet machine.
// The busiest frames include the handling of their touches.

#include <sys/resource.h>

#include <cstdio>

#include "engine/scene/sprite.h"
#include "engine/text.h"
#include "game/shell/game_application.h"
#include "tools/bench/workloads.h"
#include "tools/harness/temporary_folder.h"

namespace {

using namespace engine;
using namespace tools;

constexpr double kEntrySeconds = 2.5;
constexpr double kRestSeconds = 2;

FrameStats measure(Harness& game, const std::function<void()>& play) {
    game.takeStats();
    play();
    return game.takeStats();
}

void close(Harness& game) {
    director().topScene()->pop();
    game.step();
}

/// The time of a frame that holds one full-screen blended picture and nothing else.
double measureFloor(Harness& game) {
    auto scene = std::make_unique<Scene>("floor");
    Sprite* picture = scene->addChild(std::make_unique<Sprite>("LS_BG.png"));
    picture->setPosition(scene->contentSize().centre());
    picture->setOpacity(kOpaque - 1);
    director().run(std::move(scene));
    game.wait(0.5);
    const double floor = measure(game, [&] { game.wait(kRestSeconds); }).frame.mean();
    close(game);
    return floor;
}

void benchmark(Harness& game, const Workload& workload) {
    // Anew for each scene, so that both see the machine in the same mood.
    const double floor = measureFloor(game);
    const Stopwatch opening;
    game.open(workload.scene);
    const double openMs = opening.milliseconds();

    game.wait(kEntrySeconds);
    const FrameStats rest = measure(game, [&] { game.wait(kRestSeconds); });
    if (workload.prepare) workload.prepare(game);
    const FrameStats busy = measure(game, [&] { workload.busiest(game); });
    if (game.scene().name() != workload.scene) throw std::runtime_error(std::string("strayed from ") + workload.scene);
    close(game);

    const double restMs = rest.frame.mean();
    const double busyMs = busy.whole.percentile(99);
    std::printf("| %s | %.0f | %.2f | %.2f | %.1f | %d | %.2f | %.1f | %d | %.2f |\n", workload.scene, openMs, floor,
                restMs, restMs / floor, rest.drawCalls, busyMs, busyMs / floor, busy.drawCalls,
                busy.logic.percentile(99));
    std::fflush(stdout);
}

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

}  // namespace

int main(int argc, char** argv) try {
    if (argc > 1) {
        std::puts("Usage: virelanta-bench\nPrints the speed of every scene, at rest and at its busiest.");
        return std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    const TemporaryFolder data;
    game::GameApplication application;
    const Stopwatch launch;
    Harness game(application, {.dataFolder = data.path(), .draw = true}, [](const Event&) {});
    game.step();
    const double firstFrameMs = launch.milliseconds();
    const double photoMs = measurePhoto(game);  // before any other, since the first is the slowest

    std::puts(
        "| scene | open, ms | floor, ms | at rest, ms | x floor | draw calls "
        "| busiest p99, ms | x floor | draw calls | logic p99, ms |\n|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|");
    for (const Workload& workload : workloads()) benchmark(game, workload);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "\nFirst frame %.0f ms after launch; the first photo holds its frame for %.0f ms; peak memory %ld MB.\n",
        firstFrameMs, photoMs, usage.ru_maxrss / 1024);
    return 0;
} catch (const std::exception& error) {
    logLine(error.what());
    return 1;
}
