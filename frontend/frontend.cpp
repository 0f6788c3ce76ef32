#include "frontend/frontend.h"

#include "assets/assets.h"
#include "core/host.h"
#include "core/numeric.h"
#include "frontend/checkbox.h"
#include "frontend/screen_items.h"
#include "graphics/decode.h"

#include <algorithm>
#include <ctime>

namespace corvinta {
namespace {

constexpr std::array DIGIT_CENTRES_X{10, 30, 55, 75};
constexpr int DIGIT_CENTRE_Y = 14;

/// 99:59, where the chrono holds.
constexpr std::uint32_t MOST_SECONDS = 100 * 60 - 1;

/// A day, in seconds: longer than any animation or flash. Twiddle's flash alone asks for half an hour.
constexpr float LONG_ENOUGH = 24 * 60 * 60;

/// These are played by press and release alone.
bool takes_no_drags(int game) {
    return game == GAME_GUESS || game == GAME_MAP || game == GAME_PEGS;
}

bool is_redrawn_on_release(int game) {
    return game == GAME_INERTIA || game == GAME_GUESS;
}

}  // namespace

Frontend* fe = nullptr;

Frontend::Frontend(graphics::Screen& screen) : screen_(screen) {
    CORVINTA_ASSERT(fe == nullptr);
    fe = this;
}

Frontend::~Frontend() {
    fe = nullptr;
}

void Frontend::initFrontend() {
    midend_ = midend_new(this, *gamelist.at(host::currentGameID), &ppc_drawing_);
    resume_play();
}

void Frontend::choose_params(int option) {
    const auto one_of = [option](int count) { return option >= 0 && option < count ? option : 0; };
    if (const int npresets = midend_num_presets(*midend_); npresets > 0) {
        midend_set_params(*midend_, midend_fetch_preset(*midend_, one_of(npresets)).params);
    } else if (host::currentGameID == GAME_FIFTEEN) {
        const std::string_view size = FIFTEEN_SIZES.at(one_of(isize(FIFTEEN_SIZES)));
        midend_set_params(*midend_, gamelist[GAME_FIFTEEN]->decode_params(midend_get_params(*midend_), size));
    }
}

void Frontend::newGame(int gametypeselected) {
    initFrontend();
    choose_params(gametypeselected);
    midend_new_game(*midend_);
    show_new_board();
}

/// Starts from a blank board, since not every game paints all of its own.
void Frontend::show_new_board() {
    const Size board = midend_size(*midend_, {gameWidth, gameHeight}, false);
    ppc_drawing_.start_board(board, midend_colours(*midend_));
    // The chrono comes before the first redraw, so that a puzzle that is dealt already solved stops it.
    initChrono();
    midend_redraw(*midend_);
}

void Frontend::onPress(Point at, int code) {
    const int game = host::currentGameID;
    if (game == GAME_BRIDGES && (code == BUTTON_LEFT_RELEASE || code == BUTTON_RIGHT_RELEASE))
        at = {};
    if (game == GAME_NET && code == BUTTON_RIGHT_PRESS)
        code = BUTTON_MIDDLE_PRESS;
    if (takes_no_drags(game) && code == BUTTON_LEFT_DRAG)
        return;

    if (gameEnd_ == Outcome::playing)
        send(at, code);
    if (is_redrawn_on_release(game) && code == BUTTON_LEFT_RELEASE)
        midend_force_redraw(*midend_);
}

void Frontend::send(Point at, int code) {
    midend_process_key(*midend_, at, code);
    finish_step();
}

/// Nothing moves by itself on this screen, so a step that waits for the timer runs out at once.
/// A timed game is left alone: its clock would jump, and none of its steps waits.
void Frontend::finish_step() {
    if (!gamelist[host::currentGameID]->is_timed)
        midend_timer(*midend_, LONG_ENOUGH);
}

void Frontend::initChrono() {
    createSpritesForChrono();
    // The new game may have ended as it was dealt.
    screen_.xf_timeron[TIMER_CHRONO] = gameEnd_ != Outcome::solved;
    screen_.XF_Timer[TIMER_CHRONO] = 0;
}

void Frontend::createSpritesForChrono() {
    const graphics::SpriteImage digits = graphics::XF_GifToSprite(assets::chiffres);
    for (int i = 0; i < isize(DIGIT_CENTRES_X); ++i)
        screen_.XF_CreateSprite(SPRITE_FIRST_DIGIT + i, digits, 19, 32, {DIGIT_CENTRES_X[i], DIGIT_CENTRE_Y});
}

void Frontend::displayUpdatedChrono() {
    const int total = static_cast<int>(std::min(screen_.XF_Timer[TIMER_CHRONO] / 1000, MOST_SECONDS));
    const int minutes = total / 60;
    const int seconds = total % 60;
    int sprite = SPRITE_FIRST_DIGIT;
    for (const int digit : {minutes / 10, minutes % 10, seconds / 10, seconds % 10})
        screen_.xf_sprites[sprite++].frame = digit;
}

void Frontend::endGame() {
    if (gameEnd_ == Outcome::solved)
        return;
    screen_.xf_timeron[TIMER_CHRONO] = false;
    gameEnd_ = Outcome::solved;
    screen_.XF_CreateSprite(SPRITE_SOLVED, graphics::XF_GifToSprite(assets::solved), 186, 43, {120, 30});
}

void Frontend::endGameLost() {
    if (gameEnd_ == Outcome::playing)
        gameEnd_ = Outcome::lost;
}

void Frontend::resume_play() {
    gameEnd_ = Outcome::playing;
    screen_.xf_sprites[SPRITE_SOLVED].active = false;
}

Error Frontend::solve() {
    const Error error = midend_solve(*midend_);
    finish_step();
    return error;
}

void Frontend::undo() {
    send({}, 'u');
}

void Frontend::QuitGame() {
    send({}, 'q');
}

void Frontend::restartGame() {
    midend_restart_game(*midend_);
    resume_play();
}

void Frontend::newGameFromGame() {
    send({}, 'n');
    resume_play();
    show_new_board();
}

namespace host {

int currentGameID = GAME_SOLO;

void endGame() {
    fe->endGame();
}

void endGameLost() {
    fe->endGameLost();
}

Rgb frontend_default_colour(Frontend* /*fe*/) {
    return RGB_WHITE;
}

std::vector<std::uint8_t> get_random_seed() {
    const auto now = static_cast<std::uint32_t>(std::time(nullptr));
    std::vector<std::uint8_t> seed;
    for (int shift = 0; shift < 32; shift += 8)
        seed.push_back(now >> shift);
    return seed;
}

std::optional<std::string> getenv(std::string_view /*name*/) {
    return std::nullopt;
}

void activate_timer(Frontend* /*fe*/) {}

void deactivate_timer(Frontend* /*fe*/) {}

void fatal(std::string_view /*message*/) {}

void message_box(const std::string& title, const std::string& text) {
    if (fe)
        fe->screen().message_box(title, text);
}

}  // namespace host
}  // namespace corvinta
