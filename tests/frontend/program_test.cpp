// The whole program, from the menu to the banner, on a scripted platform.
#include "core/host.h"
#include "core/midend_record.h"
#include "core/scanner.h"
#include "frontend/checkbox.h"
#include "frontend/frontend.h"
#include "frontend/main.h"
#include "platform/scripted.h"

#include <gtest/gtest.h>

#include <set>

namespace corvinta {
namespace {

using namespace std::chrono_literals;

constexpr graphics::Point QUIT{232, 8};
constexpr graphics::Point PLAY{194, 305};
constexpr graphics::Point NEXT_PAGE{224, 304};
constexpr graphics::Point PREVIOUS_PAGE{16, 304};
// No game has a negative number, so this value left in place means that no menu cell was hit.
constexpr int NO_GAME = -1;

/// A run of the program: queue what the player does, then `finish`.
struct Script : platform::ScriptedPlatform {
    using ScriptedPlatform::tap;

    // The current game is a global that outlives a run, so without this reset a tap that hits
    // nothing would report the game of the run before.
    Script() { host::currentGameID = NO_GAME; }

    Script& tap(graphics::Point p) {
        tap(p.x, p.y).wait();
        return *this;
    }
    // Turns board pixels into the screen pixels that `tap` expects.
    Script& tap_board(Point p) { return tap({p.x + offsetX, p.y + offsetY}); }

    // A page holds nine games, filled column by column. Game 13 needs one page turn, and then 13 %
    // 9 = 4 gives column 1 and row 1, which is the tap at (118, 224).
    Script& open_options(int game) {
        for (int page = 0; page < game / 9; ++page)
            tap(NEXT_PAGE);
        return tap({60 + 58 * (game % 9 / 3), 160 + 64 * (game % 3)});
    }

    /// Starts the game's first option, and swaps in a known puzzle.
    Script& start(int game, std::string id) {
        // The id is captured by value because the closure runs only inside `finish`, when this
        // call's parameter is gone. By then the tap on PLAY has created `fe`, which the closure
        // needs.
        open_options(game).tap(PLAY).then([id] {
            EXPECT_FALSE(midend_game_id(fe->midend(), id));
            fe->newGameFromGame();
        });
        wait();
        return *this;
    }

    // Nothing queued happens before this call: `main` plays the script to its end, where the
    // window closes. A script that is not done means that the program ended too early, and that
    // later checks never ran.
    void finish() {
        close();
        EXPECT_EQ(main(*this), 0);
        EXPECT_TRUE(script_done());
    }

    // Copies the frame, so that it can be compared with one drawn later.
    [[nodiscard]] std::vector<platform::Pixel> picture() const { return {frame().begin(), frame().end()}; }
};

std::string running_params() {
    return fe->midend().game.encode_params(fe->midend().running->cparams, true);
}

// The history counts the starting position as a state, so a fresh game has made 0 moves.
int moves_made() {
    return fe->midend().running->history.nstates() - 1;
}

bool banner_shows() {
    return fe->screen().xf_sprites[SPRITE_SOLVED].active;
}

// Each digit sprite's frame number is the digit it shows. The frames 0, 1, 1, 5 read "01:15".
std::string chrono_reading() {
    std::string digits;
    for (int i = 0; i < 4; ++i)
        digits += nth_char('0', fe->screen().xf_sprites[SPRITE_FIRST_DIGIT + i].frame);
    return digits.insert(2, ":");
}

TEST(Menu, TheArrowsTurnThreePagesBothWays) {
    Script script;
    std::vector<std::vector<platform::Pixel>> seen;
    const auto look = [&] { seen.push_back(script.picture()); };
    script.then(look);
    // With the first look there are six pictures, of pages 0, 1, 2, 0, 2, 1: the third step
    // forward and the first one back both wrap round.
    for (const graphics::Point arrow : {NEXT_PAGE, NEXT_PAGE, NEXT_PAGE, PREVIOUS_PAGE, PREVIOUS_PAGE})
        script.tap(arrow).then(look);
    script.finish();

    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), 3U);
    EXPECT_TRUE(seen[3] == seen[0] && seen[4] == seen[2] && seen[5] == seen[1]);
}

