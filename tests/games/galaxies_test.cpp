/*
 * Checks the galaxies game through whole plays, through moves applied straight to a state, and
 * through the solver on its own. Positions are counted in spaces, two to a tile, so a tile's
 * middle has two odd coordinates, an edge one odd and one even, and a corner two even. Moves name
 * spaces too: E toggles an edge, A points a tile's arrow at a dot, U takes an arrow away and M
 * holds a dot.
 */
#include "games/galaxies/galaxies.h"

#include "games/common/tiling.h"
#include "games/galaxies/solver.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

using Grade = Galaxies::Solver::Grade;

constexpr Tiling TILING{.tilesize = 32, .border = 32};
constexpr int COL_BLACK_REGION = 2;
constexpr int COL_ARROW = 7;

/// A black dot in the middle of the top row, and a white one between the two rows below it.
constexpr std::string_view TWO_DOTS = "3x3:Co";

// A space is half a tile, so with tiles of 32 pixels space 3,2 lies 48 right and 32 down of the
// board's corner, on the edge below the top middle tile.
Point pixel(Point space) {
    return TILING.corner({0, 0}) + space * TILING.tilesize / 2;
}

Grade grade_of(std::string_view id, Galaxies::Difficulty maxdiff) {
    const Galaxies::State state = Player(galaxies, id).state<Galaxies>();
    return Galaxies::Solver(*state.dots, state.sketch).solver_state(maxdiff);
}

/// The tiles of finished regions after a move, as '#'.
std::string finished_after(std::string_view id, std::string_view move) {
    const Galaxies::State state = *Galaxies::execute_move(Player(galaxies, id).state<Galaxies>(), move);
    std::string picture;
    for (const int dot : Galaxies::finished_regions(*state.dots, state.sketch))
        picture += dot == Galaxies::NO_DOT ? '.' : '#';
    return picture;
}

TEST(Galaxies, SeedsKeepTheirPuzzles) {
    expect_seeds(galaxies, {
                               {"7x7dn", "1", "ayvixwiexijg"},
                               {"10x10du", "1", "fnpztybbbbbgpzzrzvgxqgzbjo"},
                               {"9x6du", "1", "bwfezatcezfffzfu"},
                           });
}

TEST(Galaxies, RefusesBadText) {
    // A letter up to y skips as many spaces as its place after a, then sets a dot; on a 3 x 3
    // board the spaces run in rows of five. So bb puts dots at 2,1 and 4,1, on both sides of the
    // tile at 3,1, which can't serve both.
    expect_refusals(galaxies, {
                                  {"2x9", "Width and height must both be at least 3"},
                                  {"65536x65536", "The board is too large"},
                                  {"3:mzz", ""},
                                  {"3:zb", "Too much data to fit in grid"},
                                  {"3:Z", "Invalid characters in game description"},
                                  {"3:{", "Invalid characters in game description"},
                                  {"3:bb", "Dots too close together"},
                              });
    const Player player(galaxies, TWO_DOTS);
    EXPECT_TRUE(player.accepts("a2,2,3,1;U1,3;M3,1;"));
    // E needs an inner edge, and 0,1 is the rim, 1,1 a tile and 2,2 a corner. No dot lies at 1,1
    // or 3,3, 7,1 is off the board, and a dot held by M takes no arrow.
    expect_refused_moves(player, {"", "E0,1", "E1,1", "E2,2", "U1,1", "M1,1", "A1,1", "A1,1,3,3", "A7,1,3,1",
                                  "M3,1;A1,1,3,1", "E2,1E2,1"});
}

TEST(Galaxies, ARegionIsFinishedWhenItIsSymmetricAboutItsOnlyDot) {
    EXPECT_EQ(finished_after(TWO_DOTS, "E1,2;E3,2;E5,2"), "#########");
    EXPECT_EQ(finished_after(TWO_DOTS, "E1,2;E3,2;E5,2;E2,3"), "###......") << "an edge inside";
    EXPECT_EQ(finished_after(TWO_DOTS, "E1,2;E3,2;E5,2;E1,4;E3,4;E5,4"), "###......") << "a dot cut in two";
    // Tile 1,3 is cut away, and it is the mirror image of 5,5 about the dot at 3,4.
    EXPECT_EQ(finished_after(TWO_DOTS, "E1,2;E3,2;E5,2;E2,3;E1,4"), "###......") << "not symmetric";
    // M1,1 draws no edge, so the one region holds both dots.
    EXPECT_EQ(finished_after("3:am", "M1,1"), ".........") << "two dots";
    EXPECT_EQ(finished_after("3:m", "E2,3;E4,3;E3,2;E3,4"), "....#....") << "a ring without a dot";
}

TEST(Galaxies, TheSolverGradesPuzzles) {
    using Difficulty = Galaxies::Difficulty;
    EXPECT_EQ(grade_of("7dn#1", Difficulty::unreasonable), Grade::normal);
    EXPECT_EQ(grade_of("10du#1", Difficulty::normal), Grade::unfinished);
    EXPECT_EQ(grade_of("10du#1", Difficulty::unreasonable), Grade::unreasonable);
    // About a dot in the corner tile, the other eight tiles have their mirror images off the
    // board, so they can belong to nothing.
    EXPECT_EQ(grade_of("3:a", Difficulty::unreasonable), Grade::impossible);

    // With a dot in the middle and one on each side, the corners go with either the rows or the columns.
    EXPECT_EQ(grade_of("3:chbbh", Difficulty::unreasonable), Grade::ambiguous);
}

