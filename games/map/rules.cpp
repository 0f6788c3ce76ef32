/*
 * Turns a map puzzle's parameters, descriptions and moves into values and back, and decides which
 * moves are legal and when a map is finished. A description is an edge list, whose open sides join
 * squares into numbered regions, then a clue list in the order of those numbers. The edge list's
 * reader and writer walk the same sequence of sides, so they must change together. Solving yields
 * a move in the players' own syntax, which passes through the same command parser and the same
 * clue checks.
 */
#include "games/map/map.h"

#include "core/describe.h"
#include "core/dsf.h"
#include "games/common/board.h"
#include "games/common/levels.h"
#include "games/common/moves.h"
#include "games/common/runs.h"
#include "games/map/solver.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using State = Map::State;
using Difficulty = Map::Difficulty;

// Listed in the order of the enumerators. The letters go into parameter texts after 'd', so
// changing one changes how existing texts read.
constexpr Levels<Difficulty, 4> LEVELS{
    {{{'e', "Easy"}, {'n', "Normal"}, {'h', "Hard"}, {'u', "Unreasonable"}}}};

/// In an edge list, 'z' stands for this many sides and no change of kind.
constexpr int LONGEST_RUN = 25;

/// Two neighbouring squares, by index.
struct Side {
    int a, b;
};

/// The sides in the order of an edge list: the horizontal ones row by row, then the others column by column.
/// A dummy that is always open comes before them, so that no list starts with an empty run.
std::vector<Side> listed_sides(Size board) {
    std::vector<Side> sides{{0, 0}};
    // The last row has no squares below it and is left out. A 2x2 board lists the dummy, then 0-2,
    // 1-3, 0-1 and 2-3.
    for (int i = 0; i + board.w < board.area(); ++i)
        sides.push_back({i, i + board.w});
    for (int x = 0; x + 1 < board.w; ++x)
        for (int y = 0; y < board.h; ++y)
            sides.push_back({board.index({x, y}), board.index({x + 1, y})});
    return sides;
}

Result<Grid<int>> parse_edge_list(const Map::Params& params, Scanner& in) {
    Grid<int> regions({params.w, params.h});
    const std::vector<Side> sides = listed_sides(regions.extent());
    Dsf joined = snew_dsf(regions.area());

    std::span<const Side> rest = sides;
    for (bool open = true; !in.at_end() && in.peek() != ',';) {
        const std::optional<int> letter = run_length(in.next());
        if (!letter)
            return Error("Unexpected character in edge list");
        const int run = std::min(*letter, LONGEST_RUN);
        // Checked before first() and subspan(), which are undefined past the end of a span.
        if (run > isize(rest))
            return Error("Too much data in edge list");
        for (const Side side : rest.first(open ? run : 0))
            dsf_merge(joined, side.a, side.b);
        rest = rest.subspan(run);
        // 'y' and 'z' both cover 25 sides, but after 'z' the next letter goes on with the same
        // kind, which is how longer runs are spelt.
        if (*letter <= LONGEST_RUN)
            open = !open;
    }
    if (!rest.empty())
        return Error("Too little data in edge list");

    // The root of each joined set is a square's index, so it lies below the area, as renumber()
    // requires. Renumbering then gives the order by first squares that the clue list counts in.
    for (int i = 0; i < regions.area(); ++i)
        regions[i] = dsf_canonify(joined, i);
    if (Map::renumber(regions) != params.n)
        return Error("Edge list defines the wrong number of regions");
    return regions;
}

// On a 2x2 board with one region above the other, the sides run open (the dummy), closed, closed,
// open, open, which gives "abb". The dummy makes the first run at least 1, and later runs start
// from 1 too, so run - 1 is never negative when a letter is written.
std::string encode_edge_list(const Grid<int>& regions) {
    std::string text;
    bool open = true;
    int run = 0;
    for (const Side side : listed_sides(regions.extent())) {
        if ((regions[side.a] == regions[side.b]) != open) {
            text += nth_char('a', std::exchange(run, 0) - 1);
            open = !open;
        } else if (run == LONGEST_RUN) {
            // Written only once a 26th side of the same kind turns up. A run of exactly 25 ends as
            // 'y'.
            text += 'z';
            run = 0;
        }
        ++run;
    }
    return text + nth_char('a', run - 1);
}

