/*
 * Keeps a move count together with the count at which the puzzle was first solved, and words both
 * for a status line. count_moves and count_solve change the tally, while the text functions only
 * read it. The remaining two functions check a shuffle target and write it for a parameter string.
 */
#include "games/common/tally.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace corvinta {

void MoveTally::count_moves(int moves, bool solved) {
    movecount += moves;
    if (solved && !completed)
        completed = movecount;
}

void MoveTally::count_solve() {
    // Both become 1 so that their difference, which moves_text shows, starts at 0; the nonzero
    // completed also keeps count_moves from setting it again.
    movecount = completed = 1;
    used_solve = true;
}

Error check_move_target(int movetarget, std::int64_t tiles, bool full) {
    static_assert(MAX_SHUFFLES_PER_TILE == 10000, "The message names the bound");
    if (movetarget < 0)
        return Error("Number of shuffling moves may not be negative");
    // No int reaches the bound of a board of more tiles than an int can count.
    const std::int64_t bound =
        std::min<std::int64_t>(tiles, std::numeric_limits<int>::max()) * MAX_SHUFFLES_PER_TILE;
    // Nine tiles allow 90000 moves and refuse 90001, but only when `full` is set.
    if (full && movetarget > bound)
        return Error("Number of shuffling moves may not be more than 10000 for each tile");
    return {};
}

std::string encode_move_target(int movetarget) {
    return movetarget != 0 ? fmt::format("m{}", movetarget) : "";
}

std::string moves_text(const MoveTally& tally) {
    if (tally.used_solve)
        return fmt::format("Moves since auto-solve: {}", tally.movecount - tally.completed);
    if (tally.completed)
        return fmt::format("COMPLETED! Moves: {}", tally.completed);
    return fmt::format("Moves: {}", tally.movecount);
}

std::string target_text(const MoveTally& tally) {
    return tally.movetarget != 0 ? fmt::format(" (target {})", tally.movetarget) : "";
}

std::string tally_text(const MoveTally& tally) {
    return moves_text(tally) + (tally.used_solve ? "" : target_text(tally));
}

}  // namespace corvinta
