/*
 * Rolls a solid over a grid, trading colours between its bottom face and the square it lands on.
 * Face colours are stored by position in the resting pose, so a roll permutes them before the
 * trade. Squares fall into colour classes, and validation, generation and parsing all count blue
 * squares class by class with the same helpers. Generation relies on parameters that have passed
 * validation, as it draws squares without testing for an empty list.
 */
#include "games/cube/cube.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/hex_bits.h"
#include "games/common/levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace corvinta {
namespace {

using Params = Cube::Params;
using SolidType = Cube::SolidType;
using State = Cube::State;

constexpr Levels<SolidType, 4> SOLID_TYPES{
    {{{'t', "Tetrahedron"}, {'c', "Vova"}, {'o', "Octahedron"}, {'i', "Icosahedron"}}}};

int face_count(const Params& params) {
    return isize(Cube::solid_of(params).faces);
}

// The quota of blue squares for one class. The integer division presumes that the faces split
// evenly among the classes.
int faces_per_class(const Params& params) {
    return face_count(params) / Cube::colour_classes(params);
}

std::vector<std::vector<int>> cells_by_class(const Params& params) {
    const Cube::Cells cells = Cube::enum_grid_squares(params);
    std::vector<std::vector<int>> classes(Cube::colour_classes(params));
    for (int i = 0; i < isize(cells); ++i)
        classes[cells[i].colour_class].push_back(i);
    return classes;
}

// A cube needs both dimensions positive, while the other solids accept one zero: 0 and 3 pass here
// for an octahedron but fail for a cube. For those solids -1 and 3 get past the second test and
// are caught by the third.
Error check_dimensions(const Params& params) {
    const auto [solid, d1, d2] = params;
    if (solid == SolidType::cube && (d1 <= 0 || d2 <= 0))
        return Error("Both grid dimensions must be greater than zero");
    if (d1 <= 0 && d2 <= 0)
        return Error("At least one grid dimension must be greater than zero");
    if (d1 < 0 || d2 < 0)
        return Error("Grid dimensions may not be negative");
    if (check_board_limits(d1, d2) || Cube::grid_area(params) > MAX_BOARD_AREA)
        return BOARD_TOO_LARGE;
    return {};
}

std::optional<Cube::Direction> read_direction(std::string_view move) {
    for (int i = 0; i < isize(Cube::MOVE_LETTERS); ++i)
        if (move.starts_with(Cube::MOVE_LETTERS[i]))
            return from_index<Cube::Direction>(i);
    return std::nullopt;
}

State rolled(const State& state, Cube::Keys edge, int destination) {
    const Cube::Solid& solid = Cube::solid_of(state.params);
    const Cube::Cell& from = state.cell();
    const Cube::Cell& to = (*state.cells)[destination];

    // A positive angle tips the solid to the right of the edge, looking from its first end to its second.
    const Cube::Vec along = from.corners()[edge[1]] - from.corners()[edge[0]];
    // The cross product lends only its sign; the size is the solid's own roll angle, a quarter
    // turn for a cube.
    const float angle = std::copysign(solid.roll_angle(), along.turn_to(to.centre - from.centre));

    State next = state;
    next.current = destination;
    next.last_roll = {state.current, edge, angle};
    ++next.movecount;
    // The colours are rebuilt from the untouched `state`, since the copy in `next` is emptied
    // here. For each position on the new square, faces_before gives the position that face held
    // before the roll, so the colours travel with the solid.
    next.blue_faces.clear();
    for (const int face : solid.faces_before(from, edge, angle, to))
        next.blue_faces.push_back(state.blue_faces[face]);
    return next;
}

void swap_colours(State& state) {
    const int bottom = Cube::solid_of(state.params).bottom_face();
    // Elements of a vector<bool> are proxies, not real bools, hence its own swap. The trade works
    // both ways: a blue bottom face landing on a plain square gives up its blue.
    std::vector<bool>::swap(state.blue_faces[bottom], state.blue_cells[state.current]);
    if (std::ranges::count(state.blue_faces, false) == 0)
        state.completed = state.movecount;
}

}  // namespace

constinit const GameDescriptor cube = describe<Cube>();

std::vector<Preset<Params>> Cube::presets() {
    std::vector<Preset<Params>> list;
    for (const int top : {1, 2, 3})
        list.push_back({"Tetrahedron", {SolidType::tetrahedron, top, top + 1}});
    return list;
}

