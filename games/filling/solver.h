#pragma once

#include "core/dsf.h"
#include "games/filling/filling.h"

namespace corvinta {

/// Fills a board by deduction alone. One solver serves any number of runs on boards of its size.
///
/// Knowing more never makes a rule lose a deduction, so how far the solver gets with sound clues does not
/// depend on the order in which it works.
class Filling::Solver {
public:
    explicit Solver(Size size);

    /// Whether the rules fill every square.
    bool solve(const Board& clues);

    /// Whether the rules fill this square. They stop once they have.
    bool deduces(const Board& clues, int square);

    [[nodiscard]] const Board& board() const { return board_; }

private:
    /// A few squares, held without allocating.
    template <int CAPACITY>
    class Squares {
    public:
        void add(int square) { squares_.at(size_++) = square; }
        [[nodiscard]] bool contains(int square) const { return std::find(begin(), end(), square) != end(); }
        [[nodiscard]] int size() const { return size_; }
        [[nodiscard]] const int* begin() const { return squares_.data(); }
        [[nodiscard]] const int* end() const { return begin() + size_; }

    private:
        std::array<int, CAPACITY> squares_{};
        int size_ = 0;
    };

    static constexpr int NO_SQUARE = -1;

    void start(const Board& clues);
    bool apply_a_rule();

    void grow_through_single_exits();
    void place_forced_ones();
    void fill_bottlenecks();

    [[nodiscard]] bool is_unfinished_root(int square);
    std::optional<int> single_exit(int root);
    bool must_be_one(int square);

    /// The size of the region that would form if an empty square took this value.
    int expandsize(int square, int value);

    /// The squares that the region at `start` can spread over without `blocked`, up to the number it needs.
    [[nodiscard]] Squares<MAX_DIGIT> flood(int start, int blocked = NO_SQUARE) const;

    void expand(int square, int value);
    void merge(int a, int b);

    Grid<Squares<4>> neighbours_;
    Board board_;
    int nempty_ = 0;
    Dsf regions_;
    Grid<int> next_;  ///< Leads round all the squares of a region in a cycle.
};

}  // namespace corvinta
