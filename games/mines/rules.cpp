/*
 * Turns parameters and descriptions into boards and plays moves on them. parse_desc either reads
 * the mines or keeps a count and a generator for later, and new_game then ties the board to its
 * midend. execute_move plays commands on a Turn, and openings end in open_square, where a game is
 * lost or won. The states of a game point at one layout, so a Turn writes to it only in commit,
 * after the commands have been accepted.
 */
#include "games/mines/mines.h"

#include "core/describe.h"
#include "core/midend.h"
#include "games/common/board.h"
#include "games/common/moves.h"
#include "games/common/scrambled.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

namespace corvinta {
namespace {

using MineLayout = Mines::MineLayout;
using Square = Mines::Square;
using State = Mines::State;

/// The first opening and its neighbours.
constexpr int FREE_SQUARES = 9;

constexpr Error TOO_MANY_MINES("Too many mines for grid size");
constexpr Error NO_FIRST_COMMA("No ',' after initial x-coordinate in game description");

/// A share of the squares of a board that may yet be refused as too large.
int share_of_area(const Mines::Params& params, int percent) {
    // Converting the width first makes the whole product a double, so sizes that validate_params
    // has not seen yet cannot overflow an int. A 9x9 board at 10 percent gives 8.1, cut to 8.
    return truncate(to_double(params.w) * params.h * percent / 100);
}

constexpr int bit_in_byte(int square) {
    return 0x80 >> square % 8;
}

std::string encode_mines(const Grid<bool>& field) {
    Bytes bitmap((field.area() + 7) / 8);
    for (int i = 0; i < field.area(); ++i)
        if (field[i])
            bitmap[i / 8] |= bit_in_byte(i);
    return 'm' + scrambled_hex(std::move(bitmap), field.area());
}

std::string encode_opened(const Grid<bool>& field, Point start) {
    return fmt::format("{},{},{}", start.x, start.y, encode_mines(field));
}

Result<MineLayout> parse_mines(Scanner in, Size size) {
    const bool scrambled = !in.accept('u') && in.accept('m');
    // The length must be checked before decoding, because the loop below reads a bit for every
    // square of the board.
    if (isize(in.rest()) != hex_length(size.area()))
        return Error("Game description is wrong length");

    const Bytes bitmap = scrambled ? unscrambled(in.rest(), size.area()) : unpacked_hex(in.rest());
    Grid<bool> field(size);
    for (int i = 0; i < field.area(); ++i)
        field[i] = (bitmap[i / 8] & bit_in_byte(i)) != 0;
    const int count = field.count(true);
    if (count > size.area() - FREE_SQUARES)
        return TOO_MANY_MINES;
    return MineLayout{.count = count, .mines = std::move(field)};
}

Result<MineLayout> parse_deferred(Scanner in, Size size) {
    const std::optional<int> count = in.digits();
    if (!count)
        return Error("No initial mine count in game description");
    if (!in.accept(','))
        return NO_FIRST_COMMA;
    const bool unique = in.accept('u');
    if (!unique && !in.accept('a'))
        return Error("No uniqueness specifier in game description");
    if (!in.accept(','))
        return Error("No ',' after uniqueness specifier in game description");
    // A 9x9 board takes at most 72 mines. With fewer than nine squares the limit is negative, and
    // even a count of 0 is refused.
    if (*count > size.area() - FREE_SQUARES)
        return TOO_MANY_MINES;
    return MineLayout{.count = *count, .unique = unique, .rs = random_state_decode(in.rest())};
}

// Takes the scanner by reference, so that parse_mines goes on where this stops. parse_desc has
// already seen a digit, so only y can be absent.
Result<Point> parse_start(Scanner& in, Size size) {
    const int x = in.number();
    if (x >= size.w)
        return Error("Initial x-coordinate was out of range");
    if (!in.accept(','))
        return NO_FIRST_COMMA;
    const std::optional<int> y = in.digits();
    if (!y)
        return Error("No initial y-coordinate in game description");
    if (*y >= size.h)
        return Error("Initial y-coordinate was out of range");
    if (!in.accept(','))
        return Error("No ',' after initial y-coordinate in game description");
    return Point{x, *y};
}

Result<State> covered_board(Size size, Result<MineLayout> layout) {
    if (!layout)
        return layout.error();
    return State{Grid<Square>(size, Square::covered), std::make_shared<MineLayout>(std::move(*layout))};
}

/// Opens a safe square, and spreads from every square that has no mine beside it. Flags hold it back.
void flood_open(State& state, Point start) {
    state.grid[start] = Square::open;
    for (std::vector<Point> todo{start}; !todo.empty();) {
        const Point centre = todo.back();
        todo.pop_back();
        if (state.number(centre) > 0)
            continue;
        for (const Point p : Mines::block(state.grid.extent(), centre)) {
            if (state.grid[p] == Square::covered) {
                // Opened before it is queued, so no square is queued twice. It cannot be a mine,
                // since the centre's number is 0.
                state.grid[p] = Square::open;
                todo.push_back(p);
            }
        }
    }
}

/// The mines must be laid.
void open_square(State& state, Point p) {
    if (state.has_mine(p)) {
        state.dead = true;
        state.grid[p] = Square::exploded;
        return;
    }
    flood_open(state, p);
    // On 9x9 with 10 mines the 71st open square wins. A move that opens several squares may go on
    // after an explosion, and dead then keeps it from also winning.
    if (!state.dead && state.grid.count(Square::open) == state.grid.area() - state.layout->count) {
        // All that is still closed is a mine by now. Flagging it also leaves open_around no
        // covered square to go on with.
        std::ranges::replace(state.grid, Square::covered, Square::flagged);
        state.won = true;
    }
}

/// A move being played out on a copy of the state. Mines that it lays are its own until it is committed,
/// so a move that is refused half way leaves no trace.
class Turn {
public:
    explicit Turn(const State& state) : state_(state), shared_layout_(state.layout) {}

