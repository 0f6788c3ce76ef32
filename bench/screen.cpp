// What the screen itself costs: the first frame, and each frame after little play and after much.
#include "core/host.h"
#include "core/numeric.h"
#include "frontend/frontend.h"
#include "frontend/main.h"
#include "platform/scripted.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace corvinta {
namespace {

void start_to_first_frame(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        platform::ScriptedPlatform platform;
        main(platform.close());
    }
}
BENCHMARK(start_to_first_frame)->Unit(benchmark::kMillisecond);

/// The argument is the number of stylus events played before the measuring starts.
void compose_frame(benchmark::State& state) {
    constexpr int LARGEST_BOARD = 3;
    platform::ScriptedPlatform platform;
    graphics::Screen screen(platform);
    load_layers(screen);
    host::currentGameID = GAME_FIFTEEN;
    Frontend frontend(screen);
    frontend.newGame(LARGEST_BOARD);

    RandomState rs = random_new("frame");
    for (int event = 0; event < state.range(); event += 2) {
        const Point at = Size{gameWidth, gameHeight}.point(random_upto(rs, gameWidth * gameHeight));
        frontend.onPress(at, BUTTON_LEFT_PRESS);
        frontend.onPress(at, BUTTON_LEFT_RELEASE);
    }

    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(screen.compose().data());
    const struct mallinfo2 heap = mallinfo2();
    state.counters["heap_KiB"] = to_double(heap.uordblks + heap.hblkhd) / 1024;
}
BENCHMARK(compose_frame)->Arg(0)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvinta
