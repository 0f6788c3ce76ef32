/*
 * Checks the map colouring game with drags on a board of six one-square regions, the solver
 * against a plain count of all solutions, and generation, printing and the lookup of labels around
 * a square. A move reads colour:region, with C for no colour, p before a pencil mark and S first
 * for a solution. A drag takes its colour from where it starts and gives it to the region where it
 * ends.
 */
#include "games/common/tiling.h"
#include "games/map/growth.h"
#include "games/map/solver.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

using Difficulty = Map::Difficulty;
using Verdict = Map::Solver::Verdict;

constexpr Tiling TILING{.tilesize = 20, .border = 20};
constexpr int COL_BACKGROUND = 0, COL_MAP = 2, COL_ERROR = 6;

/// A region a square, coloured 0 . 1 above 3 . 3.
constexpr std::string_view SMALL = "3x2n6:ag,0a13a3";

// Right for a board three wide whose regions are its squares in reading order: 4 is at column 1,
// row 1.
constexpr Point region(int number) {
    return TILING.centre({number % 3, number / 3});
}

// Gives region 1 colour 3 and region 4 colour 0, one of five ways to complete SMALL.
void win(Player& player) {
    player.drag(region(3), region(1));
    player.drag(region(0), region(4));
}

// Tries the regions in order of number. The colouring is a copy in each call, so nothing has to be
// undone after a branch, and later regions still hold their clues or no colour.
int count_solutions(const Map::Graph& graph, Map::Colouring colouring, int next = 0) {
    if (next == isize(graph))
        return 1;
    const int clue = colouring[next];
    int count = 0;
    for (int colour = 0; colour < Map::FOUR; ++colour) {
        colouring[next] = colour;
        // Neighbours with a higher number count too: their clues are fixed, so a clash with one
        // can be cut off at once, while uncoloured ones match nothing.
        if ((clue == Map::UNCOLOURED || clue == colour) &&
            std::ranges::none_of(graph[next], [&](int other) { return colouring[other] == colour; }))
            count += count_solutions(graph, colouring, next + 1);
    }
    return count;
}

TEST(Map, SeedsKeepTheirPuzzles) {
    expect_seeds(
        map, {
                 {"9x8n20de", "1",
                  "aacaaaaaagbabcababbacadbaacfbbabbaaebfgdabcbcbabaabbabaacaabba,1a000c2c3b1a312"},
                 {"9x8n20dn", "1", "bfbaabeaabbbcaabbaddabaadababaccfhbababcacacabaabeabefb,1b01d2a0a3a01b1"},
                 {"9x8n20dh", "1", "bbabafebbebbaacbcddbaacbafhfaabcbaaababdbeaaaaadaafaaa,1a22b13b3c3a30a0"},
                 {"9x8n20du", "1", "egdcdacaacaebbaaaaabbaabcagdbbbbfaaaaebaaicadbacbaabb,0b1b3221c2a1c2"},
                 {"20x9n5dh", "1", "pbhasajaghdagbqgebnarbzgcdafafbaaaazkbhaecaaraeccafbabu,230a1"},
             });
}

TEST(Map, RefusesBadText) {
    expect_refusals(map, {
                             {"1x9n5", "Width and height must be at least two"},
                             {"6x6", "Must have at least five regions"},
                             {"2x3n7", "Too many regions to fit in grid"},
                             {"100x100n9999", "The board is too large"},
                             {"99999x99999", "The board is too large"},
                             {"3x2n6:aG,f", "Unexpected character in edge list"},
                             {"3x2n6:az,f", "Too much data in edge list"},
                             {"3x2n6:af,f", "Too little data in edge list"},
                             {"3x2n6:bf,f", "Edge list defines the wrong number of regions"},
                             {"3x2n6:ag", "Expected comma before clue list"},
                             {"3x2n6:ag,zz4", "Unexpected character in clue list"},
                             {"3x2n6:ag,0d", "Too little data in clue list"},
                             {"3x2n6:ag,f0", "Too much data in clue list"},
                         });
    // Colours end at 3 and regions at 5. Region 0 is a clue and can't be changed, and p2:1 fails
    // because the part before it has just coloured region 1.
    expect_refused_moves(Player(map, SMALL),
                         {"4:1", "0:6", "0:-1", "0:", "0:1,0:4", "0:1;p2:1", "pS", "1:0", "C:0"});
}

