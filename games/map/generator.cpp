// Regions grow from random seeds and are coloured at random. Clues are then taken away for as long as the
// solver can do without them.
#include "core/bit_count.h"
#include "core/slot_counts.h"
#include "games/map/growth.h"
#include "games/map/solver.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>

namespace corvinta {
namespace {

using Colouring = Map::Colouring;
using Difficulty = Map::Difficulty;
using Verdict = Map::Solver::Verdict;
using Surroundings = Map::Surroundings;
using Places = Surroundings::Places;

constexpr int RING_SIZE = Surroundings::RING_SIZE;
constexpr int UNASSIGNED = Surroundings::UNASSIGNED;
constexpr int OFF_BOARD = Surroundings::OFF_BOARD;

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

/// The sides are at the even places around a square.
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

constexpr int opposite(int place) {
    return (place + RING_SIZE / 2) % RING_SIZE;
}

/// Regions grow from random seeds, a square at a time, into squares that they border. The squares are kept
/// with a frame of squares off the board around them, so that every square on the board has eight neighbours.
class Growth {
public:
    explicit Growth(Size size)
        : size_(size), framed_({size.w + 2, size.h + 2}, OFF_BOARD), table_(framed_.area()),
          fresh_(framed_.area()) {
        for (int place = 0; place < RING_SIZE; ++place)
            ring_[place] = framed_.index(RING[place]) - framed_.index({0, 0});
        for (const Point p : size_.bounds())
            framed_[framed(p)] = UNASSIGNED;
        for (const Point p : size_.bounds())
            for (int place = 0; place < RING_SIZE; ++place)
                fresh_[framed(p)].set(place, Surroundings::label(framed_[framed(p) + ring_[place]]));
    }

    /// Every square, numbered by region.
    const Grid<int>& grow(int n, RandomState& rs) {
        CORVINTA_ASSERT(n <= Map::MAX_REGIONS);
        for (const Point p : size_.bounds())
            framed_[framed(p)] = UNASSIGNED;
        around_ = fresh_;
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
            int offset = random_upto(rs, table_.total());
            const int square = table_.slot_of(offset);
            assign(square, region_at(square, offset));
        }

        // Numbered afresh by their first squares, row by row.
        numbers_.assign(n, UNASSIGNED);
        int count = 0;
        for (const Point p : size_.bounds()) {
            const int region = framed_[framed(p)];
            CORVINTA_ASSERT(region != UNASSIGNED);
            if (numbers_[region] == UNASSIGNED)
                numbers_[region] = count++;
            regions_[p] = numbers_[region];
        }
        return regions_;
    }

private:
    /// The steps to a square's neighbours, as differences of index.
    using Ring = std::array<int, RING_SIZE>;
    static constexpr std::array<Point, RING_SIZE> RING{
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

    [[nodiscard]] int framed(Point p) const { return framed_.index(p + Point{1, 1}); }

    /// The claims of the regions around an unassigned square lie end to end, lowest region first, and the
    /// offset falls below their total, the square's weight.
    [[nodiscard]] int region_at(int square, int offset) const {
        const Surroundings around = around_[square];
        for (int previous = UNASSIGNED;;) {
            // Both marks lie above every region, so the least label above the previous region is the next
            // region. Counted without sign, one at or below the previous region lies far above the rest.
            std::uint32_t gap = std::numeric_limits<std::uint32_t>::max();
#pragma GCC unroll 8
            for (int place = 0; place < RING_SIZE; ++place)
                gap = std::min(gap, static_cast<std::uint32_t>(around.at(place) - previous - 1));
            const int region = previous + 1 + static_cast<int>(gap);
            CORVINTA_ASSERT(region < Surroundings::label(OFF_BOARD));
            const int claim = CLAIMS[around.where(region)];
            if (offset < claim)
                return region;
            offset -= claim;
            previous = region;
        }
    }

    /// To a square on the board. Of the weights of its unassigned neighbours only the claims of this region
    /// change.
    void assign(int square, int region) {
        framed_.begin()[square] = region;
        table_.change(square, -table_.count(square));
        for (Places open = around_[square].where(UNASSIGNED); open != 0; open &= open - 1) {
            const int place = std::countr_zero(open);
            const int neighbour = square + ring_[place];
            // The square is still unassigned around its neighbour, at the opposite place.
            const Places before = around_[neighbour].where(region);
            const Places after = before | 1U << opposite(place);
            table_.change(neighbour, CLAIMS[after] - CLAIMS[before]);
        }
#pragma GCC unroll 8
        for (int place = 0; place < RING_SIZE; ++place)
            around_[square + ring_[place]].set(opposite(place), Surroundings::label(region));
    }

    Size size_;
    Grid<int> framed_;
    Ring ring_{};
    SlotCounts table_;                  ///< The weights of the squares that regions may take next.
    std::vector<Surroundings> fresh_;   ///< By framed square, before any region has grown.
    std::vector<Surroundings> around_;  ///< By framed square; only those on the board are kept up.
    std::vector<int> free_;
    std::vector<int> numbers_;  ///< By region as grown.
    Grid<int> regions_{size_};
};

/// Colours a map by backtracking, always going on with a region that has the fewest colours left.
class RandomColouring {
public:
    RandomColouring(const Map::Graph& graph, RandomState& rs)
        : graph_(graph), rs_(rs), colouring_(graph.size(), Map::UNCOLOURED), nearby_(graph.size()),
          free_colours_(graph.size(), Map::FOUR) {
        for (std::vector<std::uint64_t>& regions : regions_with_)
            regions.resize(graph.size() / WORD_BITS + 1);
        for (int region = 0; region < isize(graph); ++region)
            regions_with_[Map::FOUR][region / WORD_BITS] |= bit(region);
        uncoloured_with_[Map::FOUR] = isize(graph);
    }

