/*
 * Checks the network puzzle through Player, with fixed puzzles, refused text, solving, taps, keys
 * and saved views. Taps are given in pixels through one shared tiling, and the results are read
 * back as the last move, status, outcome or tiles. A test that scrolls also shows that screen
 * positions and board positions can differ.
 */
#include "games/net/net.h"

#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

using namespace wires;

constexpr Tiling TILING{.tilesize = 32, .border = 16};

TEST(Net, SeedsKeepTheirPuzzles) {
    expect_seeds(
        net, {
                 {"5x5", "4", "246129eb569be51755b19a168"},
                 {"7x7w", "2", "254a2d6bb356ba9eae891abd71ee9656381b224533468315c"},
                 {"6x5b0.7", "2", "35hcv8v8c2h4hbh7h7e8v2db3vha3ahdv74h585cv614"},
                 // Its first jumble leaves no wire loose, and the second turns the jumbled tiles on.
                 {"2x2a", "10", "116c"},
                 // Here a join of two parts rules out a loop at a tile next to the smaller part, not in it.
                 {"7x7w", "37", "28edc82e5db18432db477c2c7bec6eb98e1828287a5ac26c6"},
             });
}

TEST(Net, RefusesBadText) {
    expect_refusals(net,
                    {
                        {"0x5", "Width and height must both be greater than zero"},
                        {"1", "At least one of width and height must be greater than one"},
                        {"3b-0.1", "Barrier probability may not be negative"},
                        {"3b1.5", "Barrier probability may not be greater than 1"},
                        {"2x5w", "No wrapping puzzle with a width or height of 2 can have a unique solution"},
                        {"2x5wa", ""},
                        {"65536", "The board is too large"},
                        {"2x1:1v", "Game description shorter than expected"},
                        {"2x1:v14", "Game description contained unexpected character"},
                        {"2x1:14h4", "Game description longer than expected"},
                    });
    expect_refused_moves(Player(net, "2x1:22"), {"A0,0;X1,0", "A2,0", "L0,-1", "A0", "SS", ";", "A0,0;;"});
}

TEST(Net, TheSolverAloneFindsTheTreeThatWasGrown) {
    for (const std::string_view params : {"7x6", "6x7w", "3x3w", "9x2", "1x5w", "6x6wb0.3"}) {
        for (int seed = 0; seed < 20; ++seed) {
            Player player(net, std::string(params) + '#' + std::to_string(seed));
            // This player made the puzzle from a seed, while typed_in gets only its identifier.
            // Equal solve moves show that the tiles alone lead back to the same tree.
            ASSERT_FALSE(player.solve());
            Player typed_in(net, player.id());
            ASSERT_FALSE(typed_in.solve());
            EXPECT_EQ(typed_in.outcome(), Outcome::solved) << player.id();
            EXPECT_EQ(typed_in.last_move(), player.last_move()) << player.id();
        }
    }
}

TEST(Net, SolveRefusesAHopelessBoardAndGoesPartWayOnAnAmbiguousOne) {
    for (const std::string_view id : {"2x2:3333", "3x1:131", "2x1:1v4", "3x3w:333333333"})
        EXPECT_EQ(Player(net, id).solve().message(), "This puzzle has no loop-free solution") << id;

    // Solve succeeds here without finishing: it makes a move and marks the game as auto-solved,
    // but the outcome stays playing.
    Player player(net, "2x2w:1133");
    ASSERT_FALSE(player.solve());
    EXPECT_EQ(player.outcome(), Outcome::playing);
    EXPECT_TRUE(player.status().starts_with("Auto-solved. "));
}

TEST(Net, IsWonByTapsEvenIfItsFirstTileIsEmpty) {
    Player player(net, "2x2:0483");
    // These points are the corner where four tiles meet, a place one column right of the board,
    // and the board's left edge. None of them may turn a tile.
    for (const Point idle : {TILING.corner({1, 1}), TILING.centre({2, 0}), Point{16, 30}})
        player.tap(idle);
    EXPECT_FALSE(player.history().can_undo());

    // Three of the four tiles carry wires, and the empty one is left out of the total.
    EXPECT_EQ(player.status(), "Active: 1/3");
    player.tap(TILING.centre({1, 1}));
    player.tap(TILING.centre({1, 0}));
    EXPECT_EQ(player.status(), "Active: 2/3");
    EXPECT_EQ(player.outcome(), Outcome::playing);

    player.tap(TILING.centre({0, 1}));
    EXPECT_EQ(player.status(), "COMPLETED! Active: 3/3");
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Net, ALockedTileStaysAsItIs) {
    Player player(net, "3x3#1");
    const Sides before = player.state<Net>().tiles[{1, 1}];
    player.tap(TILING.centre({1, 1}), BUTTON_MIDDLE_PRESS);
    player.tap(TILING.centre({1, 1}));
    // The locked tile under the cursor must come through all three keys unchanged. Only after s
    // has unlocked it does d turn it, which the last move C1,1 shows.
    for (const int key : {'j', 'j', 'd'})
        player.key(key);
    EXPECT_EQ((player.state<Net>().tiles[{1, 1}]), before);
    EXPECT_EQ(player.stale_pixels(), std::vector<Point>()) << "the refused key still shows the cursor";

    player.key('s');
    player.key('d');
    EXPECT_EQ(player.last_move(), "C1,1");
}

TEST(Net, OnlyABoardWithAnOpenBorderScrolls) {
    Player player(net, "5x5wb0.5#1");
    player.key(KEY_LEFT | KEYMOD_BIT13);
    EXPECT_EQ(player.stale_pixels(), std::vector<Point>()) << "the margin loses its old barriers";
    // The view has moved by one column, so the tile drawn at (0, 0) is column 4 of the board, and
    // the move must name that one.
    player.tap(TILING.centre({0, 0}));
    EXPECT_EQ(player.last_move(), "A4,0");

    // This board wraps too, but its barriers close the border, so the origin has to stay at zero.
    ASSERT_FALSE(player.start("2x1w:2h2vh"));
    player.key(KEY_LEFT | KEYMOD_BIT13);
    EXPECT_EQ(player.ui<Net>().origin, Point());
}

TEST(Net, ASavedViewIsUsedOnlyWhereItLiesOnTheBoard) {
    const Player player(net, "5x3w#1");
    // The two halves are judged apart. On a 5 x 3 board column 5 is outside, so that origin falls
    // back to (0, 0) while its cursor is kept. The cursor (-1, 9) falls back to the middle, (2,
    // 1), while its origin is kept.
    for (const auto& [saved, used] :
         {std::pair{"O4,2;C0,1", "O4,2;C0,1"}, {"O5,0;C0,1", "O0,0;C0,1"}, {"O1,1;C-1,9", "O1,1;C2,1"}}) {
        Net::Ui ui = player.ui<Net>();
        Net::decode_ui(ui, saved);
        EXPECT_EQ(Net::encode_ui(ui), used);
    }
}

}  // namespace
}  // namespace corvinta::test
