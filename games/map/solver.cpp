#include "games/map/solver.h"

#include <bit>

namespace corvinta {
namespace {

/// A map can be drawn to make guessing take for ever. Past this many guesses it is left undecided.
constexpr int MAX_GUESSES = 100'000;

constexpr unsigned only(int colour) {
    return 1U << colour;
}

/// Of the four colours, added up in pairs and then the two sums: a few instructions, where std::popcount may
/// be a library call.
constexpr int count_colours(unsigned colours) {
    const unsigned pairs = (colours & 0b0101U) + ((colours >> 1) & 0b0101U);
    return static_cast<int>((pairs & 0b11U) + (pairs >> 2));
}

constexpr bool is_single(unsigned colours) {
    return colours != 0 && (colours & (colours - 1)) == 0;
}

constexpr bool is_pair(unsigned colours) {
    const unsigned without_lowest = colours & (colours - 1);
    return without_lowest != 0 && (without_lowest & (without_lowest - 1)) == 0;
}

}  // namespace

Map::Solver::Solver(const Graph& graph)
    : graph_(graph), adjacent_({isize(graph), isize(graph)}), regions_(graph.size()), chain_(graph.size()),
      in_chain_(graph.size()) {
    for (int a = 0; a < isize(graph); ++a)
        for (const int b : graph[a])
            adjacent_[{b, a}] = true;
}

Map::Solver::Verdict Map::Solver::solve(const Colouring& clues, Difficulty difficulty) {
    // Places the clues, in one go since their order makes no difference.
    CORVINTA_ASSERT(clues.size() == regions_.size());
    for (int region = 0; region < isize(clues); ++region)
        regions_[region] = clues[region] == UNCOLOURED ? Region{} : Region{only(clues[region]), true};
    for (int region = 0; region < isize(clues); ++region)
        if (clues[region] != UNCOLOURED)
            for (const int neighbour : graph_[region])
                regions_[neighbour].possible &= ~only(clues[region]);
    contradicted_ = std::ranges::any_of(regions_, [](Region region) { return region.possible == 0; });
    unplaced_ = static_cast<int>(std::ranges::count(clues, UNCOLOURED));
    guesses_left_ = MAX_GUESSES;
    return search(difficulty);
}

int Map::Solver::colour(int region) const {
    return std::countr_zero(regions_[region].possible);
}

/// Applies the easiest rule that gets anywhere, if one does.
bool Map::Solver::deduce(Difficulty difficulty) {
    return place_singles() || (difficulty >= Difficulty::normal && rule_out_pairs()) ||
           (difficulty >= Difficulty::hard && follow_chains());
}

Map::Solver::Verdict Map::Solver::search(Difficulty difficulty) {
    // Once every region is placed, each has one colour left and no rule has anything more to do.
    for (bool progress = true; progress && !contradicted_ && unplaced_ > 0;)
        progress = deduce(difficulty);
    if (contradicted_)
        return Verdict::impossible;
    if (unplaced_ == 0)
        return Verdict::solved;
    if (difficulty < Difficulty::unreasonable)
        return Verdict::undecided;

    const auto choices = [](Region region) {
        return region.placed ? FOUR + 1 : count_colours(region.possible);
    };
    return guess(std::ranges::min_element(regions_, {}, choices) - regions_.begin());
}

/// A region with one colour left takes it.
bool Map::Solver::place_singles() {
    bool progress = false;
    for (int region = 0; region < isize(regions_); ++region) {
        if (!regions_[region].placed && is_single(regions_[region].possible)) {
            place_colour(region, regions_[region].possible);
            progress = true;
        }
    }
    return progress;
}

/// Two neighbours with the same two colours left use both, so a region that touches both can have neither.
bool Map::Solver::rule_out_pairs() {
    bool progress = false;
    for (int a = 0; a < isize(regions_); ++a) {
        const Colours pair = regions_[a].possible;
        if (!is_pair(pair))
            continue;
        for (const int b : graph_[a]) {
            if (b < a || regions_[b].possible != pair)
                continue;
            for (const int third : graph_[a])
                progress |= adjacent(b, third) && rule_out(third, pair);
        }
    }
    return progress;
}

bool Map::Solver::follow_chains() {
    bool progress = false;
    for (int start = 0; start < isize(regions_); ++start) {
        const Colours pair = regions_[start].possible;
        if (!is_pair(pair))
            continue;
        for (int colour = 0; colour < FOUR; ++colour)
            if ((pair & only(colour)) != 0)
                progress |= follow_chain(start, only(colour));
    }
    return progress;
}

/// Supposes that `start` has not this colour but its other one, and follows what that forces on regions with
/// two colours left. If it forces the colour on one of them, a region that touches both cannot have it.
bool Map::Solver::follow_chain(int start, Colours colour) {
    int length = 0;  // Each region comes in once at most.
    const auto append = [&](int region, Colours taken) {
        chain_[length++] = {region, regions_[region].possible & ~taken};
        in_chain_[region] = true;
    };
    append(start, colour);

    bool progress = false;
    for (int i = 0; i < length; ++i) {
        const Link link = chain_[i];
        for (const int next : graph_[link.region]) {
            const Colours possible = regions_[next].possible;
            if ((possible & link.colour) == 0)
                continue;
            if (is_pair(possible) && !in_chain_[next])
                append(next, link.colour);
            if (link.colour == colour && adjacent(start, next))
                progress |= rule_out(next, colour);
        }
    }
    for (const Link link : std::span(chain_).first(length))
        in_chain_[link.region] = false;
    return progress;
}

/// Tries each of a region's colours in turn.
Map::Solver::Verdict Map::Solver::guess(int region) {
    const std::vector<Region> before = regions_;
    const int unplaced = unplaced_;
    std::optional<std::vector<Region>> solution;
    for (int colour = 0; colour < FOUR; ++colour) {
        if ((before[region].possible & only(colour)) == 0)
            continue;
        if (guesses_left_-- == 0)
            return Verdict::undecided;

        regions_ = before;
        unplaced_ = unplaced;
        contradicted_ = false;
        place_colour(region, only(colour));
        const Verdict verdict = search(Difficulty::unreasonable);
        if (verdict == Verdict::undecided || (verdict == Verdict::solved && solution))
            return Verdict::undecided;
        if (verdict == Verdict::solved)
            solution = regions_;
    }
    if (!solution)
        return Verdict::impossible;
    regions_ = std::move(*solution);
    unplaced_ = 0;
    return Verdict::solved;
}

void Map::Solver::place_colour(int region, Colours colour) {
    rule_out(region, ALL_COLOURS & ~colour);
    regions_[region].placed = true;
    --unplaced_;
    for (const int neighbour : graph_[region])
        rule_out(neighbour, colour);
}

/// Whether that changed anything.
bool Map::Solver::rule_out(int region, Colours colours) {
    Colours& possible = regions_[region].possible;
    const bool changed = (possible & colours) != 0;
    possible &= ~colours;
    contradicted_ |= possible == 0;
    return changed;
}

}  // namespace corvinta
