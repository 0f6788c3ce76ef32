#pragma once

#include "games/map/map.h"

#include <cstdint>

namespace corvinta {

/// Narrows down the colours that each region can have. Each difficulty adds one rule to those before it.
class Map::Solver {
public:
    enum class Verdict {
        impossible,
        solved,
        undecided,  ///< The rules fall short, or there are several solutions.
    };

    /// The graph must outlive the solver.
    explicit Solver(const Graph& graph);

    /// Starts afresh.
    Verdict solve(const Colouring& clues, Difficulty difficulty);

    /// Once solved.
    [[nodiscard]] int colour(int region) const;

private:
    /// A bit for each colour.
    using Colours = unsigned;
    static constexpr Colours ALL_COLOURS = (1U << FOUR) - 1;

    struct Region {
        Colours possible = ALL_COLOURS;
        bool placed = false;  ///< It has one colour left, which no neighbour has.
    };

    /// A region in a chain, with the colour that the chain forces on it.
    struct Link {
        int region;
        Colours colour;
    };

    bool deduce(Difficulty difficulty);
    Verdict search(Difficulty difficulty);
    bool place_singles();
    bool rule_out_pairs();
    bool follow_chains();
    bool follow_chain(int start, Colours colour);
    Verdict guess(int region);

    void place_colour(int region, Colours colour);
    bool rule_out(int region, Colours colours);
    [[nodiscard]] bool adjacent(int a, int b) const { return adjacent_[{b, a}]; }

    const Graph& graph_;
    Grid<bool> adjacent_;
    std::vector<Region> regions_;
    bool contradicted_ = false;
    int unplaced_ = 0;
    int guesses_left_ = 0;

    std::vector<Link> chain_;
    std::vector<std::uint8_t> in_chain_;  ///< By region.
};

}  // namespace corvinta
