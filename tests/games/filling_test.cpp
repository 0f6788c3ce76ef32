/*
 * Fills boards with digits by tapping a square and pressing a key, then checks the text, the
 * outcome and the shading. Descriptions list the squares row by row with 0 for an empty one. The
 * puzzle is won when every connected group of equal digits has as many squares as its digit says.
 */
#include "games/filling/filling.h"

#include "games/common/tiling.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

constexpr Tiling TILING{.tilesize = 32, .border = 16};
// Must follow the order of the game's own colours, since shows() is given the bare number.
enum Colour { COL_BACKGROUND, COL_GRID, COL_HIGHLIGHT, COL_CORRECT, COL_ERROR };

void write(Player& player, Point square, int key) {
    player.tap(TILING.centre(square));
    player.key(key);
}

TEST(Filling, SeedsKeepTheirPuzzles) {
    expect_seeds(filling, {
                              {"7x7", "1", "0040140004400050000541000600010001320000001041712"},
                              {"8x5", "2", "1000101001010000030000630085010004100004"},
                              {"1x1", "1", "0"},
                          });
}

TEST(Filling, RefusesBadText) {
    // A 4 is too large for a 2 x 2 board, although a group of four squares would fit there.
    expect_refusals(filling, {
                                 {"0x5", "Width must be at least one"},
                                 {"5x0", "Height must be at least one"},
                                 {"65536x65536", "The board is too large"},
                                 {"2:300", "string too short"},
                                 {"2:3000x", "string too long"},
                                 {"2:30x0", "non-digit in string"},
                                 {"2:4000", "too large digit in string"},
                             });
    const Player player(filling, "3:000000000");
    // Squares are numbered 0 to 8 on this board. 4294967296 is 2 to the power of 32 and would wrap
    // round to square 0, and the slash is the character just before 0 in ASCII.
    expect_refused_moves(player, {"", "9_1", "-1_1", "0_10", "0_", "_1", "0_1x", "08_1", "4294967296_1", "s1",
                                  "s12233344x", "s12233344/"});
    // Square numbers follow C's prefixes: 0x3 is 3 and 010 is octal for 8, where a decimal 10
    // would be off the board. For the same reason 08 is refused above.
    for (const std::string_view move : {"0x3_2", "010_9", "+8_0"})
        EXPECT_TRUE(player.accepts(move)) << move;
}

TEST(Filling, RefusesToGenerateBoardsWhoseLayoutWouldNeverBeFound) {
    constexpr std::string_view TOO_LARGE = "The board is too large to generate a puzzle for";
    // The limit is not one of area alone: 21x20 is refused with 420 squares, while 1x5000 is
    // accepted.
    expect_refusals(filling, {
                                 {"20x20", ""},
                                 {"21x20", TOO_LARGE},
                                 {"25x25#1", TOO_LARGE},
                                 {"2x800", ""},
                                 {"3x1000", TOO_LARGE},
                                 {"1x5000", ""},
                             });
    EXPECT_EQ(refusal(filling, "25x25:" + std::string(625, '0')), "")
        << "a given puzzle of any size is played";
}

TEST(Filling, IsWonByTapsAndDigits) {
    Player player(filling, "2:1000");
    write(player, {0, 0}, '2');  // A clue cannot be selected.
    write(player, {1, 0}, '4');  // Too large, so the square stays selected.
    player.key('3');
    write(player, {0, 1}, '2');
    write(player, {0, 1}, '\b');
    write(player, {1, 1}, '3' | KEYMOD_KEYPAD);
    EXPECT_EQ(player.text(), "+---+---+\n| 1 | 3 |\n+---+---+\n|   | 3 |\n+---+---+\n");
    EXPECT_EQ(player.outcome(), Outcome::playing);

    // Completes a group of three 3s beside the 1, so both groups have their full size.
    write(player, {0, 1}, '3');
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Filling, ShadesAndOutlinesRegionsThatAreFull) {
    Player player(filling, "4x2:22200310");
    player.tap(TILING.centre({3, 1}));
    const auto has_shade = [&](Point p, int colour) {
        // Close to the square's corner, so that the shade is sampled and not the digit in the
        // middle.
        return player.shows(TILING.corner(p) + Point{4, 4}, colour);
    };
    // Three 2s are joined along the top row, one more than a group of 2 may hold. The 3 stands
    // alone and is still unfinished, the 1 is complete, and the tapped square shows the selection.
    EXPECT_TRUE(has_shade({0, 0}, COL_ERROR));
    EXPECT_TRUE(has_shade({1, 1}, COL_BACKGROUND));
    EXPECT_TRUE(has_shade({2, 1}, COL_CORRECT));
    EXPECT_TRUE(has_shade({3, 1}, COL_HIGHLIGHT));

    const auto has_left_border = [&](Point p) {
        return player.shows(TILING.corner(p) + Point{1, 16}, COL_GRID);
    };
    // A full group is closed off even from an empty neighbour, as here between the 1 and the last
    // square. The unfinished 3 stays open towards the empty square on its left.
    EXPECT_TRUE(has_left_border({3, 1}));
    EXPECT_FALSE(has_left_border({1, 1}));
}

TEST(Filling, SolvesARegionAsLargeAsTheBoard) {
    Player player(filling, "5x1:05050");
    ASSERT_FALSE(player.solve());
    EXPECT_EQ(player.last_move(), "s55555");
}

TEST(Filling, SolveFailsWithoutAMove) {
    // Too few clues, then clues that fill the board but not correctly.
    for (const std::string_view id : {"3:000000000", "3x1:301", "2:2222"}) {
        Player player(filling, id);
        EXPECT_EQ(player.solve().message(), "Sorry, I couldn't find a solution") << id;
        // A failed Solve must leave the history at its starting position.
        EXPECT_EQ(player.history().statepos(), 1);
    }
}

}  // namespace
}  // namespace corvinta::test
