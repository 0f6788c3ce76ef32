/*
 * Tests Slant, where each square takes one diagonal, clues at the vertices count the lines that
 * meet there, and no lines may close a loop. The player's side is covered by text moves, taps,
 * swapped buttons and error colours. The solver's side compares its answers with the generator's,
 * checks them against the rules on their own in is_answer, and compares a reused solver with a new
 * one. A grid of clues is one larger each way than the grid of squares.
 */
#include "games/slant/slant.h"

#include "core/dsf.h"
#include "games/common/clues.h"
#include "games/common/tiling.h"
#include "games/slant/solver.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

constexpr Tiling TILING{.tilesize = 32, .border = 32};
constexpr int COL_ERROR = 5;

TEST(Slant, SeedsKeepTheirPuzzles) {
    expect_seeds(slant, {
                            {"5x5de", "1", "a2a1c23a2c32a1a1a1b1b32c0c"},
                            {"8x8dh", "1", "e11b1a131b1a1a1b3d13a22a3b1a3b12a1c13a2b2a12c1a1212b11e1c"},
                            {"9x4dh", "2", "a11a11b1a1221c22c1a2b31b1b321a31a11c11b"},
                        });
}

TEST(Slant, RefusesBadText) {
    // Descriptions cover vertices, not squares: a 2 by 2 board has 9, so 4h gives 1 + 8 and is
    // accepted while h is too short and i0 too long. The 4 in a corner can never be met, but that
    // is left for Solve to report.
    expect_refusals(slant, {
                               {"1x5", "Width and height must both be at least two"},
                               {"65536x65536", "The board is too large"},
                               {"2:4h", ""},
                               {"2:5h", "Invalid character in game description"},
                               {"2:h", "Not enough data to fill grid"},
                               {"2:i0", "Too much data to fit in grid"},
                           });
    const Player player(slant, "2:i");
    // Each part of a move must be closed by a semicolon, even between two lines or after S.
    expect_refused_moves(player, {"/2,0", "C0,-1", "x0,0", "/0", "\\0,0/1,0", "S/0,0"});
    EXPECT_TRUE(player.accepts("\\0,0;/1,0;"));
}

TEST(Slant, IsWonByTaps) {
    Player player(slant, "2:d4d");
    // A left tap turns a blank square into a backslash and a backslash into a slash, so (1,0),
    // tapped twice, ends as a slash. The last two points are off the board and change nothing.
    for (const Point square : {Point{0, 0}, {1, 1}, {1, 0}, {1, 0}, {0, 1}, {-1, 0}, {2, 1}})
        player.tap(TILING.centre(square));
    EXPECT_EQ(player.text(), "+-+-+\n|\\|/|\n+-4-+\n|\\|\\|\n+-+-+\n");
    // The line in (0,1) runs past the middle, so just 3 lines meet there instead of 4. The board
    // is full, yet it is not won until that square is turned.
    EXPECT_TRUE(player.state<Slant>().is_broken({1, 1}));
    EXPECT_EQ(player.outcome(), Outcome::playing);

    player.tap(TILING.centre({0, 1}));
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Slant, TheEnvironmentCanSwapTheButtons) {
    for (const auto& [setting, left_move] : {std::pair{"no", "\\0,0"}, {"yes", "/0,0"}}) {
        the_host().environment = {{"SLANT_SWAP_BUTTONS", setting}};
        Player player(slant, "2:i");
        player.tap(TILING.centre({0, 0}));
        EXPECT_EQ(player.last_move(), left_move);
        // The two buttons step through the states in opposite directions, so the other button
        // takes back what the first one drew, whichever way they are assigned.
        player.tap(TILING.centre({0, 0}), BUTTON_RIGHT_PRESS);
        EXPECT_EQ(player.last_move(), "C0,0");
    }
    // The host is shared, so a setting left behind would swap the buttons in later tests too.
    the_host().environment.clear();
}

TEST(Slant, MarksALoopButNotTheLinesThatHangFromIt) {
    constexpr std::array<std::string_view, 4> LINES{R"(\/\\)", R"(/\\\)", R"(\\//)", R"(\\/\)"};
    constexpr std::array<std::string_view, 4> MARKED{".##.", "#..#", "#..#", ".##."};
    // The letter y skips 25 vertices, which is all of a 4 by 4 board's 5 by 5, so there are no
    // clues and only loops can be wrong.
    Player player(slant, "4:y");
    const Rect squares = player.state<Slant>().soln.points();
    // Each square is tapped once from blank, the right button giving a slash and the left one a
    // backslash.
    for (const Point p : squares)
        player.tap(TILING.centre(p), LINES[p.y][p.x] == '/' ? BUTTON_RIGHT_PRESS : BUTTON_LEFT_PRESS);
    EXPECT_EQ(player.outcome(), Outcome::playing);
    // The loop is a diamond of eight lines. Others, such as the one in (1,1), touch it at one end
    // without being part of it and must keep their normal colour.
    for (const Point p : squares)
        EXPECT_EQ(player.shows(TILING.centre(p), COL_ERROR), MARKED[p.y][p.x] == '#') << p.x << ',' << p.y;
}

