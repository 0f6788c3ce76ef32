/*
 * Reads parameters and descriptions, applies moves and finds solutions. Each move works on a copy
 * of the state, changes its edges and then recomputes from them which squares lie in finished
 * rectangles; the game is complete when all do. Solving reuses the generator's stored move or runs
 * the solver, and either way yields a move that gives every inner edge. The order of
 * Edges::inner_edges is therefore a format shared by the code that writes such moves and the code
 * that reads them.
 */
#include "games/rect/rect.h"

#include "core/describe.h"
#include "games/common/area.h"
#include "games/common/board.h"
#include "games/common/runs.h"
#include "games/rect/solver.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using State = Rectangles::State;
using Edges = Rectangles::Edges;

/// The solver's memory grows faster than the board.
constexpr int MAX_AREA = 1 << 16;

/// The rectangle that reaches from a square to the first edges on its right and below it.
Rect area_from(const Edges& edges, Point square) {
    Rect area = Rect::square(square, 1);
    // The loops end because the board's outline stays drawn. They look only along the top row and
    // the left column, so the result is a guess that get_correct still has to check with enclose.
    while (!edges.is_drawn(Edges::middle({area.right(), area.y}) + STEP_RIGHT))
        ++area.w;
    while (!edges.is_drawn(Edges::middle({area.x, area.bottom()}) + STEP_DOWN))
        ++area.h;
    return area;
}

bool holds_only_its_area(const Grid<int>& numbers, Rect area) {
    const auto is_number = [&](Point p) { return numbers[p] != Rectangles::BLANK; };
    // The count comes first: it ensures that the search finds a number to dereference.
    return std::ranges::count_if(area, is_number) == 1 &&
           numbers[*std::ranges::find_if(area, is_number)] == area.w * area.h;
}

Grid<bool> get_correct(const Grid<int>& numbers, const Edges& edges) {
    Grid<bool> correct(numbers.extent());
    for (const Point square : numbers.points()) {
        const Point middle = Edges::middle(square);
        // Only a top-left square has edges both on its left and above it, so a finished rectangle
        // is measured once, from that corner.
        if (!edges.is_drawn(middle + STEP_LEFT) || !edges.is_drawn(middle + STEP_UP))
            continue;
        const Rect area = area_from(edges, square);
        if (edges.enclose(area) && holds_only_its_area(numbers, area))
            for (const Point p : area)
                correct[p] = true;
    }
    return correct;
}

/// Makes a move other than Solve. False if it is refused.
bool change_edges(Edges& edges, Size board, Scanner in) {
    const char letter = in.next();
    if (letter == 'R') {
        const std::optional<Rect> area = read_area(in, board);
        if (area)
            edges.draw(*area);
        return area.has_value();
    }

    const std::optional<Point> square = in.cell(board);
    if (!square || (letter != 'H' && letter != 'V'))
        return false;
    // "H2,1" has its middle at (5,3), so the edge above is at (5,2).
    const Point edge = Edges::middle(*square) + (letter == 'H' ? STEP_UP : STEP_LEFT);
    // Refusing the outline, as for "H0,0", keeps it drawn, and area_from relies on that to stop.
    if (!edges.is_inner(edge))
        return false;
    edges.set(edge, !edges.is_drawn(edge));
    return true;
}

/// The character for an edge or a grid point.
char line_char(const Edges& edges, Point place) {
    if (Edges::is_edge(place))
        return !edges.is_drawn(place) ? ' ' : (Edges::is_vertical(place) ? '|' : '-');

    // Counts the edges that meet the point along one axis, 0 to 2. Off the board is_drawn is
    // false, so a corner of the board has one arm each way and becomes '+'.
    const auto arms = [&](Point step) { return edges.is_drawn(place - step) + edges.is_drawn(place + step); };
    const int across = arms(STEP_RIGHT);
    const int down = arms(STEP_DOWN);
    if (across == 0 && down == 0)
        return ' ';
    if (across == 2 && down == 0)
        return '-';
    return across == 0 && down == 2 ? '|' : '+';
}

