// A puzzle is a graph drawn without crossings on scattered cells of a grid, and then renumbered at random.
#include "games/untangle/untangle.h"

#include "games/common/area.h"

#include <fmt/compile.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace corvinta {
namespace {

using Edge = Untangle::Edge;
using Graph = Untangle::Graph;
using Layout = Untangle::Layout;

constexpr int MAX_DEGREE = 4;

/// A point, ranked by its distance from another.
struct Vertex {
    int key, point;

    auto operator<=>(const Vertex&) const = default;
};

/// Joins the points by short edges that do not cross, those with the fewest edges first.
///
/// A new edge only adds to the reasons for refusing a pair: it may cross the pair or fill a point up. So a
/// pair once refused stays refused, a point with no partner left never gets one, and each point's partners
/// are tried in order of distance only once. The point to serve next is the open one of fewest edges (and
/// lowest number): any point before it has no partner left, and being refused is mutual, so no partner is
/// lost by looking only at the points after it.
class Weaver {
public:
    Weaver(std::span<const Point> cells, const Layout& layout)
        : cells_(cells), layout_(layout), partners_(cells.size() * MAX_DEGREE), degree_(cells.size(), 0),
          need_(cells.size(), 0), suitors_(cells.size()) {
        const int side = Untangle::board_side(isize(cells));
        occupied_ = Grid<bool>({side, side}, false);
        for (const Point cell : cells)
            occupied_[cell] = true;
    }

    Graph weave() {
        while (const std::optional<int> point = neediest()) {
            if (const std::optional<int> partner = nearest_partner(*point))
                join(*point, *partner);
            else
                close(*point);
        }

        std::vector<Edge> edges;
        for (const Strand& strand : strands_)
            edges.push_back(strand.edge);
        std::ranges::sort(edges);
        Graph graph;
        for (const Edge edge : edges)
            graph.addedge(edge.a, edge.b);
        return graph;
    }

private:
    /// An edge, and its bounding box.
    struct Strand {
        Edge edge;
        Rect box;
    };

    /// The points that a point has yet to try, nearest first, drawn a batch at a time: most points are served
    /// from their first few.
    struct Suitors {
        std::vector<Vertex> batch;
        int next = 0;
        int batch_size = 8;
    };

    [[nodiscard]] int degree(int point) const { return degree_[point]; }
    [[nodiscard]] std::span<const int> partners(int point) const {
        return std::span(partners_).subspan(point * MAX_DEGREE, degree_[point]);
    }

    [[nodiscard]] bool is_open(int point) const { return need_[point] != CLOSED; }

    /// The first open point of fewest edges.
    [[nodiscard]] std::optional<int> neediest() const {
        const auto first = std::ranges::min_element(need_);
        return *first == CLOSED ? std::nullopt : std::optional(isize(std::span(need_.begin(), first)));
    }

    void join(int point, int partner) {
        strands_.push_back(strand({std::min(point, partner), std::max(point, partner)}));
        for (const auto& [end, other] : {std::pair(point, partner), std::pair(partner, point)}) {
            partners_[end * MAX_DEGREE + degree_[end]] = other;
            need_[end] = ++degree_[end];
            if (degree_[end] == MAX_DEGREE)
                close(end);
        }
    }

    void close(int point) {
        need_[point] = CLOSED;
        suitors_[point] = {};
    }

    [[nodiscard]] std::optional<int> nearest_partner(int point) {
        Suitors& suitors = suitors_[point];
        for (;; ++suitors.next) {
            if (suitors.next == isize(suitors.batch) && !draw_batch(point, suitors))
                return std::nullopt;
            const int other = suitors.batch[suitors.next].point;
            if (is_open(other) && std::ranges::find(partners(point), other) == partners(point).end()) {
                const Strand candidate = strand({std::min(point, other), std::max(point, other)});
                if (!runs_over_a_point(candidate.edge) && !crosses_a_strand(candidate))
                    return other;
            }
        }
    }

    /// The nearest points beyond those of the last batch, or false when there are none.
    bool draw_batch(int point, Suitors& suitors) {
        const Vertex last =
            suitors.batch.empty() ? Vertex{-1, 0} : suitors.batch.back();  // -1: nearer than any
        std::vector<Vertex>& further = scratch_;
        further.clear();
        for (int other = 0; other < isize(cells_); ++other) {
            const Point d = cells_[other] - cells_[point];
            const Vertex vertex{d.x * d.x + d.y * d.y, other};
            if (other != point && last < vertex)
                further.push_back(vertex);
        }
        const auto end = further.begin() + std::min(isize(further), suitors.batch_size);
        std::ranges::nth_element(further, end);
        std::ranges::sort(further.begin(), end);
        suitors.batch.assign(further.begin(), end);
        suitors.next = 0;
        suitors.batch_size *= 2;
        return !suitors.batch.empty();
    }

