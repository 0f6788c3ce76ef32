// What follows from the way the squares are shared out among the regions.
#include "games/map/map.h"

#include <cmath>
#include <map>

namespace corvinta {
namespace {

/// Points in half squares, under the two regions that meet there, or twice the one that they lie in.
using Spots = std::map<std::pair<int, int>, std::vector<Point>>;

/// The other region at the lower right corner of a square, or its own if that is alone there. Nothing where
/// more than two regions meet, or two cross.
std::optional<int> region_across_corner(const Grid<int>& regions, Point square) {
    const int own = regions[square];
    int other = own;
    int previous = own;
    int changes = 0;
    for (const Point step : {STEP_RIGHT, STEP_RIGHT + STEP_DOWN, STEP_DOWN, Point{}}) {
        const int region = regions[square + step];
        if (std::exchange(previous, region) != region)
            ++changes;
        if (region != own)
            other = region;
    }
    return changes <= 2 ? std::optional(other) : std::nullopt;
}

Spots find_spots(const Grid<int>& regions) {
    Spots spots;
    for (const Point square : regions.points()) {
        const auto add = [&](int other, Point step) {
            spots[std::minmax(regions[square], other)].push_back(square * 2 + Point{1, 1} + step);
        };
        for (const Point step : {STEP_RIGHT, STEP_DOWN, Point{}})
            if (regions.contains(square + step))
                add(regions[square + step], step);

        constexpr Point DIAGONAL = STEP_RIGHT + STEP_DOWN;
        if (regions.contains(square + DIAGONAL))
            if (const std::optional<int> other = region_across_corner(regions, square))
                add(*other, DIAGONAL);
    }
    return spots;
}

/// The first of the points that are nearest to their mean.
Point most_central(const std::vector<Point>& points) {
    float x = 0;
    float y = 0;
    for (const Point p : points) {
        x += to_float(p.x);
        y += to_float(p.y);
    }
    return std::ranges::min(points, {}, [&](Point p) {
        const float dx = to_float(p.x) - x / to_float(points.size());
        const float dy = to_float(p.y) - y / to_float(points.size());
        return std::sqrt(dx * dx + dy * dy);
    });
}

}  // namespace

int Map::renumber(Grid<int>& regions) {
    std::vector<std::optional<int>> numbers(regions.area());
    int count = 0;
    for (int& region : regions) {
        if (!numbers[region])
            numbers[region] = count++;
        region = *numbers[region];
    }
    return count;
}

Map::Graph Map::gengraph(const Grid<int>& regions, int n) {
    Graph graph;
    gengraph(regions, n, graph);
    return graph;
}

void Map::gengraph(const Grid<int>& regions, int n, Graph& graph) {
    Grid<bool> adjacent({n, n});
    // Without branches, which would guess wrong often: about one side in three lies between two regions.
    const auto link = [&](int a, int b) {
        const bool meet = a != b;
        adjacent[{a, b}] = adjacent[{a, b}] || meet;
        adjacent[{b, a}] = adjacent[{b, a}] || meet;
    };
    for (int y = 0; y < regions.h(); ++y) {
        const std::span<const int> row = regions.row(y);
        for (int x = 0; x + 1 < regions.w(); ++x)
            link(row[x], row[x + 1]);
        if (y + 1 < regions.h()) {
            const std::span<const int> below = regions.row(y + 1);
            for (int x = 0; x < regions.w(); ++x)
                link(row[x], below[x]);
        }
    }
    graph.resize(n);
    std::vector<int> neighbours(n);
    for (int region = 0; region < n; ++region) {
        const std::span<const bool> row = adjacent.row(region);
        int count = 0;
        for (int other = 0; other < n; ++other) {
            neighbours[count] = other;  // Kept only if they meet.
            count += row[other] ? 1 : 0;
        }
        graph[region].assign(neighbours.begin(), neighbours.begin() + count);
    }
}

Map::Puzzle Map::lay_out(Grid<int> regions, Colouring clues) {
    Puzzle puzzle{std::move(regions), std::move(clues)};
    for (const auto& [pair, points] : find_spots(puzzle.regions)) {
        if (pair.first == pair.second)
            puzzle.labels.push_back(most_central(points));
        else
            puzzle.borders.push_back({pair.first, pair.second, most_central(points)});
    }
    return puzzle;
}

}  // namespace corvinta
