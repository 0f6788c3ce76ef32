// A layout is scattered at random and then played by the solver. Wherever that gets stuck, mines are moved
// to get it going again; since that may spoil an earlier deduction, it then has to start over.
#include "games/mines/solver.h"

#include <algorithm>

namespace corvinta {
namespace {

/// Until this many layouts have failed, one is dropped when mines wall the solver in.
constexpr int TRIES_BEFORE_BIG_PERTURBATIONS = 100;

// On narrow or tiny boards, one repair can undo another for ever.
constexpr int MAX_SOLVES_PER_LAYOUT = 1000;
constexpr int MAX_SOLVES = 50'000;         ///< After these, the layout at hand has to do.
constexpr int SPARE_PERTURBATIONS = 1000;  ///< In one solve, beyond one for each square.

/// A square that may trade a mine with the place where the solver is stuck. The least is asked first.
///
/// Packed into one integer, kind over lot over place, so that ordering them is comparing numbers.
class Candidate {
public:
    /// Changing a known square may undo deductions, so those come last.
    enum class Kind : std::uint64_t { beside_known, unknown, known };
    static constexpr int LOT_BITS = 31;
    static constexpr int LOT_BYTES = (LOT_BITS + 7) / 8;  ///< What a lot uses up of the random numbers.

    Candidate(Kind kind, std::uint32_t lot, int index)
        : key_(static_cast<std::uint64_t>(kind) << (LOT_BITS + INDEX_BITS) |
               std::uint64_t{lot} << INDEX_BITS | static_cast<std::uint32_t>(index)) {}

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(key_ >> (LOT_BITS + INDEX_BITS)); }
    [[nodiscard]] int index() const { return static_cast<int>(key_ & INDEX_MASK); }

    friend auto operator<=>(Candidate, Candidate) = default;

private:
    static constexpr int INDEX_BITS = 31;  ///< Enough for any index of an int.
    static constexpr std::uint64_t INDEX_MASK = (std::uint64_t{1} << INDEX_BITS) - 1;

    std::uint64_t key_;
};

/// Some squares, by what they hold.
struct Contents {
    std::vector<Point> full, empty;

    void add(Point square, bool mine) { (mine ? full : empty).push_back(square); }
    void clear() {
        full.clear();
        empty.clear();
    }
};

class Generator {
public:
    Generator(Size size, Point start, RandomState& rs)
        : field_(size), start_(start), kept_free_(size), rs_(rs), barred_(size) {
        for (const Point p : Mines::block(size, start))
            kept_free_[p] = true;
    }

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
        free_.clear();
        for (const Point p : field_.points())
            if (!kept_free_[p])
                free_.push_back(p);
        for (int i = 0; i < count; ++i) {
            Point& pick = free_[random_upto(rs_, isize(free_))];
            field_[pick] = true;
            pick = free_.back();
            free_.pop_back();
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
        barred_ = kept_free_;
        inside_.clear();
        const auto aim_at = [&](Point p) {
            barred_[p] = true;
            inside_.add(p, field_[p]);
        };
        if (const Mines::SetCollection& sets = solver_.sets(); sets.size() > 0) {
            const int pick = random_upto(rs_, sets.size());
            sets.at(pick).squares.for_each(aim_at);
        } else if (may_perturb_all_) {
            for (const Point p : field_.points())
                if (!solver_.known()[p])
                    aim_at(p);
        } else {
            return false;
        }
        return mineperturb();
    }

    /// Makes the target all safe or all mines by trading with other squares, or at least as full as it can.
    bool mineperturb() {
        find_partners();
        if (outside_.empty.size() == inside_.full.size())
            return trade(outside_.empty, inside_.full);
        if (outside_.full.size() < inside_.empty.size())
            keep_at_random(inside_.empty, isize(outside_.full));
        return trade(outside_.full, inside_.empty);
    }

    /// The best candidates, up to the one that makes them enough to empty the target or to fill it.
    void find_partners() {
        candidates_.clear();
        for (int i = 0; i < field_.area(); ++i)
            if (!barred_[i])
                candidates_.emplace_back(kind_of(i), 0, i);

        // Each one asked adds to one side, so once as many as the target holds have been, a side is enough.
        const std::size_t target_size = inside_.full.size() + inside_.empty.size();
        draw_lots(last_kind_asked(target_size));
        const auto asked = candidates_.begin() + std::min(candidates_.size(), target_size);
        std::ranges::partial_sort(candidates_, asked);

        outside_.clear();
        for (auto candidate = candidates_.begin();
             candidate != asked && outside_.empty.size() < inside_.full.size() &&
             outside_.full.size() < inside_.empty.size();
             ++candidate)
            outside_.add(field_.point(candidate->index()), field_[candidate->index()]);
    }

    /// The worst kind that can be among the first `count` candidates asked.
    [[nodiscard]] Candidate::Kind last_kind_asked(std::size_t count) const {
        using enum Candidate::Kind;
        for (const Candidate::Kind kind : {beside_known, unknown}) {
            const auto up_to_kind =
                std::ranges::count_if(candidates_, [&](Candidate c) { return c.kind() <= kind; });
            if (static_cast<std::size_t>(up_to_kind) >= count)
                return kind;
        }
        return known;
    }

    /// Every candidate has a lot, but only those up to the `last` kind can be asked: they get theirs and the
    /// others are dropped. Their lots are passed over unread, which spares the digests that hold no other.
    void draw_lots(Candidate::Kind last) {
        auto kept = candidates_.begin();
        int passed_over = 0;
        for (const Candidate candidate : candidates_) {
            if (candidate.kind() > last) {
                ++passed_over;
                continue;
            }
            random_skip(rs_, std::exchange(passed_over, 0) * Candidate::LOT_BYTES);
            *kept++ = {candidate.kind(), random_bits(rs_, Candidate::LOT_BITS), candidate.index()};
        }
        random_skip(rs_, passed_over * Candidate::LOT_BYTES);
        candidates_.erase(kept, candidates_.end());
    }

    [[nodiscard]] Candidate::Kind kind_of(int index) const {
        using enum Candidate::Kind;
        if (solver_.known()[index])
            return known;
        return solver_.known_around(index) > 0 ? beside_known : unknown;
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
    Grid<bool> kept_free_;  ///< The block around the start.
    RandomState& rs_;
    Mines::Solver solver_{field_};
    bool may_perturb_all_ = false;
    int solves_ = 0;

    // Scratch for each layout and each perturbation, kept so that none of them allocates.
    std::vector<Point> free_;
    Grid<bool> barred_;  ///< What may not trade with the target: itself, and the block around the start.
    Contents inside_, outside_;
    std::vector<Candidate> candidates_;
};

}  // namespace

Grid<bool> Mines::new_mine_layout(const Params& params, Point start, RandomState& rs) {
    return Generator({params.w, params.h}, start, rs).run(params.n, params.unique);
}

}  // namespace corvinta