void Cube::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    // Without a solid letter, params.solid keeps its value and the size is read from the same
    // character.
    if (const std::optional<SolidType> solid = SOLID_TYPES.from_letter(in.peek())) {
        params.solid = *solid;
        in.next();
    }
    decode_size(in, params.d1, params.d2);
}

std::string Cube::encode_params(const Params& params, bool /*full*/) {
    return fmt::format("{}{}x{}", SOLID_TYPES.letter(params.solid), params.d1, params.d2);
}

Error Cube::validate_params(const Params& params, bool /*full*/) {
    // This has to come first, because the checks below look the solid up by its index, and that
    // lookup throws when out of range.
    if (params.solid < SolidType::tetrahedron || params.solid > SolidType::icosahedron)
        return Error("Unrecognised solid type");
    if (const Error error = check_dimensions(params))
        return error;
    for (const std::vector<int>& cells : cells_by_class(params))
        if (isize(cells) < faces_per_class(params))
            return Error("Not enough grid space to place all blue faces");
    // The blue squares number one per face, and the start needs a plain one besides, so the 6
    // faces of a cube call for at least 7 squares.
    if (grid_area(params) <= face_count(params))
        return Error("Not enough space to place the solid on an empty square");
    return {};
}

Config Cube::game_configure(const Params& params) {
    return {SOLID_TYPES.to_config("Type of solid", params.solid), config_int("Width / top", params.d1),
            config_int("Height / bottom", params.d2)};
}

Params Cube::custom_params(const Config& config) {
    return {.solid = SOLID_TYPES.from_config(config[0]), .d1 = config[1].as_int(), .d2 = config[2].as_int()};
}

Generated Cube::new_game_desc(const Params& params, RandomState& rs) {
    std::vector<bool> blue(grid_area(params));
    for (std::vector<int>& cells : cells_by_class(params)) {
        for (int i = 0; i < faces_per_class(params); ++i) {
            const int pick = random_upto(rs, isize(cells));
            blue[cells[pick]] = true;
            // Taking the pick out of the list keeps it from being drawn twice, which would leave
            // the class short of blue.
            cells.erase(cells.begin() + pick);
        }
    }

    std::vector<int> plain;
    for (int cell = 0; cell < isize(blue); ++cell)
        if (!blue[cell])
            plain.push_back(cell);
    const int start = plain[random_upto(rs, isize(plain))];
    return {fmt::format("{},{}", write_hex_bits(blue, HexCase::upper), start)};
}

Result<State> Cube::parse_desc(const Params& params, std::string_view desc) {
    Scanner in(desc);
    const std::optional<std::vector<bool>> blue = read_hex_bits(in, grid_area(params));
    if (!blue)
        return Error("Not enough hex digits at start of string");
    if (!in.accept(','))
        return Error("Expected ',' after hex digits");
    const std::optional<int> start = in.digits();
    if (!start || !in.at_end())
        return Error("Expected decimal integer after ','");

    // The faces start plain, and a face only ever lands on the squares of its class.
    for (const std::vector<int>& cells : cells_by_class(params))
        if (std::ranges::count_if(cells, [&](int cell) { return (*blue)[cell]; }) < faces_per_class(params))
            return Error("Not enough blue squares to make every face blue");

    // A start beyond the grid falls back to square 0 rather than being refused: with 16 squares,
    // 15 stands and 16 becomes 0.
    return State{.params = params,
                 .cells = std::make_shared<Cells>(enum_grid_squares(params)),
                 .blue_cells = *blue,
                 .blue_faces = std::vector<bool>(face_count(params)),
                 .current = *start < grid_area(params) ? *start : 0};
}

std::optional<State> Cube::execute_move(const State& state, std::string_view move) {
    const std::optional<Direction> direction = read_direction(move);
    const std::optional<int> destination = direction ? state.find_move_dest(*direction) : std::nullopt;
    if (!destination)
        return std::nullopt;
    State next = rolled(state, *state.cell().edge(*direction), *destination);
    // After completion, rolls still raise the move count but trade no colours, so the solid stays
    // blue all over.
    if (!next.completed)
        swap_colours(next);
    return next;
}

}  // namespace corvinta
