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

/// Weights laid end to end, at the leaves of a binary tree in which each node holds the sum of its two
/// children: changing a weight and finding a position both take one step for each level.
class CumulativeTable {
public:
    struct Place {
        int index, offset;
    };

    explicit CumulativeTable(unsigned size)
        : leaves_(static_cast<int>(std::bit_ceil(size))), sums_(2 * leaves_) {}

    [[nodiscard]] int total() const { return sums_[1]; }
    [[nodiscard]] int weight(int index) const { return sums_[leaves_ + index]; }

    void add(int index, int change) {
        if (change == 0)
            return;
        for (int node = leaves_ + index; node > 0; node /= 2)
            sums_[node] += change;
    }

    /// The weight that a position below the total falls in, and how far into it.
    [[nodiscard]] Place find(int position) const {
        int node = 1;
        while (node < leaves_) {
            node *= 2;
            // A mask, not a branch, since either child is as likely.
            const int left = sums_[node];
            const int right = -static_cast<int>(left <= position);
            node += 1 & right;
            position -= left & right;
        }
        return {node - leaves_, position};
    }

private:
    int leaves_;
    std::vector<int> sums_;  ///< From the root at 1, the children of node i are 2i and 2i + 1.
};

/// The places of a square's eight neighbours, in circular order from the left going down first, a bit each.
/// The sides are at the even places.
using Places = unsigned;
constexpr int RING_SIZE = 8;
constexpr Places SIDES = 0b0101'0101;

/// How much a region that has these places around a square weighs in the choice of its next square: nothing
/// without a side, or if the square would close it around something; else more the more sides it has.
constexpr std::array<int, 1U << RING_SIZE> CLAIMS = [] {
    std::array<int, 1U << RING_SIZE> claims{};
    for (Places places = 0; places < claims.size(); ++places) {
        const Places ends = places & ~((places >> 1) | (places << (RING_SIZE - 1)));
        const bool one_run = (ends & (ends - 1)) == 0;
        const int sides = std::popcount(places & SIDES);
        claims[places] = sides > 0 && one_run ? sides + 1 : 0;
    }
    return claims;
}();

/// The regions around an unassigned square, in increasing order, with their places there.
class Surroundings {
public:
    void clear() { count_ = 0; }

    /// Gives the region one more place, and answers how much that changes the weight of the square.
    int add(int region, int place) {
        Neighbour* const end = neighbours_.begin() + count_;
        Neighbour* at =
            std::find_if(neighbours_.begin(), end, [&](Neighbour n) { return n.region >= region; });
        if (at == end || at->region != region) {
            CORVINTA_ASSERT(count_ < RING_SIZE);
            std::move_backward(at, end, end + 1);
            *at = {region, 0};
            ++count_;
        }
        const int before = CLAIMS[at->places];
        at->places |= 1U << place;
        return CLAIMS[at->places] - before;
    }

    /// The regions' claims lie end to end, and the offset falls below their total, the square's weight.
    [[nodiscard]] int region_at(int offset) const {
        int i = 0;
        for (; offset >= CLAIMS[neighbours_.at(i).places]; ++i)
            offset -= CLAIMS[neighbours_[i].places];
        CORVINTA_ASSERT(i < count_);
        return neighbours_[i].region;
    }

private:
    struct Neighbour {
        int region;
        Places places;
    };

    std::array<Neighbour, RING_SIZE> neighbours_{};
    int count_ = 0;
};

/// Regions grow from random seeds, a square at a time, into squares that they border. The squares are kept
/// with a frame of squares off the board around them, so that every square on the board has eight neighbours.
class Growth {
public:
    explicit Growth(Size size)
        : size_(size), framed_({size.w + 2, size.h + 2}, OFF_BOARD), table_(framed_.area()),
          surroundings_(framed_.area()), regions_(size) {
        for (int place = 0; place < RING_SIZE; ++place)
            ring_[place] = framed_.index(RING[place]) - framed_.index({0, 0});
    }

