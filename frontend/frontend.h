// One game on the handheld's screen: its board, its chrono and its banner.
// frontend.cpp is also the host (core/host.h) of the real program.
#pragma once

#include "core/midend.h"
#include "frontend/list.h"
#include "frontend/ppc.h"

namespace corvinta {

struct Frontend {
public:
    /// The screen has its layers already, and outlives the record. There is one record at a time.
    explicit Frontend(graphics::Screen& screen);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    /// Builds and draws game `currentGameID` with the chosen option, and starts the chrono.
    /// An option that the game does not have stands for its first.
    void newGame(int gametypeselected);

    /// One stylus event, in board pixels.
    void onPress(Point at, int code);

    void displayUpdatedChrono();

    /// Stops the chrono and shows the banner. After either call the board takes no more events.
    void endGame();
    void endGameLost();

    // No screen leads to these five.
    Error solve();
    void undo();
    void QuitGame();
    void restartGame();
    void newGameFromGame();

    [[nodiscard]] Midend& midend() const { return *midend_; }
    [[nodiscard]] graphics::Screen& screen() const { return screen_; }
    [[nodiscard]] Outcome gameEnd() const { return gameEnd_; }

private:
    void initFrontend();
    void choose_params(int option);
    void show_new_board();
    void initChrono();
    void createSpritesForChrono();
    void resume_play();
    void send(Point at, int code);
    void finish_step();

    graphics::Screen& screen_;
    PpcDrawing ppc_drawing_{screen_};
    MidendPtr midend_;
    Outcome gameEnd_ = Outcome::playing;
};

/// The record that the games report to; null while there is none.
extern Frontend* fe;

}  // namespace corvinta
