/*
 * Plays the bridges puzzle through a Player that is fed pointer events, keys and move strings, and
 * judges it by the board text, last move, outcome and pixel colours it gives back. Other tests
 * hand a puzzle's network straight to the solver to measure how hard it is. A board is named by
 * its parameters followed either by # and a seed or by a colon and a layout, in which a letter
 * skips as many squares as its place in the alphabet.
 */
#include "games/bridges/bridges.h"

#include "games/bridges/solver.h"
#include "games/common/tiling.h"
#include "tests/support/recorder.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

// Pointer positions and sampled pixels are worked out from these figures, so they have to agree
// with the tile size and border at which the Player draws.
constexpr Tiling TILING{.tilesize = 24, .border = 12};
constexpr int COL_DRAGGED = 4;
constexpr int COL_WARNING = 8;

constexpr std::string_view CORNERS = "3x3m2:2a2c2a2";
// Islands of 1 in the middle of each side, so that the two possible spans cross in the centre
// square.
constexpr std::string_view PLUS = "3x3m2:a1a1a1a1a";

/// As on the handheld, which reports every release at the board's corner.
void build(Player& player, Point from, Point to) {
    player.event(TILING.centre(from), BUTTON_LEFT_PRESS);
    player.event(TILING.centre(to), BUTTON_LEFT_DRAG);
    player.event({0, 0}, BUTTON_LEFT_RELEASE);
}

bool ring_shows(Player& player, Point island, int colour) {
    return player.shows(TILING.centre(island) + Point{0, -13}, colour);
}

bool solves(std::string_view id, int difficulty) {
    // The network is copied out because the Player is a temporary that is gone after this
    // statement.
    Bridges::Network network = Player(bridges, id).state<Bridges>().network;
    return Bridges::Solver::solve_from_scratch(network, difficulty);
}

TEST(Bridges, SeedsKeepTheirPuzzles) {
    expect_seeds(bridges, {
                              {"7x7i30e10m2d0", "1", "2c1c2d3g2a4a3c1g2d2c4a4"},
                              {"7x7i30e10m2d1", "1", "a3a4b31g2p1a3a2a4a1a2e2"},
                              {"10x10i30e10m2d2", "1", "4a3a2a5a2h1a22b3b4a1k4a5d3a3t6a5j4a2a2b3a3c4b3"},
                              {"9x6i25e30m3Ld1", "1", "5g5a2e4j6f4j2a2e4"},
                          });
}

TEST(Bridges, RefusesBadText) {
    // z skips 26 squares and w 23, which is exactly the 49 of a 7 x 7 board; zv stops at 48 and zx
    // runs to 50. In 3:1b1e the second island is square 3, directly below the first.
    expect_refusals(bridges, {
                                 {"2x9", "Width and height must be at least 3"},
                                 {"7m5", "Too many bridges."},
                                 {"65536x65536", "The board is too large"},
                                 {"7i31", "%age of island squares must be between 1% and 30%"},
                                 {"7e101", "Expansion factor must be between 0 and 100"},
                                 {"3", "The board is too small for this %age of island squares"},
                                 {"7i5", "The board is too small for this %age of island squares"},
                                 {"7m1d1", "Medium puzzles with loops need at least 2 bridges per direction"},
                                 {"7m1Ld1", ""},
                                 {"7:zw", ""},
                                 {"7:zv", "Game description shorter than expected"},
                                 {"7:zx", "Game description longer than expected"},
                                 {"7:zw1", "Game description longer than expected"},
                                 {"7:zHv", "Game description containers unexpected character"},
                                 {"3:1b1e", "Game description has two islands side by side"},
                             });
    const Player player(bridges, PLUS);
    // Crossing is judged on the result of the whole move string: here the second part crosses the
    // first, but the third takes the first away again. The last refused string below ends with the
    // crossing still there.
    EXPECT_TRUE(player.accepts("L1,0,1,2,1;L2,1,0,1,2;L1,0,1,2,0;"));
    expect_refused_moves(player, {"", "L1,0,1,2,3", "L1,0,1,2,-1", "L1,0,1,2", "L1,0,0,1,1", "N1,0,1,0",
                                  "M1,1", "M1,3", "SS", "L1,0,1,2,1;L0,1,2,1,1"});
}

TEST(Bridges, PuzzlesNeedExactlyTheirDifficulty) {
    for (const std::string params : {"7m2d", "7m3Ld"})
        for (const int difficulty : {Bridges::MEDIUM, Bridges::HARD}) {
            const std::string id = params + std::to_string(difficulty) + "#9";
            // The solver must manage at the level written into the id and fail one level below it.
            EXPECT_TRUE(solves(id, difficulty)) << id;
            EXPECT_FALSE(solves(id, difficulty - 1)) << id;
        }
}

TEST(Bridges, SolveDoesNotDependOnTheOrderOfTheIslands) {
    const std::string id = Player(bridges, "15d2#4").id();
    // The plain solver gives up on this layout, yet Solve must succeed: solve() returns an error
    // that tests as true, so the second EXPECT_FALSE asks for success.
    EXPECT_FALSE(solves(id, Bridges::HARD));
    EXPECT_FALSE(Player(bridges, id).solve());
}

