/*
 * Plays the ball-finding game through a Player, by taps on cells, and checks its status line, the
 * fate of its lasers and its outcome. `box_id` builds a puzzle with the balls at known places,
 * `tap` turns cells into pixels, and `rim` writes the fired lasers as text. Cells are counted from
 * 1 in both directions, because row 0 and column 0 belong to the rim where the lasers sit. The
 * remaining tests pin the puzzles that seeds give and the texts that are refused.
 */
#include "games/blackbox/blackbox.h"

#include "games/common/scrambled.h"
#include "games/common/tiling.h"
#include "tests/support/testing.h"

#include <fmt/core.h>

namespace corvinta::test {
namespace {

constexpr Point BUTTON{0, 0};

// The description is the width, the height and then each ball's x and y, a byte each, scrambled
// and written in hex. One ball at (2, 2) in a 4x4 box gives the bytes 4, 4, 1, 1, since balls are
// stored from 0. Minimum and maximum are both the number of balls.
std::string box_id(Size size, std::initializer_list<Point> balls) {
    Bytes bytes;
    const auto append = [&](Point pair) {
        bytes.push_back(pair.x);
        bytes.push_back(pair.y);
    };
    append({size.w, size.h});
    for (const Point ball : balls)
        append(ball - Point{1, 1});
    return fmt::format("w{0}h{1}m{2}M{2}:{3}", size.w, size.h, balls.size(),
                       scrambled_hex(bytes, 8 * isize(bytes)));
}

// The board has a border of half a tile, which the Tiling must know to find a cell's centre.
void tap(Player& player, std::initializer_list<Point> cells, int press = BUTTON_LEFT_PRESS) {
    for (const Point cell : cells)
        player.tap(Tiling{player.tilesize(), player.tilesize() / 2}.centre(cell), press);
}

/// A character for each laser: its label, 'H', 'R', or '.' if it has not been fired.
std::string rim(const Player& player) {
    std::string text;
    for (const Blackbox::Laser& laser : player.state<Blackbox>().lasers) {
        if (!laser.fate)
            text += '.';
        else if (laser.fate->other_end)
            text += std::to_string(laser.label);
        else
            text += laser.fate->kind == Blackbox::Fate::Kind::hit ? 'H' : 'R';
    }
    return text;
}

// Takes the flag as a pointer to member, so one helper counts any of a laser's bool fields.
int count_lasers(const Player& player, bool Blackbox::Laser::*flag) {
    return std::ranges::count_if(player.state<Blackbox>().lasers, flag);
}

TEST(Blackbox, SeedsKeepTheirPuzzles) {
    expect_seeds(blackbox, {
                               {"w5h5m3M3", "1", "20271ed865287cf5"},
                               {"w10h10m4M10", "2", "4d101cad4dd37435d62e50ab09ea83516c61916c"},
                           });
}

TEST(Blackbox, RefusesBadText) {
    // Its stored x is 4, one past the last column of a box four wide.
    const std::string outside = box_id({4, 4}, {{5, 1}});
    expect_refusals(blackbox, {
                                  {"w1", "Width and height must both be at least two"},
                                  {"h256", "Widths and heights greater than 255 are not supported"},
                                  {"m6", "Minimum number of balls may not be greater than maximum"},
                                  {"M64", "Too many balls to fit in grid"},
                                  {"m-1", "Number of balls may not be negative"},
                                  {"m0:", "Game description is wrong length"},
                                  {"w5h5m4M4:20271ed865287cf5", "Game description is wrong length"},
                                  {"w5h6m3M3:20271ed865287cf5", "Game description is corrupted"},
                                  {outside, "Game description is corrupted"},
                              });

    Player player(blackbox, box_id({4, 3}, {{2, 2}}));
    tap(player, {{1, 0}});
    // A 4x3 box has 2 * (4 + 3) = 14 lasers, numbered 0 to 13, so F14 is the first beyond them. F0
    // is a real laser, but the tap above has already fired it.
    expect_refused_moves(player, {"", "F0", "F-1", "F14", "T0,1", "T1,4", "LB5,1", "LC5", "LR4", "LR", "R"});
}

TEST(Blackbox, LasersHitTurnAndComeBack) {
    //  . . . . .
    //  . . . . .
    //  . O . O .
    //  . . . . O
    Player player(blackbox, box_id({5, 4}, {{2, 3}, {4, 3}, {5, 4}}));
    // The lasers run clockwise from the top left: top, right side, bottom from right to left, left
    // side upwards. The first shot turns away from the ball at (2, 3) and leaves on the left in
    // row 2, so both ends read 1. The third comes back from between two balls, and the one at (6,
    // 3) is turned back at the edge by the ball at (5, 4).
    tap(player, {{1, 0}, {2, 0}, {3, 0}, {6, 1}, {6, 3}, {5, 5}});
    EXPECT_EQ(rim(player), "1HR.."
                           "2.R."
                           "H...."
                           "..12");
}

TEST(Blackbox, PointsOutOneLaserAtATimeUntilItIsWon) {
    Player player(blackbox, box_id({4, 4}, {{2, 2}}));
    tap(player, {BUTTON});
    EXPECT_EQ(player.status(), "Balls marked: 0 / 1");

    // The mark at (3, 3) is wrong. The button is pressed twice on the same marks, yet only one
    // error may be counted.
    tap(player, {{3, 3}, BUTTON, BUTTON});
    EXPECT_EQ(player.status(), "Wrong! Vizav again. (1 error)");
    EXPECT_GT(count_lasers(player, &Blackbox::Laser::omitted), 0);
    const std::string shown = rim(player);

    // Looking at a laser is no move, so the verdict that redo comes back to is not counted again.
    tap(player, {{4, 4}});
    EXPECT_EQ(player.status(), "1 too many balls marked. (1 error)");
    // The number of leading dots in `shown` is the index of the first fired laser, which
    // `range2grid` turns into its cell.
    tap(player, {Blackbox::range2grid({4, 4}, isize(shown.substr(0, shown.find_first_not_of('.')))).at});
    player.undo();
    EXPECT_EQ(player.status(), "Wrong! Vizav again. (1 error)");

    // Two taps on (4, 4) set the mark and take it off again, so the button judges the single wrong
    // mark at (3, 3) once more. That is the second error.
    tap(player, {{4, 4}, {4, 4}, BUTTON});
    EXPECT_EQ(rim(player), shown) << "a fired laser is preferred to a new one";
    EXPECT_EQ(count_lasers(player, &Blackbox::Laser::omitted), 0);
    EXPECT_GT(count_lasers(player, &Blackbox::Laser::contradicted), 0);
    EXPECT_EQ(player.outcome(), Outcome::playing);

    // Moves the mark from (3, 3) to the ball. The tap on (1, 1) after the verdict must change
    // nothing.
    tap(player, {{3, 3}, {2, 2}, BUTTON, {1, 1}});
    EXPECT_EQ(player.status(), "CORRECT! (2 errors)");
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Blackbox, MarksThatExplainEveryLaserAreRight) {
    // No laser gets past the four balls to the fifth.
    Player player(blackbox, box_id({6, 6}, {{2, 2}, {5, 2}, {2, 5}, {5, 5}, {3, 3}}));
    // The fifth mark is at (4, 4) while the ball is at (3, 3). It still counts as correct, because
    // marks are judged by what the lasers can tell.
    tap(player, {{2, 2}, {5, 2}, {2, 5}, {5, 5}, {4, 4}, BUTTON});
    EXPECT_EQ(player.status(), "CORRECT!");
}

TEST(Blackbox, SolveCountsWrongAndMissedBalls) {
    Player player(blackbox, box_id({4, 4}, {{2, 2}, {4, 1}, {1, 4}}));
    // One mark is on a ball and one is not, which leaves two of the three balls missed.
    tap(player, {{2, 2}, {3, 3}});
    ASSERT_FALSE(player.solve());
    EXPECT_EQ(player.status(), "1 wrong and 2 missed balls.");
    expect_refused_moves(player, {"T1,1", "LB1,1"});
}

TEST(Blackbox, OnceOpenOnlyTheFiredLasersCanBeHeld) {
    Player player(blackbox, box_id({4, 4}, {{2, 2}}));
    ASSERT_FALSE(player.solve());
    // Reads the held laser between press and release, as it is held only while the stylus is down.
    // The release leaves nothing held for the next call.
    const auto hold = [&](int laser) {
        const Tiling tiling{player.tilesize(), player.tilesize() / 2};
        player.event(tiling.centre(Blackbox::range2grid({4, 4}, laser).at), BUTTON_LEFT_PRESS);
        const std::optional<int> held = player.ui<Blackbox>().held_laser;
        player.event({}, BUTTON_LEFT_RELEASE);
        return held;
    };
    // The opening fired the laser down the first column, which the ball turns, and not the one down the last.
    const std::vector<Blackbox::Laser>& lasers = player.state<Blackbox>().lasers;
    ASSERT_TRUE(lasers[0].fate && !lasers[3].fate);
    EXPECT_EQ(hold(0), 0);
    EXPECT_EQ(hold(3), std::nullopt);
}

TEST(Blackbox, LocksKeepTheStylusOut) {
    Player player(blackbox, box_id({4, 3}, {{2, 2}}));
    // Row 1 has two of its four cells locked when its rim is tapped, so all four lock. Column 3
    // then has two of three locked, so its rim frees them all. Cells 1, 2 and 4 of row 1 stay
    // locked.
    tap(player, {{1, 1}, {2, 1}, {0, 1}, {3, 2}, {3, 4}}, BUTTON_RIGHT_PRESS);
    // The first two taps meet locked cells and mark nothing; only the freed cell (3, 1) takes a
    // mark.
    tap(player, {{1, 1}, {4, 1}, {3, 1}});
    const Blackbox::State& state = player.state<Blackbox>();
    EXPECT_EQ(state.count(&Blackbox::Cell::locked), 3) << "half a row locks it, most of a column unlocks it";
    EXPECT_EQ(state.marks(), 1);
    EXPECT_TRUE((state.grid[{3, 1}].marked));
}

}  // namespace
}  // namespace corvinta::test