/// Whether `aux` really is the solve move that the generator left. It may come from a save file.
bool is_stored_solution(const State& first, const Aux& aux) {
    // The letter is tested because execute_move would accept an ordinary edge move as well.
    return aux && aux->starts_with('S') && Rectangles::execute_move(first, *aux);
}

}  // namespace

constinit const GameDescriptor rect = describe<Rectangles>();

// A 7x7 board has 15x15 places. The outline drawn here is never cleared afterwards.
Edges::Edges(Size board) : drawn_({2 * board.w + 1, 2 * board.h + 1}) {
    draw(board.bounds());
}

std::vector<Point> Edges::inner_edges() const {
    std::vector<Point> edges;
    // A 2x2 board lists its two vertical edges, then its two horizontal ones. Another order would
    // change the meaning of stored Solve moves.
    for (const bool vertical : {true, false})
        for (const Point place : places())
            if (is_inner(place) && is_vertical(place) == vertical)
                edges.push_back(place);
    return edges;
}

void Edges::draw(Rect area) {
    // Grid points are written as false, never true, so enclose can compare every place by the same
    // rule. Edges outside the area are left alone.
    for (const Point place : places(area))
        drawn_[place] = is_edge(place) && on_outline(place, area);
}

bool Edges::enclose(Rect area) const {
    return std::ranges::all_of(places(area), [&](Point place) {
        return drawn_[place] == (is_edge(place) && on_outline(place, area));
    });
}

std::vector<Preset<Rectangles::Params>> Rectangles::presets() {
    std::vector<Preset<Params>> presets;
    for (const int side : {7, 9, 11, 13, 15, 17, 19})
        presets.push_back({fmt::format("{0}x{0}", side), {side, side}});
    return presets;
}

void Rectangles::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    // Settings that the text leaves out keep the values the caller passed in. The factor must
    // stand before the 'a', as encode_params writes them.
    if (in.accept('e'))
        params.expandfactor = in.real();
    if (in.accept('a'))
        params.unique = false;
}

std::string Rectangles::encode_params(const Params& params, bool full) {
    std::string text = fmt::format("{}x{}", params.w, params.h);
    // The short form leaves out what only the generator needs; the size is enough to read a
    // description.
    if (full && params.expandfactor != 0)
        text += fmt::format("e{:g}", params.expandfactor);
    if (full && !params.unique)
        text += 'a';
    return text;
}

Error Rectangles::validate_params(const Params& params, bool /*full*/) {
    if (params.w <= 0 || params.h <= 0)
        return Error("Width and height must both be greater than zero");
    // The generator joins a single square to a neighbour, and here there is none.
    if (params.w == 1 && params.h == 1)
        return Error("Grid area must be greater than one");
    // The generator divides each side by one plus this factor, so -1 would divide by zero.
    if (params.expandfactor < 0)
        return Error("Expansion factor may not be negative");
    return check_board_limits(params.w, params.h, MAX_AREA);
}

Config Rectangles::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h),
            config_real("Expansion factor", params.expandfactor),
            config_onoff("Ensure unique solution", params.unique)};
}

Rectangles::Params Rectangles::custom_params(const Config& config) {
    // The indices follow the order of the list in game_configure, so the two must change together.
    return {.w = config[0].as_int(),
            .h = config[1].as_int(),
            .expandfactor = config[2].as_real(),
            .unique = config[3].is_on()};
}