    /// Nothing if the search runs out of steps.
    std::optional<Colouring> find() {
        return fourcolour_recurse() ? std::optional(colouring_) : std::nullopt;
    }

private:
    /// Added to a coloured region's count of free colours, which keeps it from being the fewest.
    static constexpr int DONE = Map::FOUR + 1;
    static constexpr int WORD_BITS = 64;

    static constexpr std::uint64_t bit(int region) { return std::uint64_t{1} << region % WORD_BITS; }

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

    /// One of the `count` uncoloured regions with so many free colours, counted in order a word at a time.
    CORVINTA_COUNTS_BITS int random_region_with(int free_colours, int count) {
        int skip = random_upto(rs_, count);
        const std::vector<std::uint64_t>& regions = regions_with_[free_colours];
        int word = 0;
        for (; skip >= std::popcount(regions[word]); ++word)
            skip -= std::popcount(regions[word]);
        std::uint64_t bits = regions[word];
        for (; skip > 0; --skip)
            bits &= bits - 1;
        return word * WORD_BITS + std::countr_zero(bits);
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
        if (free < DONE) {
            --uncoloured_with_[free];
            regions_with_[free][region / WORD_BITS] &= ~bit(region);
        }
        free += change;
        if (free < DONE) {
            ++uncoloured_with_[free];
            regions_with_[free][region / WORD_BITS] |= bit(region);
        }
    }

    const Map::Graph& graph_;
    RandomState& rs_;
    Colouring colouring_;
    std::vector<std::array<int, Map::FOUR>> nearby_;  ///< By region and colour: the neighbours that have it.
    std::vector<int> free_colours_;
    std::array<int, Map::FOUR + 1> uncoloured_with_{};  ///< By the number of free colours.
    /// The same regions, a bit each in words of 64.
    std::array<std::vector<std::uint64_t>, Map::FOUR + 1> regions_with_;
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
    std::array<int, Map::FOUR> clues_of{};  // By colour.
    for (const int colour : clues)
        ++clues_of[colour];
    ColourSwaps swaps(graph, solution);
    std::vector<int> order = indices(isize(clues));
    shuffle(order, rs);
    for (const int region : order) {
        const int colour = clues[region];
        if (clues_of[colour] == 1)
            continue;
        const bool forced = is_forced(graph, clues, region);
        clues[region] = Map::UNCOLOURED;
        if (!forced && (swaps.exist(clues, region) || solver.solve(clues, difficulty) != Verdict::solved))
            clues[region] = colour;
        else
            --clues_of[colour];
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
