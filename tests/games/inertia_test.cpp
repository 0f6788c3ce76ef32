/*
 * Slides a ball over small boards by taps, keys and hints, and checks where it stops, what it
 * collects and how the game ends. A move is one digit, a direction counted clockwise in steps of
 * 45 degrees from 0 for up. S with a row of such digits stores a route, which the hints then give
 * out one by one. Boards are written a letter a square: S start, g gem, w wall, s stop, m mine, b
 * blank.
 */
#include "games/inertia/inertia.h"

#include "core/host.h"
#include "games/common/tiling.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

constexpr Tiling TILING{.tilesize = 32, .border = 32};

// Has four gems. Down from the start lie a gem and then a mine; to the right, two gems and a blank
// before the wall.
constexpr std::string_view COURSE = "5x3:"
                                    "Sggbw"
                                    "gbbsb"
                                    "mbbgb";

TEST(Inertia, SeedsKeepTheirPuzzles) {
    expect_seeds(
        inertia,
        {
            {"8x8", "1", "gmgbgbbssswbwgbmwbbssbwmgwmwwwsgbSsmggbbmbgswsmgmmmbwgwswmsgbmsb"},
            {"10x8", "2", "mmssgmSwsbsswgmgmbmsbggbgbsgsgsgwmwmmgmbwwbbgssbsbmgmggwwmbbmwswbsmswgbwbsgmwwww"},
        });
}

TEST(Inertia, RefusesBadText) {
    expect_refusals(inertia, {
                                 {"1x9", "Width and height must both be at least two"},
                                 {"2x2", "Grid area must be at least six squares"},
                                 {"65536x65536", "The board is too large"},
                                 {"3x2:Sgx", "Unrecognised character in game description"},
                                 {"3x2:Sgbbb", "Not enough data to fill grid"},
                                 {"3x2:Sgbbbbx", "Too much data to fill grid"},
                                 {"3x2:sgbbbb", "No starting square specified"},
                                 {"3x2:SgbbbS", "More than one starting square specified"},
                                 {"3x2:Sbbbbb", "No gems specified"},
                             });
    // Up leaves the board and down meets the wall, so 0 and 4 move nothing; 8 is no direction, not
    // even inside a solution.
    expect_refused_moves(Player(inertia, "3x2:Sgbwbb"), {"", "0", "4", "8", "22", "-2", "S28"});
}

TEST(Inertia, ALongStripSettlesForFewerGems) {
    const Result<Inertia::State> state = Inertia::parse_desc({2, 1000}, *generate(inertia, "2x1000", "1"));
    ASSERT_TRUE(state);
    EXPECT_LT(state->gems, 400);
    EXPECT_TRUE(Inertia::solve_game(*state, *state, {}));
}

TEST(Inertia, IsWonByTapsThatPointTheWay) {
    Player player(inertia, COURSE);
    const auto slide_towards = [&](Point square) {
        player.tap(TILING.centre(square));
        return player.state<Inertia>().ball;
    };
    // A tap on the ball itself gives no direction.
    EXPECT_EQ(slide_towards({0, 0}), (Point{0, 0}));
    // Three right and one down is 18 degrees below the level, under the 22.5 halfway to the
    // diagonal; two right and one down, used further on, is 27 and past it.
    EXPECT_EQ(slide_towards({3, 1}), (Point{3, 0})) << "18 degrees off is still right, up to the wall";
    EXPECT_EQ(player.status(), "Gems: 2");
    EXPECT_EQ(slide_towards({3, 2}), (Point{3, 1})) << "held by the stop";
    EXPECT_EQ(slide_towards({2, 1}), (Point{0, 1}));
    EXPECT_EQ(slide_towards({2, 2}), (Point{1, 2})) << "27 degrees off is diagonal";
    EXPECT_EQ(player.outcome(), Outcome::playing);
    EXPECT_EQ(slide_towards({2, 2}), (Point{4, 2}));
    EXPECT_EQ(player.outcome(), Outcome::solved);
    EXPECT_EQ(player.status(), "COMPLETED!");
}