std::optional<int> colour_of(char digit) {
    return is_digit(digit) && digit - '0' < Map::FOUR ? std::optional(digit - '0') : std::nullopt;
}

Result<Map::Colouring> parse_clue_list(int n, std::string_view text) {
    Map::Colouring clues;
    for (const char c : text) {
        if (!colour_of(c) && !run_length(c))
            return Error("Unexpected character in clue list");
        // A digit adds one clue and a letter a run of blanks. Nothing more is added once the list
        // is longer than n, so a long text cannot make it grow without bound, yet the remaining
        // characters are still checked.
        if (isize(clues) <= n)
            clues.insert(clues.end(), run_length(c).value_or(1), colour_of(c).value_or(Map::UNCOLOURED));
    }
    if (isize(clues) < n)
        return Error("Too little data in clue list");
    if (isize(clues) > n)
        return Error("Too much data in clue list");
    return clues;
}

bool apply_command(State& state, Scanner& in) {
    if (in.accept('S')) {
        state.cheated = true;
        return true;
    }

    const bool pencilled = in.accept('p');
    const std::optional<int> colour = in.accept('C') ? Map::UNCOLOURED : colour_of(in.next());
    const std::optional<int> region = in.accept(':') ? in.integer() : std::nullopt;
    if (!colour || !region || *region < 0 || *region >= isize(state.paints))
        return false;

    Map::Paint& paint = state.paints[*region];
    if (pencilled && paint.colour != Map::UNCOLOURED)
        return false;
    // "pC" falls through to the other branch, where a fresh Paint without a colour drops all the
    // marks. Giving a colour drops them too, which keeps marks and a colour from standing
    // together.
    if (pencilled && colour != Map::UNCOLOURED)
        paint.pencil.flip(*colour);
    else
        paint = {*colour};

    // A clue's region accepts its own colour again, but neither another colour nor "C".
    const int clue = state.map->clues[*region];
    return clue == Map::UNCOLOURED || clue == paint.colour;
}

bool is_complete(const State& state) {
    return std::ranges::count(state.paints, Map::UNCOLOURED, &Map::Paint::colour) == 0 &&
           std::ranges::none_of(state.map->borders,
                                [&](const Map::Border& border) { return state.clashes(border); });
}

/// Whether `aux` really is the solve move that the generator left. It may come from a save file.
bool is_stored_solution(const State& current, const Aux& aux) {
    // The "S" is needed first: with it, execute_move() refuses any result that is not complete, so
    // success here proves that the move solves this map.
    return aux && has_command(*aux, "S") && Map::execute_move(current, *aux);
}

}  // namespace

constinit const GameDescriptor map = describe<Map>();

std::vector<Preset<Map::Params>> Map::presets() {
    std::vector<Preset<Params>> presets;
    for (const Params size : {Params{16, 18, 30}, Params{20, 24, 50}, Params{24, 27, 75}})
        for (const Difficulty level : {Difficulty::easy, Difficulty::normal, Difficulty::hard})
            presets.push_back(
                {fmt::format("{}x{}, {} regions, {}", size.w, size.h, size.n, LEVELS.name(level)),
                 {size.w, size.h, size.n, level}});
    return presets;
}

void Map::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    if (in.accept('n')) {
        params.n = in.number();
        in.take_while([](char c) { return is_digit(c) || c == '.'; });
    } else {
        // Without a count, about one region to eight squares: 20x15 gives 300 / 8 = 37.5, cut to
        // 37. Multiplying as doubles keeps large sizes from overflowing an int.
        params.n = truncate(to_double(params.w) * params.h / 8);
    }
    if (in.accept('d'))
        params.difficulty = LEVELS.from_letter(in.next()).value_or(params.difficulty);
}