Result<State> Rectangles::parse_desc(const Params& params, std::string_view desc) {
    Grid<int> numbers({params.w, params.h}, BLANK);
    std::int64_t squares = 0;
    for (Scanner in(desc); !in.at_end();) {
        if (is_digit(in.peek()) && in.peek() != '0') {
            const int number = in.number();
            // Numbers past the end are dropped but still counted, so that the excess is reported
            // below.
            if (squares < numbers.area())
                numbers.begin()[squares] = number;
            ++squares;
        } else if (!in.accept('_')) {
            const std::optional<int> run = run_length(in.next());
            if (!run)
                return Error("Invalid character in game description");
            squares += *run;
        }
    }
    if (squares < numbers.area())
        return Error("Not enough data to fill grid");
    if (squares > numbers.area())
        return Error("Too much data to fit in grid");

    // A board that is one rectangle may be finished before the first move.
    const Edges edges(numbers.extent());
    Grid<bool> correct = get_correct(numbers, edges);
    const bool completed = correct.count(false) == 0;
    // Numbers do not change in play, so later states share this grid and copy only the rest.
    return State{std::make_shared<const Grid<int>>(numbers), edges, std::move(correct), completed};
}

std::optional<State> Rectangles::execute_move(const State& state, std::string_view move) {
    State next = state;
    Scanner in(move);
    const bool solving = in.accept('S');
    if (solving) {
        for (const Point edge : next.edges.inner_edges())
            next.edges.set(edge, in.next() == '1');
    } else if (!change_edges(next.edges, next.numbers->extent(), in)) {
        return std::nullopt;
    }

    next.correct = get_correct(*next.numbers, next.edges);
    const bool complete = next.correct.count(false) == 0;
    // A Solve move may come from a save file, so it has to show a solution to be taken for one.
    if (solving && !complete)
        return std::nullopt;
    // Neither flag is ever cleared, and the copy carries both on, so a solved board stays solved
    // when its edges change again.
    if (solving)
        next.cheated = true;
    else if (complete)
        next.completed = true;
    return next;
}

Result<std::string> Rectangles::solve_game(const State& first, const State& /*current*/, const Aux& aux) {
    constexpr Error UNSOLVED("Unable to find a unique solution for this puzzle");
    if (is_stored_solution(first, aux))
        return *aux;

    const Grid<int>& grid = *first.numbers;
    std::vector<Solver::Number> numbers;
    std::int64_t total_area = 0;
    for (const Point p : grid.points()) {
        // Here a number has its own square as the only candidate, whereas the generator offers the
        // whole rectangle.
        if (grid[p] != BLANK)
            numbers.push_back({grid[p], {p}});
        total_area += grid[p];
    }
    // Rectangles that tile the board must add up to its area, so any other sum rules out a
    // solution before the solver is built.
    if (total_area != grid.area())
        return UNSOLVED;

    Solver solver(grid.extent(), numbers);
    if (!solver.solve())
        return UNSOLVED;
    return solve_move(grid.extent(), solver.solution());
}

std::string Rectangles::solve_move(Size board, std::span<const Rect> solution) {
    Edges edges(board);
    for (const Rect area : solution)
        edges.draw(area);
    // A 2x2 board cut into two upright dominoes gives "S1100": both vertical edges drawn, both
    // horizontal ones clear.
    std::string move = "S";
    for (const Point edge : edges.inner_edges())
        move += edges.is_drawn(edge) ? '1' : '0';
    return move;
}

Outcome Rectangles::game_outcome(const State& state) {
    return state.completed || state.cheated ? Outcome::solved : Outcome::playing;
}

std::string Rectangles::game_text_format(const State& state) {
    const Grid<int>& numbers = *state.numbers;
    const int width = std::max(isize(std::to_string(std::ranges::max(numbers))), 2);
    const Rect places = state.edges.places();
    std::string text;
    for (const Point place : places) {
        const Point square = place / 2;
        // Halving rounds down, so (5,3) gives square (2,1), whose middle it is, while the grid
        // point (4,2) gives the same square and fails the test. Even columns take one character
        // and odd ones the full width, which keeps the lines aligned.
        if (place != Edges::middle(square))
            text.append(place.x % 2 == 0 ? 1 : width, line_char(state.edges, place));
        else
            text +=
                fmt::format("{:>{}}", numbers[square] == BLANK ? "" : std::to_string(numbers[square]), width);
        if (place.x == places.right())
            text += '\n';
    }
    return text;
}

}  // namespace corvinta
