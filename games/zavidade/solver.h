#pragma once

#include "games/zavidade/zavidade.h"

namespace corvinta {

/// Narrows down the places where each domino could lie. It never guesses.
class Zavidade::Solver {
public:
    enum class Verdict { impossible, solved, stuck };

    /// The numbers outlive the solver.
    explicit Solver(const Numbers& numbers);

    Verdict solve();

    /// Both row by row, a square's vertical placement before its horizontal one.
    [[nodiscard]] std::vector<Placement> ruled_out() const;
    [[nodiscard]] std::vector<Placement> certain() const;

private:
    /// The domino that could lie downwards, and rightwards, from a square; nothing once that is ruled out.
    struct Candidates {
        std::optional<int> down, right;
    };

    [[nodiscard]] std::optional<int> candidate(Placement place) const;
    void rule_out(Placement place);
    [[nodiscard]] std::vector<Placement> select(const auto& wanted) const;

    bool clear_way_for(int domino);
    bool tie_domino_to(Point square);

    const Numbers& numbers_;
    Grid<Candidates> candidates_;
    std::vector<std::vector<Placement>> places_;  ///< What is left for each domino.
    bool impossible_ = false;
};

}  // namespace corvinta
