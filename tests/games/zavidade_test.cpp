/*
 * Checks Zavidade, where dominoes are laid on a grid of numbers, from two sides. The solver's
 * verdicts, exclusions and certainties are compared with an exhaustive search written here, which
 * lists every tiling of small boards. The other tests play through taps and Solve. For highest
 * number n there are (n + 1)(n + 2) squares, so n = 1 gives two rows of three, numbered 0 to 5 in
 * moves.
 */
#include "games/zavidade/zavidade.h"

#include "games/common/tiling.h"
#include "games/zavidade/solver.h"
#include "tests/support/testing.h"

#include <map>

namespace corvinta::test {
namespace {

using Placement = Zavidade::Placement;
using Verdict = Zavidade::Solver::Verdict;

constexpr Tiling TILING{.tilesize = 32, .border = 24};
constexpr int COL_DOMINO = 2;
constexpr int COL_DOMINOCLASH = 3;
constexpr int COL_EDGE = 5;

/// Every way to lay the whole set on the numbers, each domino once, found by trying both ways to cover the
/// first free square.
void find_tilings(const Zavidade::Numbers& numbers, Grid<bool>& covered, std::vector<bool>& used,
                  std::vector<Placement>& laid, std::vector<std::vector<Placement>>& found) {
    const Rect board = numbers.points();
    // Squares are scanned row by row, so everything before the first free one is covered and its
    // partner can only lie to the right or below. Every tiling has to cover this square, so trying
    // those two finds each tiling once.
    const auto free = std::ranges::find_if(board, [&](Point p) { return !covered[p]; });
    if (free == board.end()) {
        found.push_back(laid);
        return;
    }
    for (const Point step : {STEP_RIGHT, STEP_DOWN}) {
        const Placement place{*free, *free + step};
        // The board test must come first, as the other two look up the second square. A domino
        // already used is passed over, so no pair of numbers is laid twice.
        if (!numbers.contains(place.second) || covered[place.second] || used[numbers.domino_at(place)])
            continue;
        covered[place.first] = covered[place.second] = used[numbers.domino_at(place)] = true;
        laid.push_back(place);
        find_tilings(numbers, covered, used, laid, found);
        laid.pop_back();
        // Undoes exactly what was set above, so the next direction starts from the same position.
        covered[place.first] = covered[place.second] = used[numbers.domino_at(place)] = false;
    }
}

std::vector<std::vector<Placement>> all_tilings(const Zavidade::Numbers& numbers) {
    Grid<bool> covered(numbers.extent());
    // There are half as many dominoes as squares, so a full cover with no repeats uses the whole
    // set.
    std::vector<bool> used(numbers.domino_count());
    std::vector<Placement> laid;
    std::vector<std::vector<Placement>> found;
    find_tilings(numbers, covered, used, laid, found);
    return found;
}

/// A pixel near one side of a square, clear of its number.
constexpr Point near_side(Point cell, Point side) {
    // Twelve of the 16 pixels from the centre to the edge, so the point is still inside this
    // square.
    return TILING.centre(cell) + side * 12;
}

TEST(Zavidade, SeedsKeepTheirPuzzles) {
    expect_seeds(zavidade,
                 {
                     {"3", "1", "12032030130312022113"},
                     {"3a", "1", "23103311132202300210"},
                     {"6", "2", "46643655105533400500224513224422663162103361550011642143"},
                     {"8", "3",
                      "5632765810060248641884436715343636811214402216734282788435131727827300055745136560"
                      "55780270"},
                 });
}

TEST(Zavidade, RefusesBadText) {
    // With n = 1 there are six squares, and 0 and 1 must each occur three times. 000011 has the
    // right length but four zeros. Brackets around a number are allowed, so 10001[1] means 100011.
    expect_refusals(zavidade, {
                                  {"0", "Maximum face number must be at least one"},
                                  {"2147483647", "The board is too large"},
                                  {"1:10001", "Game description is too short"},
                                  {"1:1000110", "Game description is too long"},
                                  {"1:10x011", "Invalid syntax in game description"},
                                  {"1:10001[1", "Missing ']' in game description"},
                                  {"1:10001[2]", "Number out of range in game description"},
                                  {"1:000011", "Incorrect number balance in game description"},
                                  {"1:10001[1]", ""},
                              });
    const Player player(zavidade, "1:100011");
    expect_refused_moves(player, {"", "D1,0", "D3,6", "D-1,0", "D0,1;E1,2", "D0,1x", "X0,1"});
    // Squares 2 and 3 follow each other in number, but one ends the first row and the other starts
    // the second. Squares 0 and 4 touch only at a corner.
    expect_refused_moves(player, {"D0,2", "D2,3", "D0,4", "E2,3", "E0,5"});  // Not neighbours.
}

TEST(Zavidade, TheSolverFindsTheDominoesThatWereDealt) {
    for (const std::string id : {"1#1", "4#2", "11#3"}) {
        Player dealt(zavidade, id);
        // Started from the bare numbers instead of the seed, so its solution has to be worked out
        // and can be compared with the one dealt.
        Player deduced(zavidade, dealt.id());
        ASSERT_FALSE(dealt.solve());
        ASSERT_FALSE(deduced.solve());
        EXPECT_EQ(deduced.outcome(), Outcome::solved) << id;
        EXPECT_TRUE(deduced.state<Zavidade>().pairing.dominoes() ==
                    dealt.state<Zavidade>().pairing.dominoes());
    }
}

TEST(Zavidade, TheSolverKeepsEveryTilingAndTellsWhenThereIsOne) {
    RandomState rs = random_new("tilings");
    std::map<Verdict, int> verdicts;
    // Up to n = 4 there are at most 30 squares, few enough to list all tilings.
    for (int n = 1; n <= 4; ++n) {
        for (int trial = 0; trial < 300; ++trial) {
            // Numbers dealt onto a tiling, which have at least one, or shuffled, which mostly have none.
            const Zavidade::Params params{.n = n, .unique = false};
            std::string desc = Zavidade::new_game_desc(params, rs).desc;
            // Numbers up to 4 take one character each, so shuffling the characters shuffles the
            // numbers and keeps how often each occurs.
            if (trial % 2 == 1)
                shuffle(desc, rs);
            const Zavidade::Numbers numbers = *Zavidade::parse_desc(params, desc)->numbers;
            const std::vector<std::vector<Placement>> tilings = all_tilings(numbers);

            // It learns only the board size here; the numbers come with solve.
            Zavidade::Solver solver(numbers.extent());
            const Verdict verdict = solver.solve(numbers);
            ++verdicts[verdict];
            // The rules never guess, so they may stop short of telling that there is no tiling.
            if (tilings.empty()) {
                EXPECT_NE(verdict, Verdict::solved) << desc;
                continue;
            }
            ASSERT_NE(verdict, Verdict::impossible) << desc;
            // With several tilings no single answer follows, so the solver must stop as stuck.
            // With just one it may be solved or stuck.
            if (tilings.size() > 1) {
                EXPECT_EQ(verdict, Verdict::stuck) << desc;
            }
            const std::vector<Placement> ruled_out = solver.ruled_out(), certain = solver.certain();
            const auto holds = [](const std::vector<Placement>& list, Placement place) {
                return std::ranges::find(list, place) != list.end();
            };
            // Whatever the verdict, a placement used in some tiling must not be ruled out, and a
            // certain one must be in all of them.
            for (const std::vector<Placement>& tiling : tilings) {
                for (const Placement place : tiling)
                    EXPECT_FALSE(holds(ruled_out, place)) << desc;
                for (const Placement place : certain)
                    EXPECT_TRUE(holds(tiling, place)) << desc;
            }
            if (verdict == Verdict::solved) {
                // Solved means that certain holds the whole tiling, not just a part.
                EXPECT_EQ(isize(certain), isize(tilings[0])) << desc;
            }
        }
    }
    // Makes sure that the random boards reached all three verdicts; otherwise the checks above
    // could pass without testing one of them.
    EXPECT_GT(verdicts[Verdict::impossible], 0);
    EXPECT_GT(verdicts[Verdict::solved], 0);
    EXPECT_GT(verdicts[Verdict::stuck], 0);
}

TEST(Zavidade, SolveGivesWhatItKnowsOrAnError) {
    Player ambiguous(zavidade, "1:000111");
    ASSERT_FALSE(ambiguous.solve());
    // The rows are 000 and 111. The 0-1 can stand at the left or the right end, but in the middle
    // it would leave single squares, so only the edge between 1 and 4 is known.
    EXPECT_EQ(ambiguous.last_move(), "S;E1,4");
    EXPECT_EQ(ambiguous.outcome(), Outcome::playing);

    // Neighbours on this board always differ, so the 0-0 has no place.
    EXPECT_EQ(Player(zavidade, "1:010101").solve().message(), "This puzzle has no solution");
}

TEST(Zavidade, SolveIgnoresStoredHalvesThatAreWrong) {
    // 1 0 0 above 0 1 1: the 0-1 stands on the left.
    const Zavidade::State first = *Zavidade::parse_desc({.n = 1}, "100011");
    // Only the first fits. The second uses 0-1 twice, the third joins squares 2 and 3 across the
    // row end, the next two have the wrong length, and the last is missing. Each time the move
    // must complete the game.
    for (const Aux& aux : {Aux("TLRBLR"), Aux("LRTLRB"), Aux("LRLRLR"), Aux("TLR"), Aux("TLRBLRLR"), Aux()}) {
        const Result<std::string> move = Zavidade::solve_game(first, first, aux);
        ASSERT_TRUE(move) << aux.value_or("none");
        const std::optional<Zavidade::State> solved = Zavidade::execute_move(first, *move);
        ASSERT_TRUE(solved) << aux.value_or("none");
        EXPECT_TRUE(solved->completed) << aux.value_or("none");
    }
}

TEST(Zavidade, IsWonByTapsThatDisplaceClashingDominoes) {
    Player player(zavidade, "1:100011");
    // The centre belongs to no side, and the left side of the first square faces off the board, so
    // neither tap makes a move.
    player.tap(TILING.centre({1, 0}));
    player.tap(near_side({0, 0}, STEP_LEFT));
    EXPECT_TRUE(player.history().at_first());

    // Three upright dominoes cover the board, but all are 0-1, so they are drawn as clashing and
    // the game goes on.
    for (const int x : {0, 1, 2})
        player.tap(near_side({x, 0}, STEP_DOWN));
    EXPECT_EQ(player.outcome(), Outcome::playing);
    EXPECT_TRUE(player.shows(near_side({0, 0}, STEP_UP), COL_DOMINOCLASH));

    // Lays the 0-0 across two of them and takes both away. The 0-1 on the left is then the only
    // one and loses the clash colour.
    player.tap(near_side({2, 0}, STEP_LEFT));
    EXPECT_TRUE(player.shows(near_side({0, 0}, STEP_UP), COL_DOMINO));
    player.tap(near_side({1, 1}, STEP_RIGHT));
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Zavidade, ADominoWipesTheLinesRoundIt) {
    // Halfway down the border between the first two squares.
    const Point line = TILING.corner({1, 0}) + Point{0, 16};
    Player player(zavidade, "1:100011");
    player.tap(near_side({0, 0}, STEP_RIGHT), BUTTON_RIGHT_PRESS);
    EXPECT_TRUE(player.shows(line, COL_EDGE));
    // The line is two pixels thick and reaches into the square on the left.
    EXPECT_TRUE(player.shows(line + STEP_LEFT, COL_EDGE));

    // The upright domino on squares 1 and 4 removes the line beside it. The next tap asks for that
    // line again, which must have no effect next to a domino.
    player.tap(near_side({1, 0}, STEP_DOWN));
    player.tap(near_side({0, 0}, STEP_RIGHT), BUTTON_RIGHT_PRESS);
    // A tap on the other half takes the domino away. Only with it gone can the last check tell a
    // line that was wiped from one merely covered.
    player.tap(near_side({1, 1}, STEP_UP));
    EXPECT_TRUE(player.state<Zavidade>().pairing.dominoes().empty());
    EXPECT_FALSE(player.shows(line, COL_EDGE));
}

}  // namespace
}  // namespace corvinta::test
