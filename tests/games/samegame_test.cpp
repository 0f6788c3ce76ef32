/*
 * Tests Samegame, where a first press on a region of equal neighbours selects it and a second
 * removes it, after which tiles fall down and empty columns close up. Scripted games check the
 * score, the win and the loss. For generated boards, can_be_cleared plays the same two presses
 * through interpret_move and execute_move and searches every order of removal. That covers boards
 * from seeds as well as boards taken straight from soluble_board.
 */
#include "games/samegame/samegame.h"

#include "games/common/tiling.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

constexpr Tiling TILING{.tilesize = 32, .border = 16};

TEST(Samegame, SeedsKeepTheirPuzzles) {
    expect_seeds(
        samegame,
        {
            {"5x5c3s2", "1", "2,1,2,1,2,2,1,1,2,2,3,2,3,1,3,3,1,3,2,1,2,2,1,2,3"},
            {"7x4c4s1", "2", "4,4,4,2,2,1,3,1,2,4,3,4,1,4,1,1,2,2,3,2,3,2,3,3,1,3,2,3"},
            {"9x4c4s1", "6", "4,1,4,1,3,3,4,2,3,2,3,4,3,1,1,2,2,4,2,3,2,1,2,1,2,3,4,4,2,4,4,2,3,3,4,3"},
            {"3x11c5", "2", "2,5,5,2,1,2,5,1,3,5,2,1,4,5,1,4,5,3,3,2,2,3,4,5,5,3,5,2,2,4,4,4,3"},
        });
}

TEST(Samegame, RefusesBadText) {
    // With the suffix r two colours are enough, without it three are needed. The last entry feeds
    // a generated board's own id back in, which must be accepted.
    expect_refusals(samegame, {
                                  {"0x3", "Width and height must both be positive"},
                                  {"5c10", "Maximum of 9 colours"},
                                  {"5c2", "Number of colours must be at least three"},
                                  {"1", "Grid area must be greater than 1"},
                                  {"5c1r", "Number of colours must be at least two"},
                                  {"2c3r", "Too many colours makes given grid size impossible"},
                                  {"5c3s3", "Scoring system not recognised"},
                                  {"2:1,2,3,4", "Colour out of range"},
                                  {Player(samegame, "3c2r#1").id(), ""},
                              });
    // Tiles are numbered from 0 to 3 here, so M4 is the first index past the end.
    expect_refused_moves(Player(samegame, "2:1,1,2,2"), {"", "0,1", "M4", "M0,-1", "M0x"});
}

TEST(Samegame, IsWonByTappingEachRegionTwice) {
    Player player(samegame, "3x3:1,2,3,2,2,3,1,2,1");
    // The tile at (0,0) has no equal neighbour, so nothing is selected and the status shows the
    // score alone.
    player.tap(TILING.centre({0, 0}));
    EXPECT_EQ(player.status(), "Score: 0");
    player.tap(TILING.centre({1, 1}));
    EXPECT_EQ(player.status(), "Score: 0  Selected: 4 (4)");
    // Another tile of the selected region works as well as the one first pressed. Removing the
    // four 2s empties the middle column, so the right-hand column moves over next to the left one.
    player.tap(TILING.centre({1, 0}));
    EXPECT_EQ(player.text(), " 3 \n13 \n11 \n");

    for (const Point region : {Point{1, 0}, Point{0, 2}}) {
        EXPECT_EQ(player.outcome(), Outcome::playing);
        player.tap(TILING.centre(region));
        player.tap(TILING.centre(region));
    }
    EXPECT_EQ(player.outcome(), Outcome::solved);
    // Under these rules n tiles score (n - 2) squared: 4 for the four 2s, 0 for the two 3s and 1
    // for the three 1s that are left.
    EXPECT_EQ(player.status(), "COMPLETE! Score: 5");
}

TEST(Samegame, IsLostWhenNoMoveIsLeft) {
    Player player(samegame, "2x2c3s1:1,2,3,2");
    // The only pair is the two 2s in the right-hand column, so the cursor has to be there after
    // the left key. One key selects the pair and the next removes it for (2 - 1) squared = 1,
    // leaving 1 above 3.
    for (const int key : std::initializer_list<int>{KEY_LEFT, KEY_SELECT, '\r'})
        player.key(key);
    EXPECT_EQ(player.outcome(), Outcome::lost);
    EXPECT_EQ(player.status(), "Cannot move! Score: 1");
}

// Depth-first search over the regions that can be removed. Each removal takes at least two tiles
// away, so it ends, but the number of orders grows fast and the boards must stay small.
bool can_be_cleared(const Samegame::State& state) {
    for (const Point p : state.tiles.points()) {
        // A new Ui for each tile makes the first touch select and the second remove. A selection
        // left over from another tile would upset that.
        Samegame::Ui ui;
        const auto touch = [&] {
            return Samegame::interpret_move(state, ui, {.tilesize = 32}, TILING.centre(p), BUTTON_LEFT_PRESS);
        };
        touch();
        // A region is tried only from the tile that comes first in its selection, not once for
        // each of its tiles. A tile on its own leaves the selection empty.
        if (!ui.selected.empty() && ui.selected[0] == state.tiles.index(p) &&
            can_be_cleared(*Samegame::execute_move(state, *touch())))
            return true;
    }
    return state.complete;
}

TEST(Samegame, SolubleBoardsCanBeCleared) {
    for (const std::string params : {"1x7c3", "7x1c3", "2x5c4", "5x5c3", "4x5c9"})
        for (int seed = 0; seed < 10; ++seed)
            EXPECT_TRUE(
                can_be_cleared(Player(samegame, params + "#" + std::to_string(seed)).state<Samegame>()))
                << params << '#' << seed;
}

TEST(Samegame, ABoardThatWasNotFilledInTimeCanStillBeCleared) {
    RandomState rs = random_new("1");
    int unfilled = 0;
    for (int i = 0; i < 20; ++i) {
        const Grid<int> tiles = Samegame::soluble_board({.w = 5, .h = 5}, 2, rs);
        // Counts the boards that still have empty squares. If there were none, the test would
        // never meet the case it is about, hence the check after the loop.
        unfilled += tiles.count(Samegame::EMPTY) > 0;
        EXPECT_TRUE(can_be_cleared({tiles}));
    }
    EXPECT_GT(unfilled, 0);
}

TEST(Samegame, APressOffTheBoardTakesTheCursorOffTheScreen) {
    Player player(samegame, "2:1,1,2,2");
    player.key(KEY_DOWN);
    // The pixel (0,0) lies in the 16-pixel border, so it belongs to no tile.
    player.tap({0, 0});
    EXPECT_FALSE(player.ui<Samegame>().cursor_shown);
    EXPECT_EQ(player.stale_pixels(), std::vector<Point>());
}

}  // namespace
}  // namespace corvinta::test
