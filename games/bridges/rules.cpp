/*
 * Translates between text and the game's data: parameters, descriptions, moves and the printed
 * picture. A description becomes a list of islands, then a chart, then a network without bridges.
 * A move is read command by command through apply_command, and its result is judged once the last
 * command is done. Solving ends in game_state_diff, which writes the same commands that
 * apply_command reads, so the two must keep to one format.
 */
#include "games/bridges/bridges.h"

#include "core/describe.h"
#include "games/bridges/solver.h"
#include "games/common/board.h"
#include "games/common/moves.h"
#include "games/common/runs.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using Chart = Bridges::Chart;
using Island = Bridges::Island;
using Network = Bridges::Network;
using State = Bridges::State;

// An island has at most four spans, so its number can reach 4 * 4 = 16, which is the last of
// NUMBER_SYMBOLS. A higher limit would need more symbols.
constexpr int MAX_BRIDGES = 4;

/// The configuration offers percentages in these steps.
constexpr int ISLANDS_STEP = 5;
constexpr int EXPANSION_STEP = 10;

// Holds only for making new puzzles; a game with a given description can do without these limits.
Error check_generation(const Bridges::Params& params) {
    if (params.islands < 1 || params.islands > 30)
        return Error("%age of island squares must be between 1% and 30%");
    if (params.expansion < 0 || params.expansion > 100)
        return Error("Expansion factor must be between 0 and 100");

    // Two islands share a row or a column, so they cannot touch all four edges.
    if (params.island_target() < 3)
        return Error("The board is too small for this %age of island squares");

    // With single bridges, all that the medium rules add to the easy ones is about loops.
    if (params.difficulty == Bridges::MEDIUM && params.maxb == 1 && params.allowloops)
        return Error("Medium puzzles with loops need at least 2 bridges per direction");
    return {};
}

// '1' gives 1, 'A' gives 10 and 'G' gives 16. There is no symbol for zero, so an island read from
// a description wants at least one bridge.
std::optional<int> island_number(char symbol) {
    for (int i = 0; i < isize(Bridges::NUMBER_SYMBOLS); ++i)
        if (Bridges::NUMBER_SYMBOLS[i] == symbol)
            return i + 1;
    return std::nullopt;
}

Result<std::vector<Island>> parse_islands(Size size, std::string_view desc) {
    std::vector<Island> islands;
    Scanner in(desc);
    int square = 0;
    // The loop stops as soon as the board is full, so an island is always placed on a square of
    // the board. Only a run can overshoot.
    while (square < size.area()) {
        if (in.at_end())
            return Error("Game description shorter than expected");
        const char symbol = in.next();
        if (const std::optional<int> run = run_length(symbol))
            square += *run;
        else if (const std::optional<int> number = island_number(symbol))
            islands.push_back({size.point(square++), *number});
        else
            return Error("Game description containers unexpected character");
    }
    // Catches both a last run that goes past the board and symbols left over after it.
    if (square > size.area() || !in.at_end())
        return Error("Game description longer than expected");
    return islands;
}

// Looking right and down is enough, since a pair is found from its left or upper island. Squares
// off the board count as water.
bool any_side_by_side(Size size, const std::vector<Island>& islands) {
    Grid<bool> land(size);
    for (const Island& island : islands)
        land[island.at] = true;
    return std::ranges::any_of(islands, [&](const Island& island) {
        return land.value_or(island.at + STEP_RIGHT, false) || land.value_or(island.at + STEP_DOWN, false);
    });
}

// Nothing if the text holds no point or if the point is not an island.
std::optional<int> read_island(const Chart& chart, Scanner& in) {
    const std::optional<Point> at = in.point();
    return at ? chart.island_at(*at) : std::nullopt;
}

/// Reads two islands that face each other.
std::optional<int> read_span(const Chart& chart, Scanner& in) {
    // The islands may come in either order. An island is never its own other end, so naming it
    // twice finds nothing.
    const std::optional<int> from = read_island(chart, in);
    const std::optional<int> to = in.accept(',') ? read_island(chart, in) : std::nullopt;
    if (from && to)
        for (const int span : chart.islands[*from].spans)
            if (chart.spans[span].other_end(*from) == *to)
                return span;
    return std::nullopt;
}