TEST(Map, IsWonByCarryingColoursFromPressToRelease) {
    Player player(map, SMALL);
    const auto carry = [&](Point from, Point to) {
        player.event(from, BUTTON_LEFT_PRESS);
        player.event(to, BUTTON_LEFT_RELEASE);
    };
    carry(region(0), region(2));
    carry(region(0), {5, 5});
    EXPECT_EQ(player.history().statepos(), 1);

    // Four pixels left of the border between regions 0 and 1, within the marker drawn when both
    // have the same colour.
    const Point beside_marker = TILING.corner({1, 0}) + Point{-4, 10};
    carry(region(0), region(1));
    carry(region(2), region(4));
    EXPECT_TRUE(player.shows(beside_marker, COL_ERROR));
    EXPECT_EQ(player.outcome(), Outcome::playing);

    // A drag from outside the board carries no colour and so wipes the region.
    carry({5, 5}, region(1));
    EXPECT_EQ(player.last_move(), "C:1");
    EXPECT_TRUE(player.shows(beside_marker, COL_MAP));
    carry(region(5), region(1));
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Map, PencilMarksAreToggledCopiedAndPaintedOver) {
    Player player(map, SMALL);
    player.drag(region(0), region(1), BUTTON_RIGHT_PRESS);
    player.drag(region(3), region(1), BUTTON_RIGHT_PRESS);
    EXPECT_EQ(player.last_move(), "p3:1");

    player.drag(region(3), region(4));
    // Region 4 has a colour by now, so it takes no mark and the last move is still the one before.
    player.drag(region(0), region(4), BUTTON_RIGHT_PRESS);
    EXPECT_EQ(player.last_move(), "3:4");
    // Region 1 has no colour but marks 0 and 3; the drag clears the colour of region 4 and copies
    // both marks.
    player.drag(region(1), region(4));
    EXPECT_EQ(player.last_move(), "C:4;p0:4;p3:4");

    player.drag(region(2), region(1));
    EXPECT_EQ(player.state<Map>().paints[1], Map::Paint{1});
}

TEST(Map, TheEnvironmentChoosesTheFlash) {
    const std::pair<const char*, int> shown_for_colour_0[] = {
        {"0", COL_MAP + 1}, {"1", COL_BACKGROUND}, {"2", COL_BACKGROUND}};
    for (const auto& [style, colour] : shown_for_colour_0) {
        the_host().environment["MAP_ALTERNATIVE_FLASH"] = style;
        Player player(map, SMALL);
        win(player);
        midend_timer(player.midend(), 0.05F);
        EXPECT_TRUE(player.shows(region(0), colour)) << style;
        // Region 2 has colour 1, which style 1 leaves alone during the flash while it blanks
        // colour 0.
        EXPECT_EQ(player.shows(region(2), COL_MAP + 1), *style == '1') << style;
    }
    // The host is shared, so the setting would otherwise reach later tests.
    the_host().environment.clear();
}

TEST(Map, SolveSaysWhyItFails) {
    // Regions 0 and 1 are neighbours, both with the clue 0.
    EXPECT_EQ(Player(map, "3x2n6:ag,00d").solve().message(), "Puzzle is inconsistent");
    EXPECT_EQ(Player(map, SMALL).solve().message(), "Unable to find a unique solution for this puzzle");
}

