/*
 * Checks the Zavod loop puzzle from three sides: through a Player that is given ids and taps,
 * through parse_desc and execute_move on bare states, and through the Solver with explicit bounds.
 * Uniqueness is judged without the solver, by holding generated clues against a list of the loops
 * that fit on a 4 x 4 board. The last test runs SiteClasses beside a union-find forest and
 * compares the two after each merge.
 */
#include "games/zavod/zavod.h"

#include "games/common/tiling.h"
#include "games/zavod/site_classes.h"
#include "games/zavod/solver.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

constexpr Tiling TILING{.tilesize = 32, .border = 16};

// Half a tile is 16 pixels, so 12 from the centre falls 4 short of the line: closest to that side
// and still inside the square.
void tap_side(Player& player, Point square, Point side, int press = BUTTON_LEFT_PRESS) {
    player.tap(TILING.centre(square) + side * 12, press);
}

// Draws the four sides of a square; on sides already drawn, the same four taps clear them.
void tap_round(Player& player, Point square) {
    for (const Point side : ORTHOGONAL_STEPS)
        tap_side(player, square, side);
}

/// The full clues of every loop on a 4 x 4 board, found by outlining each set of squares.
std::vector<Grid<int>> all_small_loops() {
    constexpr Size BOARD{4, 4};
    const Rehearsal trying;
    const Zavod::State blank = *Zavod::parse_desc({4, 4}, "p");
    std::vector<Grid<int>> loops;
    // Bit i of the set is the square with index i, so the 65535 non-empty sets are tried. A loop
    // has one interior and so turns up once.
    for (int set = 1; set < 1 << BOARD.area(); ++set) {
        const auto inside = [&](Point p) { return BOARD.contains(p) && (set >> BOARD.index(p) & 1) != 0; };
        Zavod::State state = blank;
        // A line is drawn where just one of its two squares is in the set; squares beyond the edge
        // count as outside.
        for (const Zavod::Line line : state.lines.all())
            if (inside(line.dot) != inside(line.dot + (line.vertical ? STEP_LEFT : STEP_UP)))
                state.lines[line] = Zavod::LineState::yes;
        // Without clues only the shape counts. Sets in separate pieces or with holes give more
        // than one loop and are dropped.
        if (!Zavod::execute_move(state, "")->completed)
            continue;
        Grid<int>& clues = loops.emplace_back(BOARD);
        for (const Point p : BOARD.bounds())
            clues[p] = state.lines.square_order(p, Zavod::LineState::yes);
    }
    return loops;
}

TEST(Zavod, SeedsKeepTheirPuzzles) {
    // A digit is a clue and a letter a run of blanks, a being one. The first text makes 1 + 1 + 4
    // + 2 + 1 + 1 + 3 + 3 = 16 squares.
    expect_seeds(zavod, {
                            {"4x4r0de", "1", "a2d13a2c220"},
                            {"7x7r0dn", "1", "b23a3a23a31b2b22b3a32d2132g123a3a33a"},
                            {"8x5r0dh", "2", "3a1a2a2a23a222b22b32a3a3c1212g"},
                            {"4x4r2dh", "2", "2b3f212a12"},
                            {"10x10r0dh", "1",
                             "d22a3a212b1d2b1a22a23e1b22c2b2b132a213c2b23a3a31a2b3a2a2d321a2a3d2322a123"},
                        });
}

TEST(Zavod, RefusesBadText) {
    // The letter o is 15 blanks and p is 16. On 4 x 4, 4:o is thus one square short, 4:p0 is one
    // over, and 4:o5 has the right length but a clue out of range.
    expect_refusals(zavod, {
                               {"3x5", "Width and height must both be at least 4"},
                               {"5r-1", "Recursion depth can't be negative"},
                               {"65536x65536", "The board is too large"},
                               {"7x4:{4", ""},
                               {"4:o5", "Clue greater than 4 in description"},
                               {"4:o\xe1", "Unknown character in description"},
                               {"4:o", "Description too short for board size"},
                               {"4:p0", "Description too long for board size"},
                           });
    // A move names a line by the dot it starts from, so on this board 4,0h would run off the right
    // edge and 0,4v off the bottom.
    expect_refused_moves(Player(zavod, "4:p"),
                         {"4,0hy", "0,4vy", "-1,0hy", "0,0dy", "0,0h", "0,0hyx", "S0hy"});
}

TEST(Zavod, IsWonByOneLoopThatMeetsEveryClue) {
    Player player(zavod, "4:4o");
    tap_round(player, {2, 2});
    EXPECT_EQ(player.outcome(), Outcome::playing) << "the clue is not met";
    tap_round(player, {0, 0});
    EXPECT_EQ(player.outcome(), Outcome::playing) << "two loops";
    tap_side(player, {1, 0}, STEP_UP, BUTTON_RIGHT_PRESS);
    tap_side(player, {1, 0}, STEP_RIGHT, BUTTON_RIGHT_PRESS);
    EXPECT_TRUE(player.text().starts_with(" - x     \n|4| x    \n -       \n")) << player.text();

    // Clearing the loop round {2, 2} is what wins. The two crosses are still on the board, so they
    // do not stand in the way.
    tap_round(player, {2, 2});
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Zavod, SolveFailsWithoutEndingTheGame) {
    // Sixteen blanks leave many answers; a 0 beside a 4 disagrees with it over the side they
    // share; 4s in opposite corners need two loops; sixteen 0s allow no line at all.
    for (const std::string_view id : {"4:p", "4:04n", "4:4n4", "4:0000000000000000"}) {
        Player player(zavod, id);
        EXPECT_EQ(player.solve().message(), "Unable to find a solution for this puzzle") << id;
        EXPECT_EQ(player.outcome(), Outcome::playing);
    }
}

