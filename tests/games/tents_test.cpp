/*
 * Plays Tents by taps, drags and Solve, and compares moves, messages and the printed grid. In a
 * description a letter gives a run of blanks followed by a tree, and the last tree falls just past
 * the board to close the final run. An underscore is a tree without a run, and ! or - turns the
 * tree before it into a given tent or non-tent. The column numbers follow, then the row numbers. A
 * Player's solve() returns an error, so false means that it worked.
 */
#include "games/tents/tents.h"

#include "games/common/tiling.h"
#include "tests/support/testing.h"

#include <fmt/format.h>

namespace corvinta::test {
namespace {

// Taps are aimed with this fixed geometry, so it must match the size at which the player draws
// these small boards.
constexpr Tiling TILING{.tilesize = 32, .border = 16};

/// Trees at (1, 0) and (2, 3), whose tents go in the corners beside them.
constexpr std::string_view TWO_TREES = "4:ala,1,0,0,1,1,0,0,1";

std::string grid_of(const Player& player) {
    return Tents::game_text_format(player.state<Tents>());
}

TEST(Tents, SeedsKeepTheirPuzzles) {
    expect_seeds(tents, {
                            {"8x8de", "1", "afl_lfc_c_cea,1,2,1,2,1,2,1,2,1,1,1,2,1,3,0,3"},
                            {"9x6dt", "1", "cbc_ncacgdd,2,0,2,1,1,1,0,2,1,3,1,1,2,1,2"},
                            {"10x10dt", "4", "djc_bdkab_banfc_afcg_,5,0,1,3,0,2,2,2,1,4,2,2,1,3,1,3,2,2,2,2"},
                            {"4x4de", "1", "abfd,1,0,1,1,2,0,0,1"},
                            {"4x4dt", "1", "abfd,1,0,1,1,2,0,0,1"},
                        });
}

TEST(Tents, LongNarrowBoardsSettleForLinesWithoutTreeOrTent) {
    // Without that, these would take more than half a million layouts.
    for (const std::string_view id : {"4x64de#1", "64x4dt#1"}) {
        Player player(tents, id);
        // 256 / 5 rounds down to 51 trees, a count that must hold on narrow boards too.
        EXPECT_EQ(player.state<Tents>().grid.count(Tents::Square::tree), 64 * 4 / 5) << id;
        EXPECT_FALSE(player.solve()) << id;
        EXPECT_EQ(player.outcome(), Outcome::solved) << id;
    }
}

TEST(Tents, RefusesBadText) {
    // A 4x4 grid must end with its closing tree at index 16, counting from 0. In al_ the last tree
    // lands on 15, one short, and in alb on 17, one too far. In ala! the mark would fall on the
    // closing tree itself.
    expect_refusals(
        tents,
        {
            {"3x8", "Width and height must both be at least four"},
            {"65536x65536", "The board is too large"},
            {"4:aLa,1,0,0,1,1,0,0,1", "Invalid character in grid specification"},
            {"4:ala,1,0,0,1,1,0,0", "Not enough numbers given after grid specification"},
            {"4:ala,1,0,0,1,-1,0,0,1", "Invalid character in number list"},
            {"4:ala,1,0,0,1,1,0,0,1,", "Unexpected additional data at end of game description"},
            {"4:al_,1,0,0,1,1,0,0,1", "Not enough data in grid specification"},
            {"4:alb,1,0,0,1,1,0,0,1", "Too much data in grid specification"},
            {"4:ala!,1,0,0,1,1,0,0,1", "Too much data in grid specification"},
            {"4:!ala,1,0,0,1,1,0,0,1", "Tent or non-tent before the first square of grid specification"},
        });
    // T1,0 would put a tent on a tree, and T4,0 lies off the board.
    expect_refused_moves(Player(tents, TWO_TREES), {"", "T1,0", "T4,0", "T0", "X0,0", "T0,0;;T3,3", "Sx"});
}

TEST(Tents, RefusesToGenerateBoardsThatTheSolverWouldHardlyEverFinish) {
    constexpr std::string_view TOO_LARGE = "The board is too large to generate a puzzle for";
    // The limit goes by area and differs by level: for de, 625 squares pass while 628 in a strip
    // of 4x157 do not; for dt, 900 pass and 930 do not.
    expect_refusals(tents, {
                               {"25x25de", ""},
                               {"26x25de", TOO_LARGE},
                               {"4x157de#1", TOO_LARGE},
                               {"30x30dt", ""},
                               {"31x30dt#1", TOO_LARGE},
                           });
    // 27 * 25 + 1 = 676 blanks, the whole 26x26 board; here z is 25 blanks without a tree.
    std::string empty_board = "26x26:" + std::string(27, 'z') + 'a';
    for (int line = 0; line < 2 * 26; ++line)
        empty_board += ",0";
    EXPECT_EQ(refusal(tents, empty_board), "") << "a given puzzle of any size is played";
}

TEST(Tents, ReadsLongRunsAndGivenSquares) {
    // The z and the a skip 26 squares, so the tree stands at index 26, which is (2, 3). The two
    // underscores are the next squares, made a tent and a non-tent by their marks, and c skips the
    // last three.
    const Player player(tents, "8x4:za_!_-c,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(grid_of(player), "........\n........\n........\n..T*-...\n");
}

TEST(Tents, IsWonOnlyByAProperPairing) {
    struct Case {
        std::string_view id;
        std::vector<Point> taps;
        Outcome outcome;
    };
    // In the last three cases the numbers agree with the taps, so only the rules on pairing and
    // touching can keep the game open. In the first, the tap on the tree does nothing, and the
    // second tap at (2, 2) takes back a tent that touches (3, 3).
    const std::vector<Case> cases{
        {TWO_TREES, {{0, 0}, {1, 0}, {2, 2}, {3, 3}, {2, 2}}, Outcome::solved},
        {TWO_TREES, {{0, 0}, {1, 3}}, Outcome::playing},                        // Against the numbers.
        {"4:ala,1,0,1,0,2,0,0,0", {{0, 0}, {2, 0}}, Outcome::playing},          // Sharing a tree.
        {"4:adi,1,1,0,0,1,1,0,0", {{0, 0}, {1, 1}}, Outcome::playing},          // Touching at a corner.
        {"4:ala,1,0,1,1,2,0,0,1", {{0, 0}, {2, 0}, {3, 3}}, Outcome::playing},  // One too many.
    };
    for (const auto& [id, taps, outcome] : cases) {
        Player player(tents, id);
        for (const Point cell : taps)
            player.tap(TILING.centre(cell));
        EXPECT_EQ(player.outcome(), outcome) << id;
    }
}

TEST(Tents, OnlyTheSecondButtonSweepsALine) {
    Player player(tents, TWO_TREES);
    // With the first button only the starting square changes: (2, 0) gets a tent.
    player.drag(TILING.centre({2, 0}), TILING.centre({2, 2}));
    // The sweep follows the longer direction, so it stays in the first row although it ends in the
    // second. It skips the tent and the tree, which leaves (0, 0) and (3, 0).
    player.drag(TILING.centre({3, 0}), TILING.centre({0, 1}), BUTTON_RIGHT_PRESS);
    // Column 4 is off the board, so this drag is dropped and the last move is still the sweep
    // before it.
    player.drag(TILING.centre({0, 3}), TILING.centre({4, 3}), BUTTON_RIGHT_PRESS);
    EXPECT_EQ(player.last_move(), "N0,0;N3,0");
    // A tap on a non-tent clears it to blank.
    player.tap(TILING.centre({3, 0}));
    EXPECT_EQ(grid_of(player), "-T*.\n....\n....\n..T.\n");
}

TEST(Tents, SolveRefusesPuzzlesWithoutASolution) {
    // The first asks for no tents beside two trees, the second for a tent without any tree. The
    // third gives tents at (0, 0) and (1, 1), which touch at a corner.
    for (const std::string_view id :
         {"4:ala,0,0,0,0,0,0,0,0", "4:p,1,0,0,0,1,0,0,0", "4:_!_c!_i,1,1,0,0,1,1,0,0"})
        EXPECT_EQ(Player(tents, id).solve().message(), "This puzzle is not self-consistent") << id;
}

TEST(Tents, SolveIgnoresAStoredSolutionThatIsWrong) {
    const Tents::State first = *Tents::parse_desc({4, 4}, TWO_TREES.substr(2));
    const std::string right = "S;T0,0;T3,3";
    // The stored moves, in turn, are right, put a tent on a tree, place none, lack the S, put one
    // on the other tree, or are missing. The answer has to be the same each time.
    for (const Aux& aux : {Aux(right), Aux("S;T0,0;T2,3"), Aux("S"), Aux("T0,0;T3,3"), Aux("S;T1,0"), Aux()})
        EXPECT_EQ(*Tents::solve_game(first, first, aux), right) << aux.value_or("none");
}

TEST(Tents, SolveStartsFromTheTentsThatAreGiven) {
    for (const std::string_view id : {"8x8dt#1", "10x10de#2", "12x12dt#3"}) {
        Player generated(tents, id);
        ASSERT_FALSE(generated.solve()) << id;
        const Grid<Tents::Square>& solution = generated.state<Tents>().grid;

        // Every other tent is given, each written as a tree and then marked.
        std::string grid;
        int run = 0, tents_seen = 0;
        const auto write_tree = [&] {
            // The loop leaves a rest of 1 to 25 for the closing letter, so a run of exactly 25 is
            // written as y; a run of 26 becomes za.
            for (; run > Tents::LONGEST_RUN; run -= Tents::LONGEST_RUN)
                grid += 'z';
            grid += run == 0 ? '_' : nth_char('a', run - 1);
            run = 0;
        };
        for (const Tents::Square square : solution) {
            // The counter moves only on tents, as the second condition is not evaluated for other
            // squares. Tents 0, 2, 4 and so on are given.
            const bool given = square == Tents::Square::tent && tents_seen++ % 2 == 0;
            if (square == Tents::Square::tree || given)
                write_tree();
            else
                ++run;
            if (given)
                grid += '!';
        }
        // Closes the blanks after the last tree; without it the grid would be too short.
        write_tree();
        // Counted over the full solution, so the numbers include the tents that are not given.
        const Tents::Numbers numbers = Tents::count_lines(solution, Tents::Square::tent);
        const std::string given_id =
            fmt::format("{}x{}:{},{},{}", solution.w(), solution.h(), grid, fmt::join(numbers.columns, ","),
                        fmt::join(numbers.rows, ","));

        Player player(tents, given_id);
        ASSERT_FALSE(player.solve()) << given_id;
        EXPECT_EQ(grid_of(player), grid_of(generated)) << given_id;
    }
}

TEST(Tents, SolveIsPromptOnLinesWithCountlessLayouts) {
    // Forty trees in a row, any twenty of which may have their tents above them.
    std::string grid = "zzze";
    std::string columns = ",1,0";
    for (int tree = 1; tree < 40; ++tree) {
        grid += 'a';
        columns += ",1,0";
    }
    // The rows ask for 20 tents above the trees and 20 below. That can be done in about 138
    // billion ways, so the solver must give up without listing them.
    Player player(tents, "80x4:" + grid + "zzzzzzk" + columns + ",20,0,20,0");
    EXPECT_EQ(player.solve().message(), "Unable to find a unique solution for this puzzle");
}

}  // namespace
}  // namespace corvinta::test
