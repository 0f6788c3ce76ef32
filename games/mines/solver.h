#pragma once

#include "games/mines/sets.h"

namespace corvinta {

/// Plays a layout by deduction alone. It sees only the numbers of squares that it has proved safe.
///
/// The layout may be changed while the solver is stuck, as long as it is told of every change.
class Mines::Solver {
public:
    explicit Solver(const Grid<bool>& field)
        : field_(field), known_(field.extent()), known_around_(field.extent()), sets_(field.extent()) {}

    /// Forgets everything, and opens a square that must be safe.
    void start_at(Point start);

    /// Deduces all that it can, and says whether that is every square.
    bool solve();

    /// A mine has been put on this square, or taken off it. The total must be kept.
    void note_change(Point square);

    [[nodiscard]] const Grid<bool>& known() const { return known_; }
    /// How many squares it knows in the block of the square with this index, the square itself included.
    [[nodiscard]] int known_around(int index) const { return known_around_[index]; }
    [[nodiscard]] const SetCollection& sets() const { return sets_; }

private:
    /// The squares that are neither known nor in one of some sets that do not meet.
    struct Remainder {
        int squares, mines;

        [[nodiscard]] bool is_settled() const { return squares > 0 && (mines == 0 || mines == squares); }
    };

    // The rules.
    void absorb_known_squares();
    bool examine_next_set();
    bool use_mine_total();

    [[nodiscard]] MineSet set_around(Point safe) const;
    void compare(MineSet a, MineSet b);
    bool settle_remainder(Remainder rest, std::span<const MineSet> candidates, std::vector<Patch>& chosen);
    void mark(Point square, bool mine);
    void mark(Patch squares, bool mine);

    const Grid<bool>& field_;
    Grid<bool> known_;
    Grid<std::uint8_t> known_around_;  ///< Kept as squares become known, since the generator asks often.
    std::vector<Point> newly_known_;   ///< Squares that the sets do not reflect yet.
    SetCollection sets_;
    std::vector<Patch> chosen_;  ///< Scratch for the unions that the mine total is tried against.
};

}  // namespace corvinta