TEST(Map, SolveIgnoresAStoredSolutionThatIsWrong) {
    // The clues 231a0 leave region 3 open, and its colour has to be 2.
    const Map::State first = *Map::parse_desc({3, 3, 5}, "adbbbb,231a0");
    const std::string right = "S;2:0;3:1;1:2;2:3;0:4";
    for (const Aux& aux :
         {Aux(right), Aux("S;2:0;3:1;1:2;1:3;0:4"), Aux("S"), Aux("2:3"), Aux("S;4:3"), Aux()}) {
        const Result<std::string> move = Map::solve_game(first, first, aux);
        ASSERT_TRUE(move) << aux.value_or("none");
        // The right solution comes back word for word, clues and all; in the other cases the
        // solver's own answer names just the open region.
        EXPECT_EQ(*move, aux == right ? right : "S;2:3");
    }
}

TEST(Map, EachPuzzleHasOneSolutionAndNeedsItsDifficulty) {
    for (const Difficulty difficulty :
         {Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::unreasonable}) {
        for (int seed = 0; seed < 3; ++seed) {
            const Player player(map, Map::encode_params({9, 8, 20, difficulty}, true) + '#' +
                                         std::to_string(seed));
            SCOPED_TRACE(player.id());
            const Map::Puzzle& puzzle = *player.state<Map>().map;
            const Map::Graph graph = Map::gengraph(puzzle.regions, 20);
            EXPECT_EQ(count_solutions(graph, puzzle.clues), 1);

            Map::Solver solver(graph);
            // Levels rise one by one: the easier ones must stop undecided, and the puzzle's own
            // must solve it.
            for (int level = 0; level <= to_index(difficulty); ++level)
                EXPECT_EQ(solver.solve(puzzle.clues, from_index<Difficulty>(level)),
                          level == to_index(difficulty) ? Verdict::solved : Verdict::undecided);
        }
    }
}

TEST(Map, GenerationEndsWhereTheColouringStallsOrTheLevelIsOutOfReach) {
    for (const std::string_view id : {"24x27n75dh#240", "2x7n9dn#1", "4x4n9dh#1"})
        EXPECT_FALSE(Player(map, Player(map, id).id()).solve()) << id;
}

TEST(Map, PrintsARegionThatTouchesItselfAtACorner) {
    Grid<int> regions({4, 3});
    // Region 0 winds round region 2, and its squares 2,1 and 1,2 meet only at the corner they
    // share.
    std::ranges::copy(std::array{0, 0, 0, 1, 0, 2, 0, 3, 0, 0, 4, 5}, regions.begin());
    EXPECT_TRUE(Player(map, "4x3n6:" + Map::encode_desc(regions, {0, 1, 2, 1, 2, 1})).print());
}

TEST(Map, SurroundingsTellEveryPlaceThatHoldsAValue) {
    using Surroundings = Map::Surroundings;
    constexpr int RING_SIZE = Surroundings::RING_SIZE;
    // The values lie on both sides of the top bit of 16 and include the two markers, which have to
    // be found like any label.
    for (const int value :
         {0, 1, 0x7FFF, 0x8000, Map::MAX_REGIONS - 1, Surroundings::OFF_BOARD, Surroundings::UNASSIGNED}) {
        // The other places hold a label one bit away, which leaves a single bit in their lanes to find.
        for (int bit = 0; bit < 16; ++bit) {
            for (Surroundings::Places places = 0; places < 1U << RING_SIZE; ++places) {
                Surroundings around;
                for (int place = 0; place < RING_SIZE; ++place)
                    around.set(place,
                               Surroundings::label((places >> place & 1) != 0 ? value : value ^ 1 << bit));
                ASSERT_EQ(around.where(value), places) << value << " " << bit;
                // The places without value hold the other label; the mask drops the bits above the
                // ring that ~ sets.
                ASSERT_EQ(around.where(value ^ 1 << bit), ~places & ((1U << RING_SIZE) - 1))
                    << value << " " << bit;
            }
        }
    }
}

}  // namespace
}  // namespace corvinta::test