    bool play(Scanner& in) {
        const char letter = in.next();
        const std::optional<Point> p = in.cell(state_.grid.extent());
        if (!p)
            return false;
        switch (letter) {
        case 'F':
            return toggle_flag(*p);
        case 'O':
            open(*p);
            return true;
        case 'C':
            open_around(*p);
            return true;
        default:
            return false;
        }
    }

    State commit() && {
        // The mines are moved into the object that the earlier states point at. If only the new
        // state had them, opening a square after an undo would lay them afresh.
        if (first_opening_) {
            *shared_layout_ = std::move(*state_.layout);
            // The Turn's own layout has just been moved from, so the state must return to the
            // shared one.
            state_.layout = shared_layout_;
            const Grid<bool>& field = *shared_layout_->mines;
            if (Midend* me = shared_layout_->me)
                midend_supersede_game_desc(*me, encode_opened(field, *first_opening_), encode_mines(field));
        }
        return std::move(state_);
    }

private:
    bool toggle_flag(Point p) {
        if (!state_.is_closed(p))
            return false;
        state_.grid[p] = state_.grid[p] == Square::covered ? Square::flagged : Square::covered;
        return true;
    }

    void open(Point p) {
        if (!state_.layout->mines)
            lay_mines(p);
        open_square(state_, p);
    }

    void open_around(Point centre) {
        for (const Point p : Mines::block(state_.grid.extent(), centre))
            if (state_.grid[p] == Square::covered)
                open(p);
    }

    void lay_mines(Point start) {
        // Works on a copy, so that a refused move leaves the shared generator where it was. The
        // copy also carries the midend's pointer, which commit would otherwise overwrite with
        // null.
        MineLayout layout = *shared_layout_;
        const Mines::Params params{state_.grid.w(), state_.grid.h(), layout.count, layout.unique};
        layout.mines = Mines::new_mine_layout(params, start, layout.rs);
        state_.layout = std::make_shared<MineLayout>(std::move(layout));
        first_opening_ = start;
    }

    State state_;
    std::shared_ptr<MineLayout> shared_layout_;
    std::optional<Point> first_opening_;
};

// Needs laid mines: without them has_mine is false everywhere and the whole board would open. A
// square that exploded becomes flagged, but dead is left as it was.
State solved(State state) {
    for (const Point p : state.grid.points())
        state.grid[p] = state.has_mine(p) ? Square::flagged : Square::open;
    state.won = true;
    state.used_solve = true;
    return state;
}

char symbol_of(const State& state, Point p) {
    if (state.is_closed(p))
        return state.grid[p] == Square::flagged ? '*' : '?';
    if (state.grid[p] == Square::exploded)
        return '!';
    return state.number(p) == 0 ? '-' : nth_char('0', state.number(p));
}

}  // namespace

constinit const GameDescriptor mines = describe<Mines>();

std::vector<Preset<Mines::Params>> Mines::presets() {
    constexpr std::array<Params, 6> BOARDS{
        {{9, 9, 10}, {9, 9, 35}, {16, 16, 40}, {16, 16, 99}, {30, 16, 99}, {30, 16, 170}}};
    std::vector<Preset<Params>> list;
    for (const Params& params : BOARDS)
        list.push_back({fmt::format("{}x{}, {} mines", params.w, params.h, params.n), params});
    return list;
}

void Mines::decode_params(Params& params, std::string_view text) {
    constexpr int USUAL_PERCENT = 10;
    Scanner in(text);
    decode_size(in, params.w, params.h);
    params.n = in.accept('n') ? in.number() : share_of_area(params, USUAL_PERCENT);
    // The 'a' can only switch unique off; without it the value that the caller passed in stays.
    if (in.rest().find('a') != std::string_view::npos)
        params.unique = false;
}

std::string Mines::encode_params(const Params& params, bool full) {
    // The short form drops the mine count, and decode_params makes 8 mines of "9x9" whatever n
    // was.
    if (!full)
        return fmt::format("{}x{}", params.w, params.h);
    return fmt::format("{}x{}n{}{}", params.w, params.h, params.n, params.unique ? "" : "a");
}

Error Mines::validate_params(const Params& params, bool full) {
    if (full && params.unique && (params.w < 3 || params.h < 3))
        return Error("Width and height must both be greater than two");
    if (params.w < 1 || params.h < 1)
        return Error("Width and height must both be at least one");
    // Widened because the board limits are checked only at the end, and until then the product may
    // not fit an int.
    if (params.n > widen(params.w) * params.h - FREE_SQUARES)
        return TOO_MANY_MINES;
    if (params.n < 0)
        return Error("Number of mines may not be negative");
    return check_board_limits(params.w, params.h);
}

Config Mines::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h), config_int("Mines", params.n),
            config_onoff("Ensure solubility", params.unique)};
}

