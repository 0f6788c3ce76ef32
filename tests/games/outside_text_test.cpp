// Outside text that the games once believed: typed identifiers, and moves from a save file. Each row is a
// small crafted fixture and what must become of it; every game's own puzzles and files stay accepted.
#include "tests/support/testing.h"

#include "core/host.h"
#include "core/savefile.h"
#include "tests/support/mangle.h"

#include <fmt/format.h>

#include <sstream>

namespace corvinta::test {
namespace {

// Chooses the check that a row of FIXTURES gets. Every kind but the first needs the game to start,
// and then ends with a comparison of the outcome.
enum class Expect {
    // The message must match exactly, so a game that starts by mistake fails as well. Limits are
    // tried from both sides: five points joined by ten edges are refused because a drawing without
    // crossings has at most 3 * 5 - 6 = 9, and the row with nine edges stands. In the same way 3 x
    // 3 tiles allow 9 * 10000 = 90000 shuffling moves, and 90001 is refused.
    refused,       ///< The identifier is refused with `text`.
    // Compares the whole identifier, parameters included. The net row starts a plain 5x5 after a
    // wrapping one, and no w may be left over from the earlier game.
    reads_back,    ///< The running game's identifier then reads `text`.
    // The twiddle row turns a block by -2147483648 quarter turns. That is a multiple of four,
    // hence a number of full circles, and the picture must equal the arrangement in the
    // identifier.
    shows,         ///< The game's text picture then reads `text`.
    // The moves of the row are made before the outcome is read. In the fifteen row 1,2,3,4,0,5 the
    // move M2,1 slides the 5 into the gap, and the game then stands solved.
    stands,        ///< Nothing more: the game stands at `outcome` as it starts.
    // The position matters as much as the text. In the mines row 4x4:0,0,u0001 the first opening
    // clears all 15 safe squares, so the game is already won and O3,3 on the last square comes too
    // late.
    refuses_move,  ///< The move `text` is refused, and so is a save file that carries it.
    solve_says,    ///< Solve answers `text`, or succeeds where it is empty.
    // Used with a stored solution that is wrong. In the pattern row the clues ask for rows of 3
    // and 1 and columns of 1, 2 and 1, which S111010 meets. The stored S111111 would give two rows
    // of 3, so Solve must not answer with it.
    solves_with,   ///< Solve succeeds with the move `text`.
    // The move as written has to be legal in the row's position, since the variants are made from
    // it by changing its numbers.
    edges,  ///< Each number of the move `text`, at each edge number, is refused or played and undone soundly.
};

// Rows fill the members by position and stop at the last one they need, with {} for those they
// skip. A new member therefore belongs at the end with a default value; put in earlier, it would
// shift the values of the rows. The views point at string literals, which live as long as the
// program.
struct Fixture {
    // The name under which find_game looks the game up. The result is dereferenced without a
    // check, so the name has to exist.
    std::string_view game;
    // Parameters followed by # and a seed, or by a colon and a description. Some rows give
    // parameters alone.
    std::string_view id;
    Expect expect;
    // Its meaning depends on expect: an error message, an identifier, a picture or a move. Rows
    // that only stand leave it empty.
    std::string_view text = {};
    // Compared after the row's own check, so for a row that solves it is the outcome after
    // solving. It is not looked at when the identifier is refused.
    Outcome outcome = Outcome::playing;        ///< How the game stands at the end.
    // They bring the game into the position that the row needs. The inertia rows play 2 to lose
    // first, and a map row plays 0:9 before it tries C:9.
    std::vector<std::string_view> moves = {};  ///< Made first, as a save file would carry them.
    std::string_view earlier = {};             ///< Started first, in the same mid-end.
    // Put in place after the moves and before the check, so that a following Solve finds it in the
    // loaded game.
    std::string_view aux = {};                 ///< A stored solution, as a save file carries it.
};

// clang-format off
const std::vector<Fixture> FIXTURES{
    // Numbers, and the sliding, rotating and network puzzles
    {"net", "3binf", Expect::refused, "Barrier probability may not be greater than 1"},
    {"twiddle", "3x3n2:2,1,3,4,5,6,7,8,9", Expect::shows, "2 1 3\n4 5 6\n7 8 9\n", Outcome::playing,
        {"M0,0,-2147483648"}},
    {"net", "5x5:142763de6a4ed22cded412654", Expect::reads_back, "5x5:142763de6a4ed22cded412654",
        Outcome::playing, {}, "5x5w#2"},
    {"net", "2x1:14", Expect::stands, {}, Outcome::solved},
    {"vavedazi", "3x3:8413e8769", Expect::refuses_move, "Sfffffffff"},
    {"vavedazi", "3x3:8413e8769", Expect::refuses_move, "S8413e8769"},
    {"vavedazi", "3x3:d94a3c216", Expect::refuses_move, "S9d4a3c216"},
    {"vavedazi", "3x3:d49a3c216", Expect::stands, {}, Outcome::solved, {"S9d4a3c216"}},
    {"vavedazi", "3x3:9d4a3c216", Expect::stands, {}, Outcome::solved},
    {"vavedazi", "3x3m2147483647", Expect::refused,
        "Number of shuffling moves may not be more than 10000 for each tile"},
    {"vavedazi", "3x3m90001#1", Expect::refused,
        "Number of shuffling moves may not be more than 10000 for each tile"},
    {"vavedazi", "3x3m90000#1", Expect::stands},
    {"twiddle", "3x3n2m2147483647", Expect::refused,
        "Number of shuffling moves may not be more than 10000 for each tile"},
    {"twiddle", "3x3n2m2147483647:2,1,3,4,5,6,7,8,9", Expect::reads_back,
        "3x3n2m2147483647:2,1,3,4,5,6,7,8,9"},
    {"twiddle", "3x3n2:1,1,1,2,2,2,3,3,3", Expect::stands, {}, Outcome::solved},
    {"twiddle", "2x2n2o:1u2u3u4u", Expect::stands, {}, Outcome::solved},
    {"sixteen", "3x3m2147483647", Expect::refused,
        "Number of shuffling moves may not be more than 10000 for each tile"},
    {"sixteen", "3x3:1,2,3,4,5,6,7,8,9", Expect::stands, {}, Outcome::solved},
    {"sixteen", "3x3:2,1,3,4,5,6,7,8,9", Expect::refused, "This arrangement of tiles cannot be solved"},
    {"sixteen", "3x2:2,1,3,4,5,6", Expect::stands, {}, Outcome::solved, {"S"}},
    {"fifteen", "2x2:1,2,3,0", Expect::stands, {}, Outcome::solved},
    {"fifteen", "2x2:2,1,3,0", Expect::refused, "This arrangement of tiles cannot be solved"},
    {"fifteen", "3x2:1,2,3,4,0,5", Expect::stands, {}, Outcome::solved, {"M2,1"}},
    {"untangle", "4:0-1,1-2,2-3", Expect::stands, {}, Outcome::solved},
    {"untangle", "5:0-1,0-2,0-3,0-4,1-2,1-3,1-4,2-3,2-4,3-4", Expect::refused,
        "Too many edges for any layout without crossings"},
    {"untangle", "5:0-1,0-2,0-3,0-4,1-2,1-3,1-4,2-3,2-4", Expect::stands},
    {"untangle", "4:0-2,1-3", Expect::refuses_move, "P0:3,0/1"},
    {"untangle", "4:0-2,1-3", Expect::refuses_move, "P0:-1,1/2"},
    {"untangle", "4:0-2,1-3", Expect::stands, {}, Outcome::solved, {"P0:5,5/2"}},
    {"cube", "c2x4:00,0", Expect::refused, "Not enough blue squares to make every face blue"},
    {"cube", "o2x2:FF0000,23", Expect::refused, "Not enough blue squares to make every face blue"},
    {"cube", "o2x2:FF8000,23", Expect::stands},

    // Bridges, Filling, Galaxies
    {"bridges", "3x3:i", Expect::stands, {}, Outcome::solved},
    {"filling", "2x2:1000", Expect::refuses_move, "0_3"},
    {"filling", "2x2:1000", Expect::refuses_move, "0_0"},
    {"filling", "2x2:1000", Expect::refuses_move, "s2222"},
    {"filling", "2x2:3000", Expect::refuses_move, "s1333"},
    {"filling", "2x2:1000", Expect::refuses_move, "s1222"},
    {"filling", "2x2:1333", Expect::stands, {}, Outcome::solved},
    {"filling", "2x2:1300", Expect::solve_says, {}, Outcome::solved},
    {"galaxies", "3x3:ghg", Expect::refuses_move, "S"},
    {"galaxies", "3x3:ghg", Expect::refuses_move, "S;E1,4;E3,4;E4,1;E4,3;E4,5;E2,5"},
    {"galaxies", "3x3:ghg", Expect::solve_says, {}, Outcome::solved},
    {"galaxies", "3x3:m", Expect::stands, {}, Outcome::solved},

    // Slitherlink, Rectangles, Slant
    {"zavod", "6x6:21b2b23b221c2c11a1a13a3b3a2a", Expect::solve_says, "", Outcome::solved},
    {"zavod", "4:p", Expect::refuses_move, "S"},
    {"zavod", "20x20r99999dh", Expect::refused, "Recursion depth can't be greater than 2"},
    {"zavod", "4x4r3de", Expect::refused, "Recursion depth can't be greater than 2"},
    {"rect", "2x2:2a2a", Expect::refuses_move, "S"},
    {"rect", "2x1:2a", Expect::stands, {}, Outcome::solved},
    {"slant", "2:i", Expect::refuses_move, "S"},

    // Light Up, Map, Tents, Zavidade
    {"lightup", "3x3b100s0d0#1", Expect::stands, {}, Outcome::solved},
    {"lightup", "3x3:d4d", Expect::refuses_move, "S;L0,0"},
    {"lightup", "7x7b20s0:zw", Expect::solve_says, "Unable to find a solution for this puzzle"},
    {"map", "3x3n9:al,012301230", Expect::stands, {}, Outcome::solved},
    {"map", "3x3n5:adbbbb,231a0", Expect::refuses_move, "S;0:3"},
    {"tents", "4:_!_l_!_,1,0,0,1,1,0,0,1", Expect::stands, {}, Outcome::solved},
    {"tents", "4:ala,1,0,0,1,1,0,0,1", Expect::refuses_move, "S;T0,0"},

    // SudoKu, Pattern, Unequal
    {"solo", "2x2:b3_4_3_4_1_2_2_1_4_3_4_3_2_1", Expect::refuses_move, "S1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"},
    {"solo", "2x2:b3_4_3_4_1_2_2_1_4_3_4_3_2_1", Expect::refuses_move, "S 1 2"},
    {"solo", "2x2:b3_4_3_4_1_2_2_1_4_3_4_3_2_1", Expect::refuses_move, "S2,1,3,4,3,4,2,1,1,2,4,3,4,3,1,2"},
    {"solo", "2x2:b3_4_3_4_1_2_2_1_4_3_4_3_2_1", Expect::refuses_move, "R2,0,4"},
    {"solo", "2x2:b3_4_3_4_1_2_2_1_4_3_4_3_2_1", Expect::refuses_move, "R2,0,0"},
    {"solo", "2x2:b3_4_3_4_1_2_2_1_4_3_4_3_2_1", Expect::refuses_move, "P2,0,1"},
    {"solo", "2x2:1_2_3_4_3_4_1_2_2_1_4_3_4_3_2_1", Expect::stands, {}, Outcome::solved},
    {"solo", "2x2:b3_4_3_4_1_2_2_1_4_3_4_3_2_1", Expect::solves_with, "S1,2,3,4,3,4,1,2,2,1,4,3,4,3,2,1",
        Outcome::solved, {}, {}, "S1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"},
    {"pattern", "3x2:1/2/1/3/1", Expect::refuses_move, "S000000"},
    {"pattern", "3x2:1/2/1/3/1", Expect::solves_with, "S111010", Outcome::solved, {}, {}, "S111111"},
    {"unequal", "3:0R,0R,0,0,1,0,b0", Expect::refuses_move, "S321132213"},
    {"unequal", "3:0R,0R,0,0,1,0,b0", Expect::refuses_move, "R1,1,2"},
    {"unequal", "3:0R,0R,0,0,1,0,b0", Expect::refuses_move, "R1,1,0"},
    {"unequal", "3:0R,0R,0,0,1,0,b0", Expect::refuses_move, "P1,1,3"},
    {"unequal", "3:3R,2R,1,2,1,3,1,3,2", Expect::stands, {}, Outcome::solved},
    {"unequal", "3:0R,0R,0,0,1,0,b0", Expect::solves_with, "S321213132", Outcome::solved, {}, {}, "S321132213"},
    {"unequal", "11dr", Expect::refused, "The board is too large to generate a puzzle for"},

    // The hidden-information and move puzzles
    {"mines", "9x9:8,8,m000000000000000000000", Expect::refused, "Initial square contains a mine"},
    {"mines", "3x3:uff8", Expect::refused, "Too many mines for grid size"},
    {"mines", "4x4:0,0,u0001", Expect::refuses_move, "O3,3", Outcome::solved},
    {"mines", "4x4:u0001", Expect::refuses_move, "F0,0", Outcome::lost, {"O3,3"}},
    {"blackbox", "w8h8m5M5:b1ec62aa2ebfbdcaeac5f3a1", Expect::refused,
        "Game description places two balls in one cell"},
    {"guess", "c6p4g10BM:1a1888c3", Expect::refused,
        "Game description repeats a colour, which these settings do not allow"},
    {"guess", "c6p4g10BM:d1c962a5", Expect::refuses_move, "G1,1,2,3"},
    {"guess", "c6p4g10bm:d1c962a5", Expect::refuses_move, "G0,0,0,0"},
    {"guess", "c6p4g10bm:d1c962a5", Expect::refuses_move, "G1,2,3,4,5"},
    {"guess", "c6p4g10bm:d1c962a5", Expect::refuses_move, "G1,x,2,3"},
    {"inertia", "4x2:Sgbwwwww", Expect::refuses_move, "S"},
    {"inertia", "4x2:Sgbwwwww", Expect::refuses_move, "S2", Outcome::solved, {"2"}},
    {"inertia", "5x3:Sggbwgbbsbmbbgb", Expect::refuses_move, "S4"},
    {"inertia", "3x2:Sgmbbb", Expect::refuses_move, "S", Outcome::lost, {"2"}},
    {"inertia", "3x2:Sgmbbb", Expect::solve_says, "Game is already lost", Outcome::lost, {"2"}},
    {"flip", "1x1:8,0", Expect::stands, {}, Outcome::solved},
    {"flip", "2x1:f,c", Expect::refuses_move, "S00"},
    {"flip", "2x1:f,c", Expect::refuses_move, "S12"},
    {"flip", "2x1:f,c", Expect::refuses_move, "M0,0x"},
    {"pegs", "4x4:PHHHHHHHHHHHHHHH", Expect::stands, {}, Outcome::solved},
    {"pegs", "4x4:PHPHHHHHHHHHHHHH", Expect::refused, "No jump can be made on this board"},
    {"pegs", "4x4:HHHHHHHHHHHHHHHH", Expect::refused, "No jump can be made on this board"},
    {"pegs", "4x4:PPHHHHHHHHHHHHHH", Expect::refuses_move, "0,0-2,0x"},
    {"samegame", "2x2c2r#8", Expect::stands, {}, Outcome::lost},
    {"samegame", "2x2:0,0,0,0", Expect::stands, {}, Outcome::solved},
    {"samegame", "2x2:1,1,2,2", Expect::refuses_move, "M0,0,0,0,0"},
    {"samegame", "2x2:1,1,2,2", Expect::refuses_move, "M0,1,0"},
    {"samegame", "2x2:1,1,2,2", Expect::refuses_move, "M"},
    {"samegame", "5x2:1,1,2,2,3,3,1,1,2,2", Expect::refuses_move, "M3,4,9"},
    {"samegame", "5x2:1,1,2,2,3,3,1,1,2,2", Expect::refuses_move, "M4"},

    // A number at the edge of an int, or beyond it, in each kind of move that carries numbers
    {"bridges", "7x7i30e10m2d0#2", Expect::edges, "L6,5,6,3,1"},
    {"bridges", "7x7i30e10m2d0#2", Expect::edges, "N6,5,6,3"},
    {"bridges", "7x7i30e10m2d0#2", Expect::edges, "M0,6"},
    {"zavidade", "6#1", Expect::edges, "D0,1"},
    {"zavidade", "6#1", Expect::edges, "E0,1"},
    {"lightup", "7x7#1", Expect::edges, "L1,1"},
    {"lightup", "7x7#1", Expect::edges, "I1,1"},
    {"mines", "4x4:u0001", Expect::edges, "O1,1"},
    {"mines", "4x4:u0001", Expect::edges, "F3,3"},
    {"mines", "4x4:u0001", Expect::edges, "C0,0"},
    {"pattern", "5x5#1", Expect::edges, "F1,1,2,1"},
    {"pattern", "5x5#1", Expect::edges, "E1,1,1,2"},
    {"pattern", "5x5#1", Expect::edges, "U1,1,2,2"},
    {"tents", "8x8#1", Expect::edges, "T1,1"},
    {"tents", "8x8#1", Expect::edges, "N1,1;N1,2"},
    {"tents", "8x8#1", Expect::edges, "B1,1"},
    {"net", "5x5#1", Expect::edges, "A1,1"},
    {"net", "5x5#1", Expect::edges, "C1,1"},
    {"net", "5x5#1", Expect::edges, "F1,1"},
    {"net", "5x5#1", Expect::edges, "L1,1"},
    {"net", "5x5w#1", Expect::edges, "J;A1,1"},
    {"untangle", "6#1", Expect::edges, "P1:3,4/2"},
    {"solo", "3x3#2", Expect::edges, "R6,2,1"},
    {"solo", "3x3#2", Expect::edges, "P5,8,8"},
    {"galaxies", "7x7dn#2", Expect::edges, "E2,9"},
    {"galaxies", "7x7dn#2", Expect::edges, "A11,13,12,8"},
    {"galaxies", "7x7dn#2", Expect::edges, "U11,13", Outcome::playing, {"A11,13,12,8"}},
    {"zavod", "5x5#1", Expect::edges, "1,1hy"},
    {"zavod", "5x5#1", Expect::edges, "1,1vn"},
    {"guess", "c6p4g10bm#1", Expect::edges, "G1,2,3,4"},
    {"blackbox", "w8h8m5M5#1", Expect::edges, "F3"},
    {"blackbox", "w8h8m5M5#1", Expect::edges, "T2,3"},
    {"blackbox", "w8h8m5M5#1", Expect::edges, "LR5"},
    {"blackbox", "w8h8m5M5#1", Expect::edges, "LB2,2"},
    {"blackbox", "w8h8m5M5#1", Expect::edges, "LC1"},
    {"map", "16x18n30de#2", Expect::edges, "0:9"},
    {"map", "16x18n30de#2", Expect::edges, "p1:9"},
    {"map", "16x18n30de#2", Expect::edges, "C:9", Outcome::playing, {"0:9"}},
    {"filling", "2x2:1000", Expect::edges, "1_2"},
    {"pegs", "7x7cross#1", Expect::edges, "3,1-3,3"},
    {"slant", "5x5#1", Expect::edges, "/1,1"},
    {"slant", "5x5#1", Expect::edges, "C1,1"},
    {"unequal", "4#1", Expect::edges, "R1,1,2"},
    {"unequal", "4#1", Expect::edges, "P1,1,2"},
    {"samegame", "5x5c3s2#2", Expect::edges, "M5,10"},
    {"rect", "7x7#1", Expect::edges, "H1,1"},
    {"rect", "7x7#1", Expect::edges, "V1,1"},
    {"rect", "7x7#1", Expect::edges, "R1,1,2,2"},
    {"flip", "5x5c#1", Expect::edges, "M1,1"},
    {"fifteen", "4x4#2", Expect::edges, "M3,0"},
    {"vavedazi", "3x3#1", Expect::edges, "R0,1"},
    {"vavedazi", "3x3#1", Expect::edges, "C2,-1"},
    {"sixteen", "3x3#1", Expect::edges, "R0,1"},
    {"sixteen", "3x3#1", Expect::edges, "C2,-1"},
    {"sixteen", "3x3:8,9,1,7,5,2,4,6,3", Expect::refuses_move, "R0,-2147483648"},
    {"sixteen", "3x3:8,9,1,7,5,2,4,6,3", Expect::refuses_move, "C1,-99999999999"},
    {"inertia", "10x8#1", Expect::edges, "3"},
    {"twiddle", "3x3n2#1", Expect::edges, "M0,0,1"},
    {"twiddle", "3x3n2#1", Expect::edges, "M1,1,-1"},
};
// clang-format on

/// Loads the game again with this solution stored beside it.
Error load_with_aux(Player& player, std::string_view aux) {
    // The same name serves for reading the save and for writing it again, so that the file still
    // belongs to this player's game.
    const std::string_view name = player.midend().game.name;
    std::istringstream saved(player.save());
    // The text was saved by this player just before, so the result is dereferenced without a
    // check.
    SaveFile file = *read_savefile(saved, name);
    // Only the stored solution is replaced. Everything else in the file goes back as it was read,
    // so the game returns to the same position.
    file.auxinfo = std::string(aux);
    std::ostringstream out;
    write_savefile(out, name, file);
    // The error goes back to the caller, because whether the file is accepted is for the test to
    // judge.
    return player.load(out.str());
}

/// Steps back over the last move and forward again, drawing each step as it goes, as the games that animate
/// their steps on the handheld do.
void show_undone_and_redone(Player& player) {
    // The game id is a global of the host, so it is swapped for one whose steps are animated and
    // put back at the end. The code between has no early return; one added there would leave the
    // wrong id for all later rows.
    const int game = std::exchange(host::currentGameID, GAME_TWIDDLE);
    // Undo comes first, as the move just made is the newest. The redo then brings the game back to
    // where the caller had it.
    for (const auto step : {&Player::undo, &Player::redo}) {
        (player.*step)();
        const RunningGame& running = *player.midend().running;
        // Runs until neither a move animation nor a flash is left. The limit of 100 ticks of 0.25,
        // which makes 25 seconds of game time, keeps a length that never returns to zero from
        // hanging the test.
        for (int tick = 0; tick < 100 && (running.anim.length > 0 || running.flash.length > 0); ++tick)
            midend_timer(player.midend(), 0.25F);
    }
    host::currentGameID = game;
}

// The earlier identifier stands in the middle and leaves a double space when it is empty. Several
// rows share a game and an identifier, so this name alone may not single out one row.
std::string name_of(const Fixture& fixture) {
    return fmt::format("{} {} {}", fixture.game, fixture.earlier, fixture.id);
}

// Each row gets a player of its own, so nothing passes from one row to the next through it. A
// failed EXPECT lets the remaining rows run, but a failed ASSERT in this body ends the whole test.
TEST(OutsideText, IsBelievedOnlyAsFarAsItIsTrue) {
    for (const Fixture& fixture : FIXTURES) {
        SCOPED_TRACE(name_of(fixture));
        Player player(*find_game(fixture.game));
        if (!fixture.earlier.empty()) {
            // The earlier game must start without error, or the row would not test what is left
            // over from it.
            ASSERT_FALSE(player.start(fixture.earlier));
        }
        const Error started = player.start(fixture.id);
        // Handled ahead of the switch, because everything below needs a running game. The continue
        // also skips the outcome, which means nothing for a refused identifier.
        if (fixture.expect == Expect::refused) {
            EXPECT_EQ(started.message(), fixture.text);
            continue;
        }
        ASSERT_FALSE(started) << started.message();
        // This is done even for a row with an empty list of moves, and it must succeed, as these
        // moves only prepare the position.
        ASSERT_FALSE(player.load_with_moves(fixture.moves));
        // Comes after the moves because the helper starts from the player's current save, which by
        // now contains them.
        if (!fixture.aux.empty()) {
            ASSERT_FALSE(load_with_aux(player, fixture.aux));
        }

        switch (fixture.expect) {
        case Expect::reads_back:
            EXPECT_EQ(player.id(), fixture.text);
            break;
        case Expect::shows:
            EXPECT_EQ(player.text(), fixture.text);
            break;
        case Expect::refuses_move:
            // The move is tried in two ways, directly and inside a save file, and both must turn
            // it down. An Error is true when something failed, so EXPECT_TRUE asks for a refusal.
            EXPECT_FALSE(player.accepts(fixture.text));
            EXPECT_TRUE(player.load_with_moves(std::array{fixture.text}));
            break;
        case Expect::solve_says:
            // A solve that succeeds has an empty message, so one comparison covers both the rows
            // that expect an answer and those that expect success.
            EXPECT_EQ(player.solve().message(), fixture.text);
            break;
        case Expect::edges:
            // If the unchanged move were refused, its variants might be refused for the same
            // reason, and the row would say nothing about their numbers.
            EXPECT_TRUE(player.accepts(fixture.text)) << "The move itself should be taken";
            for (const std::string& move : with_edge_numbers(fixture.text)) {
                SCOPED_TRACE(move);
                // The save taken here is the measure for a refused variant and the way back after
                // one that was played.
                const std::string before = player.save();
                // An error means that the variant was refused, and the game must then save exactly
                // as before.
                if (player.load_with_moves(std::array<std::string_view, 1>{move})) {
                    EXPECT_EQ(player.save(), before);
                    continue;
                }
                // A variant that was taken must leave a position the game can work with. It is put
                // through its text picture, an undo and redo with drawing, and a solve. The
                // results are ignored, since an unusual position may well have no solution; what
                // counts is that each call gets through.
                std::ignore = player.text();
                show_undone_and_redone(player);
                std::ignore = player.solve();
                // Goes back to the saved position, so that variants do not build on one another
                // and the outcome below is that of the row's starting point.
                ASSERT_FALSE(player.load(before));
            }
            break;
        case Expect::solves_with:
            // The ASSERT stops here if Solve fails, because last_move would then name some older
            // move and the comparison would mislead.
            ASSERT_FALSE(player.solve());
            EXPECT_EQ(player.last_move(), fixture.text);
            break;
        // Rows that only stand end up here and have just their outcome checked.
        default:
            break;
        }
        EXPECT_EQ(player.outcome(), fixture.outcome);
    }
}

}  // namespace
}  // namespace corvinta::test
