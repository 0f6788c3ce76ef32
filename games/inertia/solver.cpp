// Solve finds a round trip through all the gems: short, though not always the shortest. It adds the nearest
// gem by the cheapest detour until none is left, and then cuts out what the detours have made needless.
#include "games/inertia/inertia.h"

#include <algorithm>
#include <limits>

namespace corvinta {
namespace {

using Board = Inertia::Board;
using Square = Inertia::Square;

/// The heading of a ball at rest, after the eight directions.
constexpr int RESTING = Inertia::DIRECTIONS;

/// The ball at rest on a square, or sliding over a gem.
struct Node {
    Point at;
    int heading;

    bool operator==(const Node&) const = default;
};

/// Where a slide first meets a gem or comes to rest; nothing if it meets a mine before that.
std::optional<Node> move_goes_to(const Board& grid, Point at, int direction) {
    while (!Inertia::is_blocked(grid, at, direction)) {
        at += Inertia::STEPS[direction];
        if (grid[at] == Square::mine)
            return std::nullopt;
        if (grid[at] == Square::gem)
            return Node{at, direction};
        if (grid[at] == Square::stop)
            break;
    }
    return Node{at, RESTING};
}

/// Lists of nodes, and tables by node, use the numbers that a MoveGraph gave them.
using Path = std::vector<int>;
using Distances = std::vector<int>;

constexpr int UNREACHED = std::numeric_limits<int>::max();

/// Every node that the ball can get to alive, numbered in the order found.
class MoveGraph {
public:
    static constexpr int START = 0;

    MoveGraph(const Board& grid, Point ball) : numbers_(grid.extent()) {
        number_of({ball, RESTING});
        for (int from = 0; from < size(); ++from)
            for (int direction = 0; direction < Inertia::DIRECTIONS; ++direction)
                add_move(grid, from, direction);
    }

    [[nodiscard]] int size() const { return isize(nodes_); }
    [[nodiscard]] Node operator[](int number) const { return nodes_[number]; }

    [[nodiscard]] Distances distances_from(const Path& sources) const { return search(sources, successors_); }
    [[nodiscard]] Distances distances_to(const Path& goals) const { return search(goals, predecessors_); }

    /// A shortest path, with both its ends, to or from the node that the distances were measured for.
    [[nodiscard]] Path path_from(int first, const Distances& to_goal) const {
        return descend(first, to_goal, successors_);
    }
    [[nodiscard]] Path path_to(int last, const Distances& from_source) const {
        Path path = descend(last, from_source, predecessors_);
        std::ranges::reverse(path);
        return path;
    }

private:
    using Links = std::vector<std::vector<int>>;

    int number_of(Node node) {
        std::optional<int>& number = numbers_[node.at][node.heading];
        if (!number) {
            number = size();
            nodes_.push_back(node);
            successors_.emplace_back();
            predecessors_.emplace_back();
        }
        return *number;
    }

    void add_move(const Board& grid, int from, int direction) {
        const Node node = nodes_[from];
        if (node.heading != RESTING && node.heading != direction)
            return;
        const std::optional<Node> next = move_goes_to(grid, node.at, direction);
        if (!next || *next == node)
            return;
        const int to = number_of(*next);
        successors_[from].push_back(to);
        predecessors_[to].push_back(from);
    }

    static Distances search(Path queue, const Links& links) {
        Distances distance(links.size(), UNREACHED);
        for (const int source : queue)
            distance[source] = 0;
        for (int head = 0; head < isize(queue); ++head) {
            const int node = queue[head];
            for (const int next : links[node]) {
                if (distance[next] == UNREACHED) {
                    distance[next] = distance[node] + 1;
                    queue.push_back(next);
                }
            }
        }
        return distance;
    }

    static Path descend(int node, const Distances& distance, const Links& links) {
        CORVINTA_ASSERT(distance[node] != UNREACHED);
        Path path{node};
        for (int left = distance[node] - 1; left >= 0; --left)
            path.push_back(
                *std::ranges::find(links[path.back()], left, [&](int next) { return distance[next]; }));
        return path;
    }

    std::vector<Node> nodes_;
    Grid<std::array<std::optional<int>, RESTING + 1>> numbers_;  ///< By square and heading.
    Links successors_, predecessors_;
};

/// A walk through the graph that begins and ends at the ball, so each of its nodes leads to all the others.
class Circuit {
public:
    Circuit(const Board& grid, Point ball) : grid_(grid), graph_(grid, ball), visits_(grid.extent()) {}

    /// Whether there is a way to every gem and back.
    bool collect_gems() {
        while (const std::optional<int> gem = nearest_gem())
            add_detour(*gem);
        return std::ranges::none_of(grid_.points(), [&](Point p) { return is_uncollected(p); });
    }

    void shorten() {
        for (int before = 0; before != isize(circuit_);) {
            before = isize(circuit_);
            shorten_forwards();
            shorten_backwards();
        }
    }