TEST(Zavod, SolveFinishesPuzzlesMadeWithGuessingHoweverTheyWereStarted) {
    for (const std::string_view params : {"4x4r1dh", "5x5r1dn", "7x7r2de", "7x7r2dh"}) {
        for (const std::string_view seed : {"1", "2", "3"}) {
            Player from_seed(zavod, std::string(params) + "#" + std::string(seed));
            Player typed_in(zavod, from_seed.id());
            for (Player* player : {&from_seed, &typed_in}) {
                EXPECT_FALSE(player->solve()) << player->id();
                EXPECT_EQ(player->outcome(), Outcome::solved) << player->id();
            }
        }
    }
}

TEST(Zavod, PuzzlesHaveOneSolutionWithOrWithoutGuessing) {
    const std::vector<Grid<int>> loops = all_small_loops();
    ASSERT_EQ(isize(loops), 9349);
    for (const std::string params : {"4de", "4dn", "4dh", "4r1de", "4r1dn", "4r1dh", "4r2dn", "4r2dh"}) {
        for (int seed = 1; seed <= 8; ++seed) {
            const std::string desc = *generate(zavod, params, std::to_string(seed));
            const Zavod::Clues clues = *Zavod::parse_desc({4, 4}, desc)->clues;
            // A blank fits any count, and a clue must equal the number of sides the loop has
            // there. Exactly one loop may pass, or the puzzle is ambiguous or impossible.
            const auto fits = [&](const Grid<int>& loop) {
                return std::ranges::equal(clues, loop,
                                          [](auto clue, int sides) { return !clue || clue == sides; });
            };
            EXPECT_EQ(std::ranges::count_if(loops, fits), 1) << params << '#' << seed;
        }
    }
}

TEST(Zavod, TheDepthOfGuessingIsABound) {
    using Status = Zavod::Solver::Status;
    const Zavod::Clues clues = *Zavod::parse_desc({7, 7}, *generate(zavod, "7r2de", "1"))->clues;
    Zavod::Solver solver(clues.extent());
    // This puzzle needs one supposition inside another, so depth 1 gives up and depth 2 succeeds.
    // One solver serves all four calls, so an unfinished search must leave nothing behind that
    // changes the next.
    EXPECT_EQ(solver.solve(clues, Zavod::Difficulty::easy, 1), Status::incomplete);
    EXPECT_EQ(solver.solve(clues, Zavod::Difficulty::easy, 2), Status::solved);
    EXPECT_EQ(solver.solve_deepening(clues, Zavod::Difficulty::easy, 1, 100'000), Status::incomplete);
    EXPECT_EQ(solver.solve_deepening(clues, Zavod::Difficulty::easy, 2, 100'000), Status::solved);
}

TEST(Zavod, ALimitOnSuppositionsCutsTheSearchShort) {
    using Status = Zavod::Solver::Status;
    const Zavod::Clues clues = *Zavod::parse_desc({7, 7}, *generate(zavod, "7r2de", "1"))->clues;
    Zavod::Solver solver(clues.extent());
    // The fourth argument caps the suppositions made. Two are too few here although depth 2 is
    // enough, and allowing depth 64 does not help.
    EXPECT_EQ(solver.solve(clues, Zavod::Difficulty::easy, 2, 2), Status::incomplete);
    EXPECT_EQ(solver.solve_deepening(clues, Zavod::Difficulty::easy, 64, 2), Status::incomplete);
    EXPECT_EQ(solver.solve(clues, Zavod::Difficulty::easy, 2, 100'000), Status::solved);
    EXPECT_EQ(solver.solve(clues, Zavod::Difficulty::easy, 2), Status::solved);
}

/// Which line represents a class decides the order in which the solver settles lines, and so the puzzles.
TEST(Zavod, SiteClassesChooseTheForestsRepresentatives) {
    constexpr int SITES = 24;
    Dsf forest = snew_dsf(SITES);
    Zavod::SiteClasses classes(SITES);
    RandomState rs = random_new("classes");
    for (int join = 0; join < 100; ++join) {
        const int a = random_upto(rs, SITES);
        const int b = random_upto(rs, SITES);
        const bool inverse = random_upto(rs, 2) == 1;
        if (classes.same_class(a, b))
            continue;
        // The roots are noted before the merge, because afterwards there is no telling which sites
        // changed theirs.
        std::vector<DsfRoot> before;
        for (int site = 0; site < SITES; ++site)
            before.push_back(classes.root(site));
        std::vector<int> moved;
        classes.merge(a, b, inverse, [&](int site) { moved.push_back(site); });
        edsf_merge(forest, a, b, inverse);

        for (int site = 0; site < SITES; ++site) {
            const DsfRoot expected = edsf_canonify(forest, site);
            ASSERT_EQ(classes.root(site).root, expected.root) << join << ' ' << site;
            ASSERT_EQ(classes.root(site).inverse, expected.inverse) << join << ' ' << site;
            ASSERT_EQ(classes.size(site), dsf_size(forest, site));
            // A site that got a new root must be reported exactly once; one that kept its root
            // must not be reported once.
            ASSERT_EQ(std::ranges::count(moved, site) == 1, classes.root(site).root != before[site].root);
            int members = 0;
            classes.for_each_in_class(site, [&](int other) { members += classes.same_class(site, other); });
            ASSERT_EQ(members, classes.size(site));
        }
    }
}

}  // namespace
}  // namespace corvinta::test