// Each probe is a run of its own that taps once on the menu and reports the game chosen. The hits
// lie on the first and last pixel of a cell, the misses one pixel further out.
TEST(Menu, CellsEndAtTheirBounds) {
    const auto game_at = [](int x, int y) {
        Script script;
        script.tap({x, y}).finish();
        return host::currentGameID;
    };
    // The taps at y 160 fall in the top row. Games are numbered down the columns, so the next
    // column is three games on.
    for (const auto& [x, column] : {std::pair{35, 0}, {83, 0}, {97, 1}, {144, 1}, {149, 2}, {197, 2}})
        EXPECT_EQ(game_at(x, 160), 3 * column) << x;
    // At x 60 the tap is in the first column, where the game's number equals its row.
    for (const auto& [y, row] : {std::pair{137, 0}, {185, 0}, {201, 1}, {249, 1}, {265, 2}, {313, 2}})
        EXPECT_EQ(game_at(60, y), row) << y;
    for (const int x : {34, 84, 96, 145, 148, 198})
        EXPECT_EQ(game_at(x, 160), NO_GAME) << x;
    for (const int y : {136, 186, 200, 250, 264, 314})
        EXPECT_EQ(game_at(60, y), NO_GAME) << y;
}

TEST(Program, TheQuitIconEndsEveryScreen) {
    // Depth 0 quits from the menu, 1 from the options and 2 from the running game.
    for (int depth = 0; depth < 3; ++depth) {
        Script script;
        if (depth > 0)
            script.open_options(GAME_FIFTEEN);
        if (depth > 1)
            script.tap(PLAY);
        // The wait and the close are there to be left over. If the tap on QUIT ends the program
        // they are never played, and `script_done` stays false.
        script.tap(QUIT).wait(3).close();
        EXPECT_EQ(main(script), 0);
        EXPECT_FALSE(script.script_done()) << "it ran on until the window was closed, at depth " << depth;
    }
}

TEST(Options, PlayNeedsAPressOfItsOwn) {
    Script script;
    // This point lies both in the menu's last cell and where the play button appears on the next
    // screen. The tap that opens the options must not also start the game, so `fe` is still null
    // after five waits.
    script.tap({180, 300}).wait(5).then([] { EXPECT_EQ(fe, nullptr); });
    script.tap(PLAY).then([] { EXPECT_NE(fe, nullptr); });
    script.finish();
}

TEST(Options, BoxesChangeOnANewPressOnly) {
    Script script;
    script.open_options(GAME_NET).tap({110, 244}).tap({30, 274}).tap({110, 244}).tap({110, 244});
    // One press that slides from one height to another before it lifts, with waits between so that
    // the steps are seen one by one.
    script.press(30, 244).wait().move(30, 184).wait().release(30, 184).wait();
    // The result is read from the parameters of the game that starts, so the boxes are checked
    // together with the way their choice reaches the game.
    script.tap({30, 244}).tap(PLAY).then([] { EXPECT_EQ(running_params(), "9x9w"); });
    script.finish();
}

// The parameter is the game's index in `gamelist`, which is also its place in the menu.
class EveryGame : public testing::TestWithParam<int> {};

/// Each way to tick the boxes, as the boxes to tap, in the order of the presets.
std::vector<std::vector<CheckBox>> all_options(int game) {
    const std::vector<BoxGroup> groups = options_layout(game);
    std::vector<std::vector<CheckBox>> options;
    for (const CheckBox& size : groups[0].boxes) {
        // Without a second group of kinds a size is an option by itself. Otherwise the kinds vary
        // fastest: sizes A, B and kinds 1, 2 give A1, A2, B1, B2.
        if (groups.size() == 1 || groups[1].is_toggle())
            options.push_back({size});
        else
            for (const CheckBox& kind : groups[1].boxes)
                options.push_back({size, kind});
    }
    // Ticked toggles come after all the options without them. Sizes A, B and a toggle T give A, B,
    // AT, BT.
    if (groups.back().is_toggle())
        for (const CheckBox& size : groups[0].boxes)
            options.push_back({size, groups.back().boxes[0]});
    return options;
}

TEST_P(EveryGame, StartsEachOptionAsLabelled) {
    const GameDescriptor& game = *gamelist[GetParam()];
    const auto options = all_options(GetParam());
    // The index counts options and presets alike, so `all_options` must list them in the order of
    // the presets. Each option gets a fresh run, as the boxes keep their state within one.
    for (int index = 0; index < isize(options); ++index) {
        Script script;
        script.open_options(GetParam());
        for (const CheckBox& box : options[index])
            script.tap(box.centre);
        script.tap(PLAY).then([&] {
            ASSERT_EQ(&fe->midend().game, &game);
            const std::string_view label = options[index][0].label.text;
            const auto preset = game.game_fetch_preset(index);
            // An option past the last preset has no name to compare, so there the label itself
            // must be the parameter string.
            EXPECT_EQ(running_params(), preset ? game.encode_params(preset->params, true) : label);
            if (preset && is_digit(label[0])) {
                // The size is the label up to its first comma or space, or all of it if it has
                // neither. "7x7, hard" would give "7x7".
                const std::string_view size = label.substr(0, label.find_first_of(", "));
                EXPECT_NE(preset->name.find(size), std::string::npos) << preset->name << " for " << label;
            }
            // A pixel just inside the board must differ from one 17 rows above its top, which
            // shows that the board was drawn.
            EXPECT_NE(script.pixel(offsetX + 3, offsetY + 3), script.pixel(offsetX + 3, offsetY - 17));
        });
        script.finish();
    }
}

