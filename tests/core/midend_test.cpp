/*
 * Drives the midend through the small counting game of the CounterTest fixture, whose text form
 * shows the count and the goal, as in "10/100". Identifiers give the goal and then either a
 * description after a colon or a seed after a hash sign; keys() feeds characters one after
 * another. Calls that can fail return an error that tests as false on success, so EXPECT_FALSE
 * around them means that they worked. Several tests change fields of the shared game or host first
 * and then call start() or midend_new() to see the effect.
 */
#include "core/printing.h"
#include "tests/core/counter.h"

#include <functional>

namespace corvinta::test {
namespace {

using MidendTest = CounterTest;

TEST_F(MidendTest, KeepsThirtyStepsOfUndoAndDropsRedoOnANewMove) {
    start("100:0");
    // Forty moves reach 40, but the history goes back 30 steps only, so the last five of the 35
    // undos find nothing and the count stays at 10.
    keys(std::string(40, '+') + std::string(35, 'u'));
    EXPECT_EQ(text(), "10/100");
    keys("rR\x12\x19U");
    EXPECT_EQ(text(), "14/100");
    // Two undos lead from 14 to 12 and the move to 13. That move discards the positions ahead, so
    // the closing redo has nowhere to go.
    keys("\x1a\x1f+r");
    EXPECT_EQ(text(), "13/100");
    EXPECT_FALSE(midend_process_key(*me, {}, 'q'));
}

TEST_F(MidendTest, SolveAndRestartKnowTheFirstPositionAfterItHasLeftTheHistory) {
    start("100:0");
    // Restarting at the first position must not add a step that undo would then have to pass.
    midend_restart_game(*me);
    EXPECT_EQ(me->running->history.nstates(), 1);

    // The count is back at 10, the oldest position still held, so both the restart and the solver
    // need position 0 from elsewhere than the history.
    keys(std::string(40, '+') + std::string(30, 'u'));
    midend_restart_game(*me);
    EXPECT_EQ(text(), "0/100");
    // A restart is a step like a move, so one undo returns to 10.
    keys("u");
    EXPECT_EQ(text(), "10/100");
    EXPECT_FALSE(midend_solve(*me));
    EXPECT_EQ(the_host().outcome, Outcome::solved);
}

TEST_F(MidendTest, AMoveThatChangesNothingLeavesNoStep) {
    // The move is accepted but yields an equal state, which must not cost the player an undo step.
    game.execute_move = [](const GameState& state, std::string_view /*move*/) { return state; };
    start("100:0");
    keys("+");
    EXPECT_EQ(me->running->history.nstates(), 1);
}

TEST_F(MidendTest, AGameSeesOneButtonAtATime) {
    game.flags = GAMEFLAG_BLOCKED_PRESS(BUTTON_LEFT_PRESS, BUTTON_RIGHT_PRESS);
    start("100:0");
    // The first 515 and 518 come with no button held and are dropped. After 512, the 516 is passed
    // on as 515 to suit the held button, and 514 is blocked by the flag. Then 513 takes over: the
    // game first gets 518 to let go of the old button, and 515 and 520 arrive as 516 and 519. The
    // final 516 follows the release and is dropped.
    for (const int code : {515, 518, 512, 516, 514, 513, 515, 520, 516})
        midend_process_key(*me, {}, code);
    EXPECT_EQ(game.encode_ui(me->running->ui), "512 515 518 513 516 519 ");
}

TEST_F(MidendTest, StepsWaitForTheTimerInTwoGamesOnly) {
    start("2:0");
    keys("+");
    EXPECT_EQ(status(), "1");

    // With this game selected, an undo is animated from the old position with direction -1;
    // before, the step was shown at once.
    host::currentGameID = GAME_CUBE;
    keys("u");
    EXPECT_EQ(status(), "0 from 1 dir -1 at 0");
    host::currentGameID = GAME_TWIDDLE;
    // The move arrives while the redo is still animating, so the redo is finished first and the
    // animation shown runs from 1 to 2.
    keys("r+");
    // The argument is a share of the animation: a quarter puts it at 0.5 of 2. The timer stops
    // there until midend_timer is called by hand.
    midend_freeze_timer(*me, 0.25F);
    EXPECT_EQ(status(), "2 from 1 dir 1 at 0.5");
    EXPECT_FALSE(the_host().timer_active);

    // 0.5 + 1.5 completes the animation, and the same tick already counts towards the flash for
    // reaching the goal, so the timer must stay on.
    midend_timer(*me, 1.5F);
    EXPECT_EQ(status(), "2 flash 1.5");
    EXPECT_TRUE(the_host().timer_active);
    midend_timer(*me, 1.5F);
    EXPECT_EQ(status(), "2");
    EXPECT_FALSE(the_host().timer_active);
}

TEST_F(MidendTest, SolveNeverFlashesAndAnimatesOnRequest) {
    start("5:0");
    ASSERT_FALSE(midend_solve(*me));
    EXPECT_FALSE(the_host().timer_active);

    game.flags = GAMEFLAG_ANIMATE_SOLVE;
    start("5:0");
    ASSERT_FALSE(midend_solve(*me));
    EXPECT_EQ(status(), "5 from 0 dir 1 at 0");
    // The animation ends at 2 and leads straight to the plain status, where an ordinary winning
    // move would go on to a flash.
    midend_timer(*me, 2);
    EXPECT_EQ(status(), "5");
}

TEST_F(MidendTest, SolveSaysWhyItFailed) {
    EXPECT_EQ(midend_solve(*me).message(), "No game set up to solve");
    start("5:1");
    EXPECT_EQ(midend_solve(*me).message(), "Not from the start");
    start("5#1");
    // Replaces the stored solution with text that the game cannot carry out; the failure must
    // leave the position as it was.
    me->running->auxinfo = "no move at all";
    EXPECT_EQ(midend_solve(*me).message(), "Solve operation failed");
    EXPECT_EQ(text(), "0/5");
}

TEST_F(MidendTest, ATimedGameShowsAndSavesItsClock) {
    game.is_timed = true;
    start("100:0");
    midend_redraw(*me);
    midend_redraw(*me);
    midend_timer(*me, 65.9F);
    // The second redraw adds no entry because the status text has not changed. The clock shows
    // whole seconds, cut and not rounded: 65.9 gives 1:05.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"status [0:00] 0", "status [1:05] 0"}));

    ASSERT_FALSE(load(save()));
    // 65.9 + 0.2 = 66.1 shows 1:06 only if the file kept the fraction; from a saved 65 it would
    // still be 1:05.
    midend_timer(*me, 0.2F);
    EXPECT_EQ(status(), "[1:06] 0");
}

TEST_F(MidendTest, SizesTheBoardToItsRoom) {
    start("10:0");
    // A goal of 10 makes a board of 10 tiles by 1. The tile is the largest whole size that fits,
    // 249 / 10 = 24. Without the last argument it grows to 32 at most, and it never falls below 1,
    // even if the board then exceeds its room.
    EXPECT_EQ(midend_size(*me, {249, 240}, false), (Size{240, 24}));
    EXPECT_EQ(midend_size(*me, {999, 999}, false), (Size{320, 32}));
    EXPECT_EQ(midend_size(*me, {5, 5}, false), (Size{10, 1}));
    // With true the tile may pass that limit, and the 50 reached here becomes the limit for the
    // next call.
    EXPECT_EQ(midend_size(*me, {999, 50}, true), (Size{500, 50}));
    EXPECT_EQ(midend_size(*me, {999, 999}, false), (Size{500, 50}));
}

TEST_F(MidendTest, TheEnvironmentAddsPresetsAndOverridesSizeAndColours) {
    EXPECT_EQ(midend_num_presets(*me), 2);
    // The list pairs names with parameters. "Bad" has a goal that is refused and is left out, so
    // one preset joins the two built in. The four-digit colour is ignored as well, while ff3300
    // becomes 1, 0x33 / 255 = 0.2 and 0.
    the_host().environment = {{"COUNTUP_PRESETS", "Bad:0:Mine:7s2"},
                              {"COUNTUP_TILESIZE", "9"},
                              {"COUNTUP_COLOUR_0", "ff80"},
                              {"COUNTUP_COLOUR_1", "ff3300"}};
    // The variables set above take effect on a new midend, so the old one is replaced.
    me = midend_new(nullptr, game, nullptr);
    ASSERT_EQ(midend_num_presets(*me), 3);
    EXPECT_EQ(midend_fetch_preset(*me, 2).name, "Mine");
    EXPECT_EQ(game.encode_params(midend_fetch_preset(*me, 2).params, true), "7s2");
    EXPECT_EQ(midend_size(*me, {9999, 9999}, false).h, 9);
    EXPECT_EQ(midend_colours(*me), (Palette{RGB_WHITE, {1, 0.2F, 0}}));
}

TEST_F(MidendTest, IdentifiersNameTheGameAndPassOnItsShapeOnly) {
    EXPECT_FALSE(midend_get_config(*me, CONFIG_FOR_SEED));
    ASSERT_FALSE(midend_game_id(*me, "20s5"));
    midend_new_game(*me);
    const ConfigForm fresh = *midend_get_config(*me, CONFIG_FOR_SEED);
    EXPECT_EQ(fresh.title, "Count Up random selection");
    // The identifier gave no seed, so one of 15 characters was made up.
    EXPECT_EQ(fresh.items[0].text_value.size(), std::string_view("20s5#").size() + 15);

    // The first separator decides: here the seed is "a:b", while in "3:2#d" below the description
    // is "2#d". The long-term parameters take the goal 30 but keep the s5 set earlier.
    start("30s1#a:b");
    EXPECT_EQ(midend_get_config(*me, CONFIG_FOR_SEED)->items[0].text_value, "30s1#a:b");
    EXPECT_EQ(long_term(), "30s5");

    start("3:2#d");
    EXPECT_EQ(midend_get_game_id(*me), "3:2#d");
    EXPECT_EQ(long_term(), "30s5") << "3s5 is not valid";

    // Refused identifiers must leave no trace, not even in the parameters for the next game, and
    // the saved text covers both.
    const std::string before = save();
    EXPECT_EQ(midend_game_id(*me, "7:9").message(), "Bad start");
    EXPECT_EQ(midend_game_id(*me, "0#1").message(), "Bad goal");
    EXPECT_EQ(midend_set_config(*me, CONFIG_FOR_SEED, {config_text("", "123")}).message(), "Bad goal");
    EXPECT_EQ(save(), before);
}

TEST_F(MidendTest, EditedConfigurationsAreCheckedAndApplied) {
    Config config = midend_get_config(*me, CONFIG_FOR_SETTINGS)->items;
    config[0].text_value = "1";
    config[1].int_value = 1;
    EXPECT_EQ(midend_set_config(*me, CONFIG_FOR_SETTINGS, config).message(), "Bad goal");
    config[0].text_value = "12";
    EXPECT_FALSE(midend_set_config(*me, CONFIG_FOR_SETTINGS, config));
    // An index past the choices on offer is refused, and so is a form with its items missing.
    config[1].int_value = 2;
    EXPECT_TRUE(midend_set_config(*me, CONFIG_FOR_SETTINGS, config));
    EXPECT_TRUE(midend_set_config(*me, CONFIG_FOR_SETTINGS, {}));

    // Text without a colon is taken as a description for the parameters set just before, hence
    // 12:11.
    ASSERT_FALSE(midend_set_config(*me, CONFIG_FOR_ID, {config_text("", "11")}));
    midend_new_game(*me);
    EXPECT_EQ(midend_get_config(*me, CONFIG_FOR_ID)->items[0].text_value, "12:11");
}

TEST_F(MidendTest, TheRunningGameKeepsItsOwnParameters) {
    start("50:40");
    keys("+");
    // These set up the next game only. Restart, size and save must go on using the goal 50: 100 /
    // 50 gives tiles of 2.
    ASSERT_FALSE(midend_game_id(*me, "3"));
    ASSERT_FALSE(midend_game_id(*me, "4:1"));
    midend_restart_game(*me);
    EXPECT_EQ(midend_size(*me, {100, 100}, false), (Size{100, 2}));
    ASSERT_FALSE(load(save()));
    EXPECT_EQ(text(), "40/50");
    // The new game takes the goal 4 that the last identifier gave, but starts from 0 and not from
    // the 1 described with it.
    keys("n");
    EXPECT_EQ(text(), "0/4");
}

TEST_F(MidendTest, SurvivesItsOperationsInAnyOrder) {
    Document doc = document_new(1, 1, 1);
    // The lambdas capture the fixture by reference, so after one of them replaces the midend the
    // others work on the new one, often with no game running. The last one reloads what was just
    // saved, which may fail only when there is no game.
    const std::vector<std::function<void()>> operations{
        [&] { me = midend_new(nullptr, game, nullptr); },
        [&] { me = midend_new(nullptr, game, &recorder); },
        [&] { midend_new_game(*me); },
        [&] { keys("++u"); },
        [&] { midend_process_key(*me, {}, BUTTON_LEFT_PRESS); },
        [&] { midend_restart_game(*me); },
        [&] { midend_force_redraw(*me); },
        [&] { midend_timer(*me, 1); },
        [&] { midend_freeze_timer(*me, 1); },
        [&] {
            midend_size(*me, {240, 240}, true);
        },
        [&] { midend_set_params(*me, params_of(game, "2")); },
        [&] { std::ignore = midend_solve(*me); },
        [&] { std::ignore = midend_game_id(*me, "3"); },
        [&] { std::ignore = midend_game_id(*me, "9:8"); },
        [&] { std::ignore = midend_set_config(*me, CONFIG_FOR_SEED, {config_text("", "1")}); },
        [&] { std::ignore = midend_get_game_id(*me); },
        [&] { std::ignore = midend_print_puzzle(*me, doc, true); },
        [&] { EXPECT_TRUE(!load(save()) || !me->running); },
    };
    // The fixed seed makes the sequence the same on each run, so a failure can be repeated.
    RandomState rs = random_new("order");
    for (int i = 0; i < 20'000; ++i)
        operations[random_upto(rs, isize(operations))]();
}

}  // namespace
}  // namespace corvinta::test
