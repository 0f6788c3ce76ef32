/*
 * Tests Pegs through text moves, pointer events and the rendered board. In a description P is a
 * peg, H a hole and O a square outside the board. An exhaustive search over can_jump and
 * execute_move proves that small random boards can be won, while the pointer tests replay one tiny
 * board whose solution is two jumps.
 */
#include "games/pegs/pegs.h"

#include "games/common/tiling.h"
#include "tests/support/testing.h"

#include <fmt/core.h>

namespace corvinta::test {
namespace {

constexpr Tiling TILING{.tilesize = 33, .border = 16};
constexpr int COL_PEG = 3;

/// A press and a release with no drag between them, which is all that the handheld sends.
void jump(Player& player, Point from, Point to) {
    player.event(TILING.centre(from), BUTTON_LEFT_PRESS);
    player.event(TILING.centre(to), BUTTON_LEFT_RELEASE);
}

// Tries each legal jump and recurses into the state after it. A jump takes a peg off the board, so
// the depth stays below the number of pegs. When no jump leads to a win, the answer is whether
// this state itself is complete.
bool can_be_won(const Pegs::State& state) {
    for (const Point from : state.grid.points())
        for (const Point step : ORTHOGONAL_STEPS) {
            const Point to = from + step * 2;
            if (state.can_jump(from, to) &&
                can_be_won(
                    *Pegs::execute_move(state, fmt::format("{},{}-{},{}", from.x, from.y, to.x, to.y))))
                return true;
        }
    return state.completed;
}

TEST(Pegs, SeedsKeepTheirPuzzles) {
    expect_seeds(pegs, {
                           {"7x7cross", "1", "OOPPPOOOOPPPOOPPPPPPPPPPHPPPPPPPPPPOOPPPOOOOPPPOO"},
                           {"7x7octagon", "1", "OOPPHOOOPPPPPOPPPPPPPPPPPPPPPPPPPPPOPPPPPOOOPPPOO"},
                           {"5x5random", "1", "OPPPPPPHPPPPPPPOPPPPOOOOH"},
                           {"8x6random", "1", "OPPHPPOOOPPPPOOOPPPPPOOOPPHPPHPPOPPPPOPOOOPOOOPO"},
                       });
}

TEST(Pegs, RefusesBadText) {
    // The 2^32 squares of 65536x65536 would count as 0 in 32 bits and so match the empty
    // description, which is why the size has to be refused first.
    expect_refusals(pegs, {
                              {"3x7random", "Width and height must both be greater than three"},
                              {"8x7octagon", "This board type is only supported at 7x7"},
                              {"-1:P", "Width and height must both be at least one"},
                              {"65536x65536:", "The board is too large"},
                              {"3x1:PPH", ""},
                              {"3x1:PP", "Game description is wrong length"},
                              {"3x1:PPh", "Invalid character in game description"},
                          });
    // The rows are PPHH, PPPH and OHHH. Among the refused jumps, 1,0-3,0 passes over a hole,
    // 0,1-2,1 lands on a peg, 0,0-0,2 lands outside the board's shape and 2,0-2,2 starts from a
    // hole.
    const Player player(pegs, "4x3:PPHHPPPHOHHH");
    EXPECT_TRUE(player.accepts("0,0-2,0"));
    expect_refused_moves(player, {"", "0,0", "0,0-3,0", "0,0-2,2", "0,0-2,1", "1,0-3,0", "0,1-2,1", "0,0-0,2",
                                  "2,0-2,2", "1,0--1,0"});
}

TEST(Pegs, RandomBoardsCanBeWon) {
    const Rehearsal searching;
    for (int seed = 0; seed < 20; ++seed) {
        const Player player(pegs, "4x4random#" + std::to_string(seed));
        EXPECT_TRUE(can_be_won(player.state<Pegs>())) << player.id();
    }
}

TEST(Pegs, SettlesForABoardThatDoesNotSpanALongStrip) {
    // The four leading O are the whole top row, which the generated shape does not reach.
    EXPECT_TRUE(generate(pegs, "4x60random", "1")->starts_with("OOOO"));
}

TEST(Pegs, IsWonWithoutAnyDrag) {
    Player player(pegs, "3x3:PPHOOPOOH");
    // Neither jump is legal: the first goes one square instead of two and the second ends above
    // the board. The text that follows must therefore still be the starting position.
    jump(player, {0, 0}, {1, 0});
    jump(player, {2, 1}, {2, -1});
    EXPECT_EQ(player.text(), "**-\n  *\n  -\n");

    jump(player, {0, 0}, {2, 0});
    EXPECT_EQ(player.outcome(), Outcome::playing);
    // The first jump put a peg at (2,0), right above the one at (2,1). Jumping over that one
    // leaves a single peg, which wins.
    jump(player, {2, 0}, {2, 2});
    EXPECT_EQ(player.text(), "---\n  -\n  *\n");
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Pegs, ADraggedPegLeavesItsCellAndNoTrail) {
    Player player(pegs, "3x3:PPHOOPOOH");
    const Point home = TILING.centre({0, 0});
    const Point away = TILING.centre({0, 2});
    player.event(home, BUTTON_LEFT_PRESS);
    player.event(away, BUTTON_LEFT_DRAG);
    EXPECT_FALSE(player.shows(home, COL_PEG));
    EXPECT_TRUE(player.shows(away, COL_PEG));

    // The square (0,2) is outside the board's shape, so the drop makes no move: the peg must be
    // drawn at home again and wiped from where it was let go.
    player.event(away, BUTTON_LEFT_RELEASE);
    EXPECT_TRUE(player.shows(home, COL_PEG));
    EXPECT_FALSE(player.shows(away, COL_PEG));
}

}  // namespace
}  // namespace corvinta::test
