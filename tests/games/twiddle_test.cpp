/*
 * Turns square blocks of tiles in Twiddle by tap and by key, and checks the text, the status and
 * the moves that result. A move Mx,y,d names the block's top left tile and the direction of the
 * turn.
 */
#include "games/twiddle/twiddle.h"

#include "games/common/tiling.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

constexpr Tiling TILING{.tilesize = 48, .border = 24};

TEST(Twiddle, SeedsKeepTheirPuzzles) {
    expect_seeds(twiddle, {
                              {"3x3n2r", "1", "3,2,1,1,2,1,3,2,3"},
                              {"4x4n2", "2", "1,5,3,8,13,10,6,15,14,16,11,12,2,9,7,4"},
                              {"5x4n3om9", "1", "15r10r17l2d1d8r13l12r7r4d5l16d9l14l11l18r19l20r3l6u"},
                          });
}

TEST(Twiddle, RefusesBadText) {
    // The last description is accepted, though its first number does not fit in 32 bits and
    // another is repeated.
    expect_refusals(twiddle, {
                                 {"3n1", "Rotation radius must be at least two"},
                                 {"2x3n3", "Width must be at least the rotation radius"},
                                 {"3x2n3", "Height must be at least the rotation radius"},
                                 {"3x3n2m-1", "Number of shuffling moves may not be negative"},
                                 {"1000n999", "The board is too large"},
                                 {"2o:1u2u3u4", "Expected orientation letter after number"},
                                 {"2:1,2,3,4,", "Excess junk at end of string"},
                                 {"2:9999999999,2,2,0", ""},
                             });
    // M2,0,1 starts in the last of three columns, so its block would leave the board.
    expect_refused_moves(Player(twiddle, "3#1"), {"", "M2,0,1", "M0,-1,1", "M0,0", "Sx"});
}

TEST(Twiddle, IsWonByTapsOnceEveryTileIsUpright) {
    Player player(twiddle, "3x2n2om5:1d1d2u1d1d3u");
    // This tap lies one pixel short of where the first block responds; the status below counts
    // just the next tap.
    player.tap(TILING.centre({0, 0}) - Point{1, 1});
    player.tap(TILING.corner({1, 1}));
    EXPECT_EQ(player.text(), "1> 1> 2^\n1> 1> 3^\n");
    EXPECT_EQ(player.status(), "Moves: 1 (target 5)");

    ASSERT_FALSE(player.start("2x2n2o:1d1d1d1d"));
    // All tiles bear the same number, so only their direction matters: the first turn leaves them
    // sideways, the second upright.
    player.tap(TILING.corner({1, 1}));
    EXPECT_EQ(player.outcome(), Outcome::playing);
    player.tap(TILING.corner({1, 1}));
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Twiddle, KeysNameTheBlocksAtCornersAndMiddles) {
    // Blocks of 2 on a 4x5 board start at x 0 to 2 and y 0 to 3. Keypad 8 means the middle of the
    // top, x = 1. Keypad 4 would need y = 1.5, where no block starts, so nothing moves. Capitals
    // turn the other way, and a plain 8 is no key here.
    const std::pair<int, std::string_view> table[] = {
        {'a', "M0,0,1"},
        {'B', "M2,0,-1"},
        {'c' | KEYMOD_BIT12, "M0,3,1"},
        {'3' | KEYMOD_KEYPAD, "M2,3,1"},
        {'8' | KEYMOD_KEYPAD, "M1,0,1"},
        {'4' | KEYMOD_KEYPAD, ""},
        {'8', ""},
    };
    for (const auto& [key, move] : table) {
        Player player(twiddle, "4x5n2#1");
        player.key(key);
        EXPECT_EQ(player.last_move(), move);
    }
}

}  // namespace
}  // namespace corvinta::test
