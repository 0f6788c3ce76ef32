/*
 * Deduces the digits of a board from its clues by applying three rules over and over until the
 * goal is met or no rule fills anything. Each run begins by resetting the working state and
 * placing the clues. Clues and deductions alike are written by expand, which keeps the board, the
 * count of empty squares, the disjoint sets and the cycles of squares in step.
 */
#include "games/filling/solver.h"

#include <numeric>

namespace corvinta {

Filling::Solver::Solver(Size size)
    : neighbours_(size), board_(size), regions_(snew_dsf(size.area())), next_(size) {
    for (const Point p : size.bounds())
        for (const Point step : ORTHOGONAL_STEPS)
            if (size.contains(p + step))
                neighbours_[p].add(size.index(p + step));
}

bool Filling::Solver::solve(const Board& clues) {
    start(clues);
    // Each successful round fills at least one square, so the loop ends. A full board counts as
    // success here without a check against the rules of the puzzle.
    while (nempty_ > 0)
        if (!apply_a_rule())
            return false;
    return true;
}

bool Filling::Solver::deduces(const Board& clues, int square) {
    start(clues);
    // A square that has a clue is known at once, so the caller must empty it first to learn
    // whether it can be deduced.
    while (board_[square] == EMPTY)
        if (!apply_a_rule())
            return false;
    return true;
}

void Filling::Solver::start(const Board& clues) {
    board_.fill(EMPTY);
    nempty_ = board_.area();
    dsf_init(regions_);
    // Each square starts as a cycle of one. This and the reset of the sets must come before the
    // clues, because expand already merges.
    std::iota(next_.begin(), next_.end(), 0);
    for (int square = 0; square < clues.area(); ++square)
        if (clues[square] != EMPTY)
            expand(square, clues[square]);
}

/// Applies the cheapest rule that fills anything.
bool Filling::Solver::apply_a_rule() {
    const int before = nempty_;
    for (const auto rule :
         {&Solver::grow_through_single_exits, &Solver::place_forced_ones, &Solver::fill_bottlenecks}) {
        (this->*rule)();
        // Starting over from the first rule lets the cheap ones use a new digit before the costly
        // flooding is tried again.
        if (nempty_ < before)
            return true;
    }
    return false;
}

// Testing for the root makes a loop over all squares meet each region once.
bool Filling::Solver::is_unfinished_root(int square) {
    return board_[square] != EMPTY && dsf_canonify(regions_, square) == square &&
           dsf_size(regions_, square) < board_[square];
}

void Filling::Solver::grow_through_single_exits() {
    for (int root = 0; root < board_.area(); ++root)
        if (is_unfinished_root(root))
            if (const std::optional<int> exit = single_exit(root))
                expand(*exit, board_[root]);
}

std::optional<int> Filling::Solver::single_exit(int root) {
    const int value = board_[root];
    std::optional<int> exit;
    int square = root;
    do {
        for (const int neighbour : neighbours_[square]) {
            // An empty square that touches the region twice is one exit. A square that would make
            // the region too large is none: a 3-region of two squares cannot take one that also
            // touches another 3, as 2 + 1 + 1 = 4.
            if (board_[neighbour] != EMPTY || exit == neighbour || expandsize(neighbour, value) > value)
                continue;
            if (exit)
                return std::nullopt;
            exit = neighbour;
        }
        square = next_[square];
    } while (square != root);
    return exit;
}

void Filling::Solver::place_forced_ones() {
    for (int square = 0; square < board_.area(); ++square)
        if (board_[square] == EMPTY && must_be_one(square))
            expand(square, 1);
}

/// A square that is walled in by regions which cannot take it is a region by itself.
bool Filling::Solver::must_be_one(int square) {
    // An empty neighbour has value 0 and fails the test, as does a 1. A square with no neighbours
    // passes, which solves a 1x1 board.
    return std::ranges::all_of(neighbours_[square], [&](int neighbour) {
        const int value = board_[neighbour];
        return value > 1 && expandsize(square, value) > value;
    });
}

/// A square without which a region cannot reach its size belongs to it, whether or not they touch yet.
/// Any one way of reaching the size must use all such squares, so no others need be tried.
void Filling::Solver::fill_bottlenecks() {
    for (int root = 0; root < board_.area(); ++root) {
        if (!is_unfinished_root(root))
            continue;
        const int value = board_[root];
        // The list is a copy, so filling squares during the loop does not disturb it. Even if a
        // merge gives the region another root, flooding from this square still covers the same
        // region.
        for (const int square : flood(root))
            if (board_[square] == EMPTY && flood(root, square).size() < value)
                expand(square, value);
    }
}

int Filling::Solver::expandsize(int square, int value) {
    Squares<4> roots;
    int size = 1;
    for (const int neighbour : neighbours_[square]) {
        if (board_[neighbour] != value)
            continue;
        const int root = dsf_canonify(regions_, neighbour);
        // One region may touch the square on several sides but is counted once.
        if (!roots.contains(root)) {
            roots.add(root);
            size += dsf_size(regions_, root);
        }
    }
    return size;
}

Filling::Solver::Squares<Filling::MAX_DIGIT> Filling::Solver::flood(int start, int blocked) const {
    const int value = board_[start];
    Squares<MAX_DIGIT> reached;
    reached.add(start);
    // The list is also the queue: squares added at the end are visited in turn, and the fixed
    // array keeps the pointer valid.
    for (const int* from = reached.begin(); from != reached.end(); ++from) {
        for (const int square : neighbours_[*from]) {
            // Stopping here keeps the list within its capacity, since no digit exceeds MAX_DIGIT.
            if (reached.size() == value)
                return reached;
            const bool passable = board_[square] == EMPTY || board_[square] == value;
            if (passable && square != blocked && !reached.contains(square))
                reached.add(square);
        }
    }
    return reached;
}

// The square must be empty, or the count of empty squares would go wrong.
void Filling::Solver::expand(int square, int value) {
    board_[square] = value;
    --nempty_;
    for (const int neighbour : neighbours_[square])
        if (board_[neighbour] == value)
            merge(square, neighbour);
}

/// Swapping the successors of one square from each of two cycles makes one cycle of them.
void Filling::Solver::merge(int a, int b) {
    // Two neighbours of a new square may already be in one region, as when it closes a 2x2 block.
    // Swapping then would split the cycle in two.
    if (dsf_merge(regions_, a, b))
        std::swap(next_[a], next_[b]);
}

}  // namespace corvinta
