/*
 * Plays Solo through a Player, by taps and keys, and compares the board text, the last move and
 * the outcome with literal values. The helpers choose and write turn a cell into a pixel and a
 * key, while rate skips the interface and runs the solver on a copy of the player's digits. In
 * descriptions a letter stands for a run of blank squares, a for 1 up to z for 26, so run lengths
 * can be checked against the board area.
 */
#include "games/solo/solver.h"

#include "games/common/tiling.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

using Difficulty = Solo::Difficulty;

/// Lacks 1 and 2 at the start of its first row.
constexpr std::string_view SMALL = "2x2:b3_4_3_4_1_2_2_1_4_3_4_3_2_1";

// The border is half a tile and the tile size is read from the player, so a cell maps to the right
// pixel whatever the order of the board. The button decides between entering digits (left) and
// pencil marks (right).
void choose(Player& player, Point cell, int press = BUTTON_LEFT_PRESS) {
    player.tap(Tiling{player.tilesize(), player.tilesize() / 2}.centre(cell), press);
}

// The tap has to come first, because the key goes to the highlighted square.
void write(Player& player, Point cell, int key, int press = BUTTON_LEFT_PRESS) {
    choose(player, cell, press);
    player.key(key);
}

// The solver fills the local copy, so the player's board stays as it was. The check on the filled
// grid must agree with the verdict both ways: solved needs a complete, valid grid, and any other
// verdict a grid that fails it.
Rating<Difficulty> rate(const Player& player) {
    const LatinLayout layout(player.state<Solo>().block);
    Grid<int> grid = player.state<Solo>().board.digits;
    const Rating rating = Solo::Solver(layout, grid).solve(Difficulty::extreme);
    EXPECT_EQ(latin_check(layout, grid), rating.verdict == Verdict::solved) << player.id();
    return rating;
}

// Each row holds parameters, a seed and the exact description they must generate. Drawing random
// numbers in another order changes the result, and an ID built from a seed would then name another
// puzzle.
TEST(Solo, SeedsKeepTheirPuzzles) {
    expect_seeds(solo, {
                           {"2x3adb", "1", "b4g4e5c5_4a1_3_4a2c2a6b"},
                           {"3x3di", "1", "3b7f7b1c9c3b2_7a4_3a1d7_5c9c3_8d3a5_6a8_3b7c2c3b6f4b8"},
                           {"3x3da", "1", "6_7a4e3a4a5_1a2c2c3b5b1b2_6b6e9b2_9b7b5b8c6c1a5_8a4a2e6a8_1"},
                           {"3x3de", "1", "a5f7_7c5d1a4b8_2f1_6_5a4_9_6b2b3_1_4a1_5_8f8_1b3a6d7c5_5f7a"},
                           {"3x3du", "1", "a7e4_5b2_1e5a3a7_4e8a6a7a4a2e3a7a9a8a2e2_9a6a7e8_5b2_9e8a"},
                       });
}

TEST(Solo, ReadsParametersLeniently) {
    // Only the first pair spells out its type; the others are converted to it. The right-hand text
    // is the full form written back: one number serves for both dimensions, stray characters
    // vanish, and 3x3demd04 gets its difficulty last and loses the zero.
    for (const auto& [text, full] : {std::pair{"2", "2x2"},
                                     {"2x3a7du", "2x3adu"},
                                     {"3x3demd04", "3x3md4de"},
                                     {"3x3md8", "3x3m8"},
                                     {"3x3m4rd2", "3x3m4"},
                                     {"3x3dr4?db", "3x3r4db"}})
        EXPECT_EQ(solo.encode_params(params_of(solo, text), true), full);
}

TEST(Solo, RefusesBadText) {
    // On a 2x2 board of 16 squares, o leaves 15 blank: o5 then gives a digit above 4, o alone is
    // one square short, and p1 adds a 17th square.
    expect_refusals(solo, {
                              {"1x4", "Both dimensions must be at least 2"},
                              {"256x2", "Dimensions greater than 255 are not supported"},
                              {"6x6", "Unable to support more than 35 distinct symbols in a puzzle"},
                              {"2x2:o5", "Out-of-range number in game description"},
                              {"2x2:o01", "Invalid character in game description"},
                              {"2x2:o", "Not enough data to fill grid"},
                              {"2x2:p1", "Too much data to fit in grid"},
                          });
    // The last move has all 16 digits, but ends in 5 where 4 is the highest.
    expect_refused_moves(Player(solo, SMALL),
                         {"", "R4,0,1", "P0,0,5", "S1,2,3,4", "S1,2,3,4,3,4,1,2,2,1,4,3,4,3,2,5"});
}