    [[nodiscard]] Strand strand(Edge edge) const { return {edge, spanning(cells_[edge.a], cells_[edge.b])}; }

    /// Edges whose bounding boxes are apart cannot cross: a test in small integers that settles most pairs.
    [[nodiscard]] bool crosses_a_strand(const Strand& s) const {
        return std::ranges::any_of(strands_, [&](const Strand& t) {
            return s.box.overlaps(t.box) && !s.edge.adjoins(t.edge) &&
                   Untangle::cross(s.edge.in(layout_), t.edge.in(layout_));
        });
    }

    /// The points are on distinct cells, so only a cell that the edge passes through the middle of can hold
    /// one: with g the greatest common divisor of the edge's steps across and down, there are g - 1 of them.
    [[nodiscard]] bool runs_over_a_point(Edge edge) const {
        const Point from = cells_[edge.a];
        const Point span = cells_[edge.b] - from;
        const int g = std::gcd(span.x, span.y);
        for (int k = 1; k < g; ++k)
            if (occupied_[from + Point{span.x / g * k, span.y / g * k}])
                return true;
        return false;
    }

    std::span<const Point> cells_;
    const Layout& layout_;
    Grid<bool> occupied_;
    std::vector<int> partners_;  ///< MAX_DEGREE places for each point, the first `degree_` of them taken.
    std::vector<int> degree_;
    /// A point's degree while it is open, short of edges and with partners left to try, and then CLOSED.
    std::vector<int> need_;
    static constexpr int CLOSED = MAX_DEGREE;
    std::vector<Suitors> suitors_;
    std::vector<Vertex> scratch_;
    std::vector<Strand> strands_;  ///< In the order woven.
};

std::vector<int> numbers_below(int limit) {
    std::vector<int> numbers(limit);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// n different cells of the board.
std::vector<Point> scatter(int n, RandomState& rs) {
    const Size board{Untangle::board_side(n), Untangle::board_side(n)};
    std::vector<int> cells = numbers_below(board.area());
    shuffle(cells, rs);

    std::vector<Point> scattered;
    for (int i = 0; i < n; ++i)
        scattered.push_back(board.point(cells[i]));
    return scattered;
}

/// The cells' centres, in half tiles.
Layout centres_of(std::span<const Point> cells) {
    Layout layout;
    for (const Point cell : cells)
        layout.push_back({2 * cell.x + 1, 2 * cell.y + 1, 2});
    return layout;
}

Graph renumbered(const Graph& graph, const std::vector<int>& new_number) {
    std::vector<Edge> edges;
    for (const Edge edge : graph.edges()) {
        const auto [a, b] = std::minmax(new_number[edge.a], new_number[edge.b]);
        edges.push_back({a, b});
    }
    std::ranges::sort(edges);  // so that each is added at the end
    Graph result;
    for (const Edge edge : edges)
        result.addedge(edge.a, edge.b);
    return result;
}

std::string write_graph(const Graph& graph) {
    std::string text;
    for (const Edge edge : graph.edges())
        fmt::format_to(std::back_inserter(text), FMT_COMPILE("{}{}-{}"), text.empty() ? "" : ",", edge.a,
                       edge.b);
    return text;
}

}  // namespace

Generated Untangle::new_game_desc(const Params& params, RandomState& rs) {
    const std::vector<Point> cells = scatter(params.n, rs);
    const Layout scattered = centres_of(cells);
    const Graph graph = Weaver(cells, scattered).weave();

    const Layout circle = make_circle(params.n);
    std::vector<int> new_number = numbers_below(params.n);
    Layout shown(params.n);  // where each point of the graph stands on the circle
    do {
        shuffle(new_number, rs);
        for (int point = 0; point < params.n; ++point)
            shown[point] = circle[new_number[point]];
    } while (!graph.is_tangled(shown));
    const Graph puzzle = renumbered(graph, new_number);

    Layout solution(params.n);
    for (int point = 0; point < params.n; ++point)
        solution[new_number[point]] = scattered[point];
    return {write_graph(puzzle), write_solution(solution)};
}

}  // namespace corvinta
