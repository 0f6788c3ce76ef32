// A puzzle is a graph drawn without crossings on scattered cells of a grid, and then renumbered at random.
#include "games/untangle/untangle.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace corvinta {
namespace {

using Edge = Untangle::Edge;
using Graph = Untangle::Graph;
using Layout = Untangle::Layout;

constexpr int MAX_DEGREE = 4;

/// A point, ranked by its degree or by its distance from another.
struct Vertex {
    int key, point;

    auto operator<=>(const Vertex&) const = default;
};

/// Joins the points by short edges that do not cross, those with the fewest edges first.
class Weaver {
public:
    explicit Weaver(const Layout& layout) : layout_(layout) {
        for (int point = 0; point < isize(layout); ++point)
            by_degree_.push_back({0, point});
    }

    Graph weave() {
        while (add_edge()) {
            std::erase_if(by_degree_, [](Vertex v) { return v.key == MAX_DEGREE; });
            std::ranges::sort(by_degree_);
        }
        return graph_;
    }

private:
    bool add_edge() {
        for (int i = 0; i < isize(by_degree_); ++i) {
            const int point = by_degree_[i].point;
            if (const std::optional<int> partner =
                    nearest_partner(point, std::span(by_degree_).subspan(i + 1))) {
                graph_.addedge(point, *partner);
                ++by_degree_[i].key;
                ++std::ranges::find(by_degree_, *partner, &Vertex::point)->key;
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] std::optional<int> nearest_partner(int point, std::span<const Vertex> others) const {
        std::vector<Vertex> by_distance;
        for (const Vertex other : others) {
            const int dx = layout_[other.point].x - layout_[point].x;
            const int dy = layout_[other.point].y - layout_[point].y;
            if (!graph_.isedge(point, other.point))
                by_distance.push_back({dx * dx + dy * dy, other.point});
        }
        std::ranges::sort(by_distance);

        for (const Vertex other : by_distance) {
            const Edge edge{std::min(point, other.point), std::max(point, other.point)};
            if (!crosses_an_edge(edge) && !runs_over_a_point(edge))
                return other.point;
        }
        return std::nullopt;
    }

    [[nodiscard]] bool crosses_an_edge(Edge edge) const {
        return std::ranges::any_of(graph_.edges(), [&](Edge other) {
            return !edge.adjoins(other) && Untangle::cross(edge.in(layout_), other.in(layout_));
        });
    }

    [[nodiscard]] bool runs_over_a_point(Edge edge) const {
        for (int point = 0; point < isize(layout_); ++point)
            if (!edge.touches(point) && Untangle::cross(edge.in(layout_), {layout_[point], layout_[point]}))
                return true;
        return false;
    }

    const Layout& layout_;
    std::vector<Vertex> by_degree_;  ///< The points that have room for another edge.
    Graph graph_;
};

std::vector<int> numbers_below(int limit) {
    std::vector<int> numbers(limit);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// The centres of n different cells, in half tiles.
Layout scatter(int n, RandomState& rs) {
    const Size board{Untangle::board_side(n), Untangle::board_side(n)};
    std::vector<int> cells = numbers_below(board.area());
    shuffle(cells, rs);

    Layout layout;
    for (int i = 0; i < n; ++i) {
        const Point cell = board.point(cells[i]);
        layout.push_back({2 * cell.x + 1, 2 * cell.y + 1, 2});
    }
    return layout;
}

Graph renumbered(const Graph& graph, const std::vector<int>& new_number) {
    Graph result;
    for (const Edge edge : graph.edges())
        result.addedge(new_number[edge.a], new_number[edge.b]);
    return result;
}

std::string write_graph(const Graph& graph) {
    std::string text;
    for (const Edge edge : graph.edges())
        text += fmt::format("{}{}-{}", text.empty() ? "" : ",", edge.a, edge.b);
    return text;
}

}  // namespace

Generated Untangle::new_game_desc(const Params& params, RandomState& rs) {
    const Layout scattered = scatter(params.n, rs);
    const Graph graph = Weaver(scattered).weave();

    const Layout circle = make_circle(params.n);
    std::vector<int> new_number = numbers_below(params.n);
    Graph puzzle;
    do {
        shuffle(new_number, rs);
        puzzle = renumbered(graph, new_number);
    } while (!puzzle.is_tangled(circle));

    Layout solution(params.n);
    for (int point = 0; point < params.n; ++point)
        solution[new_number[point]] = scattered[point];
    return {write_graph(puzzle), write_solution(solution)};
}

}  // namespace corvinta