std::string Map::encode_params(const Params& params, bool full) {
    // The difficulty is left out of the short form, since reading a description uses only the size
    // and the number of regions.
    const std::string text = fmt::format("{}x{}n{}", params.w, params.h, params.n);
    return full ? text + 'd' + LEVELS.letter(params.difficulty) : text;
}

Error Map::validate_params(const Params& params, bool /*full*/) {
    if (params.w < 2 || params.h < 2)
        return Error("Width and height must be at least two");
    if (params.n < 5)
        return Error("Must have at least five regions");
    // The generator seeds each region on a square of its own, so there must be at least as many
    // squares as regions. Both sides are known to be positive by now.
    if (params.n > widen(params.w) * params.h)
        return Error("Too many regions to fit in grid");
    return params.n > MAX_REGIONS ? BOARD_TOO_LARGE : check_board_limits(params.w, params.h);
}

Config Map::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h), config_int("Regions", params.n),
            LEVELS.to_config("Difficulty", params.difficulty)};
}

Map::Params Map::custom_params(const Config& config) {
    // The indices follow the order of the fields in game_configure().
    return {.w = config[0].as_int(),
            .h = config[1].as_int(),
            .n = config[2].as_int(),
            .difficulty = LEVELS.from_config(config[3])};
}

Result<State> Map::parse_desc(const Params& params, std::string_view desc) {
    Scanner in(desc);
    Result<Grid<int>> regions = parse_edge_list(params, in);
    if (!regions)
        return regions.error();
    if (!in.accept(','))
        return Error("Expected comma before clue list");
    const Result<Colouring> clues = parse_clue_list(params.n, in.rest());
    if (!clues)
        return clues.error();

    State state{std::make_shared<const Puzzle>(lay_out(std::move(*regions), *clues))};
    // Clues start out as ordinary paint, so a clue's region is coloured from the start and refuses
    // pencil marks.
    for (const int colour : *clues)
        state.paints.push_back({colour});
    // Clues that colour every region leave nothing to do.
    state.completed = is_complete(state);
    return state;
}

std::string Map::encode_desc(const Grid<int>& regions, const Colouring& clues) {
    RunWriter clue_list;
    for (const int colour : clues) {
        if (colour == UNCOLOURED)
            clue_list.blank();
        else
            clue_list.clue(nth_char('0', colour));
    }
    return encode_edge_list(regions) + ',' + clue_list.finish();
}

std::optional<State> Map::execute_move(const State& state, std::string_view move) {
    std::optional<State> next = apply_commands(state, move, apply_command);
    // Solve only ever leaves a finished map; a solve move that does not can only come from a crafted file.
    if (next && has_command(move, "S") && !is_complete(*next))
        return std::nullopt;
    // The flag is never cleared here, so a map once completed stays so even if a region is
    // repainted later.
    if (next && !next->completed && is_complete(*next)) {
        next->completed = true;
        endGame();
    }
    return next;
}

Result<std::string> Map::solve_game(const State& first, const State& current, const Aux& aux) {
    if (is_stored_solution(current, aux))
        return *aux;

    const Puzzle& puzzle = *first.map;
    const Graph graph = gengraph(puzzle.regions, isize(puzzle.clues));
    Solver solver(graph);
    // Works from the clues alone, so the player's mistakes cannot mislead it.
    const Solver::Verdict verdict = solver.solve(puzzle.clues, Difficulty::unreasonable);
    if (verdict == Solver::Verdict::impossible)
        return Error("Puzzle is inconsistent");
    if (verdict == Solver::Verdict::undecided)
        return Error("Unable to find a unique solution for this puzzle");

    std::string move = "S";
    // Only regions that differ from the current paint are listed. With a solution of 0, 2, 1 and
    // the middle region still blank, the move is "S;2:1".
    for (int region = 0; region < isize(graph); ++region)
        if (solver.colour(region) != current.paints[region].colour)
            move += fmt::format(";{}:{}", solver.colour(region), region);
    return move;
}

}  // namespace corvinta
