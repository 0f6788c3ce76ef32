// Writes the fuzzer's first scripts, from real play of every game, into the folder given.
#include "tests/support/games.h"
#include "tests/support/player.h"

#include <fmt/core.h>

#include <fstream>

namespace corvinta::test {
namespace {

// Plays one game with a fixed seed, and gestures drawn from a generator seeded by the parameters,
// so the same input gives the same play. The starting id is kept before any move, as the move
// script replays from there.
std::vector<std::string> scripts_for(const GameDescriptor& game, const std::string& params) {
    Player player(game, params + "#1");
    const std::string id = player.id();
    RandomState rs = random_new(params);
    // Stops at seven states, the start and six moves, or after 200 gestures where few of them make
    // a move.
    for (int i = 0; i < 200 && player.history().nstates() < 7; ++i)
        player.random_gesture(rs);
    // A game that cannot be solved is still worth its scripts, so the error is dropped.
    std::ignore = player.solve();

    const RunningGame& played = *player.midend().running;
    std::string moves;
    // States that no move led to, such as the start, have an empty move and add no line.
    for (const HistoryEntry& entry : played.history.states())
        moves += entry.move.empty() ? "" : fmt::format("move {}\n", entry.move);
    return {
        fmt::format("id {}#1\nplay 1\n", params),
        fmt::format("id {}\nevent 60 60 512\nevent 99 60 515\nevent 99 60 518\nplay 2\n", player.id()),
        fmt::format("id {}\n{}", id, moves),
        fmt::format("id {}\naux {}\nui {}\nplay 3\n", id, played.auxinfo.value_or(""),
                    game.encode_ui(played.ui).value_or("")),
        fmt::format("load\n{}", player.save()),
    };
}

void write_scripts(std::string_view folder) {
    for (const std::string_view name : SOURCE_NAMES) {
        const GameDescriptor& game = *find_game(name);
        std::vector<std::string> samples = preset_strings(game);
        // Keeps at most the first three presets; the minimum stops a shorter list from growing by
        // empty strings.
        samples.resize(std::min(isize(samples), 3));
        // Tiny boards are the ones whose descriptions a mutation can leave valid.
        for (const char* tiny : {"2", "3", "4", "2x3", "4x4n5", "c2x2", "o1x1", "i1x1"})
            if (!game.validate_params(params_of(game, tiny), true))
                samples.push_back(game.encode_params(params_of(game, tiny), true));

        // Runs on across all parameters of a game, so the second set's files start at 6 and
        // overwrite none.
        int count = 0;
        for (const std::string& params : samples)
            for (const std::string& script : scripts_for(game, params))
                std::ofstream(fmt::format("{}/{}-{}", folder, name, ++count)) << name << '\n' << script;
    }
}

}  // namespace
}  // namespace corvinta::test

int main(int argc, char** argv) {
    corvinta::test::write_scripts(argc > 1 ? argv[1] : ".");
}