Mines::Params Mines::custom_params(const Config& config) {
    // The indices follow the order of the list in game_configure, and both must change together.
    Params params{config[0].as_int(), config[1].as_int(), config[2].as_int(), config[3].is_on()};
    // The number was then a percentage: 15% of 16x16 is 38.4, so 38 mines.
    if (config[2].text_value.find('%') != std::string::npos)
        params.n = share_of_area(params, params.n);
    return params;
}

Generated Mines::new_game_desc(const Params& params, RandomState& rs, bool interactive) {
    // Drawn for a player too, who by opening this square gets the layout that the seed has without one.
    const int x = random_upto(rs, params.w);
    const int y = random_upto(rs, params.h);
    // The state is encoded after both draws, at the point where the other branch starts to lay
    // mines. Encoding it earlier would give another layout for the same opening.
    if (interactive)
        return {fmt::format("r{},{},{}", params.n, params.unique ? 'u' : 'a', random_state_encode(rs))};
    return {encode_opened(new_mine_layout(params, {x, y}, rs), {x, y})};
}

Result<State> Mines::parse_desc(const Params& params, std::string_view desc) {
    const Size size{params.w, params.h};
    Scanner in(desc);
    // The first character tells the three forms apart: 'r' for mines yet to be laid, a digit for a
    // first opening, anything else for the squares alone.
    if (in.accept('r'))
        return covered_board(size, parse_deferred(in, size));
    if (!is_digit(in.peek()))
        return covered_board(size, parse_mines(in, size));

    const Result<Point> start = parse_start(in, size);
    if (!start)
        return start.error();
    Result<State> state = covered_board(size, parse_mines(in, size));
    if (!state)
        return state;
    // The first opening is safe; a layout that says otherwise was made by no game.
    if (state->has_mine(*start))
        return Error("Initial square contains a mine");
    open_square(*state, *start);
    return state;
}

State Mines::new_game(Midend* me, const Params& params, std::string_view desc) {
    // The result is used unchecked, so the description must be one that parse_desc accepts.
    State state = std::move(*parse_desc(params, desc));
    state.layout->me = me;
    return state;
}

std::optional<State> Mines::execute_move(const State& state, std::string_view move) {
    // Tested before is_over, so a finished game can still be solved.
    if (move == "S")
        return state.layout->mines ? std::optional(solved(state)) : std::nullopt;
    if (state.is_over())
        return std::nullopt;

    std::optional<Turn> turn = apply_commands(Turn(state), move, std::mem_fn(&Turn::play));
    return turn ? std::optional(std::move(*turn).commit()) : std::nullopt;
}

Result<std::string> Mines::solve_game(const State& /*first*/, const State& current, const Aux& /*aux*/) {
    if (!current.layout->mines)
        return Error("Game has not been started yet");
    return "S";
}

Outcome Mines::game_outcome(const State& state) {
    // Tested first, because solved sets won and leaves dead alone: a lost game stays lost after
    // solving.
    if (state.dead)
        return Outcome::lost;
    return state.won ? Outcome::solved : Outcome::playing;
}

bool Mines::game_timing_state(const State& state, Ui& ui) {
    report_outcome(game_outcome(state));
    return state.layout->mines && !state.is_over() && !ui.completed;
}

std::string Mines::game_text_format(const State& state) {
    std::string text;
    for (const Point p : state.grid.points()) {
        text += symbol_of(state, p);
        if (p.x == state.grid.w() - 1)
            text += '\n';
    }
    return text;
}

}  // namespace corvinta
