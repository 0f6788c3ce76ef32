// The smallest game that shows what the mid-end does: a number, to be raised to a goal.
#pragma once

#include "core/game.h"
#include "core/host.h"
#include "core/scanner.h"
#include "tests/support/recorder.h"
#include "tests/support/testing.h"

#include <sstream>

namespace corvinta::test {

// The hooks are static and keep nothing between calls: what they need comes in as arguments.
// `describe` makes of them the descriptor on which the fixture below starts its mid-end.
struct Counter : GameDefaults {
    static constexpr GameInfo info{
        .name = "Count Up",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_format_as_text = true,
        .can_print = true,
    };

    /// "10" or, with the setting that only steers generation, "10s3".
    struct Params {
        int goal = 100;
        int spread = 1;
    };
    struct State {
        int goal, value;
        bool completed = false;
    };
    struct Ui {
        std::string seen;  ///< The codes of the button events so far.
    };
    struct DrawState {
        int tilesize = 0;
    };

    static std::vector<Preset<Params>> presets() { return {{"Short", {10}}, {"Long", {50}}}; }
    // Without an "s" the spread stays as the caller had it, so "10" sets the goal alone.
    static void decode_params(Params& params, std::string_view text) {
        Scanner in(text);
        params.goal = in.number();
        if (in.accept('s'))
            params.spread = in.number();
    }
    static std::string encode_params(const Params& params, bool full) {
        return full ? fmt::format("{}s{}", params.goal, params.spread) : std::to_string(params.goal);
    }
    // The spread counts only in full parameters: a goal of 10 with a spread of 11 passes
    // otherwise.
    static Error validate_params(const Params& params, bool full) {
        return params.goal < 1 || (full && params.spread > params.goal) ? Error("Bad goal") : Error();
    }
    static Config game_configure(const Params& params) {
        // Choices are numbered from 0 and spreads from 1, hence the - 1 here and the + 1 in
        // `custom_params`.
        return {config_int("Goal", params.goal), config_choices("Spread", ":One:Two", params.spread - 1)};
    }
    static Params custom_params(const Config& config) {
        return {config[0].as_int(), config[1].int_value + 1};
    }

    // A spread of 3 starts the game at 0, 1 or 2. As the spread is at most the goal, the start
    // lies below the goal, which `parse_desc` insists on. The second string is the move that
    // `solve_game` hands back.
    static Generated new_game_desc(const Params& params, RandomState& rs) {
        return {std::to_string(random_upto(rs, params.spread)), "goal"};
    }
    static Result<State> parse_desc(const Params& params, std::string_view desc) {
        const std::optional<int> value = Scanner(desc).digits();
        if (!value || *value >= params.goal)
            return Error("Bad start");
        return State{params.goal, *value};
    }
    static std::optional<State> execute_move(const State& state, std::string_view move) {
        if (move != "+" && move != "goal")
            return std::nullopt;
        const int value = move == "+" ? state.value + 1 : state.goal;
        // Part of working out the state, so executing the winning move again makes this call
        // again.
        if (value == state.goal)
            endGame();
        return State{state.goal, value, value == state.goal};
    }
    static Result<std::string> solve_game(const State& first, const State& /*current*/, const Aux& aux) {
        // Only a start at 0 can be solved, so a test chooses success or failure by its
        // description. Without the generator's hint, the answer is the same move.
        return first.value == 0 ? aux.value_or("goal") : Result<std::string>(Error("Not from the start"));
    }
    static std::string game_text_format(const State& state) {
        return fmt::format("{}/{}", state.value, state.goal);
    }

    static std::optional<std::string> encode_ui(const Ui& ui) { return ui.seen; }
    static void decode_ui(Ui& ui, std::string_view text) { ui.seen = text; }
    static Move interpret_move(const State& /*state*/, Ui& ui, const DrawState& ds, Point /*at*/,
                               int button) {
        // The size is 0 until it has been set, so this catches input that comes too early.
        EXPECT_GT(ds.tilesize, 0);
        // Codes below the mouse buttons are keys, of which "+" alone makes a move. Buttons only
        // leave a trace in the Ui.
        if (button < BUTTON_LEFT_PRESS)
            return button == '+' ? Move("+") : NO_MOVE;
        ui.seen += fmt::format("{} ", button);
        return UI_ONLY;
    }

    static Size game_compute_size(const Params& params, int tilesize) {
        return {params.goal * tilesize, tilesize};
    }
    static Palette game_colours(Frontend* /*fe*/) { return {RGB_WHITE, RGB_BLACK}; }
    // Puts everything it is told into the status bar, where a test can read it as text: going from
    // 3 to 4 may give "4 from 3 dir 1 at 0.5".
    static void game_redraw(Drawing& dr, DrawState& /*ds*/, const State& state, const Ui& /*ui*/,
                            const Animation<State>& a) {
        std::string text = std::to_string(state.value);
        if (a.oldstate)
            text += fmt::format(" from {} dir {} at {}", a.oldstate->value, a.dir, a.anim_time);
        status_bar(dr, a.flash_time > 0 ? fmt::format("{} flash {}", text, a.flash_time) : text);
    }
    static float game_anim_length(const State& /*oldstate*/, const State& /*newstate*/, int /*dir*/,
                                  Ui& /*ui*/) {
        return 2;
    }
    static float game_flash_length(const State& /*oldstate*/, const State& newstate, int /*dir*/,
                                   Ui& /*ui*/) {
        // Depends on the new state alone, whichever way it was reached.
        return newstate.completed ? 3 : 0;
    }

    static PrintSize game_print_size(const Params& params) { return {to_float(params.goal), 10}; }
    static void game_print(Drawing& dr, const State& state, int tilesize) {
        draw_text(dr, {}, FONT_MONOSPACE, tilesize, ALIGN_H_LEFT, print_mono_colour(dr, 0),
                  std::to_string(state.value));
    }
};

/// A mid-end on a descriptor that the test may alter.
class CounterTest : public testing::Test {
protected:
    void TearDown() override {
        // The host's state is global, and would otherwise carry over into the next test.
        the_host() = {};
        host::currentGameID = 0;
    }

    void start(std::string_view id) {
        // A failure here leaves only this function, and the test that called it goes on.
        ASSERT_FALSE(midend_game_id(*me, id));
        midend_new_game(*me);
    }
    void keys(std::string_view codes) {
        for (const char code : codes)
            midend_process_key(*me, {}, code);
    }
    [[nodiscard]] std::string text() const { return midend_text_format(*me).value_or("none"); }
    [[nodiscard]] std::string status() const { return me->drawing.last_status.value_or(""); }
    // Always the full form, so the spread shows as well as the goal.
    [[nodiscard]] std::string long_term() const { return game.encode_params(midend_get_params(*me), true); }
    [[nodiscard]] std::string save() const {
        std::ostringstream out;
        midend_serialise(*me, out);
        return out.str();
    }
    Error load(const std::string& file) {
        std::istringstream in(file);
        return midend_deserialise(*me, in);
    }

    // The order matters: the mid-end is made from the two members before it, and, being last, is
    // destroyed before them.
    GameDescriptor game = describe<Counter>();
    Recorder recorder;
    MidendPtr me = midend_new(nullptr, game, &recorder);
};

}  // namespace corvinta::test
