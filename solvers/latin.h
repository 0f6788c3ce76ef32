// Latin squares: the deductions that a puzzle combines with rules of its own, and a random generator.
//
// A grid holds the symbols from 1 to its order, and 0 in its empty squares.
#pragma once

#include "core/grid.h"
#include "core/numeric.h"
#include "core/random.h"
#include "solvers/latin_layout.h"

#include <functional>

namespace corvinta {

/// In order of weight: the greater of two stands for both.
enum class Deduction { none, progress, contradiction };

constexpr Deduction progress_if(bool changed) {
    return changed ? Deduction::progress : Deduction::none;
}

enum class Verdict { solved, impossible, ambiguous, unfinished };

template <Enum Level>
struct Rating {
    Verdict verdict;
    Level hardest{};  ///< The highest level that was needed.
};

/// The candidates of every square of a grid, which it fills in as it goes. A puzzle's solver derives from it.
class LatinSolver {
public:
    using Unit = LatinLayout::Unit;

    /// Places the grid's symbols column by column, and stops at the first that clashes with another.
    LatinSolver(const LatinLayout& layout, Grid<int>& grid);

    /// Starts where `from` stands, on `grid`, which must hold the same symbols.
    LatinSolver(const LatinSolver& from, Grid<int>& grid);

    /// Empties a given square, before any deduction, as if it had never been given. The givens must not
    /// clash.
    void forget(int square);

    [[nodiscard]] BitSet candidates(int square) const { return candidates_[square]; }

    /// Makes one placement: a symbol with one square left in a row or a column, or a square with one symbol.
    Deduction diff_simple();

    /// In every unit: k squares with k candidates between them deny those to the others.
    Deduction diff_set();

    /// For every symbol: k rows that have it in k columns between them deny it to the rest of those columns.
    Deduction diff_symbol_set();

    /// A chain of squares with two candidates, one of whose ends holds a symbol either way, denies that
    /// symbol to a square that sees both ends. Makes one elimination.
    Deduction forcing();

    /// Tries every candidate of the first square with the fewest, each on a copy of the grid that `solve`
    /// is to finish, and leaves the first solution in the grid. It gives up as soon as `solve` does.
    Verdict recurse(const std::function<Verdict(Grid<int>&)>& solve);

    template <class Solver, Enum Level>
    struct Rule {
        Level level;
        Deduction (Solver::*apply)();
    };

    /// Applies the first of `rules` that gets anywhere, until none up to `ceiling` does or `enough` holds.
    template <class Solver, Enum Level, std::size_t N>
    static Rating<Level> deduce(Solver& solver, const std::array<Rule<Solver, Level>, N>& rules,
                                Level ceiling, const std::function<bool()>& enough = {}) {
        Level hardest = rules.front().level;
        Deduction last = solver.clashed_ ? Deduction::contradiction : Deduction::progress;
        while (last == Deduction::progress && !(enough && enough())) {
            last = Deduction::none;
            for (const auto& rule : rules) {
                if (last != Deduction::none || rule.level > ceiling)
                    break;
                last = (solver.*rule.apply)();
                if (last == Deduction::progress)
                    hardest = std::max(hardest, rule.level);
            }
        }
        if (last == Deduction::contradiction)
            return {Verdict::impossible, hardest};
        return {solver.empty_squares_ == 0 ? Verdict::solved : Verdict::unfinished, hardest};
    }

protected:
    [[nodiscard]] const LatinLayout& layout() const { return layout_; }
    [[nodiscard]] int symbol_at(int square) const { return grid_[square]; }
    [[nodiscard]] bool is_empty(int square) const { return grid_[square] == 0; }
    [[nodiscard]] BitSet missing_from(const Unit& unit) const { return layout_.symbols() - placed_[unit.id]; }

    /// Whether any of the symbols was still a candidate of the square.
    bool rule_out(int square, BitSet symbols) {
        const BitSet before = candidates_[square];
        candidates_[square] -= symbols;
        return candidates_[square] != before;
    }

    /// Places the lowest symbol that has one square left in the unit.
    Deduction elim_position(const Unit& unit);

    /// Fills the square if it is empty and has one candidate left.
    Deduction elim_symbol(int square) {
        if (candidates_[square].has_several() || !is_empty(square))
            return Deduction::none;
        return candidates_[square].empty() ? Deduction::contradiction
                                           : place(square, candidates_[square].lowest());
    }

private:
    Deduction place(int square, int symbol);
    [[nodiscard]] BitSet placed_around(int square) const;
    void note_givens();
    /// What the forcing chains from one state share.
    struct Chains {
        std::vector<int> assumed;  ///< The symbols forced on the squares in `queue`, and 0 elsewhere.
        std::vector<int> queue;
        std::vector<BitSet> places;  ///< By unit and symbol: the places in the unit that can take it.
    };

    [[nodiscard]] std::vector<BitSet> places_of_symbols() const;
    bool follow_chain(int start, int symbol, Chains& chains);
    [[nodiscard]] int tightest_square() const;

    const LatinLayout& layout_;
    Grid<int>& grid_;
    std::vector<BitSet> candidates_;  ///< By square. A filled one keeps its symbol.
    std::vector<BitSet> placed_;      ///< By unit.
    int empty_squares_ = 0;
    bool clashed_ = false;
};

enum class LatinDifficulty { simple, set, extreme, recursive };

/// Solves a plain latin square in place.
Rating<LatinDifficulty> latin_solver(Grid<int>& grid, LatinDifficulty maxdiff);

/// The numbers from 0 to `size` - 1, shuffled.
std::vector<int> random_permutation(int size, RandomState& rs);

Grid<int> latin_generate(int order, RandomState& rs);

/// The squares whose symbol stands again in one of their units.
Grid<bool> latin_repeats(const LatinLayout& layout, const Grid<int>& grid);

/// Whether every unit holds every symbol.
bool latin_check(const LatinLayout& layout, const Grid<int>& grid);

}  // namespace corvinta
