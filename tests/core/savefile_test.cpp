/*
 * Checks the saved form of a game as text, from what save() writes to what load() accepts or
 * refuses. A record is a name padded to eight characters, the length of its data and the data
 * itself, so the data may contain line breaks. Loading must be all or nothing: load() returns an
 * error and leaves the running game alone, or replaces it with one that saves and loads again.
 * Many tests compare save() before and after, which covers the parameters, the history and the
 * position in it at once.
 */
#include "tests/core/counter.h"
#include "tests/support/mangle.h"

namespace corvinta::test {
namespace {

using SaveFileTest = CounterTest;

const std::string HEAD = "SAVEFILE:8:Brannock\nVERSION :1:1\nGAME    :8:Count Up\n";
// Goal 3 and start 2, so a single "+" wins. The strings build on one another, and globals in one
// source file are initialised from top to bottom, so HEAD must stay first.
const std::string GAME = HEAD + "PARAMS  :3:3s1\nCPARAMS :3:3s1\nDESC    :1:2\n";
const std::string NO_MOVES = "NSTATES :1:1\nSTATEPOS:1:1\n";
const std::string ONE_MOVE = "NSTATES :1:2\nSTATEPOS:1:2\n";

TEST_F(SaveFileTest, WritesItsRecordsInOrderAndReadsThemBack) {
    start("5#abc");
    keys("+");
    midend_process_key(*me, {}, BUTTON_LEFT_PRESS);
    midend_restart_game(*me);
    ASSERT_FALSE(midend_solve(*me));
    keys("u");

    const std::string file = save();
    // The solution is stored scrambled: 4 bytes are 32 bits and make the 8 hex digits of the
    // record.
    Bytes aux{'g', 'o', 'a', 'l'};
    obfuscate_bitmap(aux, 32, Scramble::encode);
    EXPECT_EQ(
        file,
        HEAD + "PARAMS  :3:5s1\nCPARAMS :3:5s1\nSEED    :3:abc\nDESC    :1:0\nAUXINFO :8:" + bin2hex(aux) +
            "\nUI      :4:512 \nNSTATES :1:4\nSTATEPOS:1:3\nMOVE    :1:+\nRESTART :1:0\nSOLVE   :4:goal\n");

    // A fresh midend ensures that what is saved next comes from the file and not from the game
    // played above.
    me = midend_new(nullptr, game, nullptr);
    // Line breaks before the first record, a record of unknown name and text after the last
    // position are all passed over. FOO has 3 bytes of data, "a", a line break and "b", so a
    // reader that went by lines would go astray.
    ASSERT_FALSE(load("\r\n" + HEAD + "FOO     :3:a\nb\r\n" + file.substr(HEAD.size()) + "never read"));
    EXPECT_EQ(save(), file);
}

TEST_F(SaveFileTest, ALongGameIsRebuiltFromItsFirstPosition) {
    start("100:0");
    keys("+++");
    midend_restart_game(*me);
    // Forty moves after the restart leave 10 as the oldest position held; five undos and a move
    // give 36. The 30 undos after loading stop at 10 again, so the file must carry the same limit
    // along with the first position.
    keys(std::string(40, '+') + "uuuuu+");
    const std::string file = save();
    ASSERT_FALSE(load(file));
    EXPECT_EQ(save(), file);
    EXPECT_EQ(text(), "36/100");
    keys(std::string(30, 'u'));
    EXPECT_EQ(text(), "10/100");
    EXPECT_FALSE(midend_solve(*me));
}

TEST_F(SaveFileTest, OnlyTheCurrentPositionEndsALoadedGame) {
    // The winning move lies ahead of the current position, to be reached by redo, so the game is
    // still being played.
    ASSERT_FALSE(load(GAME + "NSTATES :1:2\nSTATEPOS:1:1\nMOVE    :1:+\n"));
    EXPECT_EQ(the_host().outcome, Outcome::playing);
    ASSERT_FALSE(load(GAME + ONE_MOVE + "MOVE    :1:+\n"));
    EXPECT_EQ(the_host().outcome, Outcome::solved);
}

TEST_F(SaveFileTest, ARefusedFileChangesNothing) {
    // Each file breaks one rule. The history holds the first position and 30 steps, so 32 states
    // are too many. A record given twice counts in its later form: the second DESC starts at 3,
    // the goal itself, and is refused.
    const std::pair<std::string, std::string_view> table[] = {
        {"VERSION :1:1\n", "Data does not appear to be a saved game file"},
        {HEAD, "Saved data ended unexpectedly"},
        {HEAD + "DESC    :99999999999999999999:x", "Saved data ended unexpectedly"},
        {HEAD + "DESC    :1x:x", "Data was incorrectly formatted for a saved game file"},
        {HEAD + "DESC:1:xxxxxx", "Data was incorrectly formatted for a saved game file"},
        {HEAD + "VERSION :1:2", "Cannot handle this version of the saved game file format"},
        {HEAD + "GAME    :3:Net", "Save file is from a different game"},
        {GAME + "NSTATES :1:0", "Number of states in save file was negative"},
        {GAME + "NSTATES :2:32", "Number of states in save file was too large"},
        {GAME + "NSTATES :1:2\nNSTATES :1:2", "Two state counts provided in save file"},
        {GAME + "MOVE    :1:+", "Save file contained a move before the number of states"},
        {GAME + "NSTATES :1:1\nMOVE    :1:+", "Save file contained more moves than states"},
        {GAME + "NSTATES :1:1\nSTATEPOS:1:2", "Game position in save file is out of range"},
        {HEAD + NO_MOVES, "Long-term parameters in save file are invalid"},
        {GAME + "CPARAMS :1:0\n" + NO_MOVES, "Short-term parameters in save file are invalid"},
        {HEAD + "PARAMS  :1:3\nCPARAMS :1:3\n" + NO_MOVES, "Game description in save file is missing"},
        {GAME + "DESC    :1:3\n" + NO_MOVES, "Game description in save file is invalid"},
        {GAME + "PRIVDESC:1:3\n" + NO_MOVES, "Game private description in save file is invalid"},
        {GAME + "PASTMOVE:1:+\n" + ONE_MOVE + "MOVE    :1:-\n", "Save file contained an invalid move"},
        {GAME + ONE_MOVE + "RESTART :1:3\n", "Save file contained an invalid restart move"},
    };
    start("9#1");
    // Leaves a position to redo, so the comparison would also notice a refused file that had cut
    // the history short.
    keys("++u");
    const std::string before = save();
    for (const auto& [file, message] : table) {
        EXPECT_EQ(load(file).message(), message) << file;
        EXPECT_EQ(save(), before);
        EXPECT_EQ(the_host().outcome, Outcome::playing);
    }
}

TEST_F(SaveFileTest, AMangledFileIsRefusedOrMakesASoundGame) {
    start("9#1");
    keys("+++u");
    const std::string good = save();
    RandomState rs = random_new("mangle");
    for (int i = 0; i < 3000; ++i) {
        const std::string before = save();
        // A true result is a refusal, after which the old game must be intact. An accepted file
        // stays loaded and is the game that the next rounds must preserve.
        if (load(mangled(good, rs)))
            ASSERT_EQ(save(), before);
        else
            ASSERT_FALSE(load(save()));
    }
}

}  // namespace
}  // namespace corvinta::test