TEST(Bridges, ABoardTooSmallForItsDifficultyGetsAnEasierPuzzle) {
    EXPECT_TRUE(solves("3x4d2#1", Bridges::EASY));
}

TEST(Bridges, IsWonByDragsThatAreReleasedAtTheCorner) {
    Player player(bridges, CORNERS);
    // A drag needs only to point towards an island: (1, 0) is an empty square, and the bridge
    // still runs on to (2, 0).
    for (int twice = 0; twice < 2; ++twice) {
        build(player, {0, 0}, {1, 0});
        build(player, {2, 2}, {0, 2});
    }
    EXPECT_EQ(player.text(), "2=2\n...\n2=2\n");
    EXPECT_TRUE(ring_shows(player, {0, 0}, COL_WARNING)) << "each pair is finished but cut off";
    EXPECT_EQ(player.outcome(), Outcome::playing);

    // With at most two bridges to a span, the next drag takes them from 2 back to 0 and the one
    // after that to 1. Together with the two columns below, this closes a ring in which each
    // island has its 2.
    for (int twice = 0; twice < 2; ++twice) {
        build(player, {0, 0}, {2, 0});
        build(player, {0, 2}, {2, 2});
    }
    build(player, {0, 0}, {0, 2});
    build(player, {2, 2}, {2, 0});
    EXPECT_EQ(player.text(), "2-2\n|.|\n2-2\n");
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Bridges, AForbiddenLoopIsShownAndDoesNotWin) {
    Player player(bridges, "3x3m2L:2a2c2a2");
    for (const Point corner : {Point{0, 0}, Point{2, 2}}) {
        build(player, corner, {2, 0});
        build(player, corner, {0, 2});
    }
    EXPECT_TRUE(player.shows(TILING.centre({1, 0}), COL_WARNING));
    EXPECT_EQ(player.outcome(), Outcome::playing);
}

TEST(Bridges, DragsThatLeadNowhereBuildNothing) {
    Player player(bridges, PLUS);
    build(player, {1, 0}, {1, -1});
    build(player, {1, 0}, {1, 0});
    EXPECT_FALSE(ring_shows(player, {1, 0}, COL_DRAGGED));

    // The tap marks the island (1, 2). The drag towards it must then add no move, so the mark is
    // still the last one.
    player.tap(TILING.centre({1, 2}));
    build(player, {1, 0}, {1, 2});
    EXPECT_EQ(player.last_move(), "M1,2");

    // A right drag forbids the span, and the left drag over the same span must leave that as the
    // last move.
    player.drag(TILING.centre({0, 1}), TILING.centre({2, 1}), BUTTON_RIGHT_PRESS);
    build(player, {0, 1}, {2, 1});
    EXPECT_EQ(player.last_move(), "N0,1,2,1");
}

TEST(Bridges, ARedoDuringADragCannotMakeBridgesCross) {
    Player player(bridges, PLUS);
    build(player, {1, 0}, {1, 2});
    player.undo();
    player.event(TILING.centre({0, 1}), BUTTON_LEFT_PRESS);
    player.event(TILING.centre({2, 1}), BUTTON_LEFT_DRAG);
    // The redo brings the vertical bridge back after the horizontal drag has chosen its target, so
    // the release has to check for crossings again.
    player.redo();
    player.event({0, 0}, BUTTON_LEFT_RELEASE);
    EXPECT_EQ(player.text(), ".1.\n1|1\n.1.\n");
}

TEST(Bridges, TheHintGoesOnFromThePlayersBridgesAndSolveReplacesThem) {
    Player player(bridges, "5x3m2:1a3a2j");
    build(player, {0, 0}, {2, 0});
    player.key('h');
    // The 1 already has its bridge, so it is marked; the 3 has one of three, so the other two must
    // go to the island at (4, 0).
    EXPECT_EQ(player.last_move(), "S;M0,0;L2,0,4,0,2;M2,0;M4,0");

    player.restart();
    build(player, {0, 0}, {2, 0});
    build(player, {0, 0}, {2, 0});
    ASSERT_FALSE(player.solve());
    EXPECT_EQ(player.text(), "1-3=2\n.....\n.....\n");

    EXPECT_EQ(Player(bridges, PLUS).solve().message(), "Game does not have a (non-recursive) solution.");
}

TEST(Bridges, PrintsEveryBridgeOfASpan) {
    Player player(bridges, "3x3m4:4a4f");
    ASSERT_FALSE(player.solve());
    Recorder recorder;
    Drawing dr = drawing_new(recorder);
    Bridges::game_print(dr, player.state<Bridges>(), 100);
    // The one span holds four bridges, and each must reach the printer as a line of its own.
    EXPECT_EQ(std::ranges::count_if(
                  recorder.calls,
                  [](const auto& call) { return call.starts_with("line ") && call.ends_with("colour 0"); }),
              4);
}

}  // namespace
}  // namespace corvinta::test
