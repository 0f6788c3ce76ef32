// Solve shows the layout that the generator started from, turned or mirrored to lie closest to the player's.
#include "games/untangle/untangle.h"

#include <algorithm>

namespace corvinta {
namespace {

using Layout = Untangle::Layout;
using Position = Untangle::Position;

/// A position in floating point.
struct Spot {
    float x, y;
};

Spot spot_of(Position p) {
    return {to_float(p.x) / to_float(p.d), to_float(p.y) / to_float(p.d)};
}

struct Symmetry {
    bool transposed;
    float x_sign, y_sign;

    [[nodiscard]] Spot apply(Position position, int side) const {
        const float centre = to_float(side) / 2;
        const Spot p = spot_of(position);
        return {x_sign * ((transposed ? p.y : p.x) - centre) + centre,
                y_sign * ((transposed ? p.x : p.y) - centre) + centre};
    }
};

/// Of two that fit equally well, the earlier is taken.
constexpr std::array<Symmetry, 8> SYMMETRIES{{
    {false, -1, -1},
    {true, -1, -1},
    {false, +1, -1},
    {true, +1, -1},
    {false, -1, +1},
    {true, -1, +1},
    {false, +1, +1},
    {true, +1, +1},
}};

std::optional<Layout> read_solution(std::string_view text, int n) {
    Scanner in(text);
    in.next();
    Layout layout;
    for (int i = 0; i < n; ++i) {
        const auto placement = in.accept(';') ? Untangle::read_placement(in) : std::nullopt;
        if (!placement || placement->point != i)
            return std::nullopt;
        layout.push_back(placement->position);
    }
    return layout;
}

/// The sum of the squared distances that the points would have to travel.
float upheaval(const Untangle::State& state, const Layout& solution, Symmetry symmetry) {
    float sum = 0;
    for (int i = 0; i < isize(solution); ++i) {
        const Spot from = spot_of(state.points[i]);
        const Spot to = symmetry.apply(solution[i], state.side);
        sum += (to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y);
    }
    return sum;
}

Position in_half_tiles(Spot p) {
    return {truncate(to_double(2 * p.x) + 0.5), truncate(to_double(2 * p.y) + 0.5), 2};
}

}  // namespace

Result<std::string> Untangle::solve_game(const State& /*first*/, const State& current, const Aux& aux) {
    if (!aux)
        return Error("Solution not known for this puzzle");
    std::optional<Layout> solution = read_solution(*aux, isize(current.points));
    if (!solution)
        return Error("Internal error: aux_info badly formatted");

    const Symmetry closest =
        std::ranges::min(SYMMETRIES, {}, [&](Symmetry s) { return upheaval(current, *solution, s); });
    for (Position& position : *solution)
        position = in_half_tiles(closest.apply(position, current.side));
    return write_solution(*solution);
}

}  // namespace corvinta
