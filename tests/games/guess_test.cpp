/*
 * Plays the code-breaking game through a Player whose secret the test picks, and checks its
 * feedback, refusals and saves. A peg is a colour number from 1 up, and 0 is a hole. Pegs gather
 * in the ui's current row until a submit turns them into a G move and a new guess in the state, so
 * a submit that isn't allowed leaves the row as it was.
 */
#include "games/guess/guess.h"

#include "games/common/scrambled.h"
#include "games/guess/layout.h"
#include "tests/support/testing.h"

#include <fmt/core.h>

namespace corvinta::test {
namespace {

// Takes 8 bits a peg, so two pegs make four hex digits. The pegs aren't checked here, which lets a
// test build an id with a colour that doesn't exist.
std::string id_of(std::string_view params, const Bytes& solution) {
    return fmt::format("{}:{}", params, scrambled_hex(solution, 8 * isize(solution)));
}

/// Plays as the handheld does: a press and a release, with no drag between them.
struct Codebreaker : Player {
    Codebreaker(std::string_view params, const Bytes& solution) : Player(guess, id_of(params, solution)) {}

    [[nodiscard]] Guess::Layout layout() const { return {state<Guess>().params, tilesize()}; }
    [[nodiscard]] int current_row() const { return isize(state<Guess>().guesses); }
    [[nodiscard]] Rect place(int i) const { return layout().row_peg(current_row(), i); }
    [[nodiscard]] std::string row() const { return Guess::encode_row(ui<Guess>().curr_pegs); }

