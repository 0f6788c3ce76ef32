// What every game owes the mid-end and the player. A game's own tests hold only what is special to it.
#include "core/host.h"
#include "core/savefile.h"
#include "core/scanner.h"
#include "games/flip/flip.h"
#include "tests/support/mangle.h"
#include "tests/support/testing.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace corvinta::test {
namespace {

/// How a game's Solve departs from finishing any puzzle in one step.
struct SolveHabits {
    // Index into gamelist, by which solve_habits() finds an entry.
    int game;
    void (*before)(Player&) = [](Player&) {};  ///< What has to happen before Solve is on offer.
    void (*after)(Player&) = [](Player&) {};   ///< Follows the guidance that Solve gave.
    bool needs_generator = false;              ///< Only a puzzle made from a seed can be solved.
    Outcome outcome = Outcome::solved;
};

void press_hinted_squares(Player& player) {
    // The copy holds the hints still while the taps change the position. At a tile size of 48, the
    // square (2, 0) is tapped at (144, 48).
    const Grid<bool> hinted = player.state<Flip>().hinted;
    for (const Point p : hinted.points())
        if (hinted[p])
            player.tap((p + Point{1, 1}) * player.tilesize());
}

const std::vector<SolveHabits> SOLVE_HABITS{
    {.game = GAME_VAVEDAZI, .needs_generator = true},
    {.game = GAME_FLIP, .after = press_hinted_squares},
    {.game = GAME_INERTIA,
     .after =
         [](Player& player) {
             // The limit ends the loop if the guidance never leads to a win; the caller's check of
             // the outcome then fails.
             for (int hint = 0; hint < 1000 && player.outcome() == Outcome::playing; ++hint)
                 player.key(' ');
         }},
    {.game = GAME_UNTANGLE, .needs_generator = true},
    {.game = GAME_MINES, .before = [](Player& player) { player.tap(player.board_size().bounds().centre()); }},
};

class Contract : public testing::TestWithParam<int> {
protected:
    const GameDescriptor& game = *gamelist[GetParam()];
    // The seed is the game's name, so game has to be declared before rs. Each test gets a fresh
    // fixture, and a game therefore meets the same gestures and manglings on every run.
    RandomState rs = random_new(game.name);

    // The game ID outlives the fixture and the animation test changes it, so it has to be put back
    // before the next test.
    void TearDown() override { host::currentGameID = 0; }

    /// The default game, then each preset.
    [[nodiscard]] std::vector<std::string> all_params() const {
        std::vector<std::string> strings = preset_strings(game);
        strings.insert(strings.begin(), game.encode_params(game.default_params(), true));
        return strings;
    }

    /// The default game, the first preset and the last, each with a seed.
    [[nodiscard]] std::vector<std::string> sample_ids() const {
        const std::vector<std::string> all = all_params();
        // Without presets the list has one entry; the three ids then share the default parameters
        // and differ in their seeds alone.
        return {all[0] + "#1", all[all.size() > 1 ? 1 : 0] + "#2", all.back() + "#3"};
    }

    [[nodiscard]] SolveHabits solve_habits() const {
        const auto found = std::ranges::find(SOLVE_HABITS, GetParam(), &SolveHabits::game);
        // A game that is not in the table gets the defaults: nothing before or after Solve, and a
        // solved puzzle at the end.
        return found == SOLVE_HABITS.end() ? SolveHabits{GetParam()} : *found;
    }

    void play(Player& player, int gestures) {
        for (int i = 0; i < gestures; ++i)
            player.random_gesture(rs);
    }

    /// A save file of the game after some random play and a Solve.
    SaveFile played_file(Player& player, int gestures) {
        // This has to come before Solve, which may not be on offer otherwise. A refused Solve is
        // no failure here; the file then just holds the random play.
        solve_habits().before(player);
        play(player, gestures);
        std::ignore = player.solve();
        std::istringstream saved(player.save());
        return *read_savefile(saved, game.name);
    }

    /// Loads a save file of doubtful text: refused, it must leave the game as it was; taken, it must survive.
    void load_doubtful(Player& player, const SaveFile& file) {
        std::ostringstream out;
        write_savefile(out, game.name, file);
        SCOPED_TRACE(out.str());
        const std::string before = player.save();
        // load() returns an error that tests as true, so the first branch is the refusal. A failed
        // ASSERT_EQ leaves this helper but not the calling test, whose loop goes on to the next
        // file.
        if (player.load(out.str()))
            ASSERT_EQ(player.save(), before);
        else
            exercise(player);
    }

