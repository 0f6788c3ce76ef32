/*
 * Tests Rectangles, in which edges are drawn until the board is cut into rectangles that each hold
 * one number equal to their area. Moves arrive as text, taps and drags, and the state's grid of
 * correct squares shows which rectangles count. The solver is tested on ambiguous and impossible
 * boards, on a board of the largest size, on useless stored solutions and on freshly generated
 * puzzles. In a description a letter skips as many squares as its place in the alphabet, and an
 * underscore parts two neighbouring numbers.
 */
#include "games/rect/rect.h"

#include "games/common/tiling.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

constexpr Tiling TILING{.tilesize = 24, .border = 18};

/// A square of four above a domino, and a column of three beside them.
constexpr std::string_view SMALL = "3:4a3c2b";

TEST(Rectangles, SeedsKeepTheirPuzzles) {
    expect_seeds(rect, {
                           {"7x7", "1", "b3_2e5b4j2b8a4c3c4_2_4a2_2a2c2a"},
                           {"9x9", "2", "h9_2a4g6_2b3b5c4b8e4e5b3c3n12c2a2f7"},
                           {"11x8e0.5", "1", "c6f2b9p16c10b15_4_4i2c4_4e3c2k4f3d"},
                           {"5x4a", "3", "a3d3f3_3_4a2a2"},
                       });
}

TEST(Rectangles, RefusesBadText) {
    // A 2 by 2 board needs exactly 4 squares: 1a2 describes 3, 1a2a describes 4 and is accepted,
    // and 1a2a3 describes 5.
    expect_refusals(rect, {
                              {"0x5", "Width and height must both be greater than zero"},
                              {"1", "Grid area must be greater than one"},
                              {"5e-1", "Expansion factor may not be negative"},
                              {"1000", "The board is too large"},
                              {"2:1a2", "Not enough data to fill grid"},
                              {"2:1a2a", ""},
                              {"2:1a2a3", "Too much data to fit in grid"},
                              {"2:04c", "Invalid character in game description"},
                          });
    // The edges H1,0, V0,1 and V3,1 lie on the rim of the board, which moves may not change.
    // R1,1,3,1 would reach column 1 + 3 = 4 on a board 3 wide, and the last size would overflow an
    // int when added to 1.
    expect_refused_moves(Player(rect, SMALL), {"", "H1,0", "V0,1", "V3,1", "H1", "X1,1", "R1,1,3,1",
                                               "R1,1,-1,1", "R1,1,1,2147483647"});
}

TEST(Rectangles, IsWonByTapsAndDrags) {
    Player player(rect, SMALL);
    // None of these may make a move: the middle of a square and a corner are not close to one
    // single edge, and the third point is on the rim. The drag after them ends off the board, so
    // the history still holds just the starting position.
    for (const Point idle :
         {TILING.centre({1, 1}), TILING.corner({1, 1}), TILING.corner({0, 1}) + Point{0, 12}})
        player.tap(idle);
    player.drag(TILING.centre({0, 0}), TILING.centre({5, 1}));
    EXPECT_EQ(player.history().statepos(), 1);

    // Five pixels left of the middle is enough to pick the left edge of the square.
    player.tap(TILING.centre({1, 0}) - Point{5, 0});
    // A drag between corners in one row of the grid has height 0 and draws a line instead of a
    // rectangle.
    player.drag(TILING.corner({0, 1}), TILING.corner({2, 1}));
    EXPECT_EQ(player.last_move(), "R0,1,2,0");
    EXPECT_EQ(player.text(), "+--+-----+\n"
                             "| 4|    3|\n"
                             "+--+--+  |\n"
                             "|        |\n"
                             "|        |\n"
                             "| 2      |\n"
                             "+--------+\n");

    player.event(TILING.centre({1, 1}), BUTTON_LEFT_PRESS);
    player.event(TILING.centre({0, 0}), BUTTON_LEFT_DRAG);
    EXPECT_EQ(player.status(), "2x2 ");
    player.event(TILING.centre({0, 0}), BUTTON_LEFT_RELEASE);
    // The new rectangle covers the three edges drawn so far and wipes them. The other five squares
    // still form one L-shaped region with two numbers, so just these 4 are correct.
    EXPECT_EQ(player.state<Rectangles>().correct.count(true), 4) << "the edges inside are cleared";
    EXPECT_EQ(player.outcome(), Outcome::playing);

    // This is the edge between the domino and the column of three, the last one missing. The point
    // is one pixel off the line and halfway down its row.
    player.tap(TILING.corner({2, 2}) + Point{1, 12});
    EXPECT_EQ(player.outcome(), Outcome::solved);
    EXPECT_EQ(player.status(), "COMPLETED!");
}

