/*
 * Reads and writes the parameters, descriptions and moves of a puzzle in which a whole set of
 * dominoes has to be found in a grid of numbers. A move is a list of commands applied in turn: one
 * clears the board, one lays or lifts a domino and one toggles a mark on the edge between two
 * squares. Solving yields such a move too, from the generator's tiling where that proves complete
 * and from the solver otherwise.
 */
#include "games/zavidade/zavidade.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/moves.h"
#include "games/zavidade/solver.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using Edges = Zavidade::Edges;
using Numbers = Zavidade::Numbers;
using Pairing = Zavidade::Pairing;
using Placement = Zavidade::Placement;
using State = Zavidade::State;

// A digit stands alone and a larger number goes in brackets, so "3[10]5" gives 3, 10 and 5.
Result<int> read_number(Scanner& in) {
    if (in.at_end())
        return Error("Game description is too short");
    if (is_digit(in.peek()))
        return in.next() - '0';
    if (!in.accept('['))
        return Error("Invalid syntax in game description");
    const int number = in.number();
    if (!in.accept(']'))
        return Error("Missing ']' in game description");
    return number;
}

/// Two indices, which must be those of neighbours in ascending order.
std::optional<Placement> read_placement(Scanner& in, Size size) {
    const std::optional<Point> indices = in.cell({size.area(), size.area()});
    if (!indices)
        return std::nullopt;
    const Placement place{size.point(indices->x), size.point(indices->y)};
    // Indices run row by row, so consecutive ones need not be neighbours: on a board 5 wide, 7,12
    // is a step down, but 4,5 goes from the end of one row to the start of the next and is
    // refused.
    const Point step = place.second - place.first;
    return step == STEP_RIGHT || step == STEP_DOWN ? std::optional(place) : std::nullopt;
}

// Each edge is kept once, with the square to its left or above it, so the place must have its
// squares in ascending order.
bool& edge_across(State& state, Placement place) {
    Edges& edges = state.edges[place.first];
    return place.is_horizontal() ? edges.right : edges.below;
}

void toggle_domino(State& state, Placement place) {
    if (state.pairing.partner(place.first) == place.second) {
        state.pairing.lift(place.first);
        return;
    }
    // Laying lifts any domino that overlaps. The marks round both halves then go, the one between
    // them included, so none is left against the new domino.
    state.pairing.lay(place);
    for (const Point half : {place.first, place.second})
        for (const Point step : ORTHOGONAL_STEPS)
            if (state.edges.contains(half + step))
                edge_across(state, Placement::between(half, half + step)) = false;
}

bool apply_command(State& state, Scanner& in) {
    const Size size = state.numbers->extent();
    const char command = in.next();
    if (command == 'S') {
        state.pairing = Pairing(size);
        state.edges.fill({});
        state.cheated = true;
        return true;
    }
    const std::optional<Placement> place = read_placement(in, size);
    if (place && command == 'D')
        toggle_domino(state, *place);
    else if (place && command == 'E' && state.can_mark(*place))
        edge_across(state, *place) ^= true;
    else
        return false;
    return true;
}

/// The generator's letters tell which half of a domino each square is: left, right, top or bottom.
std::string move_from_halves(Size size, std::string_view halves) {
    // Only L and T add a command, so each domino is named once: "LR" gives "S;D0,1". The letters
    // are not checked here, so the caller has to try the move out.
    std::string move = "S";
    for (int i = 0; i < isize(halves); ++i) {
        const Point p = size.point(i);
        if (halves[i] == 'L' || halves[i] == 'T')
            move += ';' +
                    Zavidade::encode_command('D', size, {p, p + (halves[i] == 'L' ? STEP_RIGHT : STEP_DOWN)});
    }
    return move;
}

}  // namespace

constinit const GameDescriptor zavidade = describe<Zavidade>();

std::vector<Placement> Pairing::dominoes() const {
    std::vector<Placement> list;
    list.reserve(steps_.area() / 2);
    for (const Point p : steps_.points())
        if (steps_[p] == STEP_RIGHT || steps_[p] == STEP_DOWN)
            list.push_back({p, partner(p)});
    return list;
}

void Pairing::lay(Placement place) {
    lift(place.first);
    lift(place.second);
    steps_[place.first] = place.second - place.first;
    steps_[place.second] = place.first - place.second;
}

