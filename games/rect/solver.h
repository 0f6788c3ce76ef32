#pragma once

#include "core/worklist.h"
#include "games/rect/rect.h"

namespace corvinta {

/// Lists every placement of each number's rectangle, and strikes placements out until one is left of each.
///
/// The generator's choices are drawn by their position in these lists, so the order of striking out matters.
class Rectangles::Solver {
public:
    struct Number {
        int area;
        std::vector<Point> candidates;  ///< Where it may stand: one square, once the puzzle is set.
    };

    /// The areas add up to the board's, each number's candidates fill a rectangle, and no square is a
    /// candidate twice.
    Solver(Size board, const std::vector<Number>& numbers);

    /// Whether deduction alone leaves one solution.
    bool solve();

    /// The same, but whenever deduction stalls, takes candidates away to make it go on.
    bool solve_by_narrowing(RandomState& rs);

    /// A rectangle for each number, once solved.
    [[nodiscard]] std::vector<Rect> solution() const;

    [[nodiscard]] const std::vector<Point>& candidates(int number) const {
        return entries_[number].candidates;
    }

private:
    static constexpr int NOBODY = -1;

    struct Entry {
        std::vector<Point> candidates;
        Rect bounds;  ///< Of the candidates.
        std::vector<Rect> placements;
        Rect reach;  ///< Holds all the placements, and perhaps more once some are gone.

        bool checked = false;  ///< Whether its placements have all been checked once.
        bool moved = false;    ///< Whether the bounds moved since its placements were last checked.
        /// Whether the squares that it claims are still its own, its placements and candidates unchanged.
        bool claimed = false;
        /// How many of the others' candidates its placements cover, counted once for each, while known.
        std::optional<std::int64_t> clashes;
    };

    struct Square {
        int owner = NOBODY;      ///< The number whose rectangle is known to cover it.
        int candidate = NOBODY;  ///< The number that may stand on it.
        bool first = false;      ///< Whether that number's candidates start here, their top left.

        /// How many placements cover it, and the sums of their numbers' indices and of their squares.
        std::int64_t overlaps = 0, index_sum = 0, index_square_sum = 0;
        bool recounted = true;  ///< Whether they changed since it was last looked at for being lonely.
    };

    /// A placement that covers some candidates of another number, but not all.
    struct Clash {
        Rect placement;
        int other;
    };

    void list_placements(int number, int area);
    void count_overlaps(int number, Rect placement, int change);
    bool remove_placements(int number, const auto& unwanted);
    void mark_changed(Point p);

    bool claim_common_squares();
    bool remove_impossible_placements();
    bool cover_lonely_squares();

    [[nodiscard]] std::optional<Clash> random_clash(RandomState& rs);
    void narrow_candidates(Clash clash);

    [[nodiscard]] bool is_possible(int number, Rect placement) const;
    [[nodiscard]] bool allows(int number, Rect placement, const Square& square) const;
    [[nodiscard]] std::optional<int> only_number_over(Point p) const;

    std::vector<Entry> entries_;
    Grid<Square> squares_;

    /// The squares whose owner, or whose being the first of some number's candidates, changed since the
    /// placements were last checked.
    Worklist changed_;
};

}  // namespace corvinta
