/*
 * Scores guesses against a concealed row of coloured pegs and turns the game's settings,
 * descriptions and moves into values and back. The solution enters the state once, in parse_desc;
 * from then on execute_move builds each new state from a copy and returns nothing for a move it
 * refuses. Solution and guesses both pass through is_markable, so the solution is a row the player
 * could enter.
 */
#include "games/guess/guess.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/scrambled.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using Row = Guess::Row;
using State = Guess::State;

// Writer and reader of a description must agree on this width: four pegs take 32 bits.
constexpr int PEG_BITS = 8;

int count_of(const Row& row, int colour) {
    return std::ranges::count(row, colour, &Guess::Peg::colour);
}

// Takes the state by value, so a refused guess leaves the caller's state untouched.
std::optional<State> guessed(State state, std::string_view text) {
    const Guess::Params& params = state.params;
    const std::optional<Row> row = Guess::parse_row(params, text);
    // The order matters: the row is read only after the check that it parsed.
    if (state.is_over() || !row || !Guess::is_markable(params, *row))
        return std::nullopt;

    state.guesses.push_back(*row);
    // Solving is tested before running out, so a correct tenth guess out of ten wins.
    if (Guess::feedback(*row, state.solution).black == params.npegs)
        state.outcome = Outcome::solved;
    else if (isize(state.guesses) == params.nguesses)
        state.outcome = Outcome::lost;
    report_outcome(state.outcome);
    return state;
}

}  // namespace

constinit const GameDescriptor guess = describe<Guess>();

std::vector<Preset<Guess::Params>> Guess::presets() {
    return {{"Standard", {6, 4, 10}}, {"Super", {8, 5, 12}}, {"Crazy", {10, 6, 12}}};
}

// Settings missing from the text fall back to their defaults, and unknown letters are skipped. The
// case of b and m carries the flag: "c8p5g12BM" allows neither blanks nor duplicates.
void Guess::decode_params(Params& params, std::string_view text) {
    params = {};
    for (Scanner in(text); !in.at_end();) {
        const char letter = in.next();
        if (letter == 'c')
            params.ncolours = in.number();
        else if (letter == 'p')
            params.npegs = in.number();
        else if (letter == 'g')
            params.nguesses = in.number();
        else if (letter == 'b' || letter == 'B')
            params.allow_blank = letter == 'b';
        else if (letter == 'm' || letter == 'M')
            params.allow_multiple = letter == 'm';
    }
}

std::string Guess::encode_params(const Params& params, bool /*full*/) {
    return fmt::format("c{}p{}g{}{}{}", params.ncolours, params.npegs, params.nguesses,
                       params.allow_blank ? 'b' : 'B', params.allow_multiple ? 'm' : 'M');
}

Error Guess::validate_params(const Params& params, bool /*full*/) {
    if (params.ncolours < 2 || params.npegs < 2)
        return Error("Trivial solutions are uninteresting");
    // Feedback counts colours only up to this limit, and the view has just as many peg colours.
    if (params.ncolours > MAX_COLOURS)
        return Error("Too many colours");
    if (params.nguesses < 1)
        return Error("Must have at least one guess");
    // With four colours and five pegs, new_game_desc could never find a fifth distinct colour and
    // would loop forever.
    if (!params.allow_multiple && params.ncolours < params.npegs)
        return Error("Disallowing multiple colours requires at least as many colours as pegs");
    return check_board_limits(params.npegs, params.nguesses);
}

Config Guess::game_configure(const Params& params) {
    return {config_int("Colours", params.ncolours), config_int("Vivu per guess", params.npegs),
            config_int("Guesses", params.nguesses), config_onoff("Allow blanks", params.allow_blank),
            config_onoff("Allow duplicates", params.allow_multiple)};
}

// The indices follow the order of the entries in game_configure, so the two must change together.
Guess::Params Guess::custom_params(const Config& config) {
    return {.ncolours = config[0].as_int(),
            .npegs = config[1].as_int(),
            .nguesses = config[2].as_int(),
            .allow_blank = config[3].is_on(),
            .allow_multiple = config[4].is_on()};
}

