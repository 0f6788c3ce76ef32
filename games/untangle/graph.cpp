// Graphs in the plane. Whether two edges cross is decided in integers, without rounding.
#include "games/untangle/untangle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvinta {
namespace {

using Edge = Untangle::Edge;
using Position = Untangle::Position;
using Segment = Untangle::Segment;

Edge edge_between(int a, int b) {
    CORVINTA_ASSERT(a != b);
    return {std::min(a, b), std::max(a, b)};
}

int squarert(int n) {
    return truncate(std::sqrt(n));
}

/// -1 or 1 for the two sides of the segment's line, 0 on it: the sign of the three points' determinant.
int side_of(Segment line, Position p) {
    const auto [a, b] = line;
    return sign(p.x * (widen(a.y) * b.d - widen(b.y) * a.d) + p.y * (widen(b.x) * a.d - widen(a.x) * b.d) +
                p.d * (widen(a.x) * b.y - widen(b.x) * a.y));
}

bool lies_to_one_side(Segment line, Segment s) {
    return side_of(line, s.from) * side_of(line, s.to) > 0;
}

/// Whether all of `s` comes before all of `t` along one axis.
bool precedes(Segment s, Segment t, int Position::*axis) {
    const auto less = [axis](Position p, Position q) { return widen(p.*axis) * q.d < widen(q.*axis) * p.d; };
    return less(s.from, t.from) && less(s.from, t.to) && less(s.to, t.from) && less(s.to, t.to);
}

bool are_apart(Segment s, Segment t, int Position::*axis) {
    return precedes(s, t, axis) || precedes(t, s, axis);
}

}  // namespace

int Untangle::board_side(int n) {
    return squarert(3 * n);
}

Untangle::Layout Untangle::make_circle(int n) {
    constexpr int D = info.preferred_tilesize;
    const int centre = D * board_side(n) / 2;
    const int radius = D * board_side(n) * 3 / 7;

    Layout layout;
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * std::numbers::pi * i / n;
        layout.push_back({truncate(centre + radius * std::sin(angle) + 0.5),
                          truncate(centre - radius * std::cos(angle) + 0.5), D});
    }
    return layout;
}

bool Untangle::cross(Segment s, Segment t) {
    // Segments on one line pass the test of sides; only the axes can tell them apart.
    return !lies_to_one_side(s, t) && !lies_to_one_side(t, s) && !are_apart(s, t, &Position::x) &&
           !are_apart(s, t, &Position::y);
}

void Untangle::Graph::addedge(int a, int b) {
    const Edge edge = edge_between(a, b);
    if (edges_.empty() || edges_.back() < edge)
        edges_.push_back(edge);  // as edges come, in order, from a description or a sorted list
    else if (!isedge(a, b))
        edges_.insert(std::ranges::lower_bound(edges_, edge), edge);
}

bool Untangle::Graph::isedge(int a, int b) const {
    return std::ranges::binary_search(edges_, edge_between(a, b));
}

bool Untangle::Graph::is_tangled(const Layout& layout) const {
    for (int i = 0; i < isize(edges_); ++i)
        for (const Edge later : edges().subspan(i + 1))
            if (!later.adjoins(edges_[i]) && cross(later.in(layout), edges_[i].in(layout)))
                return true;
    return false;
}

}  // namespace corvinta