    /// Puts a game that came from doubtful text through everything; surviving is the test.
    void exercise(Player& player) {
        play(player, 8);
        std::ignore = player.text();
        std::ignore = player.print();
        std::ignore = player.solve();
        play(player, 4);
        // Wherever the gestures and Solve have led, the game must be able to read back its own
        // save.
        EXPECT_FALSE(player.load(player.save())) << player.save();
    }
};

TEST_P(Contract, ParametersSurviveTextAndConfiguration) {
    for (const std::string& text : all_params()) {
        const GameParams params = params_of(game, text);
        // An error tests as true, so EXPECT_FALSE asks for the parameters to be accepted. The full
        // text must then come back unchanged, both directly and by way of the configuration items.
        EXPECT_FALSE(game.validate_params(params, true)) << text;
        EXPECT_EQ(game.encode_params(params, true), text);
        EXPECT_EQ(game.encode_params(game.custom_params(game.game_configure(params)), true), text);

        // The brief form may leave settings out, so it is compared with a brief form made from
        // itself and not with the full text.
        const std::string brief = game.encode_params(params, false);
        EXPECT_EQ(game.encode_params(params_of(game, brief), false), brief);
    }
}

TEST_P(Contract, EveryPresetMakesAPuzzleThatItsIdentifiersName) {
    for (const std::string& params : all_params()) {
        SCOPED_TRACE(params);
        EXPECT_FALSE(game.validate_desc(params_of(game, params), *generate(game, params, "0")));

        const Player player(game, params + "#1");
        EXPECT_EQ(player.outcome(), Outcome::playing);
        EXPECT_LE(player.board_size().w, gameWidth);
        EXPECT_LE(player.board_size().h, gameHeight);

        // There are two ways back to the same game: the seed text must generate the same id again,
        // and the id, which carries the description, must give the same position.
        const std::string seed_id = midend_get_config(player.midend(), CONFIG_FOR_SEED)->items[0].text_value;
        EXPECT_EQ(Player(game, seed_id).id(), player.id());
        EXPECT_EQ(Player(game, player.id()).position(), player.position());
    }
}

TEST_P(Contract, SolveFinishesThePuzzle) {
    if (!game.can_solve) {
        EXPECT_EQ(Player(game, sample_ids()[0]).solve().message(),
                  "This game does not support the Solve operation");
        return;
    }
    const SolveHabits habits = solve_habits();
    for (const std::string& params : all_params()) {
        const std::string seed_id = params + "#4";
        // The puzzle is solved once from its seed and once from its description, as somebody who
        // was given just the id would have it. Games that need the generator get the seed both
        // times.
        for (const std::string& id :
             {seed_id, habits.needs_generator ? seed_id : Player(game, seed_id).id()}) {
            SCOPED_TRACE(id);
            Player player(game, id);
            habits.before(player);
            // Taken after the preparation but before Solve, so that loading it at the end brings
            // back a game in which Solve is on offer.
            const std::string unsolved = player.save();
            ASSERT_FALSE(player.solve());
            habits.after(player);
            EXPECT_EQ(player.outcome(), habits.outcome);

            ASSERT_FALSE(player.load(player.save()));
            EXPECT_EQ(player.outcome(), habits.outcome) << "a finished game loads as finished";
            // The solved position is still there to be redone when this game is saved, but it must
            // not make the loaded game count as finished.
            player.undo();
            ASSERT_FALSE(player.load(player.save()));
            EXPECT_EQ(player.outcome(), Outcome::playing) << "only the current position counts";
            ASSERT_FALSE(player.load(unsolved));
            EXPECT_FALSE(player.solve()) << "a save keeps what Solve needs";
        }
    }
}

// The mid-end asserts that execute_move takes every move that interpret_move makes.
TEST_P(Contract, RandomPlayLeavesNothingStaleOnTheScreen) {
    for (const std::string& id : sample_ids()) {
        Player player(game, id);
        for (int round = 0; round < 30; ++round) {
            play(player, 8);
            if (round == 10)
                player.restart();
            if (round == 25)
                std::ignore = player.solve();
            // One long step runs out animations and flashes, so the comparison sees the screen at
            // rest. The next test goes through them in small steps.
            midend_timer(player.midend(), 60);
            ASSERT_EQ(player.stale_pixels(), std::vector<Point>()) << player.save();
        }
    }
}

TEST_P(Contract, AnimationsRunTheirCourseAndLeaveNothingStale) {
    host::currentGameID = GAME_TWIDDLE;
    Player player(game, sample_ids()[1]);
    for (int round = 0; round < 60; ++round) {
        // Solve is tried first because 19, 39 and 59 also leave 3 when divided by 4 and would
        // otherwise be undos.
        if (round % 20 == 19)
            std::ignore = player.solve();
        else if (round % 4 == 3)
            player.undo();
        else
            play(player, 3);

        const RunningGame& running = *player.midend().running;
        // Both timers have to run down before the pixels are compared. A thousand ticks of 0.04
        // come to 40, and an animation that lasts longer counts as endless.
        for (int tick = 0; running.anim.length > 0 || running.flash.length > 0; ++tick) {
            ASSERT_LT(tick, 1000);
            midend_timer(player.midend(), 0.04F);
        }
        ASSERT_EQ(player.stale_pixels(), std::vector<Point>()) << player.save();
    }
}

TEST_P(Contract, UndoRedoAndSaveFilesGiveBackTheSamePositions) {
    for (const std::string& id : sample_ids()) {
        SCOPED_TRACE(id);
        Player player(game, id);
        play(player, 300);
        Player copy(game);
        ASSERT_FALSE(copy.load(player.save())) << player.save();
        EXPECT_EQ(copy.save(), player.save());

        const auto latest = player.position();
        // statepos() is 1 at the starting position, so a game at 8 has seven moves to take back.
        const int undos = player.history().statepos() - 1;
        for (int i = 0; i < undos; ++i) {
            ASSERT_EQ(copy.position(), player.position());
            player.undo();
            copy.undo();
        }
        // The copy stays at the start; the player alone goes forward again, and must arrive at the
        // position noted before the undos.
        for (int i = 0; i < undos; ++i)
            player.redo();
        EXPECT_EQ(player.position(), latest);
    }
}

TEST_P(Contract, PlaysAtAnyTileSize) {
    Player player(game, sample_ids()[1]);
    // The rooms run from a single pixel to far more than a board needs, and the redraw makes the
    // game draw at the new size before the gestures arrive.
    for (const int room : {1, 25, 60, 3000}) {
        midend_size(player.midend(), {room, room}, true);
        midend_redraw(player.midend());
        play(player, 30);
    }
    // The press inside the board starts a drag, so the extreme coordinates reach both a drag in
    // progress and a fresh tap. Arithmetic on them must not overflow.
    for (const int far : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        player.event(player.board_size().bounds().centre(), BUTTON_LEFT_PRESS);
        player.event({far, far}, BUTTON_LEFT_DRAG);
        player.tap({far, far});
    }
}

bool ghostscript_accepts(const std::string& postscript) {
    // Needs gs on the search path. It reads the document from standard input, and its nullpage
    // device interprets everything without producing output.
    FILE* gs = popen("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage -", "w");
    const bool written = std::fwrite(postscript.data(), 1, postscript.size(), gs) == postscript.size();
    // pclose() stands first so that the pipe is closed and the process waited for even after a
    // short write. Its result is 0 only if Ghostscript exited without an error.
    return pclose(gs) == 0 && written;
}

TEST_P(Contract, PrintsValidPostScriptOrSaysThatItCannot) {
    const Player player(game, sample_ids()[0]);
    const std::string before = player.save();
    if (game.can_print) {
        EXPECT_TRUE(ghostscript_accepts(*player.print(false)));
        EXPECT_TRUE(ghostscript_accepts(*player.print(true)));
    } else {
        EXPECT_EQ(player.print().error().message(), "This game does not support printing");
    }
    EXPECT_EQ(player.outcome(), Outcome::playing);
    EXPECT_EQ(player.save(), before);
}

TEST_P(Contract, MangledParametersAreRefusedOrSafe) {
    for (const std::string& text : all_params()) {
        for (int i = 0; i < 200; ++i) {
            const std::string bad = mangled(text, rs);
            const GameParams params = params_of(game, bad);
            if (game.validate_params(params, false)) {
                // The full check may refuse more than the brief one but never less, so parameters
                // that fail without it must fail with it too.
                EXPECT_TRUE(game.validate_params(params, true)) << bad;
                continue;
            }
            // The largest tile size is where a width or height would overflow first, which would
            // show as a size of zero or less.
            const Size pixels = game.game_compute_size(params, MAX_TILESIZE);
            EXPECT_TRUE(pixels.w > 0 && pixels.h > 0) << bad;
            EXPECT_FALSE(game.validate_params(params_of(game, game.encode_params(params, true)), false))
                << bad;
            // An empty description may be refused or taken; the call only has to come back.
            std::ignore = game.validate_desc(params, "");
        }
    }
}

TEST_P(Contract, MangledDescriptionsAreRefusedOrPlayable) {
    Player player(game, sample_ids()[1]);
    const std::string id = player.id();
    const std::size_t desc = id.find(':') + 1;
    // Stops after 25 descriptions that could be played or 400 attempts, whichever comes first.
    // Each attempt mangles the original description, not the one that was accepted last.
    for (int i = 0, played = 0; i < 400 && played < 25; ++i) {
        const std::string bad = id.substr(0, desc) + mangled(id.substr(desc), rs);
        SCOPED_TRACE(bad);
        const std::string before = player.save();
        if (player.start(bad)) {
            ASSERT_EQ(player.save(), before);
        } else {
            exercise(player);
            ++played;
        }
    }
}

TEST_P(Contract, MangledMovesAndPrivateTextsAreRefusedOrPlayable) {
    Player player(game, sample_ids()[1]);
    const SaveFile good = played_file(player, 40);
    for (int i = 0; i < 80; ++i) {
        SaveFile file = good;
        if (i % 4 == 0) {
            // The fallback text gives the mangling something to work on in games that save no such
            // field.
            file.ui = mangled(file.ui.value_or("1,1"), rs);
        } else if (i % 4 == 1 || file.steps.empty()) {
            file.auxinfo = mangled(file.auxinfo.value_or("S"), rs);
            // Puts the game back at its starting position, from which the Solve in exercise() can
            // use the mangled text.
            file.statepos = 1;
        } else {
            // One case in four keeps all the steps, another cuts them to a random length. With six
            // steps, random_upto gives 0 to 5 and so leaves one to six, never none, which back()
            // relies on.
            file.steps.resize(i % 4 == 2 ? isize(file.steps) : 1 + random_upto(rs, isize(file.steps)));
            file.steps.back().move = mangled(file.steps.back().move, rs);
            // Makes the mangled move part of the current position and not one that waits to be
            // redone.
            file.statepos = isize(file.steps) + 1;
        }
        load_doubtful(player, file);
    }
}

TEST_P(Contract, NumbersAtTheEdgesOfAnIntAreRefusedOrSound) {
    Player player(game, sample_ids()[1]);
    const SaveFile good = played_file(player, 300);
    using Field = std::optional<std::string> SaveFile::*;
    // Each file differs from the good one in a single field, so a failure points to the field that
    // caused it. A field that is absent counts as empty text.
    for (const Field field : {&SaveFile::params, &SaveFile::cparams, &SaveFile::desc, &SaveFile::privdesc,
                              &SaveFile::ui, &SaveFile::auxinfo})
        for (const std::string& text : with_edge_numbers((good.*field).value_or(""))) {
            SaveFile file = good;
            file.*field = text;
            load_doubtful(player, file);
        }

    // Each kind of move once, as told by where its digits stand.
    std::set<std::string> kinds;
    for (std::size_t step = 0; step < good.steps.size(); ++step) {
        std::string kind;
        // A run of digits shrinks to one 0: L1,0,12,0,2 and L3,4,3,6,1 both become L0,0,0,0,0, and
        // only the first of them is tried.
        for (const char c : good.steps[step].move)
            if (!is_digit(c) || kind.empty() || kind.back() != '0')
                kind += is_digit(c) ? '0' : c;
        if (!kinds.insert(kind).second)
            continue;
        for (const std::string& move : with_edge_numbers(good.steps[step].move)) {
            SaveFile file = good;
            // The steps before this one stay, because the move was made in the position that they
            // lead to.
            file.steps.resize(step + 1);
            file.steps.back().move = move;
            file.statepos = isize(file.steps) + 1;
            load_doubtful(player, file);
        }
    }

    for (const std::string& params : all_params())
        for (const std::string& bad : with_edge_numbers(params)) {
            SCOPED_TRACE(bad);
            const std::string before = player.save();
            if (player.start(bad + "#1"))
                ASSERT_EQ(player.save(), before);
            else
                exercise(player);
        }
}

// SOURCE_NAMES is indexed with the same number as gamelist, so both must list the games in the
// same order. GoogleTest needs the names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Games, Contract, testing::Range(0, gamecount),
                         [](const auto& test) { return std::string(SOURCE_NAMES[test.param]); });

}  // namespace
}  // namespace corvinta::test
