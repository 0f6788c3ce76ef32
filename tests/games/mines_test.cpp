/*
 * Plays games through Player, from taps in pixels to the text picture, status line and save file
 * that follow, and then checks the laying of mines without it. Several tests share one small board
 * whose numbers can be worked out by hand. Others start from a seed, where no mine exists until
 * the first opening, so saves and restarts are tested on both sides of that moment.
 */
#include "games/mines/mines.h"

#include "core/scanner.h"
#include "games/common/tiling.h"
#include "games/mines/solver.h"
#include "tests/support/testing.h"

#include <fmt/core.h>

namespace corvinta::test {
namespace {

/// Mines at (0, 2), (1, 3) and (4, 3), with all that the first opening reaches open.
constexpr std::string_view FIXTURE = "5x4:0,0,u00209";

// The border follows the player's own tile size, so a square is hit at any scale. Multiplying
// first keeps the half tile: 3 * 21 / 2 is 31.
Point square(const Player& player, Point p) {
    return Tiling{player.tilesize(), 3 * player.tilesize() / 2}.centre(p);
}

void tap(Player& player, Point p) {
    player.tap(square(player, p));
}

void flag(Player& player, Point p) {
    player.tap(square(player, p), BUTTON_RIGHT_PRESS);
}

/// Saves and loads, and compares every position that undo can reach.
void expect_same_after_loading(const Player& player) {
    // The copy begins as a default game, so what it shows later came from the save. A failed
    // ASSERT leaves only this helper, and the calling test runs on.
    Player copy(mines);
    ASSERT_FALSE(copy.load(player.save())) << player.save();
    EXPECT_EQ(copy.save(), player.save());
    ASSERT_EQ(copy.history().nstates(), player.history().nstates());
    for (int i = 0; i < player.history().nstates(); ++i)
        EXPECT_EQ(mines.game_text_format(copy.history().states()[i].state),
                  mines.game_text_format(player.history().states()[i].state));
}

TEST(Mines, SeedsKeepTheirPuzzles) {
    expect_seeds(mines, {
                            {"9x9n10", "1", "7,8,mc0d6254bc6da9d1f40490"},
                            {"9x9n35", "2", "3,6,m7b4138b9c00b6051e4c28"},
                            {"16x16n99", "1",
                             "14,15,mf728a2a33b52938b3be0a78ad4ba6464a68b5156595fbe35d03a47c9f4bba2dc"},
                        });

    // A seeded game has no mines until its first opening. A tap on (3, 6), the start named in the
    // second row above, must lay exactly the layout listed there, and the identifier then spells
    // it out.
    Player player(mines, "9x9n35#2");
    tap(player, {3, 6});
    EXPECT_EQ(player.id(), "9x9:3,6,m7b4138b9c00b6051e4c28");
}

// Without a count, 81 squares get 8 mines, a tenth rounded down. A percentage is taken of the
// area: 25% of 110 is 27.5 and becomes 27.
TEST(Mines, ReadsMineCounts) {
    EXPECT_EQ(mines.encode_params(params_of(mines, "9x9"), true), "9x9n8");
    EXPECT_EQ(mines.encode_params(params_of(mines, "12n20.5a"), true), "12x12n20a");
    Config config = mines.game_configure(params_of(mines, "10x11"));
    config[2].text_value = "25%";
    EXPECT_EQ(mines.encode_params(mines.custom_params(config), true), "10x11n27");
}

// Rows with an empty message are accepted. The first opening needs a clear 3 x 3 block, so 9 x 9
// holds at most 81 - 9 = 72 mines. A 5 x 4 layout has 20 squares and takes five hex digits, so
// u0020 is too short.
TEST(Mines, RefusesBadText) {
    expect_refusals(mines, {
                               {"2x9n1", "Width and height must both be greater than two"},
                               {"2x9n1a", ""},
                               {"-5:u0000000", "Width and height must both be at least one"},
                               {"9x9n72", ""},
                               {"9x9n73", "Too many mines for grid size"},
                               {"9x9n-1", "Number of mines may not be negative"},
                               {"65536x65536", "The board is too large"},
                               {"9:r,u,", "No initial mine count in game description"},
                               {"9:r10u", "No ',' after initial x-coordinate in game description"},
                               {"9:r10,,", "No uniqueness specifier in game description"},
                               {"9:r10,u", "No ',' after uniqueness specifier in game description"},
                               {"9:r73,u,", "Too many mines for grid size"},
                               {"5x4:5,0,u00209", "Initial x-coordinate was out of range"},
                               {"5x4:0,u00209", "No initial y-coordinate in game description"},
                               {"5x4:0,4,u00209", "Initial y-coordinate was out of range"},
                               {"5x4:0,0u00209", "No ',' after initial y-coordinate in game description"},
                               {"5x4:u0020", "Game description is wrong length"},
                           });
    expect_refused_moves(Player(mines, FIXTURE), {"F0,0", "O5,0", "O1", "X1,1", "F0,2;S"});

    Player unopened(mines, "9x9n10#1");
    // O4,4 would be a legal first opening, but the flag on the square just opened is not. The
    // whole text must then leave the game as it was.
    const std::string before = unopened.save();
    expect_refused_moves(unopened, {"S", "O4,4;F4,4"});
    EXPECT_EQ(unopened.solve().message(), "Game has not been started yet");
    EXPECT_EQ(unopened.save(), before) << "a refused move lays no mines";
}

TEST(Mines, IsWonByTapsAlone) {
    Player player(mines, FIXTURE);
    EXPECT_EQ(player.text(), "-----\n11---\n?2111\n?????\n");
    EXPECT_EQ(player.status(), "[0:00] Marked: 0 / 3");

    player.drag(square(player, {1, 2}), square(player, {1, 3}));
    EXPECT_FALSE(player.history().can_undo()) << "a press on a number opens no single square";
    // The release chooses the square: the press is on the mine at (1, 3), but (0, 3) opens and
    // play goes on.
    player.drag(square(player, {1, 3}), square(player, {0, 3}));
    tap(player, {2, 3});
    EXPECT_EQ(player.outcome(), Outcome::playing);
    tap(player, {3, 3});
    EXPECT_EQ(player.text(), "-----\n11---\n*2111\n2*11*\n");
    EXPECT_EQ(player.status(), "[0:00] COMPLETED!");
    EXPECT_EQ(player.outcome(), Outcome::solved);

    player.undo();
    ASSERT_FALSE(player.load(player.save()));
    EXPECT_EQ(player.outcome(), Outcome::playing);
    EXPECT_FALSE(player.midend().running->clock_running) << "a game that was won once is timed no more";
}

TEST(Mines, IsLostOnAMineAndThenIgnoresTaps) {
    Player player(mines, FIXTURE);
    tap(player, {4, 3});
    tap(player, {0, 3});
    EXPECT_EQ(player.text(), "-----\n11---\n?2111\n???\?!\n");
    ASSERT_FALSE(player.load(player.save()));
    EXPECT_EQ(player.outcome(), Outcome::lost);
    EXPECT_EQ(player.status(), "[0:00] DEAD!  Deaths: 1");
}

TEST(Mines, ANumberWithEnoughFlagsOpensItsNeighbours) {
    Player player(mines, FIXTURE);
    flag(player, {0, 2});
    // (1, 2) shows 2 but has one flag beside it, so this tap makes no move.
    tap(player, {1, 2});
    EXPECT_EQ(player.last_move(), "F0,2");

    flag(player, {1, 3});
    tap(player, {1, 2});
    EXPECT_EQ(player.text(), "-----\n11---\n*2111\n2*1??\n");

    // This flag is wrong, as the mine is at (4, 3). The 1 at (4, 2) now has its one flag, so a tap
    // there opens the other covered neighbour, which is the mine.
    flag(player, {3, 3});
    tap(player, {4, 2});
    EXPECT_EQ(player.last_move(), "O4,3");
    EXPECT_EQ(player.outcome(), Outcome::lost);
}

TEST(Mines, AFlagHoldsBackTheSpread) {
    Player player(mines, "5x4:u00209");
    flag(player, {4, 0});
    tap(player, {0, 0});
    EXPECT_EQ(player.text(), "----*\n11---\n?2111\n?????\n");
}

TEST(Mines, SavesReadBackAroundTheFirstOpening) {
    Player player(mines, "16x16n99#1");
    flag(player, {0, 0});
    expect_same_after_loading(player);
    EXPECT_FALSE(player.midend().running->clock_running);

    // One game opens from a save made before its mines were laid, the other plays on. Equal saves
    // mean that the file carries all that the laying depends on.
    Player unopened(mines);
    ASSERT_FALSE(unopened.load(player.save()));
    tap(unopened, {8, 8});
    tap(player, {8, 8});
    EXPECT_EQ(unopened.save(), player.save());
    EXPECT_TRUE(player.midend().running->clock_running);
    expect_same_after_loading(player);

    player.undo();
    expect_same_after_loading(player);
    player.redo();
    for (int i = 0; i < 40; ++i)
        flag(player, {i % 16, 0});
    ASSERT_FALSE(player.history().past().empty());
    expect_same_after_loading(player);

    player.restart();
    // The identifier now holds the laid mines and the first opening, so a restart returns to that
    // board and not to a wholly covered one.
    EXPECT_EQ(player.text(), Player(mines, player.id()).text());
    expect_same_after_loading(player);
}

// Each restart before the first opening waits for mines of its own, and undo can reach any of them.
TEST(Mines, SavesReadBackAfterRestartsBeforeTheFirstOpening) {
    Player player(mines, "9x9n35#1");
    for (int i = 0; i < 2; ++i) {
        flag(player, {0, 0});
        player.restart();
    }
    // Two flags and two restarts have made positions 0 to 4. The first tap opens 4 and makes 5,
    // and three undos lead to 2, the first restart. The second tap opens that one, and three more
    // undos reach 0, the original game, for the third tap.
    for (const Point start : {Point{1, 7}, Point{7, 1}, Point{4, 4}}) {
        tap(player, start);
        expect_same_after_loading(player);
        for (int i = 0; i < 3; ++i)
            player.undo();
    }
}

/// The 4 x 4 layouts that agree with what is open; a square is proved if they all agree on it.
std::vector<unsigned> layouts_like(const Grid<bool>& field, const Grid<bool>& open) {
    std::vector<unsigned> layouts;
    Grid<bool> other(field.extent());
    // Bit i stands for square i, so 16 squares give 65536 patterns. The shift needs an area below
    // 32.
    for (unsigned bits = 0; bits < 1U << field.area(); ++bits) {
        if (std::popcount(bits) != field.count(true))
            continue;
        for (int i = 0; i < other.area(); ++i)
            other[i] = (bits >> i & 1) != 0;
        const auto agrees = [&](Point p) {
            return !open[p] ||
                   (!other[p] && Mines::count_around(other, p, true) == Mines::count_around(field, p, true));
        };
        if (std::ranges::all_of(field.points(), agrees))
            layouts.push_back(bits);
    }
    return layouts;
}

TEST(Mines, AUniqueLayoutNeverNeedsAGuess) {
    RandomState rs = random_new("unique");
    for (int round = 0; round < 20; ++round) {
        const Point start{round % 2, 0};
        const Grid<bool> field = Mines::new_mine_layout({4, 4, 3 + round % 5}, start, rs);
        Grid<bool> open(field.extent());
        open[start] = true;
        // The exchange hands back the count of the pass before, so the loop ends once a pass opens
        // nothing new. It begins by comparing 0 with the single starting square.
        for (int opened = 0; std::exchange(opened, open.count(true)) != open.count(true);) {
            unsigned maybe_mines = 0;
            for (const unsigned layout : layouts_like(field, open))
                maybe_mines |= layout;
            // A square that is clear in every candidate opens. The real layout is one of the
            // candidates, so no real mine opens, and open squares stay open because every
            // candidate has them clear.
            for (int i = 0; i < open.area(); ++i)
                open[i] = (maybe_mines >> i & 1) == 0;
        }
        EXPECT_EQ(open.count(false), 3 + round % 5) << round;
    }
}

TEST(Mines, LayingEndsOnAwkwardBoards) {
    for (const auto& [params, seed] : {std::pair{"3x12n12", "184"}, std::pair{"3x14n17", "17"}}) {
        const std::string desc = *generate(mines, params, seed);
        const Player player(mines, fmt::format("{}:{}", params, desc));
        Scanner in(desc);
        Mines::Solver solver(*player.state<Mines>().layout->mines);
        solver.start_at(*in.point());
        EXPECT_TRUE(solver.solve()) << params;
    }

    // Two squares side by side can never be told apart here, so an odd mine always takes a guess.
    Player player(mines, "2x6:r3,u,");
    // The tap lays the mines, so the test is first that it returns at all, and then that all three
    // mines are there.
    tap(player, {0, 0});
    EXPECT_EQ(player.state<Mines>().layout->mines->count(true), 3);
}

}  // namespace
}  // namespace corvinta::test
