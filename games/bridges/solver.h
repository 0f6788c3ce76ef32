#pragma once

#include "games/bridges/bridges.h"

namespace corvinta {

/// Adds to a network the bridges and marks that follow from those it has. It never guesses.
class Bridges::Solver {
public:
    explicit Solver(Network& network)
        : network_(network), chart_(network.chart()), groups_(network.map_group()) {}

    /// Whether the rules of this difficulty complete the network.
    bool solve_sub(int difficulty);

    /// The same after clearing the network.
    static bool solve_from_scratch(Network& network, int difficulty);

    /// How far the hard rules get depends on the order of the islands, which a description does not keep.
    /// This makes up for that by going on for as long as they learn anything at all.
    bool solve_thoroughly();

private:
    using Rule = bool (Solver::*)(int island);

    /// Tries a rule on every island. Like each rule, it says whether it changed anything.
    bool apply(Rule rule);

    bool settle_by_counting(int island);
    bool weigh_spans(int island);
    bool try_bridges(int island);

    bool fill_every_span(int island);
    bool bridge_every_span(int island);
    bool forbid_loops(int island);
    bool bridge_vital_spans(int island);

    [[nodiscard]] std::optional<int> fewest_that_fail(int span);
    [[nodiscard]] bool closes_off_a_group(int span);
    [[nodiscard]] bool some_island_impossible() const;

    [[nodiscard]] int island_isadj(int span) const;
    [[nodiscard]] int island_adjspace(int span, int wanted) const;
    void solve_join(int span, int count);

    Network& network_;
    const Chart& chart_;
    Dsf groups_;
    bool contradiction_ = false;
    bool lowered_a_maximum_ = false;
};

}  // namespace corvinta