bool apply_command(State& state, Scanner& in) {
    Network& network = state.network;
    const Chart& chart = network.chart();
    switch (in.next()) {
    case 'S':
        state.used_solve = true;
        return true;
    case 'L': {
        const std::optional<int> span = read_span(chart, in);
        const std::optional<int> count = in.accept(',') ? in.integer() : std::nullopt;
        // All parts are checked before the network is touched. A count of 0 takes the bridges
        // away. Neither marks nor the islands' numbers limit the count here.
        if (!span || !count || *count < 0 || *count > chart.maxb)
            return false;
        network.island_join(*span, *count);
        return true;
    }
    // A toggle, like 'M' below: the same command given twice cancels itself.
    case 'N': {
        const std::optional<int> span = read_span(chart, in);
        if (span)
            network.toggle_no_bridge(*span);
        return span.has_value();
    }
    case 'M': {
        const std::optional<int> island = read_island(chart, in);
        if (island)
            network.island_togglemark(*island);
        return island.has_value();
    }
    default:
        return false;
    }
}

}  // namespace

constinit const GameDescriptor bridges = describe<Bridges>();

std::vector<Preset<Bridges::Params>> Bridges::presets() {
    // Indexed by difficulty, so the names must keep the order of EASY, MEDIUM and HARD.
    constexpr std::array NAMES{"easy", "medium", "hard"};
    std::vector<Preset<Params>> list;
    for (const int side : {7, 10, 15})
        for (const int difficulty : {EASY, MEDIUM, HARD})
            list.push_back({fmt::format("{}x{} {}", side, side, NAMES[difficulty]),
                            {.w = side, .h = side, .difficulty = difficulty}});
    return list;
}

// The letters are accepted in this order only. A part that is absent keeps the value that params
// already had, except for loops: without an 'L' they are allowed again.
void Bridges::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    if (in.accept('i'))
        params.islands = in.number();
    if (in.accept('e'))
        params.expansion = in.number();
    if (in.accept('m'))
        params.maxb = in.number();
    params.allowloops = !in.accept('L');
    if (in.accept('d'))
        params.difficulty = in.number();
}

// The short form holds only what affects play on a given board, and leaves out what guides the
// generator.
std::string Bridges::encode_params(const Params& params, bool full) {
    const std::string_view loops = params.allowloops ? "" : "L";
    if (!full)
        return fmt::format("{}x{}m{}{}", params.w, params.h, params.maxb, loops);
    return fmt::format("{}x{}i{}e{}m{}{}d{}", params.w, params.h, params.islands, params.expansion,
                       params.maxb, loops, params.difficulty);
}

Error Bridges::validate_params(const Params& params, bool full) {
    if (params.w < 3 || params.h < 3)
        return Error("Width and height must be at least 3");
    if (params.maxb < 1 || params.maxb > MAX_BRIDGES)
        return Error("Too many bridges.");
    if (const Error error = check_board_limits(params.w, params.h))
        return error;
    return full ? check_generation(params) : Error();
}

// custom_params reads these entries back by position, so a change of order here needs the same
// change there.
Config Bridges::game_configure(const Params& params) {
    return {
        config_int("Width", params.w),
        config_int("Height", params.h),
        config_choices("Difficulty", ":Easy:Medium:Hard", std::clamp(params.difficulty, EASY, HARD)),
        config_onoff("Allow loops", params.allowloops),
        config_choices("Max. bridges per direction", ":1:2:3:4", params.maxb - 1),
        config_choices("%age of island squares", ":5%:10%:15%:20%:25%:30%",
                       std::max(params.islands / ISLANDS_STEP - 1, 0)),
        config_choices("Expansion factor (%age)", ":0%:10%:20%:30%:40%:50%:60%:70%:80%:90%:100%",
                       params.expansion / EXPANSION_STEP),
    };
}

Bridges::Params Bridges::custom_params(const Config& config) {
    return {.w = config[0].as_int(),
            .h = config[1].as_int(),
            .maxb = config[4].int_value + 1,
            .islands = (config[5].int_value + 1) * ISLANDS_STEP,
            .expansion = config[6].int_value * EXPANSION_STEP,
            .allowloops = config[3].is_on(),
            .difficulty = config[2].int_value};
}