TEST(Rectangles, ARectangleIsCorrectWithOneNumberThatIsItsArea) {
    const auto correct_squares = [](std::string_view id) {
        return Player(rect, id).state<Rectangles>().correct.count(true);
    };
    // No edges are drawn, so the whole board is one rectangle of 4 squares. It fails with no
    // number, with a wrong one, or with two, even when the two add up to 4 as in 2:2b2.
    EXPECT_EQ(correct_squares("2:c4"), 4);
    for (const std::string_view id : {"2:d", "2:3c", "2:4b4", "2:2b2"})
        EXPECT_EQ(correct_squares(id), 0) << id;
}

TEST(Rectangles, SolveFailsWithoutExactlyOneSolution) {
    // The first board can be split into dominoes lying or standing. In 3x2:a4b2a the numbers add
    // up to the area, but either 2 by 2 block around the 4 also takes in the 2.
    for (const std::string_view id :
         {"2:2b2", "2:d", "2:3b1", "3x2:4a2_1b", "3x1:a2_2", "3x2:a4b2a", "2:4294967296c"}) {
        Player player(rect, id);
        EXPECT_EQ(player.solve().message(), "Unable to find a unique solution for this puzzle") << id;
        EXPECT_EQ(player.outcome(), Outcome::playing) << id;
    }
}

TEST(Rectangles, SolveCopesWithAsManyNumbersAsTheLargestBoardHolds) {
    // So many that the solver's sums over the numbers' indices outgrow an int.
    std::string ones = "256:1";
    // The underscore keeps the ones apart, as they would otherwise run together into one long
    // number.
    for (int square = 1; square < 256 * 256; ++square)
        ones += "_1";
    Player player(rect, ones);
    ASSERT_FALSE(player.solve());
    EXPECT_EQ(player.state<Rectangles>().correct.count(false), 0);
}

TEST(Rectangles, SolveIgnoresAStoredSolutionThatIsWrong) {
    const Rectangles::State first = *Rectangles::parse_desc({3, 3}, SMALL.substr(2));
    // Six digits for the upright edges, row by row, come before six for the level ones. 01 three
    // times sets column three apart, and 000110 draws the line above the domino.
    const std::string right = "S010101000110";
    // The other entries are a solution lacking the domino's line, an empty one, a legal move that
    // solves nothing and none at all. Each must lead to the same answer as the right one.
    for (const Aux& aux : {Aux(right), Aux("S010101000000"), Aux("S"), Aux("R0,0,2,2"), Aux()})
        EXPECT_EQ(*Rectangles::solve_game(first, first, aux), right) << aux.value_or("none");
}

TEST(Rectangles, OddShapesMakePuzzlesThatTheSolverFinishes) {
    for (const std::string params : {"1x2", "1x9e2", "9x1e2", "2x2", "3x3", "4x4", "2x12", "8x8e1e+30"}) {
        for (int seed = 0; seed < 10; ++seed) {
            // The description is generated apart from the player and passed in as text, so the
            // player gets no stored solution from the generator and Solve has to work it out.
            Player player(rect, params + ':' + *generate(rect, params, std::to_string(seed)));
            ASSERT_FALSE(player.solve()) << player.id();
            EXPECT_EQ(player.state<Rectangles>().correct.count(false), 0) << player.id();
            EXPECT_EQ(player.status(), "Auto-solved.");
        }
    }
}

}  // namespace
}  // namespace corvinta::test