// Lays each label out as wrapped lines and checks their boxes against the screen's edges and the
// sprites, without running the program.
TEST_P(EveryGame, HasLabelsThatAreWholeAndUncovered) {
    std::vector<Caption> labels;
    std::vector<graphics::Box> sprites{{153, 292, 83, 27}};  // The play button.
    for (const BoxGroup& group : options_layout(GetParam())) {
        for (const CheckBox& box : group.boxes) {
            labels.push_back(box.label);
            sprites.push_back({box.centre.x - 8, box.centre.y - 16, 16, 32});
        }
    }

    for (const auto& [text, top_left, bottom_right, font_number] : labels) {
        const graphics::Font& font = graphics::fonts.at(font_number);
        int top = top_left.y;
        for (const std::string& line : graphics::wrap_text(text, font, bottom_right.x - top_left.x)) {
            const graphics::Box ink{top_left.x, top, static_cast<int>(font.width(line)), font.line_height};
            // A line may start no lower than the caption's bottom edge, and cutting it to the
            // screen must take nothing away.
            EXPECT_TRUE(top <= bottom_right.y && ink.cut_to(graphics::SCREEN_BOX) == ink) << line;
            for (const graphics::Box sprite : sprites)
                EXPECT_TRUE(ink.cut_to(sprite).empty()) << line;
            top += font.line_height;
        }
    }
}

// One instance for each index below `gamecount`, so a game added to the list is tested without a
// change here.
INSTANTIATE_TEST_SUITE_P(Menu, EveryGame, testing::Range(0, gamecount));

// The 0 is the gap, left of tile 8 in the bottom row. Sliding the 8 into it wins.
constexpr auto ONE_MOVE_LEFT = "3x3:1,2,3,4,5,6,7,0,8";
constexpr Point WINNING_TILE{144, 144};

TEST(Play, AWinStopsTheChronoShowsTheBannerAndFreezesTheBoard) {
    Script script;
    std::vector<platform::Pixel> won;
    // The clock moves by 75 seconds, and the waits let the digits catch up before they are read.
    script.start(GAME_FIFTEEN, ONE_MOVE_LEFT).then([&] { script.advance(75s); }).wait(2).then([] {
        EXPECT_EQ(chrono_reading(), "01:15");
        EXPECT_FALSE(banner_shows());
    });
    script.tap_board(WINNING_TILE).then([&] {
        EXPECT_TRUE(banner_shows());
        // The picture is kept before the clock moves on. The later comparison covers the whole
        // frame, so a digit that changed would show as well as a tile.
        won = script.picture();
        script.advance(10s);
    });
    script.tap_board({96, 144}).then([&] {
        EXPECT_EQ(moves_made(), 1);
        EXPECT_TRUE(script.picture() == won);
    });
    script.finish();
}

TEST(Play, AStepThatWaitsForTheTimerShowsAtOnceAndLeavesNoFlash) {
    constexpr Point FACE_OF_FIRST_TILE{30, 30};
    Script script;
    // The tap turns 3,1 over 4,2 a quarter anticlockwise into 1,2 over 3,4, which wins in one
    // move. The checks follow the tap directly, with no clock advance queued.
    script.start(GAME_TWIDDLE, "2x2n2:3,1,4,2").tap_board({72, 72}).then([&] {
        EXPECT_TRUE(banner_shows());
        EXPECT_EQ(fe->midend().drawing.last_status, "COMPLETED! Moves: 1");
        EXPECT_EQ(script.pixel(offsetX + FACE_OF_FIRST_TILE.x, offsetY + FACE_OF_FIRST_TILE.y),
                  pixel_of(midend_colours(fe->midend())[0]));
    });
    script.finish();
}

TEST(Play, VuredevusWinningTapBringsTheBanner) {
    constexpr Point RIGHT{239, 55};
    constexpr Point DOWN{185, 239};
    Script script;
    // Four rolls right and three down cross the 5x4 grid from corner to corner. The banner is
    // checked before each tap, so it must not come before the seventh.
    script.start(GAME_CUBE, "c5x4:78421,0");
    for (const Point towards : {RIGHT, RIGHT, RIGHT, RIGHT, DOWN, DOWN, DOWN}) {
        script.then([] { EXPECT_FALSE(banner_shows()); });
        script.tap_board(towards);
    }
    script.then([] { EXPECT_TRUE(banner_shows()); });
    script.finish();
}