    /// Every square, numbered by region.
    const Grid<int>& grow(int n, RandomState& rs) {
        for (const Point p : size_.bounds()) {
            framed_[framed(p)] = UNASSIGNED;
            surroundings_[framed(p)].clear();
        }
        free_.resize(size_.area());
        std::iota(free_.begin(), free_.end(), 0);
        for (int region = 0; region < n; ++region) {
            const int pick = random_upto(rs, isize(free_));
            assign(framed(size_.point(free_[pick])), region);
            free_[pick] = free_.back();
            free_.pop_back();
        }
        // Each square's weight comes back to 0 as it is assigned, which leaves the table as it was.
        while (table_.total() > 0) {
            const auto [square, offset] = table_.find(random_upto(rs, table_.total()));
            assign(square, surroundings_[square].region_at(offset));
        }

        for (const Point p : size_.bounds())
            regions_[p] = framed_[framed(p)];
        CORVINTA_ASSERT(regions_.count(UNASSIGNED) == 0);
        Map::renumber(regions_);
        return regions_;
    }

private:
    static constexpr int OFF_BOARD = -2;
    static constexpr std::array<Point, RING_SIZE> RING{
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

    [[nodiscard]] int framed(Point p) const { return framed_.index(p + Point{1, 1}); }

    /// To a square on the board, whose neighbours all lie in the frame.
    void assign(int square, int region) {
        framed_[square] = region;
        table_.add(square, -table_.weight(square));
        const int* const centre = &framed_[square];
        for (int place = 0; place < RING_SIZE; ++place) {
            // The square lies at the opposite place around its neighbour.
            if (centre[ring_[place]] == UNASSIGNED) {
                const int neighbour = square + ring_[place];
                table_.add(neighbour,
                           surroundings_[neighbour].add(region, (place + RING_SIZE / 2) % RING_SIZE));
            }
        }
    }

    Size size_;
    Grid<int> framed_;
    std::array<int, RING_SIZE> ring_{};  ///< The steps to a square's neighbours, as differences of index.
    CumulativeTable table_;
    std::vector<Surroundings> surroundings_;  ///< Of the unassigned squares.
    std::vector<int> free_;
    Grid<int> regions_;
};

/// Colours a map by backtracking, always going on with a region that has the fewest colours left.
class RandomColouring {
public:
    RandomColouring(const Map::Graph& graph, RandomState& rs)
        : graph_(graph), rs_(rs), colouring_(graph.size(), Map::UNCOLOURED), nearby_(graph.size()),
          free_colours_(graph.size(), Map::FOUR) {
        uncoloured_with_[Map::FOUR] = isize(graph);
    }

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
        const auto fewest = std::ranges::find_if(uncoloured_with_, [](int count) { return count > 0; });
        if (fewest == uncoloured_with_.end())
            return true;
        const int free = static_cast<int>(fewest - uncoloured_with_.begin());
        const int region = random_region_with(free, *fewest);

        std::array<int, Map::FOUR> colours{};
        for (int colour = 0, count = 0; colour < Map::FOUR; ++colour)
            if (nearby_[region][colour] == 0)
                colours[count++] = colour;
        shuffle(std::span(colours).first(free), rs_);

        for (int i = free - 1; i >= 0; --i) {
            colouring_[region] = colours[i];
            count_colour(region, +1);
            if (fourcolour_recurse())
                return true;
            count_colour(region, -1);
        }
        return false;
    }

    /// One of the `count` uncoloured regions with so many free colours.
    int random_region_with(int free_colours, int count) {
        int skip = random_upto(rs_, count);
        int region = 0;
        while (free_colours_[region] != free_colours || skip-- > 0)
            ++region;
        return region;
    }

    /// Brings a region's colour into the counts, or takes it out again.
    void count_colour(int region, int change) {
        add_free_colours(region, change * DONE);
        for (const int neighbour : graph_[region]) {
            int& nearby = nearby_[neighbour][colouring_[region]];
            if (nearby == 0 || nearby + change == 0)
                add_free_colours(neighbour, -change);
            nearby += change;
        }
    }

