/*
 * Reads and writes the texts for parameters, boards and moves, and applies moves to a state.
 * parse_desc builds the first State, and execute_move derives each later one from it, handing 'S'
 * texts to hinted and 'M' texts to pressed. Both take the state by value, so the caller's state
 * stays as it was, while the copies go on sharing one constant matrix. Text that does not fit
 * comes back as an Error or an empty optional.
 */
#include "games/flip/flip.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/hex_bits.h"
#include "games/common/levels.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using State = Flip::State;
using Shape = Flip::Shape;

constexpr Levels<Shape, 2> SHAPES{{{{'c', "Crosses"}, {'r', "Random"}}}};

/// The description has a bit for every pair of squares.
constexpr int MAX_AREA = 1 << 12;

/// Reads a whole run of hex digits, which must be as long as `count` bits take.
std::optional<std::vector<bool>> read_bits(Scanner& in, int count) {
    Scanner run(in.take_while(is_hex_digit));
    std::optional<std::vector<bool>> bits = read_hex_bits(run, count);
    // Digits left over mean that the run is too long, so the bits already read are dropped.
    return run.at_end() ? bits : std::nullopt;
}

Flip::Matrix matrix_of(const std::vector<bool>& bits, Size size) {
    Flip::Matrix matrix(size);
    // Each square has a row of area bits. On a 3 x 3 board, bit 14 says that square 14 / 9 = 1
    // turns square 14 % 9 = 5. Counting upwards keeps each list in the rising order that Matrix
    // promises.
    for (int bit = 0; bit < isize(bits); ++bit)
        if (bits[bit])
            matrix[bit / size.area()].push_back(bit % size.area());
    return matrix;
}

/// Marks the presses of a solution. They must be one: made on this board, they would leave it all light.
std::optional<State> hinted(State state, std::string_view presses) {
    // The length is checked first because the loop below indexes the text by square.
    if (isize(presses) != state.dark.area() || presses.find_first_not_of("01") != std::string_view::npos)
        return std::nullopt;
    // The presses are tried out on a copy: the board itself keeps its dark squares, and only the
    // marks change.
    Grid<bool> dark = state.dark;
    for (int square = 0; square < dark.area(); ++square) {
        state.hinted[square] = presses[square] == '1';
        if (state.hinted[square])
            for (const int turned : (*state.matrix)[square])
                dark[turned] = !dark[turned];
    }
    if (dark.count(true) != 0)
        return std::nullopt;
    state.cheated = state.hints_shown = true;
    return state;
}

State pressed(State state, Point square) {
    // Nothing here sets completed back to false, so the count stays at what the first solution
    // took.
    if (!state.completed)
        ++state.moves;
    for (const int turned : (*state.matrix)[square])
        state.dark[turned] = !state.dark[turned];
    // Two presses of a square cancel out, so toggling keeps the marks a solution: a marked press
    // is now done, and an unmarked one has to be made again.
    state.hinted[square] = !state.hinted[square];

    if (state.dark.count(true) == 0) {
        state.completed = true;
        state.hints_shown = false;
        endGame();
    }
    return state;
}

}  // namespace

constinit const GameDescriptor flip = describe<Flip>();

std::vector<Preset<Flip::Params>> Flip::presets() {
    std::vector<Preset<Params>> presets;
    for (const int side : {3, 4})
        for (const Shape shape : {Shape::crosses, Shape::random})
            presets.push_back({fmt::format("{0}x{0} {1}", side, SHAPES.name(shape)), {side, side, shape}});
    return presets;
}

void Flip::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    // A letter that SHAPES does not know leaves the shape as it was.
    params.shape = SHAPES.from_letter(in.next()).value_or(params.shape);
}

std::string Flip::encode_params(const Params& params, bool full) {
    const std::string size = fmt::format("{}x{}", params.w, params.h);
    return full ? size + SHAPES.letter(params.shape) : size;
}

Error Flip::validate_params(const Params& params, bool full) {
    if (params.w < 1 || params.h < 1)
        return Error("Width and height must both be greater than zero");
    // On a board of two squares, both would turn the same set.
    if (full && params.shape == Shape::random && widen(params.w) * params.h == 2)
        return Error("Random shapes cannot be made on a board of two squares");
    return check_board_limits(params.w, params.h, MAX_AREA);
}

Config Flip::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h),
            SHAPES.to_config("Shape type", params.shape)};
}

Flip::Params Flip::custom_params(const Config& config) {
    // The indices follow the order in which game_configure lists its items, so the two must change
    // together.
    return {.w = config[0].as_int(), .h = config[1].as_int(), .shape = SHAPES.from_config(config[2])};
}

Result<State> Flip::parse_desc(const Params& params, std::string_view desc) {
    const Size size{params.w, params.h};
    Scanner in(desc);
    // Even an area of MAX_AREA gives 4096 * 4096 = 16,777,216 bits, which fits an int.
    const auto matrix = read_bits(in, size.area() * size.area());
    if (!matrix)
        return Error("Matrix description is wrong length");
    if (!in.accept(','))
        return Error("Expected comma after matrix description");
    const auto dark = read_bits(in, size.area());
    if (!dark)
        return Error("Grid description is wrong length");
    if (!in.at_end())
        return Error("Unexpected data after grid description");

    State state{.matrix = std::make_shared<Matrix>(matrix_of(*matrix, size)),
                .dark = Grid<bool>(size),
                .hinted = Grid<bool>(size)};
    std::ranges::copy(*dark, state.dark.begin());
    // A board described without dark squares starts out completed, so presses on it are never
    // counted.
    state.completed = state.dark.count(true) == 0;
    return state;
}

std::optional<State> Flip::execute_move(const State& state, std::string_view move) {
    Scanner in(move);
    if (in.accept('S'))
        return hinted(state, in.rest());

    const std::optional<Point> square = in.accept('M') ? in.cell(state.dark.extent()) : std::nullopt;
    if (!square || !in.at_end())
        return std::nullopt;
    return pressed(state, *square);
}

}  // namespace corvinta