// The solver tells a finished board from its own tables, and keeps its rules' work up to date as it
// goes; from a player's sketch with stray arrows and edges, what it calls solved must still be finished.
TEST(Galaxies, WhatTheSolverSolvesFromAnySketchIsFinished) {
    RandomState rs = random_new("stray");
    int solutions = 0;
    for (const std::string_view id : {"7dn#1", "7du#2", "10dn#3", "10du#4", "9x6du#5"}) {
        const Galaxies::State start = Player(galaxies, id).state<Galaxies>();
        const Size board = start.sketch.board();
        for (int round = 0; round < 30; ++round) {
            Galaxies::Sketch sketch = start.sketch;
            const int strays = random_upto(rs, 4);
            for (int stray = 0; stray < strays; ++stray) {
                const int x = random_upto(rs, board.w);
                const int y = random_upto(rs, board.h);
                // Written into the sketch directly, a stray skips the checks of execute_move and
                // may contradict the dots or other strays.
                if (random_upto(rs, 2) == 0)
                    sketch.owner[{x, y}] = random_upto(rs, isize(*start.dots));
                else
                    sketch.edge_on[Galaxies::space_of({x, y}) + ORTHOGONAL_STEPS[random_upto(rs, 4)]] = true;
            }
            Galaxies::Solver solver(*start.dots, sketch);
            const Grade grade = solver.solver_state(Galaxies::Difficulty::unreasonable);
            // The grades left all claim a filled board, ambiguous included, so the solver's sketch
            // must then pass the player's own test for a win.
            if (grade != Grade::impossible && grade != Grade::unfinished) {
                ++solutions;
                EXPECT_TRUE(Galaxies::check_complete(*start.dots, solver.sketch()))
                    << id << " round " << round;
            }
        }
    }
    // There are 5 * 30 = 150 sketches; if few of them were solved, the check above would hardly
    // have been put to use.
    EXPECT_GT(solutions, 50);

    // The corner tiles point at the middle dot and are symmetric about it, but other galaxies cut them off.
    const Galaxies::State cut_off =
        *Galaxies::execute_move(Player(galaxies, "3:dgbbg").state<Galaxies>(), "A1,1,3,3;A5,5,3,3");
    EXPECT_EQ(
        Galaxies::Solver(*cut_off.dots, cut_off.sketch).solver_state(Galaxies::Difficulty::unreasonable),
        Grade::impossible);
}

TEST(Galaxies, IsWonByTapsOnEdges) {
    Player player(galaxies, TWO_DOTS);
    player.tap(pixel({0, 1}));
    player.tap(pixel({1, 1}));
    // 9 right and 5 down of the edge's middle is 5 pixels from that edge and 7 from the upright
    // one at 4,3, so 3,2 is still the nearest.
    player.tap(pixel({3, 2}) + Point{9, 5});
    EXPECT_EQ(player.text(), "+-+-+-+\n|  o  |\n+-+-+ +\n|     |\n+ +o+ +\n|     |\n+-+-+-+\n");
    EXPECT_EQ(player.outcome(), Outcome::playing);

    player.tap(pixel({5, 2}));
    EXPECT_EQ(player.outcome(), Outcome::solved);
    EXPECT_TRUE(player.shows(pixel({1, 1}), COL_BLACK_REGION));
}

TEST(Galaxies, ArrowsAreDraggedFromDotsAndTiles) {
    Player player(galaxies, TWO_DOTS);
    player.event(pixel({3, 1}), BUTTON_RIGHT_PRESS);
    player.event(pixel({3, 4}), BUTTON_RIGHT_RELEASE);
    EXPECT_EQ(player.last_move(), "A3,5,3,1");
    EXPECT_TRUE(player.shows(pixel({3, 5}), COL_ARROW));

    player.drag(pixel({3, 5}) + Point{0, 5}, pixel({1, 1}), BUTTON_RIGHT_PRESS);
    EXPECT_EQ(player.last_move(), "U3,5;A1,1,3,1");

    // With the pointer right on its dot, an arrow points nowhere.
    player.event(pixel({3, 4}), BUTTON_RIGHT_PRESS);
    EXPECT_FALSE(player.shows(pixel({3, 4}), COL_ARROW));
}

TEST(Galaxies, InputOffersNoArrowToAHeldDot) {
    const Galaxies::State held =
        *Galaxies::execute_move(Player(galaxies, TWO_DOTS).state<Galaxies>(), "M3,1");
    const Galaxies::DrawState ds{.tilesize = TILING.tilesize};
    Galaxies::Ui ui;
    // The dot at 3,4 gets arrows from the two tiles it touches, the held one at 3,1 none.
    EXPECT_EQ(Galaxies::interpret_move(held, ui, ds, {}, 'h'), "A3,3,3,4;A3,5,3,4");
    // The ui carries the drag from the press to the release, so both calls must share it.
    Galaxies::interpret_move(held, ui, ds, pixel({3, 1}), BUTTON_RIGHT_PRESS);
    EXPECT_EQ(Galaxies::interpret_move(held, ui, ds, pixel({1, 1}), BUTTON_RIGHT_RELEASE), UI_ONLY);
}

TEST(Galaxies, SolveUndoesMistakesOrSaysThatItFailed) {
    Player player(galaxies, TWO_DOTS);
    player.tap(pixel({2, 1}));
    player.drag(pixel({3, 1}), pixel({5, 5}), BUTTON_RIGHT_PRESS);
    ASSERT_FALSE(player.solve());
    // The solution toggles against the player's marks: E2,1 takes the wrong edge away, and U5,5
    // removes the wrong arrow.
    EXPECT_EQ(player.last_move(), "S;E1,2;E2,1;E3,2;E5,2;U5,5");

    EXPECT_EQ(Player(galaxies, "3:a").solve().message(), "Solve operation failed");
}

}  // namespace
}  // namespace corvinta::test
