#include "games/zavod/zavod.h"

#include "core/describe.h"
#include "core/dsf.h"
#include "games/common/board.h"
#include "games/common/levels.h"
#include "games/common/runs.h"
#include "games/zavod/solver.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvinta {
namespace {

using Clues = Zavod::Clues;
using Difficulty = Zavod::Difficulty;
using Line = Zavod::Line;
using Lines = Zavod::Lines;
using LineState = Zavod::LineState;
using State = Zavod::State;

constexpr Levels<Difficulty, 3> LEVELS{{{{'e', "Easy"}, {'n', "Normal"}, {'h', "Hard"}}}};

constexpr std::string_view STATE_LETTERS = "yun";

/// The deepest guessing that a new puzzle may be judged with. Each level multiplies the search, and on a
/// 10 x 10 board a third level takes up to half a minute, a fourth up to six. The refusal names it.
constexpr int MAX_REC = 2;

bool is_one_loop(const Lines& lines) {
    Grid<int> degree({lines.vl.w(), lines.hl.h()});
    Dsf joined = snew_dsf(degree.area());
    int loops = 0;
    for (const Line line : lines.all()) {
        if (lines[line] != LineState::yes)
            continue;
        ++degree[line.dot];
        ++degree[line.far_dot()];
        loops += !dsf_merge(joined, degree.index(line.dot), degree.index(line.far_dot()));
    }
    return loops == 1 && degree.count(0) + degree.count(2) == degree.area();
}

bool is_solution(const Lines& lines, const Clues& clues) {
    const auto is_met = [&](Point p) {
        return !clues[p] || clues[p] == lines.square_order(p, LineState::yes);
    };
    return std::ranges::all_of(clues.points(), is_met) && is_one_loop(lines);
}

bool apply_record(Lines& lines, Scanner& in) {
    const int x = to_int(in.take_field(','));
    const int y = in.number();
    const char orientation = in.next();
    const std::size_t state = STATE_LETTERS.find(in.next());

    const Line line{{x, y}, orientation == 'v'};
    if ((orientation != 'h' && orientation != 'v') || state == std::string_view::npos ||
        !lines.contains(line))
        return false;
    lines[line] = from_index<LineState>(state);
    return true;
}

std::string encode_solve_move(const Lines& lines) {
    std::string move = "S";
    for (const Line line : lines.all())
        move += Zavod::encode_record(line, lines[line]);
    return move;
}

}  // namespace

constinit const GameDescriptor zavod = describe<Zavod>();

std::vector<Line> Zavod::Lines::all() const {
    std::vector<Line> list;
    list.reserve(hl.area() + vl.area());
    for (const Point dot : hl.points())
        list.push_back({dot, false});
    for (const Point dot : vl.points())
        list.push_back({dot, true});
    return list;
}

int Zavod::Lines::square_order(Point square, LineState state) const {
    return (hl[square] == state) + (hl[square + STEP_DOWN] == state) + (vl[square] == state) +
           (vl[square + STEP_RIGHT] == state);
}

std::vector<Preset<Zavod::Params>> Zavod::presets() {
    std::vector<Preset<Params>> list;
    for (const int side : {4, 7, 10})
        for (const Difficulty diff : {Difficulty::easy, Difficulty::normal, Difficulty::hard})
            list.push_back({fmt::format("{0}x{0} {1}", side, LEVELS.name(diff)), {side, side, diff}});
    return list;
}

void Zavod::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    params.rec = in.accept('r') ? in.number() : 0;
    params.diff = Difficulty::easy;
    if (in.accept('d'))
        params.diff = LEVELS.from_letter(in.next()).value_or(Difficulty::easy);
}

std::string Zavod::encode_params(const Params& params, bool full) {
    const std::string size = fmt::format("{}x{}", params.w, params.h);
    return full ? fmt::format("{}r{}d{}", size, params.rec, LEVELS.letter(params.diff)) : size;
}

