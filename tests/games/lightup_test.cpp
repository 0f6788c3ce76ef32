#include "games/lightup/lightup.h"

#include "games/common/tiling.h"
#include "games/lightup/solver.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

using Difficulty = LightUp::Difficulty;

constexpr Tiling TILING{.tilesize = 32, .border = 16};

LightUp::State generated(std::string_view params, int seed) {
    LightUp::Params decoded;
    LightUp::decode_params(decoded, params);
    return *LightUp::parse_desc(decoded, *generate(lightup, params, std::to_string(seed)));
}

/// By trying a light, and no light, on every square from the given index on.
int count_solutions(LightUp::State& state, int from = 0) {
    if (from == state.squares.area())
        return state.grid_correct();
    int count = count_solutions(state, from + 1);
    // A square that is black or lit by an earlier light can't take one, which also keeps lights
    // from seeing each other. The light is taken away after the recursion, so the caller gets its
    // state back unchanged. The work grows exponentially with the open squares, so boards must
    // stay small.
    if (state.squares[from].is_dark()) {
        state.set_mark(state.squares.point(from), LightUp::Mark::light);
        count += count_solutions(state, from + 1);
        state.set_mark(state.squares.point(from), LightUp::Mark::none);
    }
    return count;
}

TEST(LightUp, SeedsKeepTheirPuzzles) {
    expect_seeds(lightup,
                 {
                     {"7x7b20s4d0", "1", "b11p2Bb0b01pBBb"},
                     {"8x6b25s1d1", "4", "1f2dBcBb0bBa2bBb1eBcBfB"},
                     {"7x5b30s3d2", "1", "a2BaB1d1m2dBBaB0a"},
                     // The middle row's left half is copied onto its right.
                     {"7x5b30s2d1", "2", "a2c1bB1eBc0eBBb0c1a"},
                     {"14x14b20s2d2", "3",
                      "Ba1a1e0fBeBc2b1aB1b1g1f0bBf1aBfBe0e01cBbBaBBhB3a3bBcB1eBe0f0aBf0b0f1gBb01a2b3c0e"
                      "BfBe2a1aB"},
                 });
}

TEST(LightUp, ReadsPartialParameters) {
    // An r alone gives difficulty 2, but a d after it wins.
    for (const auto& [text, full] : {std::pair{"9", "9x7b20s4d0"},
                                     {"8x6b30s1", "8x6b30s1d0"},
                                     {"8x8r", "8x8b20s4d2"},
                                     {"8x8rd1", "8x8b20s4d1"}})
        EXPECT_EQ(lightup.encode_params(params_of(lightup, text), true), full);
}

TEST(LightUp, RefusesBadText) {
    // Squares are counted against the 6 of a 3 x 2 board: d4 covers 5 and d4b covers 7. A square
    // has four neighbours, so 5 can't be a clue.
    expect_refusals(lightup, {
                                 {"1x5", "Width and height must be at least 2"},
                                 {"65536x65536", "The board is too large"},
                                 {"7x7b4", "Percentage of black squares must be between 5% and 100%"},
                                 {"7x6s4", "4-fold symmetry is only available with square grids"},
                                 {"7x7s5", "Unknown symmetry type"},
                                 {"7x7d3", "Unknown difficulty level"},
                                 {"2x2s3", "4-fold symmetry needs a grid larger than 2x2"},
                                 {"7x7b100s4d1", "A grid of nothing but black squares can only be easy"},
                                 {"3x2:d4", "Game description shorter than expected"},
                                 {"3x2:d5a", "Game description contained unexpected character"},
                                 {"3x2:d4b", "Game description longer than expected"},
                                 {"3x2:f4", "Game description longer than expected"},
                             });
    expect_refused_moves(Player(lightup, "3x3:d4d"),
                         {"", "L1,1", "L0,0;I1,1", "L3,0", "L0", "X0,0", "S;;", "Sx"});
}

