// The score of a puzzle that is played for the fewest moves.
#pragma once

#include "core/result.h"

#include <string>

namespace corvinta {

/// The base of such a puzzle's state.
struct MoveTally {
    int movecount = 0;
    int completed = 0;   ///< The move count at which the puzzle was first solved; 0 until then.
    int movetarget = 0;  ///< How many moves shuffled the puzzle, if the player chose that; else 0.
    bool used_solve = false;

    /// Counts `moves` more, which leave the puzzle `solved` or not.
    void count_moves(int moves, bool solved);

    /// Solve starts the count afresh.
    void count_solve();
};

Error check_move_target(int movetarget);

/// "m20" for a parameter string, or nothing without a target.
std::string encode_move_target(int movetarget);

/// The two halves of a status line: "Moves: 3" and " (target 20)".
std::string moves_text(const MoveTally& tally);
std::string target_text(const MoveTally& tally);

/// The usual status line, which drops the target after Solve.
std::string tally_text(const MoveTally& tally);

}  // namespace corvinta