Result<State> Bridges::parse_desc(const Params& params, std::string_view desc) {
    const Size size{params.w, params.h};
    Result<std::vector<Island>> islands = parse_islands(size, desc);
    if (!islands)
        return islands.error();
    // This must come before the chart is built, as the chart relies on it.
    if (any_side_by_side(size, *islands))
        return Error("Game description has two islands side by side");
    State state{Network(std::make_shared<const Chart>(params, std::move(*islands)))};
    // Nothing is built yet and every number is at least 1, so only a board without islands starts
    // out complete.
    state.completed = state.network.map_check().complete;
    return state;
}

// The count is the total that the span is to have, not a change to it.
std::string Bridges::join_command(Point from, Point to, int count) {
    return fmt::format("L{},{},{},{},{}", from.x, from.y, to.x, to.y, count);
}

std::string Bridges::no_bridge_command(Point from, Point to) {
    return fmt::format("N{},{},{},{}", from.x, from.y, to.x, to.y);
}

std::string Bridges::done_command(Point island) {
    return fmt::format("M{},{}", island.x, island.y);
}

// Crossed bridges at the end refuse the whole move. Too many bridges at an island do not; they
// only make its missing count negative.
std::optional<State> Bridges::execute_move(const State& state, std::string_view move) {
    // Bridges may cross part of the way through a move, which can build one before it removes the other.
    std::optional<State> next = apply_commands(state, move, apply_command);
    if (!next || next->network.has_crossed_bridges())
        return std::nullopt;
    if (next->network.map_check().complete) {
        next->completed = true;
        endGame();
    }
    return next;
}

std::string Bridges::game_state_diff(const Network& from, const Network& to) {
    const Chart& chart = from.chart();
    // The move is never empty, even between equal networks, and always records the solver's help.
    std::string move = "S";
    for (int island = 0; island < isize(chart.islands); ++island) {
        const Point at = chart.islands[island].at;
        for (const int span : chart.islands[island].spans) {
            // Each span is listed at both of its islands, but is written only from its first.
            // Otherwise its mark would be toggled twice and stay as it was.
            if (chart.spans[span].first != island)
                continue;
            const Point other = chart.islands[chart.spans[span].second].at;
            if (from.bridges_on(span) != to.bridges_on(span))
                move += ';' + join_command(at, other, to.bridges_on(span));
            if (from.has_no_bridge_mark(span) != to.has_no_bridge_mark(span))
                move += ';' + no_bridge_command(at, other);
        }
        // Marks are toggled, so the move fits only a network with the same marks as `from`.
        if (from.is_done(island) != to.is_done(island))
            move += ';' + done_command(at);
    }
    return move;
}

Result<std::string> Bridges::solve_game(const State& first, const State& current, const Aux& aux) {
    if (aux) {
        // The stored solution is replayed from the first state, so the player's own bridges and
        // marks cannot disturb it. The difference is then taken from the current state.
        const std::optional<State> solved = execute_move(first, *aux);
        if (!solved || !solved->completed)
            return Error("Generated aux string is not a valid move (!).");
        return game_state_diff(current.network, solved->network);
    }

    // The solver builds on a copy of the first network, so wrong bridges of the player's do not
    // mislead it.
    Network solved = first.network;
    if (!Solver(solved).solve_thoroughly())
        return Error("Game does not have a (non-recursive) solution.");
    return game_state_diff(current.network, solved);
}

std::string Bridges::game_text_format(const State& state) {
    const Chart& chart = state.network.chart();
    Grid<char> picture(chart.sites.extent(), '.');
    for (const Island& island : chart.islands)
        picture[island.at] = nth_char('0', island.number);
    // Spans without bridges are skipped, or they would draw over a built span that crosses them.
    // One bridge gets the thin symbol, and any higher count the double one, so 2 and 3 look alike.
    for (int span = 0; span < isize(chart.spans); ++span) {
        const std::string_view symbols = chart.spans[span].is_vertical() ? "|\"" : "-=";
        if (const int count = state.network.bridges_on(span); count > 0)
            for (const Point p : chart.spans[span].squares)
                picture[p] = count == 1 ? symbols[0] : symbols[1];
    }

    std::string text;
    for (int y = 0; y < picture.h(); ++y)
        text.append(picture.row(y).begin(), picture.row(y).end()).push_back('\n');
    return text;
}

}  // namespace corvinta
