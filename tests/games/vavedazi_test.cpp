/*
 * Shifts rows and columns of Vavedazi by tapping the arrows round the board, and reads the result
 * from the status line, which counts moves and powered tiles. Each tile is a hex digit whose bits
 * are its open sides: 1 right, 2 up, 4 left and 8 down.
 */
#include "games/vavedazi/vavedazi.h"

#include "core/host.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

// The border is a full tile wide and holds the arrows, so cells at -1 or just past the last row or
// column can be tapped.
constexpr Tiling TILING{.tilesize = 47, .border = 47};

/// Solved, its rows are "1d4", "1f4" and "174".
constexpr std::string_view TWO_SHIFTS_OFF = "3x3m2:d411f4417";

TEST(Vavedazi, SeedsKeepTheirPuzzles) {
    expect_seeds(vavedazi, {
                               {"3x3b1", "1", "8v41h3hev8769"},
                               {"5x5w", "1", "1923e9e8d7e7e8aa281512c2e"},
                               {"5x3wb0.5m7", "4", "588v85v1d63h7h44hdh7h3h"},
                           });
}

TEST(Vavedazi, RefusesBadText) {
    expect_refusals(vavedazi, {
                                  {"1x5", "Width and height must both be greater than one"},
                                  {"3x3b2", "Barrier probability may not be greater than 1"},
                                  {"3x3m-1", "Number of shuffling moves may not be negative"},
                                  {"65536", "The board is too large"},
                                  {"2:9c2", "Game description shorter than expected"},
                              });
    Player player(vavedazi, "2:9c22");
    // On a board of 2x2, S needs exactly four hex digits.
    expect_refused_moves(player, {"", "R2,1", "C0,2", "S", "S9c2", "S9c2g", "S9c222"});
    EXPECT_EQ(player.solve().message(), "Solution not known for this puzzle");
}

TEST(Vavedazi, IsWonByTapsOnTheArrows) {
    Player player(vavedazi, TWO_SHIFTS_OFF);
    // The middle row and column cannot be shifted, and corners and tiles are no arrows, so the
    // status must still show 0 moves.
    for (const Point idle : {Point{-1, 1}, Point{1, 3}, Point{-1, -1}, Point{0, 0}})
        player.tap(TILING.centre(idle));
    EXPECT_EQ(player.status(), "Moves: 0 (target 2) Active: 3/9");

    // Turns the first row from d41 into 1d4. The second button below shifts the other way, 417
    // into 174.
    player.tap(TILING.centre({3, 0}));
    EXPECT_EQ(player.last_move(), "R0,-1");
    EXPECT_EQ(player.outcome(), Outcome::playing);

    player.tap(TILING.centre({3, 2}), BUTTON_RIGHT_PRESS);
    EXPECT_EQ(player.outcome(), Outcome::solved);
    EXPECT_EQ(player.status(), "COMPLETED! Moves: 2 (target 2) Active: 9/9");
}

TEST(Vavedazi, PowerWrapsRoundButStopsAtBarriers) {
    // In the lower row, 4 opens to the left and 1 to the right, so the two meet only across the
    // wrapped edge. The v puts a barrier on the right of the last tile and parts them again.
    for (const auto& [id, status] : {std::pair{"2x2:0041", "Moves: 0 Active: 1/4"},
                                     {"2x2w:0041", "Moves: 0 Active: 2/4"},
                                     {"2x2w:0041v", "Moves: 0 Active: 1/4"}})
        EXPECT_EQ(Player(vavedazi, id).status(), status) << id;
}

TEST(Vavedazi, ALineInMotionHasNoPower) {
    Player player(vavedazi, TWO_SHIFTS_OFF);
    // This is a global shared with other tests, so it is set just for the tap and put back at
    // once, with no check in between that could leave early.
    host::currentGameID = GAME_TWIDDLE;
    player.tap(TILING.centre({3, 0}));
    host::currentGameID = 0;
    // The first row is already in place but still moving, so only the three tiles of the middle
    // row have power. After the timer's step it adds its own three.
    EXPECT_EQ(player.status(), "Moves: 1 (target 2) Active: 3/9");
    midend_timer(player.midend(), 1);
    EXPECT_EQ(player.status(), "Moves: 1 (target 2) Active: 6/9");
}

}  // namespace
}  // namespace corvinta::test