TEST(Slant, HardPuzzlesNeedTheHardRulesWhichFindTheGeneratorsSolution) {
    using Verdict = Slant::Solver::Verdict;
    const Slant::Params params{7, 6, Slant::Difficulty::hard};
    Slant::Solver solver({params.w, params.h});
    // One random state runs through the whole loop, so the 20 puzzles differ but stay the same
    // from run to run.
    RandomState rs = random_new("hard");
    for (int i = 0; i < 20; ++i) {
        const Generated puzzle = Slant::new_game_desc(params, rs);
        const auto clues = Slant::parse_desc(params, puzzle.desc)->clues;
        // The same solver runs at the easy level first, so the hard run has to start afresh and
        // not from what the easy one left behind.
        EXPECT_EQ(solver.slant_solve(*clues, Slant::Difficulty::easy), Verdict::unfinished);
        EXPECT_EQ(solver.slant_solve(*clues, Slant::Difficulty::hard), Verdict::solved);
        EXPECT_EQ(Slant::encode_solution(solver.soln()), puzzle.aux);
    }
}

/// Whether the lines fill the board, meet every clue and close no loop.
bool is_answer(const Grid<Slant::Slash>& soln, const Slant::Clues& clues) {
    for (const Point vertex : clues.points())
        if (clues[vertex] && *clues[vertex] != Slant::vertex_degree(soln, vertex))
            return false;
    // A set for each vertex. A line joins the sets of its two ends, and if they are in one set
    // already, the line closes a loop. In a 2 by 2 diamond the first three lines link all four
    // outer vertices, so the fourth merge fails.
    Dsf corners = snew_dsf(clues.area());
    for (const Point square : soln.points()) {
        if (soln[square] == Slant::Slash::none)
            return false;
        const Slant::Ends ends = Slant::ends_of(square, soln[square]);
        if (!dsf_merge(corners, clues.index(ends.top), clues.index(ends.bottom)))
            return false;
    }
    return true;
}

/// Solves with a solver that has run before and with a new one, at both levels.
void expect_same_as_new(Slant::Solver& reused, const Slant::Clues& clues) {
    using Verdict = Slant::Solver::Verdict;
    for (const Slant::Difficulty diff : {Slant::Difficulty::easy, Slant::Difficulty::hard}) {
        // The reused solver goes first and its verdict is the one to match. Its lines are compared
        // just when the board is solved, as nothing is asked of a partial result.
        const Verdict verdict = reused.slant_solve(clues, diff);
        Slant::Solver fresh({clues.w() - 1, clues.h() - 1});
        ASSERT_EQ(fresh.slant_solve(clues, diff), verdict) << encode_digit_clues(clues);
        if (verdict == Verdict::solved) {
            EXPECT_EQ(fresh.soln(), reused.soln());
            EXPECT_TRUE(is_answer(reused.soln(), clues)) << encode_digit_clues(clues);
        }
    }
}

/// The solver keeps its counts and its lists of places to look at from one run to the next. No run may
/// depend on those before it, and whatever the clues, even broken ones, a board that it calls solved is one.
TEST(Slant, EachSolveStandsAloneAndFindsOnlyAnswers) {
    RandomState rs = random_new("alone");
    for (const auto& [w, h] : {std::pair{2, 2}, {3, 2}, {4, 4}, {6, 5}}) {
        const Slant::Params params{w, h, Slant::Difficulty::hard};
        Slant::Solver reused({w, h});
        for (int i = 0; i < 40; ++i) {
            // The clues are copied, since they are changed below. The six changes pile up on one
            // copy, so later rounds stray further from a puzzle that can be solved.
            Slant::Clues clues = *Slant::parse_desc(params, Slant::new_game_desc(params, rs).desc)->clues;
            for (int change = 0; change < 6; ++change) {
                // Take a clue away, or put in one that may well be wrong.
                const Point vertex = clues.point(random_upto(rs, clues.area()));
                clues[vertex] = random_upto(rs, 2) == 0 ? std::nullopt : std::optional(random_upto(rs, 5));
                expect_same_as_new(reused, clues);
            }
        }
    }
}

TEST(Slant, SolveSaysWhyItFails) {
    EXPECT_EQ(Player(slant, "2:i").solve().message(), "Unable to find a unique solution for this puzzle");
    // A corner vertex touches a single square, so it can never have 4 lines.
    EXPECT_EQ(Player(slant, "2:4h").solve().message(), "This puzzle is not self-consistent");
    // A 0 in the middle turns all four lines away from it, and together they form a diamond around
    // it.
    EXPECT_EQ(Player(slant, "2:d0d").solve().message(), "This puzzle is not self-consistent") << "a loop";
}

TEST(Slant, SolveIgnoresAStoredSolutionThatIsWrong) {
    const Slant::State first = *Slant::parse_desc({2, 2}, "d4d");
    // The first string is full but wrong, the second has 2 lines for 4 squares, and the third
    // starts correctly but ends in a character that is no line. The answer must be worked out from
    // the clues instead.
    for (const char* aux : {"////", "\\/", "\\//x"})
        EXPECT_EQ(*Slant::solve_game(first, first, aux), R"(S;\0,0;/1,0;/0,1;\1,1)") << aux;
}

}  // namespace
}  // namespace corvinta::test