TEST(Play, TheGamesWhoseEventsAreAdjustedCanBeWon) {
    const std::tuple<int, const char*, int, int> strokes[] = {
        {GAME_BRIDGES, "3x3:1a1f", 24, 72},  // Its release arrives at (0, 0).
        {GAME_PEGS, "3x1:PPH", 30, 100},     // Its drags do not arrive at all.
    };
    // `from` and `to` are screen columns and go in without offsetX, while Y already includes
    // offsetY. The waits make press, move and release arrive apart.
    for (const auto& [game, id, from, to] : strokes) {
        constexpr int Y = offsetY + 24;
        Script script;
        script.start(game, id).press(from, Y).wait().move(to, Y).wait().release(to, Y).wait(2);
        script.then([] { EXPECT_TRUE(banner_shows()); });
        script.finish();
    }
}

TEST(Play, ALossFreezesTheBoardButNotTheChrono) {
    constexpr Point FIRST_TILE{20, 20};
    Script script;
    // The first tap selects the pair of 1s in the left column and the second removes it. A 2 over
    // a 3 remains, with no pair left, so the game is lost.
    script.start(GAME_SAMEGAME, "2x2c3:1,2,1,3").tap_board(FIRST_TILE).tap_board(FIRST_TILE).then([&] {
        EXPECT_EQ(fe->gameEnd(), Outcome::lost);
        EXPECT_FALSE(banner_shows());
        // An undo by key must do nothing now: the history stays at state 2, the one after the
        // single move.
        fe->onPress({}, 'u');
        EXPECT_EQ(fe->midend().running->history.statepos(), 2);
        script.advance(5s);
    });
    script.wait(2).then([] { EXPECT_EQ(chrono_reading(), "00:05"); });
    script.finish();
}

TEST(Play, ANewGameLeavesNothingOfTheOldOne) {
    // Plays the puzzles one after another in a single run and returns the last picture. Everything
    // is captured by reference, which holds because `finish` runs the closures before this
    // returns.
    const auto board_after = [](std::initializer_list<std::string_view> ids) {
        Script script;
        script.open_options(GAME_PATTERN).tap(PLAY).then([&] {
            for (const std::string_view id : ids) {
                EXPECT_FALSE(midend_game_id(fe->midend(), id));
                fe->newGameFromGame();
            }
        });
        script.wait();
        script.finish();
        return script.picture();
    };
    // Both runs end on the same puzzle after different first ones, so any difference is something
    // left over from the first.
    EXPECT_TRUE(board_after({"8x8#1", "8x8#2"}) == board_after({"8x8#3", "8x8#2"}));
}

TEST(Play, TheChronoHoldsAtItsLastReading) {
    Script script;
    script.start(GAME_FIFTEEN, ONE_MOVE_LEFT);
    // The times add up: 60 minutes, then 100, then 110. The last two are beyond what four digits
    // hold and stay at 99:59.
    for (const auto& [minutes, reading] : {std::pair{60min, "60:00"}, {40min, "99:59"}, {10min, "99:59"}}) {
        // The values are copied into the closures because these run in `finish`, after the loop's
        // variables are gone.
        script.then([&script, time = minutes] { script.advance(time); }).wait(2);
        script.then([expected = reading] { EXPECT_EQ(chrono_reading(), expected); });
    }
    script.finish();
}

TEST(Play, TheBoardHasItsOwnBackgroundAndTheBackdropStaysAroundIt) {
    Script script;
    std::vector<platform::Pixel> menu;
    // Taken before any game starts, so it holds the bare backdrop to compare with.
    script.then([&] { menu = script.picture(); }).wait();
    script.start(GAME_FIFTEEN, ONE_MOVE_LEFT).then([&] {
        // The board is 192 pixels wide here: column 191 is its last and carries the game's own
        // background, and from column 192 on the backdrop must be as it was in the menu.
        EXPECT_EQ(script.pixel(191, offsetY + 191), pixel_of(midend_colours(fe->midend())[0]));
        for (int x = 192; x < gameWidth; ++x)
            EXPECT_EQ(script.pixel(x, offsetY + 30), menu[(offsetY + 30) * gameWidth + x]);
    });
    script.finish();
}

TEST(Play, TheOperationsWithoutAButtonWork) {
    Script script;
    script.start(GAME_FIFTEEN, ONE_MOVE_LEFT).then([] {
        EXPECT_FALSE(fe->solve());
        EXPECT_EQ(fe->gameEnd(), Outcome::solved);
        fe->restartGame();
        EXPECT_EQ(fe->gameEnd(), Outcome::playing);
        EXPECT_FALSE(banner_shows());
        fe->QuitGame();
        fe->undo();
        // Solving added state 2 and restarting state 3, so one undo leads back to 2. It also shows
        // that the history outlives QuitGame.
        EXPECT_EQ(fe->midend().running->history.statepos(), 2);
        fe->newGame(99);
        EXPECT_EQ(running_params(), "3x3");
    });
    script.finish();
}

}  // namespace
}  // namespace corvinta
