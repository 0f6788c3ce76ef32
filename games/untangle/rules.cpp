/*
 * Converts parameters, descriptions and moves between text and values, and decides when the graph
 * is untangled. parse_desc builds a graph that later states share, while execute_move copies a
 * state and changes only the copy. Moves and solutions are made of the same placement records, so
 * the functions that write and read them must agree on the format. A completed state stays solved,
 * whatever is dragged afterwards.
 */
#include "games/untangle/untangle.h"

#include "core/describe.h"
#include "games/common/board.h"

#include <fmt/compile.h>

namespace corvinta {
namespace {

using State = Untangle::State;

constexpr int MAX_POINTS = MAX_BOARD_AREA;
// board_side(n) is the square root of 3n rounded down, so this keeps the side of every permitted
// board within MAX_COORDINATE, the range in which cross is exact.
static_assert(3 * MAX_POINTS <= Untangle::MAX_COORDINATE * Untangle::MAX_COORDINATE);

// The denominator is tested first, so the product below is formed only for a d already in range.
// Positions that pass are small enough for cross.
bool is_within_limits(Untangle::Position p) {
    return p.d > 0 && p.d <= MAX_TILESIZE &&
           Rect::around({}, Untangle::MAX_COORDINATE * p.d).contains({p.x, p.y});
}

/// A point dropped off the board could never be picked up again.
bool is_on_board(Untangle::Position p, int side) {
    // Scaling the side by d avoids a division: with side 5 and d = 64, numerators from 0 to 319
    // pass.
    const std::int64_t extent = widen(side) * p.d;
    return p.x >= 0 && p.y >= 0 && p.x < extent && p.y < extent;
}

void append_placement(std::string& text, Untangle::Placement placement) {
    const auto [x, y, d] = placement.position;
    fmt::format_to(std::back_inserter(text), FMT_COMPILE("P{}:{},{}/{}"), placement.point, x, y, d);
}

}  // namespace

constinit const GameDescriptor untangle = describe<Untangle>();

std::vector<Preset<Untangle::Params>> Untangle::presets() {
    std::vector<Preset<Params>> list;
    for (const int n : {6, 10, 15, 20, 25})
        list.push_back({fmt::format("{} points", n), {n}});
    return list;
}

void Untangle::decode_params(Params& params, std::string_view text) {
    params.n = to_int(text);
}

std::string Untangle::encode_params(const Params& params, bool /*full*/) {
    return std::to_string(params.n);
}

Error Untangle::validate_params(const Params& params, bool /*full*/) {
    if (params.n < 4)
        return Error("Number of points must be at least four");
    return params.n > MAX_POINTS ? BOARD_TOO_LARGE : Error();
}

Config Untangle::game_configure(const Params& params) {
    return {config_int("Number of points", params.n)};
}

Untangle::Params Untangle::custom_params(const Config& config) {
    return {.n = config[0].as_int()};
}

// An empty text gives a graph without edges, and a comma at the very end is accepted.
Result<State> Untangle::parse_desc(const Params& params, std::string_view desc) {
    constexpr Error OUT_OF_RANGE("Number out of range in game description");
    const auto is_point = [&](int index) { return index >= 0 && index < params.n; };

    const auto graph = std::make_shared<Graph>();
    for (Scanner in(desc); !in.at_end();) {
        const int a = in.number();
        if (!is_point(a))
            return OUT_OF_RANGE;
        if (!in.accept('-'))
            return Error("Expected '-' after number in game description");
        const int b = in.number();
        if (!is_point(b))
            return OUT_OF_RANGE;
        if (!in.at_end() && !in.accept(','))
            return Error("Expected ',' after number in game description");
        // This has to come before addedge, which asserts that the two ends differ.
        if (a == b)
            return Error("Point joined to itself in game description");
        // Repeated edges are dropped here, so "0-1,1-0" counts once towards the limit below, which
        // is 6 for four points.
        graph->addedge(a, b);
        // A graph drawn without crossings has at most 3n - 6 edges.
        if (isize(graph->edges()) > 3 * params.n - 6)
            return Error("Too many edges for any layout without crossings");
    }
    // The generator tests its graph on this same circle, so a generated puzzle starts out tangled.
    return State{.side = board_side(params.n), .points = make_circle(params.n), .graph = graph};
}

std::string Untangle::write_placement(Placement placement) {
    std::string text;
    append_placement(text, placement);
    return text;
}

// Reads "P3:5,7/2" as point 3 at (2.5, 3.5). The point number is not compared with the size of a
// layout here, so a caller must do that before using it as an index.
std::optional<Untangle::Placement> Untangle::read_placement(Scanner& in) {
    const std::optional<int> point = in.accept('P') ? in.integer() : std::nullopt;
    const std::optional<Point> numerators = in.accept(':') ? in.point() : std::nullopt;
    const std::optional<int> denominator = in.accept('/') ? in.integer() : std::nullopt;
    if (!point || !numerators || !denominator)
        return std::nullopt;
    const Position position{numerators->x, numerators->y, *denominator};
    if (!is_within_limits(position))
        return std::nullopt;
    return Placement{*point, position};
}

// Points are written in ascending order, which solve_game insists on when it reads the text back.
std::string Untangle::write_solution(const Layout& layout) {
    std::string text = "S";
    for (int i = 0; i < isize(layout); ++i) {
        text += ';';
        append_placement(text, {i, layout[i]});
    }
    return text;
}

Outcome Untangle::game_outcome(const State& state) {
    return state.completed || !state.graph->is_tangled(state.points) ? Outcome::solved : Outcome::playing;
}

// A bad record part way through discards the copy, so no move is half applied. An 'S' needs at
// least one placement after it.
std::optional<State> Untangle::execute_move(const State& state, std::string_view move) {
    State next = state;
    for (Scanner in(move); !in.at_end(); in.accept(';')) {
        if (in.accept('S')) {
            next.cheated = true;
            in.accept(';');
        }
        const std::optional<Placement> placement = read_placement(in);
        if (!placement || placement->point < 0 || placement->point >= isize(next.points) ||
            !is_on_board(placement->position, state.side))
            return std::nullopt;
        next.points[placement->point] = placement->position;
    }
    // Tested once, after the last placement, so crossings that exist while a solution is half
    // applied do not matter.
    if (!next.graph->is_tangled(next.points)) {
        next.completed = true;
        endGame();
    }
    return next;
}

}  // namespace corvinta
