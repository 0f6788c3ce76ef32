// A layout is scattered at random and then played by the solver. Wherever that gets stuck, mines are moved
// to get it going again; since that may spoil an earlier deduction, it then has to start over.
#include "games/mines/solver.h"

#include <algorithm>
#include <functional>

namespace corvinta {
namespace {

/// Until this many layouts have failed, one is dropped when mines wall the solver in.
constexpr int TRIES_BEFORE_BIG_PERTURBATIONS = 100;

// On narrow or tiny boards, one repair can undo another for ever.
constexpr int MAX_SOLVES_PER_LAYOUT = 1000;
constexpr int MAX_SOLVES = 50'000;         ///< After these, the layout at hand has to do.
constexpr int SPARE_PERTURBATIONS = 1000;  ///< In one solve, beyond one for each square.

/// A square that may trade a mine with the place where the solver is stuck. The least is asked first.
struct Candidate {
    /// Changing a known square may undo deductions, so those come last.
    enum class Kind { beside_known, unknown, known };

    Kind kind;
    std::uint32_t lot;
    int index;

    friend auto operator<=>(const Candidate&, const Candidate&) = default;
};

/// Some squares, by what they hold.
struct Contents {
    std::vector<Point> full, empty;

    void add(Point square, bool mine) { (mine ? full : empty).push_back(square); }
};

class Generator {
public:
    Generator(Size size, Point start, RandomState& rs)
        : field_(size), start_(start), kept_free_(Rect::around(start, 1)), rs_(rs) {}

    Grid<bool> run(int count, bool unique) && {
        for (int tries = 1;; ++tries) {
            scatter(count);
            may_perturb_all_ = tries > TRIES_BEFORE_BIG_PERTURBATIONS;
            if (!unique || make_deducible() || solves_ >= MAX_SOLVES)
                return std::move(field_);
        }
    }

private:
    void scatter(int count) {
        field_.fill(false);
        std::vector<Point> free;
        for (const Point p : field_.points())
            if (!kept_free_.contains(p))
                free.push_back(p);
        for (int i = 0; i < count; ++i) {
            Point& pick = free[random_upto(rs_, isize(free))];
            field_[pick] = true;
            pick = free.back();
            free.pop_back();
        }
    }

    bool make_deducible() {
        for (int i = 0; i < MAX_SOLVES_PER_LAYOUT; ++i) {
            const std::optional<int> perturbations = solve_with_help();
            if (!perturbations || *perturbations == 0)
                return perturbations.has_value();
        }
        return false;
    }

    /// The number of perturbations that it took to get the solver through, if it got through.
    std::optional<int> solve_with_help() {
        ++solves_;
        solver_.start_at(start_);
        for (int perturbations = 0; perturbations < field_.area() + SPARE_PERTURBATIONS; ++perturbations) {
            if (solver_.solve())
                return perturbations;
            if (!perturb())
                break;
        }
        return std::nullopt;
    }

    /// Works on one of the solver's sets or, if it has none, on all that it does not know.
    bool perturb() {
        Grid<bool> target(field_.extent());
        if (const Mines::SetCollection& sets = solver_.sets(); sets.size() > 0) {
            const int pick = random_upto(rs_, sets.size());
            sets.all()[pick].squares.for_each([&](Point p) { target[p] = true; });
        } else if (may_perturb_all_) {
            std::ranges::transform(solver_.known(), target.begin(), std::logical_not());
        } else {
            return false;
        }
        return mineperturb(target);
    }

    /// Makes the target all safe or all mines by trading with other squares, or at least as full as it can.
    bool mineperturb(const Grid<bool>& target) {
        Contents inside;
        for (const Point p : target.points())
            if (target[p])
                inside.add(p, field_[p]);

        const Contents outside = partners(target, inside);
        if (outside.empty.size() == inside.full.size())
            return trade(outside.empty, inside.full);
        if (outside.full.size() < inside.empty.size())
            keep_at_random(inside.empty, isize(outside.full));
        return trade(outside.full, inside.empty);
    }

    /// The best candidates, up to the one that makes them enough to empty the target or to fill it.
    Contents partners(const Grid<bool>& target, const Contents& inside) {
        constexpr int LOT_BITS = 31;
        std::vector<Candidate> heap;
        heap.reserve(field_.area());
        for (const Point p : field_.points())
            if (!target[p] && !kept_free_.contains(p))
                heap.push_back({kind_of(p), random_bits(rs_, LOT_BITS), field_.index(p)});
        std::ranges::make_heap(heap, std::greater());

        Contents outside;
        while (!heap.empty() && outside.empty.size() < inside.full.size() &&
               outside.full.size() < inside.empty.size()) {
            const int index = heap.front().index;
            outside.add(field_.point(index), field_[index]);
            std::ranges::pop_heap(heap, std::greater());
            heap.pop_back();
        }
        return outside;
    }

    [[nodiscard]] Candidate::Kind kind_of(Point p) const {
        using enum Candidate::Kind;
        if (solver_.known()[p])
            return known;
        return Mines::count_around(solver_.known(), p, true) > 0 ? beside_known : unknown;
    }

    void keep_at_random(std::vector<Point>& squares, int count) {
        for (int i = 0; i < count; ++i)
            std::swap(squares[i], squares[i + random_upto(rs_, isize(squares) - i)]);
        squares.resize(count);
    }

    /// Turns over equally many squares on either side, and says whether there were any.
    bool trade(std::span<const Point> outside, std::span<const Point> inside) {
        for (const std::span<const Point> side : {outside, inside}) {
            for (const Point p : side) {
                field_[p] = !field_[p];
                solver_.note_change(p);
            }
        }
        return !outside.empty();
    }

    Grid<bool> field_;
    Point start_;
    Rect kept_free_;
    RandomState& rs_;
    Mines::Solver solver_{field_};
    bool may_perturb_all_ = false;
    int solves_ = 0;
};

}  // namespace

Grid<bool> Mines::new_mine_layout(const Params& params, Point start, RandomState& rs) {
    return Generator({params.w, params.h}, start, rs).run(params.n, params.unique);
}

}  // namespace corvinta
