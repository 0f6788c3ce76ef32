// Regions grow from random seeds and are coloured at random. Clues are then taken away for as long as the
// solver can do without them.
#include "games/map/solver.h"

#include <fmt/core.h>

#include <bit>
#include <numeric>

namespace corvinta {
namespace {

using Colouring = Map::Colouring;
using Difficulty = Map::Difficulty;
using Verdict = Map::Solver::Verdict;

constexpr int UNASSIGNED = -1;

/// An early bad choice can cost the colouring search minutes. A new map is much cheaper.
constexpr int MAX_COLOURING_STEPS = 100'000;

/// How many puzzles may come out too easy before an easier one will do.
constexpr int MAX_ATTEMPTS = 20'000;

/// The same for very few regions or very small ones, where hard puzzles are known to be scarce.
constexpr int MAX_CRAMPED_ATTEMPTS = 51;

std::vector<int> indices(int count) {
    std::vector<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

/// Weights laid end to end, in a Fenwick tree: changing one and finding one both take logarithmic time.
class CumulativeTable {
public:
    struct Place {
        int index, offset;
    };

    explicit CumulativeTable(unsigned size) : weights_(size), sums_(std::bit_ceil(size) + 1) {}

    [[nodiscard]] int total() const { return sums_.back(); }

    void set(int index, int weight) {
        const int change = weight - std::exchange(weights_[index], weight);
        for (int i = index + 1; change != 0 && i < isize(sums_); i += i & -i)
            sums_[i] += change;
    }

    /// The weight that a position below the total falls in, and how far into it.
    [[nodiscard]] Place find(int position) const {
        Place place{0, position};
        for (int step = (isize(sums_) - 1) / 2; step > 0; step /= 2)
            if (const int sum = sums_[place.index + step]; sum <= place.offset)
                place = {place.index + step, place.offset - sum};
        return place;
    }

private:
    std::vector<int> weights_;
    std::vector<int> sums_;  ///< Entry i adds up the weights before i, as many as the lowest bit of i.
};

/// The regions that may grow into a square. Those that it would round off weigh more.
class Claims {
public:
    Claims(const Grid<int>& regions, Point square) {
        if (regions[square] != UNASSIGNED)
            return;
        Ring ring;
        std::ranges::transform(RING, ring.begin(),
                               [&](Point step) { return regions.value_or(square + step, UNASSIGNED); });

        std::array sides{ring[0], ring[2], ring[4], ring[6]};
        std::ranges::sort(sides);
        for (auto first = sides.begin(); first != sides.end();) {
            const auto last = std::upper_bound(first, sides.end(), *first);
            if (*first != UNASSIGNED && !would_enclose(ring, *first))
                total_ = std::fill_n(tickets_.begin() + total_, last - first + 1, *first) - tickets_.begin();
            first = last;
        }
    }

    [[nodiscard]] int total() const { return total_; }
    [[nodiscard]] int region_at(int offset) const { return tickets_.at(offset); }

private:
    static constexpr std::array<Point, 8> RING{
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
    using Ring = std::array<int, RING.size()>;

    static bool would_enclose(const Ring& ring, int region) {
        int runs = 0;
        for (int i = 0; i < isize(ring); ++i)
            runs += ring[i] == region && ring[(i + 1) % isize(ring)] != region;
        return runs > 1;
    }

    /// Regions in increasing order, each once more than it has sides on the square.
    std::array<int, 8> tickets_;
    int total_ = 0;
};

Grid<int> grow_regions(Size size, int n, RandomState& rs) {
    Grid<int> regions(size, UNASSIGNED);
    std::vector<int> free = indices(size.area());
    for (int region = 0; region < n; ++region) {
        const int pick = random_upto(rs, isize(free));
        regions[free[pick]] = region;
        free[pick] = free.back();
        free.pop_back();
    }

    CumulativeTable table(size.area());
    const auto weigh = [&](Rect squares) {
        for (const Point p : squares)
            table.set(size.index(p), Claims(regions, p).total());
    };
    weigh(size.bounds());
    while (table.total() > 0) {
        const auto [index, offset] = table.find(random_upto(rs, table.total()));
        const Point square = size.point(index);
        regions[square] = Claims(regions, square).region_at(offset);
        weigh(size.crop(Rect::around(square, 1)));
    }
    CORVINTA_ASSERT(regions.count(UNASSIGNED) == 0);
    Map::renumber(regions);
    return regions;
}

/// Colours a map by backtracking, always going on with a region that has the fewest colours left.
class RandomColouring {
public:
    RandomColouring(const Map::Graph& graph, RandomState& rs)
        : graph_(graph), rs_(rs), colouring_(graph.size(), Map::UNCOLOURED), nearby_(graph.size()),
          free_colours_(graph.size(), Map::FOUR) {}

    /// Nothing if the search runs out of steps.
    std::optional<Colouring> find() {
        return fourcolour_recurse() ? std::optional(colouring_) : std::nullopt;
    }

private:
    /// Added to a coloured region's count of free colours, which keeps it from being the fewest.
    static constexpr int DONE = Map::FOUR + 1;

    bool fourcolour_recurse() {
        if (++steps_ > MAX_COLOURING_STEPS)
            return false;
        const int fewest = std::ranges::min(free_colours_);
        if (fewest >= DONE)
            return true;
        const int region = random_region_with(fewest);

        std::array<int, Map::FOUR> colours{};
        for (int colour = 0, count = 0; colour < Map::FOUR; ++colour)
            if (nearby_[region][colour] == 0)
                colours[count++] = colour;
        shuffle(std::span(colours).first(fewest), rs_);

        for (int i = fewest - 1; i >= 0; --i) {
            colouring_[region] = colours[i];
            count_colour(region, +1);
            if (fourcolour_recurse())
                return true;
            count_colour(region, -1);
        }
        return false;
    }

    int random_region_with(int free_colours) {
        int skip = random_upto(rs_, std::ranges::count(free_colours_, free_colours));
        int region = 0;
        while (free_colours_[region] != free_colours || skip-- > 0)
            ++region;
        return region;
    }

    /// Brings a region's colour into the counts, or takes it out again.
    void count_colour(int region, int change) {
        free_colours_[region] += change * DONE;
        for (const int neighbour : graph_[region]) {
            int& nearby = nearby_[neighbour][colouring_[region]];
            if (nearby == 0 || nearby + change == 0)
                free_colours_[neighbour] -= change;
            nearby += change;
        }
    }

    const Map::Graph& graph_;
    RandomState& rs_;
    Colouring colouring_;
    std::vector<std::array<int, Map::FOUR>> nearby_;  ///< By region and colour: the neighbours that have it.
    std::vector<int> free_colours_;
    int steps_ = 0;
};

/// One clue of each colour stays, since the player has nowhere else to pick a colour up.
Colouring strip_clues(Colouring clues, Map::Solver& solver, Difficulty difficulty, RandomState& rs) {
    std::vector<int> order = indices(isize(clues));
    shuffle(order, rs);
    for (const int region : order) {
        const int colour = clues[region];
        if (std::ranges::count(clues, colour) == 1)
            continue;
        clues[region] = Map::UNCOLOURED;
        if (solver.solve(clues, difficulty) != Verdict::solved)
            clues[region] = colour;
    }
    return clues;
}

Difficulty next_easier(Difficulty difficulty) {
    return from_index<Difficulty>(to_index(difficulty) - 1);
}

bool is_easier_than(Difficulty difficulty, const Colouring& clues, Map::Solver& solver) {
    if (difficulty == Difficulty::easy)
        return std::ranges::count(clues, Map::UNCOLOURED) == 0;
    return solver.solve(clues, next_easier(difficulty)) == Verdict::solved;
}

/// The least difficulty that will do, after so many puzzles came out too easy.
Difficulty least_difficulty(const Map::Params& params, int too_easy) {
    const bool cramped = params.n <= 8 || params.n > 2 * params.w * params.h / 3;
    if (cramped && too_easy >= MAX_CRAMPED_ATTEMPTS)
        return Difficulty::easy;
    return from_index<Difficulty>(std::max(to_index(params.difficulty) - too_easy / MAX_ATTEMPTS, 0));
}

std::string solve_move(const Colouring& solution) {
    std::string move = "S";
    for (int region = 0; region < isize(solution); ++region)
        move += fmt::format(";{}:{}", solution[region], region);
    return move;
}

}  // namespace

Generated Map::new_game_desc(const Params& params, RandomState& rs) {
    for (int too_easy = 0;;) {
        const Grid<int> regions = grow_regions({params.w, params.h}, params.n, rs);
        const Graph graph = gengraph(regions, params.n);
        const std::optional<Colouring> solution = RandomColouring(graph, rs).find();
        if (!solution)
            continue;

        Solver solver(graph);
        const Colouring clues = strip_clues(*solution, solver, params.difficulty, rs);
        if (!is_easier_than(least_difficulty(params, too_easy), clues, solver))
            return {encode_desc(regions, clues), solve_move(*solution)};
        ++too_easy;
    }
}

}  // namespace corvinta
