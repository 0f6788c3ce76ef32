/*
 * Types numbers into Unequal boards and checks errors, hints, solutions and IDs, with the solver
 * called directly for one grading test. In a description each square has a number, 0 for blank,
 * and letters for the sides on which it is greater than its neighbour. A lower-case letter skips a
 * run of blanks. The helper write taps a square and then sends the key, so the number lands on the
 * square just highlighted.
 */
#include "games/unequal/solver.h"

#include "games/common/tiling.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

/// Its one solution reads 321, 213, 132.
constexpr std::string_view SMALL = "3:0R,0R,0,0,1,0,b0";

// Squares are half a tile apart to make room for the signs, so the step from one to the next is
// one and a half tiles. The corner plus half a tile is the middle of the square.
Point centre_of(const Player& player, Point cell) {
    const int half = player.tilesize() / 2;
    return Tiling{player.tilesize() + half, half}.corner(cell) + Point{half, half};
}

void write(Player& player, Point cell, int key, int press = BUTTON_LEFT_PRESS) {
    player.tap(centre_of(player, cell), press);
    player.key(key);
}

// Each comma closes a square without a number, so order * order commas make an empty board.
std::string blank_board(int order) {
    return std::to_string(order) + ':' + std::string(order * order, ',');
}

TEST(Unequal, SeedsKeepTheirPuzzles) {
    expect_seeds(unequal, {
                              {"4de", "1", "4,0,0,1,0,0,0,0,0U,0,0R,0,2,0,0,4,"},
                              {"4dk", "1", "0D,0,0,0D,0R,0,0,0,0,0,0,0,0R,0,0U,0,"},
                              {"5dx", "1", "0,0L,0L,2,0D,0R,0,0,0,0,0,0,0,0U,0U,0D,0,0,0,0U,0,0,0L,0,3,"},
                              {"5dr", "1", "0D,0,0,0,0,0,0,0,0U,0,0D,0,0U,0,0U,0,4,0,0U,0D,4R,0,0,1,0,"},
                          });
}

TEST(Unequal, APuzzleThatCameOutTooEasyIsStillNamedByTheParametersAskedFor) {
    // Order 3 has no Extreme puzzles, so the last of the attempts is taken as it stands.
    const Player player(unequal, "3dx#1");
    // A copy, because the solver writes into the grid it is given.
    Grid<int> numbers = player.state<Unequal>().board.digits;
    const LatinLayout layout(3);
    EXPECT_EQ(Unequal::Solver(layout, player.state<Unequal>().signs, numbers)
                  .solve(Unequal::Difficulty::tricky)
                  .verdict,
              Verdict::solved);

    const std::string seed_id = midend_get_config(player.midend(), CONFIG_FOR_SEED)->items[0].text_value;
    EXPECT_EQ(seed_id, "3dx#1");
    // The ID has to repeat the parameters as asked. With the level the puzzle really has, the same
    // seed need not lead to the same board.
    EXPECT_EQ(Player(unequal, seed_id).id(), player.id());
    EXPECT_NE(player.save().find("CPARAMS :3:3dx\n"), std::string::npos) << player.save();
}

TEST(Unequal, RefusesBadText) {
    // On 9 squares, i0 adds a tenth and g0 reaches only the eighth. In h0R the last square points
    // off the right edge, and in g0R,0L two neighbours each claim to be the greater.
    expect_refusals(unequal, {
                                 {"33", "Order must be between 3 and 32"},
                                 {"5dz", "Unknown difficulty rating."},
                                 {"3:i0", "Too much data to fill grid"},
                                 {"3:h0,0", "Too much data to fill grid"},
                                 {"3:g0,", "Not enough data to fill grid"},
                                 {"3:h4", "Out-of-range number in game description"},
                                 {"3:h-1", "Out-of-range number in game description"},
                                 {"3:g1R;0", "Missing separator"},
                                 {"3:h0R", "Flags go off grid"},
                                 {"3:g0R,0L", "Flags contradicting each other"},
                             });
    // The S moves are one digit short, one too long, one with a trailing letter, and one that is a
    // valid Latin square but starts 1, 2 where the sign wants the first greater.
    expect_refused_moves(Player(unequal, SMALL), {"", "Hx", "R3,0,1", "P0,0,4", "R0,0,-1", "R0,0",
                                                  "S32121313", "S3212131321", "S32121313Z", "S123312231"});
}

