/*
 * Solves a picture by going over its columns and rows until none has anything new to give. do_row
 * copies a line into cells_, walks its placements forwards and then back, and writes the agreed
 * squares to squares_. Each stage reads what earlier ones left in cells_ and reached_, so their
 * order is fixed. Newly settled squares bring their crossing lines back through pending_.
 */
#include "games/pattern/solver.h"

#include <numeric>

namespace corvinta {

Pattern::Solver::Solver(Size size) : squares_(size) {}

bool Pattern::Solver::solve(const Clues& clues) {
    squares_.fill(Square::undecided);
    pending_.assign(clues.size(), true);
    for (bool busy = true; std::exchange(busy, false);) {
        for (int i = 0; i < isize(clues); ++i) {
            if (!pending_[i])
                continue;
            if (!do_row(line(squares_.extent(), i), clues[i]))
                return false;
            // Cleared after do_row, because settle_line also marks the line it has just used up.
            // The loop ends because a line is marked again only when a square is settled, and a
            // settled square stays so.
            pending_[i] = false;
            busy = true;
        }
    }
    return squares_.count(Square::undecided) == 0;
}

/// False if no placement agrees with what is known.
bool Pattern::Solver::do_row(Rect line, const Clue& clue) {
    read_line(line);
    // Each run is counted with a gap, and cells_ has one cell extra for the last. Five squares and
    // a clue of 2 leave 6 - 3 = 3 spare, hence four starting places. The clue must fit, as
    // read_clue ensures, or the table sizes below make no sense.
    const int spare = isize(cells_) - std::accumulate(clue.begin(), clue.end(), isize(clue));
    if (!walk_forwards(clue, spare))
        return false;
    walk_back(clue, spare);
    settle_line(line);
    return true;
}

void Pattern::Solver::read_line(Rect line) {
    const int length = line.w * line.h;
    const Point step = line.w > 1 ? STEP_RIGHT : STEP_DOWN;
    cells_.assign(length + 1, {});
    for (int i = length - 1; i >= 0; --i) {
        const Square square = squares_[line.corner() + step * i];
        cells_[i].full = square == Square::full;
        // Filled from the far end because each room builds on the next: undecided, full, empty,
        // undecided gives 2, 1, 0, 1.
        cells_[i].room = square == Square::empty ? 0 : cells_[i + 1].room + 1;
    }
}

bool Pattern::Solver::walk_forwards(const Clue& clue, int spare) {
    const int stride = spare + 1;
    reached_.assign((clue.size() + 1) * stride, false);
    reached_.front() = true;

    for (int laid = 0, taken = 0; laid <= isize(clue); ++laid) {
        const int run = laid < isize(clue) ? clue[laid] : 0;
        for (int skipped = 0; skipped <= spare; ++skipped) {
            const int here = laid * stride + skipped;
            const int at = taken + skipped;
            if (!reached_[here])
                continue;
            // Both kinds of step lead to later entries, so a single sweep finds every reachable
            // one.
            if (skipped < spare && !cells_[at].full)
                reached_[here + 1] = true;
            if (run > 0 && run_fits(at, run))
                reached_[here + stride] = true;
        }
        taken += run + 1;
    }
    return reached_.back();
}

/// Notes in the cells what the steps that lead to the end make of them.
void Pattern::Solver::walk_back(const Clue& clue, int spare) {
    const int stride = spare + 1;
    for (int laid = isize(clue), taken = isize(cells_) - spare; laid >= 0; --laid) {
        const int run = laid < isize(clue) ? clue[laid] : 0;
        if (run > 0)
            taken -= run + 1;
        // Going backwards, the entries a step leads to are already final. With all runs laid, the
        // last entry is passed over: it is the goal and must stay true.
        for (int skipped = run > 0 ? spare : spare - 1; skipped >= 0; --skipped) {
            const int here = laid * stride + skipped;
            const int at = taken + skipped;
            if (!reached_[here])
                continue;
            const bool skips = skipped < spare && reached_[here + 1] && !cells_[at].full;
            const bool lays = run > 0 && reached_[here + stride] && run_fits(at, run);
            if (skips)
                cells_[at].may_be_empty = true;
            if (lays) {
                // Several runs may start here, and the longest covers the squares of the others.
                cells_[at].longest_run = std::max(cells_[at].longest_run, run);
                cells_[at + run].may_be_empty = true;
            }
            reached_[here] = skips || lays;
        }
    }
}

void Pattern::Solver::settle_line(Rect line) {
    auto cell = cells_.begin();
    int run_left = 0;
    for (const Point p : line) {
        run_left = std::max(run_left - 1, cell->longest_run);
        const bool may_be_full = run_left > 0;
        // Differing means that only one value is possible. With five squares and a clue of 4, the
        // run starts at 0 or 1, so squares 1 to 3 become full while 0 and 4 may be either.
        if (may_be_full != cell->may_be_empty && squares_[p] == Square::undecided) {
            squares_[p] = may_be_full ? Square::full : Square::empty;
            pending_[p.x] = pending_[squares_.w() + p.y] = true;
        }
        ++cell;
    }
}

}  // namespace corvinta