void Pairing::lift(Point p) {
    // The partner's step goes first, since the partner is found through this square's own step. A
    // square without a domino is its own partner, so lifting it changes nothing.
    steps_[partner(p)] = {};
    steps_[p] = {};
}

std::vector<int> State::domino_uses() const {
    std::vector<int> uses(numbers->domino_count());
    for (const Placement place : pairing.dominoes())
        ++uses[numbers->domino_at(place)];
    return uses;
}

std::vector<Preset<Zavidade::Params>> Zavidade::presets() {
    std::vector<Preset<Params>> list;
    for (const int n : {3, 6, 8})
        list.push_back({fmt::format("Up to double-{}", n), {.n = n}});
    return list;
}

void Zavidade::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    params.n = in.number();
    if (in.accept('a'))
        params.unique = false;
}

std::string Zavidade::encode_params(const Params& params, bool full) {
    return fmt::format("{}{}", params.n, full && !params.unique ? "a" : "");
}

Error Zavidade::validate_params(const Params& params, bool /*full*/) {
    if (params.n < 1)
        return Error("Maximum face number must be at least one");
    if (params.n > MAX_BOARD_SIDE)
        return BOARD_TOO_LARGE;
    return check_board_limits(params.size().w, params.size().h);
}

Config Zavidade::game_configure(const Params& params) {
    return {config_int("Maximum number on dominoes", params.n),
            config_onoff("Ensure unique solution", params.unique)};
}

// Reads the answers by position, so it must follow the order in game_configure.
Zavidade::Params Zavidade::custom_params(const Config& config) {
    return {.n = config[0].as_int(), .unique = config[1].is_on()};
}

Result<State> Zavidade::parse_desc(const Params& params, std::string_view desc) {
    Numbers numbers(params.size());
    std::vector<int> occurrences(params.n + 1);
    Scanner in(desc);
    for (int& square : numbers) {
        const Result<int> number = read_number(in);
        if (!number)
            return number.error();
        if (*number > params.n)
            return Error("Number out of range in game description");
        square = *number;
        ++occurrences[square];
    }
    if (!in.at_end())
        return Error("Game description is too long");
    // Each number is on n + 1 dominoes, twice on its double, hence n + 2 times in all: with n = 3,
    // five times each over 20 squares. A balanced board may still have no solution.
    if (std::ranges::any_of(occurrences, [&](int count) { return count != params.n + 2; }))
        return Error("Incorrect number balance in game description");
    return State{.numbers = std::make_shared<const Numbers>(std::move(numbers)),
                 .pairing = Pairing(params.size()),
                 .edges = Grid<Edges>(params.size())};
}

std::string Zavidade::encode_command(char letter, Size size, Placement place) {
    return fmt::format("{}{},{}", letter, size.index(place.first), size.index(place.second));
}

std::optional<State> Zavidade::execute_move(const State& state, std::string_view move) {
    std::optional<State> next = apply_commands(state, move, apply_command);
    // The set has exactly as many dominoes as fit on the board, so when each is used at least
    // once, none is used twice and no square is free.
    if (next && !next->completed && std::ranges::min(next->domino_uses()) > 0) {
        next->completed = true;
        endGame();
    }
    return next;
}

Result<std::string> Zavidade::solve_game(const State& first, const State& /*current*/, const Aux& aux) {
    const Size size = first.numbers->extent();
    // The generator's halves may come from a save file, so they count only if they lay the whole set.
    if (aux) {
        std::string move = move_from_halves(size, *aux);
        if (const std::optional<State> solved = execute_move(first, move); solved && solved->completed)
            return move;
    }

    Solver solver(size);
    if (solver.solve(*first.numbers) == Solver::Verdict::impossible)
        return Error("This puzzle has no solution");

    // Where the solver is stuck, the player still gets all that it found out.
    std::string move = "S";
    // S has emptied the board, so each D lays a domino rather than lifting one. Marks come before
    // dominoes because laying one clears the marks round it; the other way about, marks would be
    // put against dominoes already laid.
    for (const Placement place : solver.ruled_out())
        move += ';' + encode_command('E', size, place);
    for (const Placement place : solver.certain())
        move += ';' + encode_command('D', size, place);
    return move;
}

}  // namespace corvinta
