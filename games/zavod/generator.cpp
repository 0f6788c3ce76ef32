/*
 * Makes loop puzzles by growing a random region and counting the sides of its outline round each
 * square. `Generator` draws regions until the solver can finish one at the wanted level, then
 * thins out the clues with the same test. `new_game_desc` repeats this until the level below no
 * longer suffices or the attempts run out. One solver serves all these tests.
 */
#include "core/tree234.h"
#include "games/common/clues.h"
#include "games/zavod/solver.h"

namespace corvinta {
namespace {

using Clues = Zavod::Clues;
using Difficulty = Zavod::Difficulty;

/// With deep guessing the levels hardly differ. After this many puzzles that are too easy, the last stands.
constexpr int MAX_ATTEMPTS = 1000;

/// Grows a region of lit squares without holes or pinches, whose outline is therefore one loop.
class Region {
public:
    Region(Size size, RandomState& rs) : rs_(rs), lit_(size), candidates_(size) {
        Point start{size.w / 2, size.h / 2};
        start.x += size.w % 2 == 1 && random_bits(rs_, 1) == 1;
        start.y += size.h % 2 == 1 && random_bits(rs_, 1) == 1;
        lit_[start] = true;
        for (const Point step : ORTHOGONAL_STEPS)
            reconsider(start + step);
        grow();
    }

    [[nodiscard]] Clues clues() const {
        Clues clues(lit_.extent());
        // Counts the sides between lit and unlit; squares off the board count as unlit. A region
        // of one square gets a 4 there and a 1 on each neighbour.
        for (const Point p : lit_.points())
            clues[p] = lit_[p] ? 4 - lit_neighbours(p) : lit_neighbours(p);
        return clues;
    }

private:
    /// The best sorts first.
    struct Candidate {
        int loss;  ///< By how much lighting the square would shorten the outline.
        std::uint32_t random;
        int x, y;

        // Compares loss, then the random number, then the position, so no two squares ever tie in
        // the tree.
        friend auto operator<=>(const Candidate&, const Candidate&) = default;
    };

    static constexpr int RANDOM_BITS = 31;

    void grow() {
        while (const std::optional<Candidate> best = delpos234(sorted_, 0)) {
            // The best comes first, so once its loss is positive all the others' are too. At zero
            // the outline would keep its length, and a coin toss decides whether to stop.
            if (best->loss > 0 || (best->loss == 0 && random_upto(rs_, 2) == 0))
                return;
            const Point square{best->x, best->y};
            lit_[square] = true;
            // The tree has already given up this entry. Left in the grid, it would make a later
            // `reconsider` delete something that is not there.
            candidates_[square].reset();
            // Diagonal neighbours are included because `can_light` looks at them too.
            for (const Point p : lit_.extent().crop(Rect::around(square, 1)))
                if (p != square)
                    reconsider(p);
        }
    }

    /// A square keeps its random number for as long as it stays a candidate.
    void reconsider(Point p) {
        // The loss is part of the sorting key, so the old entry must leave the tree before a new
        // one is made.
        const std::optional<Candidate> old = std::exchange(candidates_[p], std::nullopt);
        if (old)
            del234(sorted_, *old);
        const std::uint32_t random = old ? old->random : random_bits(rs_, RANDOM_BITS);
        if (can_light(p)) {
            // With k lit neighbours the outline loses k sides and gains 4 - k: one neighbour gives
            // a loss of -2, two give 0 and three give 2.
            candidates_[p] = Candidate{2 * lit_neighbours(p) - 4, random, p.x, p.y};
            add234(sorted_, *candidates_[p]);
        }
    }

    [[nodiscard]] bool can_light(Point p) const {
        if (lit_[p] || lit_neighbours(p) == 0)
            return false;
        // A lit square that touches this one only at a corner would pinch the outline there.
        for (const Point across : {STEP_LEFT, STEP_RIGHT})
            for (const Point along : {STEP_UP, STEP_DOWN})
                if (is_lit(p + across + along) && !is_lit(p + across) && !is_lit(p + along))
                    return false;
        // Of two lit neighbours, left and right agree only if the two lie opposite each other.
        // Joining them would close a ring round unlit squares.
        const bool bridges = lit_neighbours(p) == 2 && is_lit(p + STEP_LEFT) == is_lit(p + STEP_RIGHT);
        return !bridges;
    }

    [[nodiscard]] bool is_lit(Point p) const { return lit_.value_or(p, false); }
    [[nodiscard]] int lit_neighbours(Point p) const {
        return is_lit(p + STEP_LEFT) + is_lit(p + STEP_RIGHT) + is_lit(p + STEP_UP) + is_lit(p + STEP_DOWN);
    }

    RandomState& rs_;
    Grid<bool> lit_;
    Grid<std::optional<Candidate>> candidates_;
    Tree234<Candidate> sorted_;  ///< The same candidates.
};

class Generator {
public:
    Generator(const Zavod::Params& params, RandomState& rs)
        : size_{params.w, params.h}, rec_(params.rec), rs_(rs), solver_(size_) {}

    /// A puzzle that needs no more than this level, with no clue to spare.
    Clues make_puzzle(Difficulty diff) {
        Clues clues;
        do
            clues = Region(size_, rs_).clues();
        while (!game_has_unique_soln(clues, diff));

        remove_spare_clues(clues, shuffled_points(size_, rs_),
                           [&](const Clues& left) { return game_has_unique_soln(left, diff); });
        return clues;
    }

    bool game_has_unique_soln(const Clues& clues, Difficulty diff) {
        const Zavod::Solver::Status status = solver_.solve(clues, diff, rec_);
        // The clues come from a real outline, so they cannot contradict each other, however many
        // are left out.
        CORVINTA_ASSERT(status != Zavod::Solver::Status::mistake);
        return status == Zavod::Solver::Status::solved;
    }

private:
    Size size_;
    int rec_;
    RandomState& rs_;
    Zavod::Solver solver_;
};

}  // namespace

Generated Zavod::new_game_desc(const Params& params, RandomState& rs) {
    Generator generator(params, rs);
    for (int attempt = 1;; ++attempt) {
        const Clues clues = generator.make_puzzle(params.diff);
        // The test for easy comes first because there is no level below it to try. The last
        // attempt is returned without asking whether it is too easy.
        if (params.diff == Difficulty::easy || attempt == MAX_ATTEMPTS ||
            !generator.game_has_unique_soln(clues, from_index<Difficulty>(to_index(params.diff) - 1)))
            return {encode_digit_clues(clues)};
    }
}

}  // namespace corvinta