Error Zavod::validate_params(const Params& params, bool full) {
    if (params.w < 4 || params.h < 4)
        return Error("Width and height must both be at least 4");
    if (params.rec < 0)
        return Error("Recursion depth can't be negative");
    if (full && params.rec > MAX_REC)
        return Error("Recursion depth can't be greater than 2");
    return check_board_limits(params.w, params.h);
}

Config Zavod::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h),
            LEVELS.to_config("Difficulty", params.diff)};
}

Zavod::Params Zavod::custom_params(const Config& config) {
    return {.w = config[0].as_int(), .h = config[1].as_int(), .diff = LEVELS.from_config(config[2])};
}

Result<State> Zavod::parse_desc(const Params& params, std::string_view desc) {
    Clues clues({params.w, params.h});
    int described = 0;
    for (const char c : desc) {
        // The run letters go on past 'z' to the end of ASCII.
        const bool is_run = c >= 'a' && (c & ~0x7f) == 0;
        if (!is_run && !is_digit(c))
            return Error("Unknown character in description");
        if (!is_run && c > '4')
            return Error("Clue greater than 4 in description");
        if (!is_run && described < clues.area())
            clues[described] = c - '0';
        described = std::min(described + (is_run ? c - 'a' + 1 : 1), clues.area() + 1);
    }
    if (described < clues.area())
        return Error("Description too short for board size");
    if (described > clues.area())
        return Error("Description too long for board size");
    return State{.clues = std::make_shared<const Clues>(std::move(clues)),
                 .lines = Lines({params.w, params.h})};
}

std::string Zavod::encode_record(Line line, LineState state) {
    return fmt::format("{},{}{}{}", line.dot.x, line.dot.y, line.vertical ? 'v' : 'h',
                       STATE_LETTERS[to_index(state)]);
}

std::optional<State> Zavod::execute_move(const State& state, std::string_view move) {
    State next = state;
    Scanner in(move);
    const bool solving = in.accept('S');
    while (!in.at_end())
        if (!apply_record(next.lines, in))
            return std::nullopt;

    // A Solve move may come from a save file, so it has to show a solution to be taken for one.
    const bool complete = is_solution(next.lines, *next.clues);
    if (solving && !complete)
        return std::nullopt;
    next.cheated |= solving;
    next.completed |= complete;
    if (complete)
        endGame();
    return next;
}

/// How deep Solve may guess, whatever depth the puzzle was made with, so that it answers alike however the
/// puzzle was started. It tries each depth in turn, so this only bounds the nesting: the limit on work below
/// stops a search long before.
constexpr int SOLVE_DEPTH = 64;

/// How much guessing Solve may do, in suppositions times squares. Each level of guessing multiplies the
/// search, so a typed-in puzzle with few clues would otherwise run for hours. This is three times what the
/// hardest of 75 generated 10 x 10 puzzles with a depth of 2 needed.
constexpr long SOLVE_WORK = 10'000'000;

Result<std::string> Zavod::solve_game(const State& first, const State& /*current*/, const Aux& /*aux*/) {
    Solver solver(first.clues->extent());
    const long branches = std::max(1L, SOLVE_WORK / first.clues->area());
    solver.solve_deepening(*first.clues, Difficulty::hard, SOLVE_DEPTH, branches);
    const Lines lines = solver.lines();
    if (!is_solution(lines, *first.clues))
        return Error("Unable to find a solution for this puzzle");
    return encode_solve_move(lines);
}

std::string Zavod::game_text_format(const State& state) {
    constexpr std::string_view HORIZONTAL = "- x";
    constexpr std::string_view VERTICAL = "| x";
    const Clues& clues = *state.clues;

    std::string text;
    for (int y = 0; y <= clues.h(); ++y) {
        for (const LineState line : state.lines.hl.row(y))
            text += {' ', HORIZONTAL[to_index(line)]};
        text += " \n";
        if (y == clues.h())
            break;
        for (Point p{0, y}; p.x <= clues.w(); ++p.x) {
            const std::optional<int> clue = clues.value_or(p, std::nullopt);
            text += {VERTICAL[to_index(state.lines.vl[p])], clue ? nth_char('0', *clue) : ' '};
        }
        text.back() = '\n';
    }
    return text;
}

}  // namespace corvinta
