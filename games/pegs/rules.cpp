/*
 * Reads and writes the parameters and boards of the peg game and plays its jumps. can_jump holds
 * the whole rule for a legal jump: execute_move asks it before changing a copy of the state, and
 * parse_desc uses it through has_jump to refuse boards on which nothing can be done. A state is
 * completed when exactly one peg is left, whether at the start or after a jump.
 */
#include "games/pegs/pegs.h"

#include "core/describe.h"
#include "games/common/board.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using State = Pegs::State;

// Indexed by Type, so the order must follow the enum. The choices in game_configure follow it too.
constexpr std::array<std::string_view, 3> TYPE_WORDS{"cross", "octagon", "random"};

bool has_jump(const State& state) {
    return std::ranges::any_of(state.grid.points(), [&](Point from) {
        return std::ranges::any_of(ORTHOGONAL_STEPS,
                                   [&](Point step) { return state.can_jump(from, from + step * 2); });
    });
}

}  // namespace

constinit const GameDescriptor pegs = describe<Pegs>();

bool State::can_jump(Point from, Point to) const {
    // Halving rounds, so the test below that two steps lead back to the target is what refuses
    // other distances. From (0, 0) to (3, 0) the step is (1, 0), and two of them reach only (2,
    // 0).
    const Point step = (to - from) / 2;
    return std::ranges::count(ORTHOGONAL_STEPS, step) != 0 && to == from + step * 2 &&
           holds(from, Cell::peg) && holds(from + step, Cell::peg) && holds(to, Cell::hole);
}

std::vector<Preset<Pegs::Params>> Pegs::presets() {
    std::vector<Preset<Params>> list{{"Cross", {7, 7, Type::cross}}, {"Octagon", {7, 7, Type::octagon}}};
    for (const int side : {5, 7, 9})
        list.push_back({fmt::format("Random {}x{}", side, side), {side, side, Type::random}});
    return list;
}

void Pegs::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    // The whole remainder must match a word. With no word or an unknown one, the type stays as it
    // was.
    for (int i = 0; i < isize(TYPE_WORDS); ++i)
        if (in.rest() == TYPE_WORDS[i])
            params.type = from_index<Type>(i);
}

std::string Pegs::encode_params(const Params& params, bool full) {
    return fmt::format("{}x{}{}", params.w, params.h, full ? TYPE_WORDS.at(to_index(params.type)) : "");
}

Error Pegs::validate_params(const Params& params, bool full) {
    // The generator's limits apply only with full. Otherwise a board may be as small as 1 by 1,
    // whatever its type.
    if (full && (params.w <= 3 || params.h <= 3))
        return Error("Width and height must both be greater than three");
    if (full && params.type != Type::random && Size{params.w, params.h} != Size{7, 7})
        return Error("This board type is only supported at 7x7");
    if (params.w < 1 || params.h < 1)
        return Error("Width and height must both be at least one");
    return check_board_limits(params.w, params.h);
}

Config Pegs::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h),
            config_choices("Board type", ":Cross:Octagon:Random", to_index(params.type))};
}

Pegs::Params Pegs::custom_params(const Config& config) {
    return {.w = config[0].as_int(), .h = config[1].as_int(), .type = from_index<Type>(config[2].int_value)};
}

Result<State> Pegs::parse_desc(const Params& params, std::string_view desc) {
    // Must come before the copy below, which writes a cell for each letter without checking
    // bounds.
    if (isize(desc) != params.w * params.h)
        return Error("Game description is wrong length");
    if (desc.find_first_not_of(CELL_LETTERS) != std::string_view::npos)
        return Error("Invalid character in game description");

    State state{.grid = Grid<Cell>({params.w, params.h})};
    std::ranges::transform(desc, state.grid.begin(), [](char letter) {
        return letter == 'P' ? Cell::peg : (letter == 'H' ? Cell::hole : Cell::obstacle);
    });
    // A board that is over before it begins: won with its one peg, or else stuck for good.
    state.completed = state.grid.count(Cell::peg) == 1;
    // A board without pegs is refused here as well, since it is not completed and has no jump.
    if (!state.completed && !has_jump(state))
        return Error("No jump can be made on this board");
    return state;
}

std::optional<State> Pegs::execute_move(const State& state, std::string_view move) {
    Scanner in(move);
    const std::optional<Point> from = in.cell(state.grid.extent());
    // The second cell is read only after a dash, so a lone cell is refused.
    const std::optional<Point> to = in.accept('-') ? in.cell(state.grid.extent()) : std::nullopt;
    if (!from || !to || !in.at_end() || !state.can_jump(*from, *to))
        return std::nullopt;

    State next = state;
    next.grid[*from] = Cell::hole;
    // can_jump has shown the cells to be two apart in a line, so the midpoint is exact: (2, 3) and
    // (4, 3) give (3, 3).
    next.grid[(*from + *to) / 2] = Cell::hole;
    next.grid[*to] = Cell::peg;
    // Each jump removes one peg. Once a single peg is left can_jump refuses everything, so play
    // reaches this at most once.
    if (next.grid.count(Cell::peg) == 1) {
        next.completed = true;
        endGame();
    }
    return next;
}

std::string Pegs::game_text_format(const State& state) {
    // In the order of Cell: hole, peg, obstacle.
    constexpr std::string_view SYMBOLS = "-* ";
    std::string text;
    for (const Point p : state.grid.points()) {
        text += SYMBOLS[to_index(state.grid[p])];
        if (p.x == state.grid.w() - 1)
            text += '\n';
    }
    return text;
}

}  // namespace corvinta
