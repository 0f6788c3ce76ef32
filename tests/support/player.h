#pragma once

#include "core/describe.h"
#include "core/midend_record.h"
#include "frontend/ppc.h"
#include "platform/scripted.h"
#include "tests/host/test_host.h"

#include <span>
#include <string>
#include <vector>

namespace corvinta::test {

/// The real back end on a screen without a display.
struct TestScreen {
    TestScreen() { screen.XF_LoadVectoBg(LAYER_BOARD); }

    [[nodiscard]] const graphics::Image& picture() { return screen.vector_layer(LAYER_BOARD).picture(); }

    platform::ScriptedPlatform platform;
    graphics::Screen screen{platform};
    PpcDrawing backend{screen};
};

/// Plays one game through a mid-end, on a board of at most 240 x 240. Points are board pixels.
class Player {
public:
    explicit Player(const GameDescriptor& game);

    /// Starts from an identifier that is known to be good.
    Player(const GameDescriptor& game, std::string_view id);

    Error start(std::string_view id);
    Error load(const std::string& file);

    /// Loads the game again with these moves after the current position, as a save file would carry them.
    Error load_with_moves(std::span<const std::string_view> moves);
    [[nodiscard]] std::string save() const;

    /// The puzzle as PostScript, followed by its solution if Solve finds one.
    [[nodiscard]] Result<std::string> print(bool in_colour = false) const;

    void event(Point at, int button) { midend_process_key(*me_, at, button); }
    void key(int code) { event({}, code); }
    void tap(Point at, int press = BUTTON_LEFT_PRESS);
    void drag(Point from, Point to, int press = BUTTON_LEFT_PRESS);
    void undo() { key(CONTROL_Z); }
    void redo() { key(CONTROL_Y); }
    Error solve() { return midend_solve(*me_); }
    void restart() { midend_restart_game(*me_); }

    /// A tap, a drag or a key, of any kind that neither starts a new game nor quits.
    void random_gesture(RandomState& rs);

    [[nodiscard]] Midend& midend() const { return *me_; }
    [[nodiscard]] const History& history() const { return me_->running->history; }
    [[nodiscard]] Outcome outcome() const { return the_host().outcome; }
    [[nodiscard]] std::string id() const { return midend_get_game_id(*me_).value_or(""); }
    [[nodiscard]] std::string text() const { return midend_text_format(*me_).value_or(""); }
    [[nodiscard]] std::string status() const { return me_->drawing.last_status.value_or(""); }
    [[nodiscard]] std::string last_move() const { return history().entry_to_undo().move; }
    [[nodiscard]] int tilesize() const { return me_->tilesize; }
    [[nodiscard]] Size board_size() const { return board_; }

    /// Whether the game would take this move now. Nothing changes.
    [[nodiscard]] bool accepts(std::string_view move) const;

    template <class Game>
    [[nodiscard]] const typename Game::State& state() const {
        return unbox<typename Game::State>(history().current());
    }
    template <class Game>
    [[nodiscard]] const typename Game::Ui& ui() const {
        return unbox<typename Game::Ui>(me_->running->ui);
    }

    /// All that can be seen of the current position, for telling whether two are the same.
    [[nodiscard]] std::vector<std::string> position() const;

    /// Whether a pixel of the board shows this entry of the game's colour list.
    [[nodiscard]] bool shows(Point at, int colour);

    /// The pixels that differ from a picture drawn afresh, apart from antialiased edges.
    [[nodiscard]] std::vector<Point> stale_pixels();

    /// The whole screen, with its backdrop.
    [[nodiscard]] platform::Frame screenshot();

private:
    static constexpr int CONTROL_Y = 25;
    static constexpr int CONTROL_Z = 26;

    void show_board();
    void draw_afresh(DrawingApi& backend, const GameUi& ui) const;

    TestScreen display_;
    MidendPtr me_;
    Size board_;
};

}  // namespace corvinta::test
