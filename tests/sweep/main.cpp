// Two long checks, run by hand rather than on every build:
//
//     sweep seeds [COUNT] [GAME...]   COUNT seeds (1,000 by default) of every preset are made, played a
//                                     little, solved and saved, with every assertion on guard
//     sweep params [GAME...]          every parameter set of at most 6 x 6 squares, at every level, is either
//                                     refused or makes puzzles within a minute of processor time
//
// Each prints a line for each preset or game, and lines starting with "FAULT" for what went wrong. It exits
// with 1 if there was any.
#include "core/host.h"
#include "core/scanner.h"
#include "tests/support/games.h"
#include "tests/support/player.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <map>
#include <set>

namespace corvinta::test {
namespace {

constexpr int PLAYED_GESTURES = 20;

/// The most squares a side may have in the parameter sweep, and the time that one set may take.
constexpr int LARGEST_SIDE = 6;
constexpr rlim_t SECONDS_ALLOWED = 60;
constexpr int SEEDS_PER_SET = 3;

double seconds_since(std::clock_t start) {
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Generation, a little play, Solve and a save for each seed: an assertion ends the program, naming itself.
void sweep_seeds(const GameDescriptor& game, std::string_view name, int count) {
    for (const std::string& params : playable_parameters(game)) {
        const std::clock_t start = std::clock();
        for (int seed = 1; seed <= count; ++seed) {
            Player player(game, fmt::format("{}#{}", params, seed));
            RandomState rs = random_new(std::to_string(seed));
            for (int i = 0; i < PLAYED_GESTURES && player.outcome() == Outcome::playing; ++i)
                player.random_gesture(rs);
            std::ignore = player.solve();
            std::ignore = player.save();
        }
        fmt::print("{} {}: {} seeds in {:.1f} s\n", name, params, count, seconds_since(start));
        std::fflush(stdout);
    }
}

bool is_dimension(std::string_view label) {
    for (const std::string_view word : {"Width", "Height", "Size", "Columns", "Rows", "top", "bottom"})
        if (label.find(word) != std::string_view::npos)
            return true;
    return false;
}

/// The values that the sweep gives one configuration item.
std::vector<ConfigItem> values_of(const ConfigItem& item) {
    std::vector<ConfigItem> values;
    const auto with_int = [&](int value) {
        ConfigItem changed = item;
        changed.int_value = value;
        values.push_back(changed);
    };
    const auto with_text = [&](std::string_view text) {
        ConfigItem changed = item;
        changed.text_value = text;
        values.push_back(changed);
    };
    if (item.type == CONFIG_CHOICES) {
        for (int i = 0; i < std::ranges::count(item.text_value, item.text_value[0]); ++i)
            with_int(i);
    } else if (item.type == CONFIG_ONOFF) {
        with_int(0);
        with_int(1);
    } else if (is_dimension(item.label)) {
        for (int side = 1; side <= LARGEST_SIDE; ++side)
            with_text(std::to_string(side));
    } else {
        for (const std::string_view text : {"0", "1", "2", "3", "4", "5", "7", "10", "20", "50", "100"})
            with_text(text);
        if (std::ranges::none_of(values, [&](const ConfigItem& value) { return value == item; }))
            values.push_back(item);
    }
    return values;
}

/// Every parameter set that the configuration lists of the defaults and of every preset can express.
std::set<std::string> parameter_sets(const GameDescriptor& game) {
    std::vector<GameParams> bases{game.default_params()};
    for (int i = 0; const auto preset = game.game_fetch_preset(i); ++i)
        bases.push_back(preset->params);

    std::set<std::string> sets;
    for (const GameParams& base : bases) {
        const Config config = game.game_configure(base);
        std::vector<std::vector<ConfigItem>> values;
        for (const ConfigItem& item : config)
            values.push_back(values_of(item));
        std::vector<std::size_t> at(config.size(), 0);
        for (bool more = true; more;) {
            Config chosen;
            for (std::size_t i = 0; i < config.size(); ++i)
                chosen.push_back(values[i][at[i]]);
            sets.insert(game.encode_params(game.custom_params(chosen), true));
            more = false;
            for (std::size_t i = 0; i < at.size() && !more; ++i)
                more = (at[i] = (at[i] + 1) % values[i].size()) != 0;
        }
    }
    return sets;
}

bool is_within_sweep(const GameDescriptor& game, const GameParams& params) {
    constexpr int TILESIZE = 32;
    constexpr int BORDERS = 2;
    const Size pixels = game.game_compute_size(params, TILESIZE);
    return std::max(pixels.w, pixels.h) <= (LARGEST_SIDE + BORDERS) * TILESIZE;
}

/// Makes a few puzzles in a child, so that one that never ends, or ends the program, is told apart.
std::string_view trial(const GameDescriptor& game, const std::string& params) {
    const pid_t child = fork();
    if (child == 0) {
        // Processor time, which a busy machine does not stretch.
        const rlimit limit{SECONDS_ALLOWED, SECONDS_ALLOWED};
        setrlimit(RLIMIT_CPU, &limit);
        for (int seed = 1; seed <= SEEDS_PER_SET; ++seed)
            std::ignore = generate(game, params, std::to_string(seed));
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return "";
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU ? "takes over a minute" : "ends the program";
}

bool sweep_params(const GameDescriptor& game, std::string_view name) {
    std::map<std::string, int> tally;
    bool sound = true;
    for (const std::string& params : parameter_sets(game)) {
        const GameParams decoded = params_of(game, params);
        if (game.validate_params(decoded, true)) {
            ++tally["refused"];
        } else if (!is_within_sweep(game, decoded)) {
            ++tally["larger"];
        } else if (const std::string_view fault = trial(game, params); !fault.empty()) {
            fmt::print("FAULT {} {}: {}\n", name, params, fault);
            sound = false;
        } else {
            ++tally["generated"];
        }
    }
    fmt::print("{}: {} generated, {} refused, {} larger than the sweep\n", name, tally["generated"],
               tally["refused"], tally["larger"]);
    std::fflush(stdout);
    return sound;
}

int run(std::vector<std::string_view> arguments) {
    const std::string_view mode = arguments.empty() ? "" : arguments.front();
    if (mode != "seeds" && mode != "params") {
        fmt::print(stderr, "usage: sweep seeds [COUNT] [GAME...] | sweep params [GAME...]\n");
        return 2;
    }
    arguments.erase(arguments.begin());
    int count = 1000;
    if (mode == "seeds" && !arguments.empty() && to_int(arguments.front()) > 0) {
        count = to_int(arguments.front());
        arguments.erase(arguments.begin());
    }
    if (arguments.empty())
        arguments.assign(SOURCE_NAMES.begin(), SOURCE_NAMES.end());

    bool sound = true;
    for (const std::string_view name : arguments) {
        const GameDescriptor* game = find_game(name);
        if (!game) {
            fmt::print("FAULT no game is called {}\n", name);
            sound = false;
        } else if (mode == "seeds") {
            sweep_seeds(*game, name, count);
        } else {
            sound &= sweep_params(*game, name);
        }
    }
    return sound ? 0 : 1;
}

}  // namespace
}  // namespace corvinta::test

int main(int argc, char** argv) {
    return corvinta::test::run({argv + 1, argv + argc});
}
