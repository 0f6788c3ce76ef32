#pragma once

#include "core/worklist.h"
#include "games/zavidade/zavidade.h"

namespace corvinta {

/// Narrows down the places where each domino could lie. It never guesses.
///
/// The two rules only ever rule places out, and a rule that holds keeps holding as others go, so after one
/// look at everything the solver looks again only at what a ruling touched: the ruled domino and the two
/// squares. Whatever order it takes them in, it ends with the same places left.
class Zavidade::Solver {
public:
    enum class Verdict { impossible, solved, stuck };

    /// Ready for any numbers on a board of this size, so that a generator can try one deal after another.
    explicit Solver(Size size);

    Verdict solve(const Numbers& numbers);

    /// What the last solve left. Both row by row, a square's vertical placement before its horizontal one.
    [[nodiscard]] std::vector<Placement> ruled_out() const;
    [[nodiscard]] std::vector<Placement> certain() const;

private:
    /// A placement by number: 2i is the vertical one whose upper square has index i, 2i + 1 the horizontal
    /// one whose left square is i. In the order of their numbers, then, they go row by row, a square's
    /// vertical placement before its horizontal one.
    using Place = int;
    static constexpr Place NO_PLACE = -1;

    /// What `domino_` holds for a place that is no candidate.
    static constexpr int RULED_OUT = -1;
    static constexpr int OFF_BOARD = -2;  ///< It would stick out of the board.

    [[nodiscard]] static int first_square(Place place) { return place / 2; }
    [[nodiscard]] int second_square(Place place) const { return place / 2 + (place % 2 == 1 ? 1 : size_.w); }
    [[nodiscard]] bool covers(Place place, int square) const {
        return first_square(place) == square || second_square(place) == square;
    }

    /// A domino's places that are still open.
    [[nodiscard]] std::span<const Place> places_of(int domino) const {
        return std::span(places_).subspan(first_place_[domino], place_count_[domino]);
    }

    void set_up(const Numbers& numbers);
    void rule_out(Place place);
    void clear_way_for(int domino);
    void tie_domino_to(int square);
    [[nodiscard]] std::vector<Placement> select(const auto& wanted) const;

    Size size_;
    /// The places over each square: the horizontal ones in which it is the right half and the left half, the
    /// vertical ones in which it is the lower half and the upper half; NO_PLACE where that leaves the board.
    std::vector<std::array<Place, 4>> over_;
    std::vector<int> on_board_over_;  ///< How many of those there are.

    std::vector<int> domino_;  ///< Which domino could lie in each place, or why none can.
    /// Every domino's open places, one domino's after another's: the first `place_count_` from
    /// `first_place_` on. A place ruled out changes places with the domino's last open one.
    std::vector<Place> places_;
    std::vector<int> first_place_, place_count_;
    std::vector<int> slot_;       ///< Where in `places_` each candidate place stands.
    std::vector<int> open_over_;  ///< How many candidate places cover each square.
    Worklist dominoes_to_check_, squares_to_check_;
    bool impossible_ = false;
};

}  // namespace corvinta
