// The score of a puzzle that is played for the fewest moves.
#pragma once

#include "core/result.h"

#include <cstdint>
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

/// A shuffle of more moves than this for each tile mixes a board no further than a shorter one: the shuffles
/// that the games choose for themselves make a handful of moves a tile, and a random walk of shifts or turns
/// has forgotten where it began long before this. Beyond it a typed number would only make a small board
/// take minutes to generate; the bound grows with the board, so a large one keeps room to match.
inline constexpr int MAX_SHUFFLES_PER_TILE = 10000;

/// Refuses a negative number and, for a board that is to be generated (`full`), one beyond the bound.
Error check_move_target(int movetarget, std::int64_t tiles, bool full);

/// "m20" for a parameter string, or nothing without a target.
std::string encode_move_target(int movetarget);

/// The two halves of a status line: "Moves: 3" and " (target 20)".
std::string moves_text(const MoveTally& tally);
std::string target_text(const MoveTally& tally);

/// The usual status line, which drops the target after Solve.
std::string tally_text(const MoveTally& tally);

}  // namespace corvinta