TEST(Inertia, ADeadBallStaysDeadUntilSolveBringsItBack) {
    Player player(inertia, COURSE);
    player.tap(TILING.centre({0, 1}));
    EXPECT_EQ(player.outcome(), Outcome::lost);

    const std::string dead = player.save();
    player.tap(TILING.centre({2, 2}));
    EXPECT_EQ(player.save(), dead);
    ASSERT_FALSE(player.load(dead));
    EXPECT_EQ(player.outcome(), Outcome::lost);
    player.undo();
    player.redo();
    EXPECT_EQ(player.status(), "DEAD!   Deaths: 1") << "a redo is no new death";

    ASSERT_FALSE(player.solve());
    // Solving revives the ball on the mine where it died, with the gem taken on the way still
    // counted.
    EXPECT_EQ(player.state<Inertia>().ball, (Point{0, 2}));
    EXPECT_EQ(player.status(), "Auto-solver used. Gems: 3   Deaths: 1");
    while (player.state<Inertia>().hint())
        player.key(' ');
    EXPECT_EQ(player.status(), "Auto-solved.   Deaths: 1");
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Inertia, AnEndingWaitsForTheSlide) {
    Player player(inertia, COURSE);
    // The game id is shared by the whole process, so it is put back as soon as the key has been
    // handled.
    const int game = std::exchange(host::currentGameID, GAME_TWIDDLE);
    player.key(KEYMOD_KEYPAD | '2');
    host::currentGameID = game;
    EXPECT_EQ(player.status(), "Gems: 4");
    // The slide down crosses a gem and ends on a mine. Status and outcome follow it as it is
    // shown: the first tenth of a second takes the gem, the second reaches the mine.
    midend_timer(player.midend(), 0.1F);
    EXPECT_EQ(player.status(), "Gems: 3");
    EXPECT_EQ(player.outcome(), Outcome::playing);
    midend_timer(player.midend(), 0.1F);
    EXPECT_EQ(player.outcome(), Outcome::lost);
}

TEST(Inertia, SolveGivesARoundTripAsHints) {
    Player player(inertia, "4x2:Sgbwwwww");
    ASSERT_FALSE(player.solve());
    EXPECT_EQ(player.last_move(), "S26");
    EXPECT_EQ(player.status(), "Auto-solver used. Gems: 1");
    player.key(' ');
    EXPECT_EQ(player.status(), "Auto-solved.");
    EXPECT_EQ(player.solve().message(), "Game is already solved");

    // A wall cuts off the second gem.
    ASSERT_FALSE(player.start("4x2:Sgwgwwww"));
    EXPECT_EQ(player.solve().message(), "Unable to find a solution from this starting point");

    ASSERT_FALSE(player.start(COURSE));
    const Inertia::State hinted = *Inertia::execute_move(player.state<Inertia>(), "S24475");
    // Following the first hint moves on to the second; a different move drops the stored route.
    EXPECT_EQ(Inertia::execute_move(hinted, "2")->hint(), 4);
    EXPECT_EQ(Inertia::execute_move(hinted, "3")->hint(), std::nullopt);
}

TEST(Inertia, EverySolutionCollectsAllTheGemsAndComesHome) {
    for (int seed = 0; seed < 100; ++seed) {
        const std::string desc = *generate(inertia, "9x7", std::to_string(seed));
        const Inertia::State first = *Inertia::parse_desc({9, 7}, desc);
        Inertia::State state = *Inertia::execute_move(first, *Inertia::solve_game(first, first, {}));
        // Ends when the route runs out; value() throws if a hinted move is refused.
        while (state.hint())
            state = Inertia::execute_move(state, std::to_string(*state.hint())).value();
        EXPECT_EQ(Inertia::game_outcome(state), Outcome::solved) << desc;
        EXPECT_EQ(state.ball, first.ball) << desc;
    }
}

}  // namespace
}  // namespace corvinta::test