TEST(LightUp, PuzzlesHaveOneSolutionAndNeedTheirDifficulty) {
    for (int seed = 0; seed < 15; ++seed) {
        const int level = seed % 3;
        LightUp::State puzzle = generated("5x5b20s0d" + std::to_string(level), seed);
        EXPECT_EQ(count_solutions(puzzle), 1) << seed;
        // A puzzle must fail at the levels below its own as well as be solved at its own and
        // above.
        for (const Difficulty tried : {Difficulty::easy, Difficulty::tricky, Difficulty::hard})
            EXPECT_EQ(LightUp::Solver(puzzle).puzzle_is_good(tried), to_index(tried) >= level) << seed;
    }
}

TEST(LightUp, SettlesForAnEasierPuzzleWhereThereIsNoHarderOne) {
    EXPECT_TRUE(LightUp::Solver(generated("3x3s4d1", 1)).puzzle_is_good(Difficulty::easy));
    EXPECT_TRUE(LightUp::Solver(generated("4x4s4d2", 1)).puzzle_is_good(Difficulty::tricky));
}

TEST(LightUp, IsWonByTapsAndShowsLightsThatSeeEachOther) {
    constexpr int COL_LIGHT = 3;
    constexpr int COL_ERROR = 5;
    Player player(lightup, "3x3:d4d");
    // A 4 needs lights on all its neighbours. The extra one at 0,0 sees those at 1,0 and 0,1,
    // while 2,1 stays in the clear; the last tap, on the clue, does nothing.
    for (const Point cell : {Point{0, 0}, {1, 0}, {0, 1}, {2, 1}, {1, 2}, {1, 1}})
        player.tap(TILING.centre(cell));
    EXPECT_EQ(player.outcome(), Outcome::playing);
    EXPECT_TRUE(player.shows(TILING.centre({1, 0}), COL_ERROR));
    EXPECT_TRUE(player.shows(TILING.centre({2, 1}), COL_LIGHT));

    player.tap(TILING.centre({0, 0}));
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(LightUp, LightsAndMarksKeepEachOtherOut) {
    Player player(lightup, "3x2:d1B");
    // Puts a light at 0,0 and a mark at 0,1; i on the light, select on the mark and the two taps
    // after them must change nothing.
    for (const int key : std::initializer_list<int>{KEY_UP, ' ', 'i', KEY_DOWN, KEY_DOWN, 'i', KEY_SELECT})
        player.key(key);
    player.tap(TILING.centre({0, 1}));
    player.tap(TILING.centre({0, 0}), BUTTON_RIGHT_PRESS);
    EXPECT_EQ(player.text(), "+-+-+-+\n|L|.|.|\n+-+-+-+\n|x|1|#|\n+-+-+-+\n");
}

TEST(LightUp, AKeyThatOnlyShowsTheCursorDrawsIt) {
    constexpr int COL_CURSOR = 6;
    Player player(lightup, "2x2:Bc");
    // Square 0,0 is black, so the key can set no light there and the cursor is all that changes.
    player.key(KEY_SELECT);
    EXPECT_TRUE(player.shows(TILING.corner({0, 0}) + Point{16, 4}, COL_CURSOR));
}

TEST(LightUp, SolveBuildsOnThePlayersLightsIfItCan) {
    Player open(lightup, "2x2:d");
    open.tap(TILING.centre({0, 0}));
    ASSERT_FALSE(open.solve());
    // Either diagonal solves this board; the light at 0,0 picks the one with 1,1.
    EXPECT_EQ(open.last_move(), "S;L1,1");

    Player astray(lightup, "3x3:d4d");
    astray.tap(TILING.centre({0, 0}));
    astray.tap(TILING.centre({2, 1}), BUTTON_RIGHT_PRESS);
    ASSERT_FALSE(astray.solve());
    // L0,0 toggles the wrong light off, and L2,1 lights a square that bore a mark.
    EXPECT_EQ(astray.last_move(), "S;L0,0;L0,1;L1,0;L1,2;L2,1");
    EXPECT_EQ(astray.outcome(), Outcome::solved);

    // Black squares shut in the corners, so each needs its own light and the clue 1 between two of
    // them would count 2.
    EXPECT_EQ(Player(lightup, "3x3:a1aBaBa1a").solve().message(), "Puzzle is not self-consistent.");
}

}  // namespace
}  // namespace corvinta::test