    /// A digit for each slide.
    [[nodiscard]] std::string directions() const {
        std::string digits;
        Point ball = graph_[MoveGraph::START].at;
        for (const int number : std::span(circuit_).subspan(1)) {
            if (graph_[number].heading != RESTING)
                continue;
            const Point way = graph_[number].at - ball;
            digits += nth_char('0', Inertia::direction_of({sign(way.x), sign(way.y)}).value());
            ball += way;
        }
        return digits;
    }

private:
    [[nodiscard]] bool is_uncollected(Point p) const { return grid_[p] == Square::gem && visits_[p] == 0; }

    void count_visits(const Path& path) {
        for (const int node : path)
            ++visits_[graph_[node].at];
    }

    /// The node on an uncollected gem with the shortest way out from the circuit and back to it.
    [[nodiscard]] std::optional<int> nearest_gem() const {
        const Distances out = graph_.distances_from(circuit_);
        const Distances back = graph_.distances_to(circuit_);
        std::optional<int> best;
        for (int node = 0; node < graph_.size(); ++node)
            if (back[node] != UNREACHED && is_uncollected(graph_[node].at) &&
                (!best || out[node] + back[node] < out[*best] + back[*best]))
                best = node;
        return best;
    }

    /// The cheapest detour leaves the circuit at some place and rejoins it there or at the next.
    void add_detour(int gem) {
        const Distances to_gem = graph_.distances_to({gem});
        const Distances from_gem = graph_.distances_from({gem});
        const auto cost = [&](int i, int j) { return to_gem[circuit_[i]] + from_gem[circuit_[j]]; };
        int leave = 0;
        int rejoin = 0;
        for (int i = 0; i < isize(circuit_); ++i)
            for (const int j : {i, i + 1})
                if (j < isize(circuit_) && cost(i, j) < cost(leave, rejoin))
                    std::tie(leave, rejoin) = std::pair(i, j);

        Path detour = graph_.path_from(circuit_[leave], to_gem);
        const Path way_back = graph_.path_to(circuit_[rejoin], from_gem);
        detour.insert(detour.end(), way_back.begin() + 1, way_back.end());
        replace(leave, rejoin, detour);
    }

    /// Puts `path` in the place of the stretch from `first` to `last`, which has the same ends.
    void replace(int first, int last, const Path& path) {
        const auto gap = circuit_.erase(circuit_.begin() + first, circuit_.begin() + last + 1);
        circuit_.insert(gap, path.begin(), path.end());
        count_visits(path);
    }

    /// Gives up the visit at this place unless it is the only one left to a gem; says whether it has to stay.
    bool is_needed(int place) {
        const Point at = graph_[circuit_[place]].at;
        if (grid_[at] != Square::gem)
            return false;
        if (visits_[at] == 1)
            return true;
        --visits_[at];
        return false;
    }

    /// Takes the shortest way between two places. Gives the place that the later one has moved to.
    int straighten(int first, int last) {
        const Path path = graph_.path_to(circuit_[last], graph_.distances_from({circuit_[first]}));
        replace(first, last, path);
        return first + isize(path) - 1;
    }

    void recount_visits() {
        visits_.fill(0);
        count_visits(circuit_);
    }

    void shorten_forwards() {
        recount_visits();
        for (int anchor = 0, place = 1; place < isize(circuit_); ++place)
            if (is_needed(place) || place == isize(circuit_) - 1)
                anchor = place = straighten(anchor, place);
    }

    void shorten_backwards() {
        recount_visits();
        for (int anchor = isize(circuit_) - 1, place = anchor - 1; place > 0; --place)
            if (is_needed(place))
                straighten(place, std::exchange(anchor, place));
    }

    const Board& grid_;
    MoveGraph graph_;
    Path circuit_{MoveGraph::START};
    Grid<int> visits_;
};

constexpr Error NO_SOLUTION("Unable to find a solution from this starting point");

/// The slides of a walk from a live ball through every gem and back, if the solver finds one.
std::optional<std::string> round_trip(const Inertia::State& state) {
    Circuit circuit(state.grid, state.ball);
    if (!circuit.collect_gems())
        return std::nullopt;
    circuit.shorten();
    return circuit.directions();
}

}  // namespace

Result<std::string> Inertia::solve_game(const State& /*first*/, const State& current, const Aux& /*aux*/) {
    if (current.gems == 0)
        return Error(current.dead ? "Game is already lost" : "Game is already solved");
    if (!current.dead) {
        const std::optional<std::string> trip = round_trip(current);
        return trip ? Result<std::string>("S" + *trip) : NO_SOLUTION;
    }

    // The solution brings a dead ball back on its mine, which it can leave but never come back to: the way
    // begins with a slide off it, to a place that a round trip can start from.
    std::optional<std::string> best;
    State revived = current;
    revived.dead = false;
    for (int direction = 0; direction < DIRECTIONS; ++direction) {
        const std::string first(1, nth_char('0', direction));
        const std::optional<State> after = execute_move(revived, first);
        if (!after || after->dead)
            continue;
        const std::optional<std::string> trip = round_trip(*after);
        if (trip && (!best || isize(first) + isize(*trip) < isize(*best)))
            best = first + *trip;
    }
    return best ? Result<std::string>("S" + *best) : NO_SOLUTION;
}

}  // namespace corvinta