TEST(Unequal, RefusesToGenerateRecursivePuzzlesWhoseSearchWouldNeverEnd) {
    constexpr std::string_view TOO_LARGE = "The board is too large to generate a puzzle for";
    // Order 8 is the largest accepted for dr, while dx still passes at 32.
    expect_refusals(unequal, {{"8dr", ""}, {"9dr", TOO_LARGE}, {"32dr#1", TOO_LARGE}, {"32dx", ""}});
    EXPECT_EQ(refusal(unequal, "32dr:" + std::string(32 * 32, ',')), "")
        << "a given puzzle of any size is played";
}

TEST(Unequal, IsWonByTypingAndMarksErrorsOnTheWay) {
    Player player(unequal, SMALL);
    write(player, {0, 0}, '1');
    write(player, {1, 0}, '1');
    // The middle square is a given 1, so this key changes nothing.
    write(player, {1, 1}, '2');
    EXPECT_EQ(player.text(), "1>1>.\n     \n. 1 .\n     \n. . .\n");
    // The first square repeats a 1 and breaks its sign, as 1 is not greater than 1. The second
    // repeats too, but its own sign faces an empty square and is not judged.
    EXPECT_EQ((player.state<Unequal>().errors[0]), (Unequal::Errors{true, BitSet::of(Unequal::RIGHT)}));
    EXPECT_EQ((player.state<Unequal>().errors[1]), (Unequal::Errors{.repeated = true}));

    constexpr std::string_view SOLUTION = "321213132";
    for (const Point p : Size{3, 3}.bounds()) {
        // Checked before each digit, so nothing short of the last one may win.
        EXPECT_EQ(player.outcome(), Outcome::playing);
        write(player, p, SOLUTION[3 * p.y + p.x]);
    }
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Unequal, ATapBetweenSquaresKeepsTheHighlight) {
    Player player(unequal, SMALL);
    player.tap(centre_of(player, {0, 0}));
    // Halfway between two centres is the gap with the sign, so the tap hits no square and the 3
    // still goes to (0, 0).
    player.tap((centre_of(player, {1, 0}) + centre_of(player, {2, 0})) / 2);
    player.key('3');
    EXPECT_EQ(player.last_move(), "R0,0,3");
}

TEST(Unequal, TheHintFillsInWhatFollowsAndPencilsInTheRest) {
    Player player(unequal, "3:0R,0R,0,e0");
    player.key('h');
    EXPECT_EQ(player.text(), "3>2>1\n     \n. . .\n     \n. . .\n");
    // The signs force 3 2 1 in the first row. That puts a 2 at the top of this column and leaves 1
    // and 3 here.
    EXPECT_EQ((player.state<Unequal>().board.pencil_marks[{1, 2}]), BitSet::of(1) | BitSet::of(3));
}

TEST(Unequal, EveryNumberOfALargeBoardCanBeTyped) {
    Player player(unequal, blank_board(18));
    // After 1 to 9 the keys go on with 0 for 10 and a for 11, so H is 18, the highest on this
    // board.
    for (const auto& [key, move] : {std::pair{'0', "R1,1,10"}, {'a', "R1,1,11"}, {'H', "R1,1,18"}}) {
        write(player, {1, 1}, key);
        EXPECT_EQ(player.last_move(), move);
    }
    // The last number released the highlight, so the same key now asks for a hint.
    player.key('H');
    EXPECT_EQ(player.last_move(), "H");
}

TEST(Unequal, SolveTakesTheFirstSolutionAndFailsWhereThereIsNone) {
    EXPECT_FALSE(Player(unequal, blank_board(20)).solve());
    // In turn: a square greater than 3, a repeated 1, a full grid with 1 greater than 2, and four
    // squares whose signs run in a circle, each greater than the next.
    for (const std::string_view id : {"3:0R,3,f0", "3:1,1,f0", "3:1R,2,3,2,3,1,3,1,2", "4:0R,0D,b0U,0L,i0"})
        EXPECT_EQ(Player(unequal, id).solve().message(), "Solve operation failed") << id;
}

}  // namespace
}  // namespace corvinta::test
