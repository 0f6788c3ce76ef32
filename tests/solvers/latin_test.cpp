/*
 * Tests the Latin square code from four sides: generated squares pass the check, the check heeds
 * blocks, the solver gives the right verdict at each difficulty, and a solver that forgets givens
 * matches one built without them. Grids are written as strings of digits and read by grid_of.
 */
#include "solvers/latin.h"

#include <gtest/gtest.h>

namespace corvinta {
namespace {

// A dot becomes 0, an empty square. The text must not be longer than order * order, as transform
// does not look for the end of the grid.
Grid<int> grid_of(int order, std::string_view digits) {
    Grid<int> grid({order, order});
    std::ranges::transform(digits, grid.begin(), [](char c) { return c == '.' ? 0 : c - '0'; });
    return grid;
}

TEST(Latin, GeneratesLatinSquares) {
    RandomState rs = random_new("squares");
    for (const int order : {1, 2, 5, 32})
        EXPECT_TRUE(latin_check(LatinLayout(order), latin_generate(order, rs))) << order;
}

TEST(Latin, ChecksBlocksOnlyWhereThereAreAny) {
    // Rows 1234, 2341, 3412 and 4123 have no repeat in a row or column, but the top left 2 x 2
    // block holds 1, 2, 2, 3.
    const Grid<int> cyclic = grid_of(4, "1234234134124123");
    EXPECT_TRUE(latin_check(LatinLayout(4), cyclic));
    EXPECT_FALSE(latin_check(LatinLayout(Size{2, 2}), cyclic));
    // Nothing clashes here; the empty square alone makes the check fail.
    EXPECT_FALSE(latin_check(LatinLayout(2), grid_of(2, "122.")));
}

TEST(Latin, TellsNoSolutionFromOneAndFromSeveral) {
    struct Case {
        std::string_view digits;
        LatinDifficulty maxdiff;
        Verdict verdict;
        std::string_view left;
    };
    // The third case has no repeat to see: its first row needs a 3 in the last column, which
    // already has one.
    for (const Case& test : std::initializer_list<Case>{
             {"1...3....", LatinDifficulty::simple, Verdict::solved, "123231312"},
             {"1.1......", LatinDifficulty::recursive, Verdict::impossible, "1.1......"},
             {"12......3", LatinDifficulty::simple, Verdict::impossible, "12......3"},
             {".........", LatinDifficulty::extreme, Verdict::unfinished, "........."},
             {".........", LatinDifficulty::recursive, Verdict::ambiguous, "123231312"},
         }) {
        Grid<int> grid = grid_of(3, test.digits);
        EXPECT_EQ(latin_solver(grid, test.maxdiff).verdict, test.verdict) << test.digits;
        EXPECT_EQ(grid, grid_of(3, test.left)) << test.digits;
    }
}

TEST(Latin, EveryLevelIsSoundAndIsNeededSomewhere) {
    RandomState rs = random_new("levels");
    BitSet levels_met;
    for (int round = 0; round < 20; ++round) {
        const Grid<int> solution = latin_generate(9, rs);
        Grid<int> clues = solution;
        // Each square is tried once, and its clue goes for good only if the rest still has a
        // single solution.
        for (const int square : random_permutation(clues.area(), rs)) {
            Grid<int> grid = clues;
            grid[square] = 0;
            const Rating rating = latin_solver(grid, LatinDifficulty::recursive);
            // The clues are all taken from a real solution, so this verdict could only come from a
            // false deduction.
            ASSERT_NE(rating.verdict, Verdict::impossible);
            if (rating.verdict == Verdict::solved) {
                ASSERT_EQ(grid, solution);
                clues[square] = 0;
                levels_met |= BitSet::of(to_index(rating.hardest));
            }
        }
    }
    EXPECT_EQ(levels_met.size(), 4);
}

TEST(Latin, ForgettingAGivenIsAsIfItHadNeverBeenGiven) {
    const LatinLayout layout(Size{2, 2});
    Grid<int> given = grid_of(4, "1234341221434321");
    LatinSolver carried(layout, given);
    RandomState rs = random_new("forget");
    for (const int square : random_permutation(given.area(), rs)) {
        // The grids are copied after this call, and deductions run on the copies, so carried goes
        // on to the next square with nothing but its forgotten givens.
        carried.forget(square);
        Grid<int> copied_grid = given, fresh_grid = given;
        LatinSolver copied(carried, copied_grid), fresh(layout, fresh_grid);
        // Both solvers advance in step, so a difference shows at the first simple deduction that
        // only one of them can make.
        while (copied.diff_simple() != Deduction::none)
            ASSERT_EQ(fresh.diff_simple(), Deduction::progress);
        ASSERT_EQ(fresh.diff_simple(), Deduction::none);
        ASSERT_EQ(copied.diff_set(), fresh.diff_set());
        ASSERT_EQ(copied_grid, fresh_grid) << square;
        for (int other = 0; other < given.area(); ++other)
            ASSERT_EQ(copied.candidates(other), fresh.candidates(other)) << square << ' ' << other;
    }
}

}  // namespace
}  // namespace corvinta
