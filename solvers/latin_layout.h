#pragma once

#include "core/geometry.h"
#include "solvers/bit_set.h"

#include <array>
#include <span>
#include <vector>

namespace corvinta {

enum UnitKind { UNIT_COLUMN, UNIT_ROW, UNIT_BLOCK, UNIT_KINDS };

/// The groups of squares, or units, that each hold every symbol from 1 to the order once.
/// Squares are numbered row by row, and so are blocks.
class LatinLayout {
public:
    static constexpr int MAX_ORDER = 35;

    struct Unit {
        int id;      ///< Its place among all the units.
        int number;  ///< Its place among those of its kind.
        UnitKind kind;
        Rect bounds;  ///< The squares that it covers.

        /// Row by row, except that a column gives the first row of every block, then the second, and so on.
        /// Where the order of deductions matters, this is the one that every seed's puzzle depends on.
        std::vector<int> squares;

        /// By kind, where it meets the units of that kind, in their order: a line meets blocks, and a
        /// block its columns and its rows.
        std::array<std::vector<int>, UNIT_KINDS> crossings;
    };

    /// The squares that a line has in common with a block that it passes through.
    struct Crossing {
        int line, block;  ///< The ids of the two units.
        std::vector<int> squares;
    };

    /// Columns and rows.
    explicit LatinLayout(int order);

    /// Columns, rows and blocks of this size.
    explicit LatinLayout(Size block);

    [[nodiscard]] int order() const { return order_; }
    [[nodiscard]] Size size() const { return {order_, order_}; }
    [[nodiscard]] BitSet symbols() const { return BitSet::below(order_ + 1) - BitSet::of(0); }

    [[nodiscard]] std::span<const Unit> units() const { return units_; }
    [[nodiscard]] std::span<const Unit> units(UnitKind kind) const {
        return units().subspan(kind * order_, order_);
    }

    /// By block, its columns and then its rows. None without blocks.
    [[nodiscard]] std::span<const Crossing> crossings() const { return crossings_; }

    /// The ids of a square's units, by kind.
    [[nodiscard]] std::span<const int> unit_ids(int square) const {
        return std::span(unit_ids_[square]).first(kinds_);
    }
    /// The other squares of a square's units, each once.
    [[nodiscard]] std::span<const int> peers(int square) const {
        return std::span(peers_).subspan(square * peer_count_, peer_count_);
    }

    [[nodiscard]] const Unit& unit_of(int square, UnitKind kind) const {
        return units_[unit_ids_[square][kind]];
    }

    [[nodiscard]] bool share(int a, int b, UnitKind kind) const {
        return unit_ids_[a][kind] == unit_ids_[b][kind];
    }
    [[nodiscard]] bool share_a_unit(int a, int b) const {
        return share(a, b, UNIT_COLUMN) || share(a, b, UNIT_ROW) || share(a, b, UNIT_BLOCK);
    }

private:
    LatinLayout(Size block, int kinds);
    void add_crossing(Unit& line, const Unit& block);

    int order_, kinds_;
    std::vector<Unit> units_;
    std::vector<Crossing> crossings_;
    std::vector<std::array<int, UNIT_KINDS>> unit_ids_;
    std::vector<int> peers_;  ///< By square, `peer_count_` each.
    int peer_count_ = 0;
};

}  // namespace corvinta
