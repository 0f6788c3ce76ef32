/*
 * Drives the Pattern game as a player would, with text moves and pointer events, and also calls
 * its solver directly. Fixed seeds must give fixed clues, and malformed boards and moves must be
 * refused. The direct solver tests draw a picture, derive its clues with compute_rowdata and solve
 * those, so the picture itself is the yardstick. Descriptions list the column clues first and then
 * the row clues, split by slashes.
 */
#include "games/pattern/solver.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

using Square = Pattern::Square;

/// The top row and the square below its middle.
constexpr std::string_view TEE = "3x2:1/2/1/3/1";

/// On a board of fewer than five squares each way.
constexpr Point centre(int x, int y) {
    return Point{x, y} * 24 + Point{90, 90};
}

TEST(Pattern, SeedsKeepTheirPuzzles) {
    expect_seeds(pattern, {
                              {"8x8", "1", "2.1/3.2/6/2.3/1.1.3/1.3.1/1/2/1.2/1/5.1/3.3/2.1/3/4/6"},
                              {"12x7", "2", "2/2/2/1.3/4/5/5/4.1/4/4/3/1.1/4.3/3.4/7/6/5.1/4/5"},
                              {"2x6", "3", "4.1/1/1/1/1/1//2"},
                          });
}

TEST(Pattern, RefusesBadText) {
    // An empty message means that the text is accepted. The clue 1.1 needs 1 + 1 + 1 = 3 squares
    // and just fits a width of 3, while 2.1 needs 4. 4294967297 is 2^32 + 1, which would pass for
    // 1 if cut to 32 bits.
    expect_refusals(pattern,
                    {
                        {"0x5", "Width and height must both be greater than zero"},
                        {"9999x9999", "The board is too large"},
                        {"1:/", ""},
                        {"3x1:1//1/1.1", ""},
                        {"3x1:1//1/2.1", "at least one row contains more numbers than will fit"},
                        {"3x1:4294967297///", "at least one column contains more numbers than will fit"},
                        {"3x1:///0.0.0.0", "a run must be at least one square long"},
                        {"3x1:////", "too many row/column specifications"},
                        {"3x1://", "too few row/column specifications"},
                        {"3x1:1,1//", "unrecognised character in game specification"},
                    });
    // The board has 6 squares, so 5 or 7 digits after S are refused. A height of 2147483647 would
    // overflow an int when added to y = 1.
    expect_refused_moves(Player(pattern, TEE), {"", "F0,0,1", "F-1,0,1,1", "E1,0,3,1", "U0,1,1,2147483647",
                                                "X0,0,1,1", "S11101", "S1110100"});
}

TEST(Pattern, IsWonOnlyWhenEverySquareIsDecided) {
    Player player(pattern, TEE);
    player.drag(centre(0, 0), centre(5, 1));
    EXPECT_EQ(player.last_move(), "F0,0,3,1");
    player.tap(centre(1, 0));
    EXPECT_EQ(player.last_move(), "U1,0,1,1");
    // A middle drag covers the whole 2 by 2 block. The left drag below spans the same block but
    // fills one line, and the tie between across and down goes to the column.
    player.drag(centre(2, 1), centre(1, 0), BUTTON_MIDDLE_PRESS);
    EXPECT_EQ(player.last_move(), "U1,0,2,2");

    player.drag(centre(1, 0), centre(2, 1));
    EXPECT_EQ(player.last_move(), "F1,0,1,2");
    player.tap(centre(2, 0));
    player.tap(centre(0, 1), BUTTON_RIGHT_PRESS);
    // The full squares already match the clues here, but (2,1) is still undecided, so the game
    // goes on until it is marked empty.
    EXPECT_EQ(player.outcome(), Outcome::playing);
    player.tap(centre(2, 1), BUTTON_RIGHT_PRESS);
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Pattern, TheSolverFindsNoPictureButTheRightOne) {
    constexpr Size BOARD{4, 3};
    Pattern::Solver solver(BOARD);
    int solved = 0;
    // Bit i of the counter is square i, so the 12 squares give 4096 pictures. One solver serves
    // them all, and squares left over from an earlier run would show up as mismatches.
    for (int bits = 0; bits < 1 << BOARD.area(); ++bits) {
        Grid<Square> picture(BOARD);
        for (int i = 0; i < BOARD.area(); ++i)
            picture[i] = (bits >> i) % 2 == 1 ? Square::full : Square::empty;
        solved += solver.solve(Pattern::compute_rowdata(picture));
        for (const Point p : picture.points())
            ASSERT_TRUE(solver.squares()[p] == picture[p] || solver.squares()[p] == Square::undecided)
                << bits;
    }
    EXPECT_EQ(solved, 3116) << "as many as listing every placement solves";
}

TEST(Pattern, SolveFailsOnAmbiguousAndOnContradictoryClues) {
    // The first board fits either diagonal. In the second the columns ask for four full squares
    // and the rows for two.
    for (const std::string_view id : {"2:1/1/1/1", "2:2/2/2/"})
        EXPECT_EQ(Player(pattern, id).solve().message(), "Solving algorithm cannot complete this puzzle")
            << id;
}

TEST(Pattern, SolvesALineWithCountlessPlacements) {
    constexpr Size BOARD{200, 1};
    Grid<Square> picture(BOARD, Square::empty);
    // Fifty single squares leave 151 choose 50 ways to place the row, far too many to list one by
    // one.
    for (int x = 0; x < BOARD.w; x += 4)
        picture[x] = Square::full;
    Pattern::Solver solver(BOARD);
    EXPECT_TRUE(solver.solve(Pattern::compute_rowdata(picture)));
}

TEST(Pattern, ALongNarrowBoardSettlesForPlainLines) {
    EXPECT_FALSE(Player(pattern, "3x40#1").solve());
}

TEST(Pattern, ARowClueStaysOnThePictureOfATallBoard) {
    // Five ones with their gaps take 5 + 4 = 9 squares, the full width, so no row clue here can
    // have more numbers. A minus sign in a drawing call would mean a negative coordinate.
    const Player player(pattern, "9x30://///////1.1.1.1.1" + std::string(29, '/'));
    for (const std::string& call : player.position())
        EXPECT_EQ(call.find('-'), std::string::npos) << call;
}

}  // namespace
}  // namespace corvinta::test