TEST(Solo, IsWonByTypingTheRightDigits) {
    Player player(solo, SMALL);
    write(player, {0, 0}, '2');
    write(player, {1, 0}, '1');
    // This square holds a given 3, which the key must not replace, as the text below shows.
    write(player, {2, 0}, '1');
    EXPECT_EQ(player.text(), "2 1 | 3 4\n3 4 | 1 2\n----+----\n2 1 | 4 3\n4 3 | 2 1\n");
    write(player, {0, 0}, '1');
    // The first row now reads 1 1 3 4: full, but with a repeat, so the game goes on.
    EXPECT_EQ(player.outcome(), Outcome::playing);
    write(player, {1, 0}, '2' | KEYMOD_KEYPAD);
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Solo, PencilMarksToggleAndGoWhenTheSquareIsWritten) {
    // Five z and an n are 5 * 26 + 14 = 144 blanks, the whole 12x12 board.
    Player player(solo, "3x4:zzzzzn");
    const auto marks = [&] { return player.state<Solo>().board.pencil_marks[0]; };
    // The two 1s cancel out, and B is 11. The d would be 13, beyond 12, so it is not taken and the
    // square stays highlighted. The tap before 0 then releases it, and 0 leaves the marks alone.
    for (const char key : {'1', 'B', '3', '1', 'd', '0'})
        write(player, {0, 0}, key, BUTTON_RIGHT_PRESS);
    EXPECT_EQ(marks(), BitSet::of(3) | BitSet::of(11));
    EXPECT_FALSE(player.ui<Solo>().is_active()) << "a second tap lets go";

    write(player, {0, 0}, 'c');
    EXPECT_EQ(player.last_move(), "R0,0,12");
    EXPECT_TRUE(marks().empty());

    // Undo empties the square so that it can take a pencil highlight; redo then fills it under
    // that highlight, which has to go.
    player.undo();
    choose(player, {0, 0}, BUTTON_RIGHT_PRESS);
    player.redo();
    EXPECT_FALSE(player.ui<Solo>().is_active()) << "a filled square takes no pencil marks";
}

TEST(Solo, PuzzlesNeedExactlyTheirLevel) {
    for (const auto& preset : Solo::presets()) {
        const Rating rating = rate(Player(solo, Solo::encode_params(preset.params, true) + "#5"));
        // The solver is limited to extreme, so a puzzle it cannot finish counts as unreasonable.
        EXPECT_EQ(rating.verdict == Verdict::solved ? rating.hardest : Difficulty::unreasonable,
                  preset.params.diff);
    }
}

TEST(Solo, GenerationEndsWhereTheFillStallsOrTheLevelCannotBeHad) {
    // Generation has to return for both, with a board the solver finishes at extreme or below.
    for (const std::string_view id : {"4x5#1", "2x3m8di#1"})
        EXPECT_EQ(rate(Player(solo, id)).verdict, Verdict::solved);
}

TEST(Solo, RefusesToGenerateUnreasonablePuzzlesWhoseSearchWouldNeverEnd) {
    constexpr std::string_view TOO_LARGE = "The board is too large to generate a puzzle for";
    // The limit applies to the du level: 18 symbols pass and 20 do not, with or without a seed,
    // while 35 symbols pass at de.
    expect_refusals(solo, {{"3x6du", ""}, {"4x5du", TOO_LARGE}, {"2x10du#1", TOO_LARGE}, {"5x7de", ""}});
    // 47 * 26 + 3 = 1225 blanks, which is 35 * 35.
    EXPECT_EQ(refusal(solo, "5x7du:" + std::string(47, 'z') + 'c'), "")
        << "a given puzzle of any size is played";
}

TEST(Solo, SolveSaysWhyItCannot) {
    // The first puzzle repeats a 1 in its row. In the second, the first row needs 3 and 4 in its
    // right half, but the 3 below already stands in that block. The other two are blank boards.
    for (const auto& [id, message] : {std::pair{"2x2:1_1n", "No solution exists for this puzzle"},
                                      {"2x2:1_2d3i", "No solution exists for this puzzle"},
                                      {"2x2:p", "Multiple solutions exist for this puzzle"},
                                      {"4x4:zzzzzzzzzv", "Multiple solutions exist for this puzzle"}})
        EXPECT_EQ(Player(solo, id).solve().message(), message) << id;
}

}  // namespace
}  // namespace corvinta::test