    void add_free_colours(int region, int change) {
        int& free = free_colours_[region];
        if (free < DONE)
            --uncoloured_with_[free];
        free += change;
        if (free < DONE)
            ++uncoloured_with_[free];
    }

    const Map::Graph& graph_;
    RandomState& rs_;
    Colouring colouring_;
    std::vector<std::array<int, Map::FOUR>> nearby_;  ///< By region and colour: the neighbours that have it.
    std::vector<int> free_colours_;
    std::array<int, Map::FOUR + 1> uncoloured_with_{};  ///< By the number of free colours.
    int steps_ = 0;
};

/// Whether the clues around a region leave it no colour but its own.
bool is_forced(const Map::Graph& graph, const Colouring& clues, int region) {
    unsigned colours = 1U << clues[region];
    for (const int neighbour : graph[region])
        if (clues[neighbour] != Map::UNCOLOURED)
            colours |= 1U << clues[neighbour];
    return colours == (1U << Map::FOUR) - 1;
}

/// Looks for a second solution, which swaps a region's colour and another over all the regions of the two
/// colours that reach it through each other. It is there when none of those regions is a clue.
class ColourSwaps {
public:
    ColourSwaps(const Map::Graph& graph, const Colouring& solution)
        : graph_(graph), solution_(solution), is_reached_(graph.size()) {}

    [[nodiscard]] bool exist(const Colouring& clues, int region) {
        for (int other = 0; other < Map::FOUR; ++other)
            if (other != solution_[region] && is_free(clues, region, other))
                return true;
        return false;
    }

private:
    bool is_free(const Colouring& clues, int region, int other) {
        const int colour = solution_[region];
        reached_.assign(1, region);
        is_reached_[region] = true;
        bool free = true;
        for (std::size_t i = 0; i < reached_.size() && free; ++i) {
            for (const int next : graph_[reached_[i]]) {
                if (is_reached_[next] || (solution_[next] != colour && solution_[next] != other))
                    continue;
                if (clues[next] != Map::UNCOLOURED) {
                    free = false;
                    break;
                }
                is_reached_[next] = true;
                reached_.push_back(next);
            }
        }
        for (const int reached : reached_)
            is_reached_[reached] = false;
        return free;
    }

    const Map::Graph& graph_;
    const Colouring& solution_;
    std::vector<int> reached_;
    std::vector<std::uint8_t> is_reached_;  ///< By region.
};

/// One clue of each colour stays, since the player has nowhere else to pick a colour up.
///
/// The solver is asked only when the answer is not plain already. The clues are solvable all along, so a clue
/// that the clues around it force can go: the solver's first step would put it back. And a clue must stay if
/// a second solution appears without it, since no solver can settle on one of two.
Colouring strip_clues(const Colouring& solution, const Map::Graph& graph, Map::Solver& solver,
                      Difficulty difficulty, RandomState& rs) {
    Colouring clues = solution;
    ColourSwaps swaps(graph, solution);
    std::vector<int> order = indices(isize(clues));
    shuffle(order, rs);
    for (const int region : order) {
        const int colour = clues[region];
        if (std::ranges::count(clues, colour) == 1)
            continue;
        const bool forced = is_forced(graph, clues, region);
        clues[region] = Map::UNCOLOURED;
        if (!forced && (swaps.exist(clues, region) || solver.solve(clues, difficulty) != Verdict::solved))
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
    Growth growth({params.w, params.h});
    Graph graph;
    for (int too_easy = 0;;) {
        const Grid<int>& regions = growth.grow(params.n, rs);
        gengraph(regions, params.n, graph);
        const std::optional<Colouring> solution = RandomColouring(graph, rs).find();
        if (!solution)
            continue;

        Solver solver(graph);
        const Colouring clues = strip_clues(*solution, graph, solver, params.difficulty, rs);
        if (!is_easier_than(least_difficulty(params, too_easy), clues, solver))
            return {encode_desc(regions, clues), solve_move(*solution)};
        ++too_easy;
    }
}

}  // namespace corvinta
