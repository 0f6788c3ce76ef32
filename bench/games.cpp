// How long a player waits: for a puzzle of each preset, and for the answer to a stylus event.
#include "tests/support/games.h"
#include "tests/support/player.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace corvinta::test {
namespace {

constexpr int SEEDS = 1000;
constexpr int GESTURES = 500;

/// Times single pieces of work in processor time, which a busy machine does not stretch.
class Stopwatch {
public:
    void time(const auto& work) {
        const std::clock_t start = std::clock();
        work();
        milliseconds_.push_back(1000.0 * to_double(std::clock() - start) / CLOCKS_PER_SEC);
    }

    void report(benchmark::State& state) {
        std::ranges::sort(milliseconds_);
        state.counters["median_ms"] = milliseconds_[milliseconds_.size() / 2];
        state.counters["worst_ms"] = milliseconds_.back();
    }

private:
    std::vector<double> milliseconds_;
};

/// The label is a digest of all the descriptions: a speed-up that changes it has changed some seed's puzzle.
void generation(benchmark::State& state, const GameDescriptor* game, const std::string& params) {
    DrawingApi backend;
    const MidendPtr me = midend_new(nullptr, *game, &backend);
    const Point middle =
        game->game_compute_size(params_of(*game, params), game->preferred_tilesize).bounds().centre();

    Stopwatch stopwatch;
    Sha1State signature;
    int seed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const Error refused = midend_game_id(*me, fmt::format("{}#{}", params, ++seed));
        CORVINTA_ASSERT(!refused);
        stopwatch.time([&] {
            midend_new_game(*me);
            if (game == gamelist[GAME_MINES]) {  // Its mines are laid at the first tap.
                midend_process_key(*me, middle, BUTTON_LEFT_PRESS);
                midend_process_key(*me, middle, BUTTON_LEFT_RELEASE);
            }
        });
        SHA_Bytes(signature, bytes_of(*midend_get_game_id(*me)));
    }
    stopwatch.report(state);
    state.SetLabel(bin2hex(SHA_Final(signature)).substr(0, 8));
}

/// Each press, drag and release on its own, with its redraw through the real back end.
void stylus(benchmark::State& state, const GameDescriptor* game, const std::string& params) {
    Player player(*game, params + "#1");
    const Size board = player.board_size();
    player.tap(board.bounds().centre());

    Stopwatch stopwatch;
    RandomState rs = random_new(params);
    for ([[maybe_unused]] const auto iteration : state) {
        if (std::exchange(the_host().outcome, Outcome::playing) != Outcome::playing)
            player.restart();
        const Point from = board.point(random_upto(rs, board.area()));
        const bool is_tap = random_upto(rs, 2) == 0;
        const Point to = is_tap ? from : board.point(random_upto(rs, board.area()));
        stopwatch.time([&] { player.event(from, BUTTON_LEFT_PRESS); });
        stopwatch.time([&] { player.event(to, BUTTON_LEFT_DRAG); });
        stopwatch.time([&] { player.event(to, BUTTON_LEFT_RELEASE); });
    }
    stopwatch.report(state);
}

void register_all() {
    for (const std::string_view name : SOURCE_NAMES) {
        const GameDescriptor* game = find_game(name);
        for (const std::string& params : playable_parameters(*game)) {
            const auto add = [&](std::string_view kind, auto function, int iterations) {
                benchmark::RegisterBenchmark(fmt::format("{}/{}/{}", kind, name, params).c_str(), function,
                                             game, params)
                    ->Iterations(iterations)
                    ->Unit(benchmark::kMillisecond);
            };
            add("generation", generation, SEEDS);
            add("stylus", stylus, GESTURES);
        }
    }
}

}  // namespace
}  // namespace corvinta::test

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    corvinta::test::register_all();
    benchmark::RunSpecifiedBenchmarks();
}