    void carry(Rect from, Rect to) {
        event(from.centre(), BUTTON_LEFT_PRESS);
        event(to.centre(), BUTTON_LEFT_RELEASE);
    }
    // Fills from the left; with fewer colours than pegs, the rest of the row stays as it is.
    void fill(const Bytes& colours) {
        for (int i = 0; i < isize(colours); ++i)
            carry(layout().palette_peg(colours[i]), place(i));
    }
    void submit() { tap(layout().marker_area(current_row()).centre()); }
    void keys(std::initializer_list<int> codes) {
        for (const int code : codes)
            key(code);
    }
};

TEST(Guess, SeedsKeepTheirPuzzles) {
    expect_seeds(guess, {
                            {"c6p4g10Bm", "1", "b2f69110"},
                            {"c7p5g9BM", "2", "8280d0b65e"},
                        });
}

TEST(Guess, RefusesBadText) {
    const std::string seventh_colour = id_of("c6p2", {1, 7});
    const std::string hole = id_of("c6p2b", {1, 0});
    expect_refusals(guess,
                    {
                        {"p1", "Trivial solutions are uninteresting"},
                        {"c11", "Too many colours"},
                        {"g0", "Must have at least one guess"},
                        {"c5p6M", "Disallowing multiple colours requires at least as many colours as pegs"},
                        {"p99999999999", "The board is too large"},
                        {"p4:b2f691", "Game description is wrong length"},
                        {seventh_colour, "Game description is corrupted"},
                        {hole, "Game description is corrupted"},
                    });
    expect_refused_moves(Codebreaker("c6p2", {1, 2}), {"", "G1", "G1,0", "G1,7", "G-1,1", "Sx"});
}

TEST(Guess, BoardsHaveTheirSizes) {
    EXPECT_EQ(guess.game_compute_size(params_of(guess, "c6p4g10"), 32), (Size{263, 420}));
    EXPECT_EQ(guess.game_compute_size(params_of(guess, "c10p6g12"), 32), (Size{348, 490}));
}

TEST(Guess, NoPegEarnsTwoMarkers) {
    const auto markers = [](std::string_view row) {
        const auto [black, white] =
            Guess::feedback(*Guess::parse_row({}, row), *Guess::parse_row({}, "1,1,2,3"));
        return std::string(black, 'B') + std::string(white, 'w');
    };
    // The secret 1,1,2,3 has two 1s: the first is used up by the black marker and the second by
    // the 1 in third place, so the last 1 earns nothing.
    EXPECT_EQ(markers("1,2,1,1"), "Bww");
    EXPECT_EQ(markers("3,3,3,3"), "B");
    EXPECT_EQ(markers("0,0,1,0"), "w");
}

TEST(Guess, IsWonByCarryingPegs) {
    Codebreaker player("c4p3g5", {2, 2, 4});
    player.fill({4, 1, 2});
    // Dropped on the palette, the peg is gone, and a row with a hole can't be submitted in a game
    // without b.
    player.carry(player.place(1), player.layout().palette_peg(1));
    player.submit();
    EXPECT_EQ(player.row(), "4,0,2");

    // From place to place a peg is copied, not moved, so the row becomes 4,2,2.
    player.carry(player.place(2), player.place(1));
    player.submit();
    EXPECT_EQ(player.last_move(), "G4,2,2");
    EXPECT_EQ(player.outcome(), Outcome::playing);

    player.fill({2, 2});
    player.carry(player.layout().row_peg(0, 0), player.place(2));
    player.submit();
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Guess, IsLostWithTheLastRowAndThenIgnoresTaps) {
    Codebreaker player("c4p2g2", {1, 2});
    // The third round comes after the game is lost, and its pegs and submit must leave no trace.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(player.outcome(), i < 2 ? Outcome::playing : Outcome::lost);
        player.fill({2, 1});
        player.submit();
    }
    EXPECT_EQ(player.current_row(), 2);
    EXPECT_EQ(player.row(), "0,0");
    expect_refused_moves(player, {"G1,2"});
    ASSERT_FALSE(player.load(player.save()));
    EXPECT_EQ(player.outcome(), Outcome::lost);
}

TEST(Guess, HeldPegsStartTheNextRow) {
    Codebreaker player("c4p3bM", {1, 2, 3});
    player.fill({3, 3});
    player.tap(player.place(1).centre(), BUTTON_RIGHT_PRESS);
    // The row is 3,3 and a hole; M forbids the second 3, while b would allow the hole.
    player.submit();
    EXPECT_EQ(player.current_row(), 0) << "a colour is used twice";

    player.fill({4});
    player.submit();
    EXPECT_EQ(player.last_move(), "G4,3_,0");
    EXPECT_EQ(player.row(), "0,3_,0");
}

TEST(Guess, TheSubmitAreaIsNoPegAndOnlyAFullRowHasOne) {
    Codebreaker player("c4p2", {1, 2});
    // Until the row is full the cursor stops at the last place, so the second step right has no
    // effect. The third reaches the submit area, where d and h find no peg to work on.
    player.keys({' ', KEY_RIGHT, KEY_RIGHT, KEY_DOWN, ' ', KEY_RIGHT, 'd', 'h'});
    EXPECT_EQ(player.row(), "1,2");

    player.carry(player.place(1), player.layout().palette_peg(1));
    // With the row no longer full, the cursor is back on the second place and the key puts colour
    // 2 there again; the next two keys submit 1,2.
    player.key(KEY_SELECT);
    EXPECT_EQ(player.outcome(), Outcome::playing);
    player.keys({KEY_RIGHT, KEY_SELECT});
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Guess, SolveTakesAPegOutOfTheHand) {
    Codebreaker player("c4p2", {1, 2});
    player.event(player.layout().palette_peg(1).centre(), BUTTON_LEFT_PRESS);
    ASSERT_TRUE(player.ui<Guess>().drag);
    ASSERT_FALSE(player.solve());
    EXPECT_FALSE(player.ui<Guess>().drag);
}

TEST(Guess, ASavedRowIsKeptOnlyIfItsColoursExist) {
    Codebreaker player("c4p2", {1, 2});
    player.fill({4, 3});
    std::string file = player.save();
    ASSERT_FALSE(player.load(file));
    EXPECT_EQ(player.row(), "4,3");
    // 5 is no colour of a c4 game; the file still loads, but its row is dropped.
    ASSERT_FALSE(player.load(file.replace(file.find("4,3"), 3, "4,5")));
    EXPECT_EQ(player.row(), "0,0");
}

}  // namespace
}  // namespace corvinta::test
