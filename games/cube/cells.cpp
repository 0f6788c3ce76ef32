// The grids of squares and of triangles, in edge lengths.
#include "games/cube/cube.h"

#include <algorithm>

namespace corvinta {
namespace {

using Cell = Cube::Cell;
using Cells = Cube::Cells;
using Params = Cube::Params;
using Shape = Cube::Shape;
using SolidType = Cube::SolidType;

constexpr float HALF = 0.5F;
// The height of an equilateral triangle whose edges are 1 long.
constexpr float ROW_HEIGHT = 0.8660254F;

// Corners run top left, bottom left, bottom right, top right, and Cell::edge relies on that order.
// The colour class is not given and so is 0, the only class a cube has.
Cell square(Point at) {
    const float x = to_float(at.x);
    const float y = to_float(at.y);
    return {Shape::square,
            {x, y},
            {{{x - HALF, y - HALF}, {x - HALF, y + HALF}, {x + HALF, y + HALF}, {x + HALF, y - HALF}}}};
}

/// Triangles are placed by row, and by the half edges from the board's middle to their own.
Cell triangle(Shape shape, Point at) {
    const float x = to_float(at.x) * HALF;
    const float top = ROW_HEIGHT * to_float(at.y);
    const float bottom = top + ROW_HEIGHT;
    if (shape == Shape::pointing_down)
        return {shape, {x, top + ROW_HEIGHT / 3}, {{{x - HALF, top}, {x, bottom}, {x + HALF, top}}}};
    // The same corners as above after a half turn, starting at the bottom right. The fourth place
    // in the store stays zero, and corners() leaves it out.
    return {shape, {x, top + 2 * ROW_HEIGHT / 3}, {{{x + HALF, bottom}, {x, top}, {x - HALF, bottom}}}};
}

int triangle_class(const Params& params, Shape shape, Point at) {
    if (params.solid == SolidType::octahedron)
        return shape == Shape::pointing_down ? 1 : 0;
    if (params.solid == SolidType::icosahedron)
        return 0;

    // Along a row the tetrahedron lands on its four faces in turn. Columns count from the leftmost triangle
    // of the first row that points down, or from where that would be.
    const int column = at.x - (params.d1 > 0 ? 1 - params.d1 : -1);
    // With d1 = 2, row 0 has columns -1 to 3 and classes 3, 0, 1, 2, 3. The masks also work for
    // the negative column, where a remainder would give -1.
    return ((at.y + (column & 1)) & 2) ^ (column & 3);
}

void add_triangles(Cells& cells, const Params& params, Shape shape, int row, int count) {
    for (int i = 0; i < count; ++i) {
        // Neighbours of one shape lie two half edges apart, centred on 0: three stand at -2, 0 and
        // 2, two at -1 and 1. A count of 0 adds nothing.
        const Point at{2 * i - (count - 1), row};
        cells.push_back(triangle(shape, at));
        cells.back().colour_class = triangle_class(params, shape, at);
    }
}

}  // namespace

std::optional<Cube::Keys> Cube::Cell::edge(Direction direction) const {
    // By shape, then by direction.
    constexpr std::array<std::array<std::optional<Keys>, 4>, 3> EDGES{{
        {Keys{0, 1}, Keys{2, 3}, Keys{0, 3}, Keys{1, 2}},
        {Keys{1, 2}, Keys{0, 1}, std::nullopt, Keys{0, 2}},
        {Keys{0, 1}, Keys{1, 2}, Keys{0, 2}, std::nullopt},
    }};
    // The rows and columns of the table must keep the order of Shape and Direction, and the
    // indices that of the corners made by square and triangle.
    return EDGES[to_index(shape)][to_index(direction)];
}

std::optional<int> Cube::State::find_move_dest(Direction direction) const {
    const std::optional<Keys> edge = cell().edge(direction);
    if (!edge)
        return std::nullopt;
    // Corners are compared with a tolerance because each cell works out its own coordinates in
    // floating point.
    const auto touches = [&](const Cell& other, int key) {
        return std::ranges::any_of(other.corners(),
                                   [&](Vec v) { return v.coincides(cell().corners()[key]); });
    };
    // Both ends must match, since cells that meet only at a corner share one of them. The current
    // cell has both and must be passed over. At the rim of the board no cell matches.
    for (int i = 0; i < isize(*cells); ++i)
        if (i != current && touches((*cells)[i], edge->front()) && touches((*cells)[i], edge->back()))
            return i;
    return std::nullopt;
}

int Cube::grid_area(const Params& params) {
    const auto [solid, d1, d2] = params;
    // This has to agree with the number of cells that enum_grid_squares makes: d1 = 1 and d2 = 2
    // give 1 + 4 + 8 = 13.
    return solid == SolidType::cube ? d1 * d2 : d1 * d1 + d2 * d2 + 4 * d1 * d2;
}

// One more than the highest class that triangle_class gives for the solid.
int Cube::colour_classes(const Params& params) {
    if (params.solid == SolidType::tetrahedron)
        return 4;
    return params.solid == SolidType::octahedron ? 2 : 1;
}

Cells Cube::enum_grid_squares(const Params& params) {
    const auto [solid, d1, d2] = params;
    Cells cells;
    cells.reserve(grid_area(params));
    if (solid == SolidType::cube) {
        for (const Point p : Size{d1, d2}.bounds())
            cells.push_back(square(p));
        return cells;
    }

    // The hexagon widens for d2 rows and then narrows for d1.
    const auto width_at = [&](int line) {
        // The length of a horizontal grid line, in edges. For d1 = 1 and d2 = 2 the lines are 1,
        // 2, 3 and 2 long, so the rows hold 1 + 2 + 3 triangles pointing down and 2 + 3 + 2
        // pointing up.
        return std::min(params.d1 + line, 2 * params.d2 + params.d1 - line);
    };
    for (int row = 0; row < d1 + d2; ++row) {
        add_triangles(cells, params, Shape::pointing_down, row, width_at(row));
        add_triangles(cells, params, Shape::pointing_up, row, width_at(row + 1));
    }
    return cells;
}

Cube::Bounds Cube::find_bbox(const Params& params) {
    // Squares are centred on whole numbers, so the grid begins half an edge before 0: four columns
    // span -0.5 to 3.5.
    if (params.solid == SolidType::cube)
        return {-HALF, to_float(params.d1) - HALF, -HALF, to_float(params.d2) - HALF};
    const float rows = to_float(params.d1 + params.d2);
    // The widest line, d2 rows down, is d1 + d2 edges long and centred on 0.
    return {-rows * HALF, rows * HALF, 0, ROW_HEIGHT * (rows - 1) + ROW_HEIGHT};
}

}  // namespace corvinta