Generated Guess::new_game_desc(const Params& params, RandomState& rs) {
    Bytes colours;
    while (isize(colours) < params.npegs) {
        const int colour = 1 + random_upto(rs, params.ncolours);
        // A repeated colour is thrown away and drawn again when duplicates are not allowed.
        if (params.allow_multiple || std::ranges::count(colours, colour) == 0)
            colours.push_back(colour);
    }
    return {scrambled_hex(std::move(colours), params.npegs * PEG_BITS)};
}

Result<State> Guess::parse_desc(const Params& params, std::string_view desc) {
    const int bits = params.npegs * PEG_BITS;
    if (isize(desc) != hex_length(bits))
        return Error("Game description is wrong length");

    State state{params};
    for (const int colour : unscrambled(desc, bits)) {
        // Feedback relies on this range, since it tallies colours from one upwards.
        if (colour < 1 || colour > params.ncolours)
            return Error("Game description is corrupted");
        state.solution.push_back({colour});
    }
    // A row that could never be guessed; having no holes, it can only repeat a colour.
    if (!is_markable(params, state.solution))
        return Error("Game description repeats a colour, which these settings do not allow");
    return state;
}

// A move is either "G" with a row as encode_row writes it, such as "G1,2_,3,4", or exactly "S".
std::optional<State> Guess::execute_move(const State& state, std::string_view move) {
    if (move.starts_with('G'))
        return guessed(state, move.substr(1));
    if (move != "S")
        return std::nullopt;

    State next = state;
    // A finished game keeps its outcome, so a loss stays a loss when the solution is asked for.
    if (!next.is_over())
        next.outcome = Outcome::solved;
    endGame();
    return next;
}

Result<std::string> Guess::solve_game(const State& /*first*/, const State& /*current*/, const Aux& /*aux*/) {
    return "S";
}

Outcome Guess::game_outcome(const State& state) {
    return state.outcome;
}

// Pegs 1, 2 and 3 with the second held become "1,2_,3", which parse_row reads back.
std::string Guess::encode_row(const Row& row) {
    std::string text;
    for (const Peg peg : row)
        text += fmt::format("{}{}{}", text.empty() ? "" : ",", peg.colour, peg.held ? "_" : "");
    return text;
}

// Fails unless the text holds exactly one colour for each peg, with nothing after the last.
std::optional<Row> Guess::parse_row(const Params& params, std::string_view text) {
    Row row(params.npegs);
    Scanner in(text);
    for (int i = 0; i < params.npegs; ++i) {
        if (i > 0 && !in.accept(','))
            return std::nullopt;
        const std::optional<int> colour = in.digits();
        // Only the upper bound is checked, so zero passes; is_markable decides later whether the
        // row may be guessed.
        if (!colour || *colour > params.ncolours)
            return std::nullopt;
        row[i] = {*colour, in.accept('_')};
    }
    return in.at_end() ? std::optional(row) : std::nullopt;
}

// Holes are exempt from the ban on duplicates, but a row needs at least one coloured peg even
// where blanks are allowed: of four pegs, three may be holes.
bool Guess::is_markable(const Params& params, const Row& row) {
    if (!params.allow_multiple)
        for (int colour = 1; colour <= params.ncolours; ++colour)
            if (count_of(row, colour) > 1)
                return false;
    const int holes = count_of(row, HOLE);
    return params.allow_blank ? holes < params.npegs : holes == 0;
}

// White markers are the colours in common, counted with repeats, less those already in place. For
// the guess 1,2,1,1 against 1,1,2,3 one peg is in place; colour 1 is shared twice and colour 2
// once, making three in common, hence one black and two white. Both rows must have the same
// length.
Guess::Feedback Guess::feedback(const Row& row, const Row& solution) {
    int in_place = 0;
    for (int i = 0; i < isize(row); ++i)
        in_place += row[i].colour == solution[i].colour ? 1 : 0;
    int in_common = 0;
    for (int colour = 1; colour <= MAX_COLOURS; ++colour)
        in_common += std::min(count_of(row, colour), count_of(solution, colour));
    return {.black = in_place, .white = in_common - in_place};
}

}  // namespace corvinta
