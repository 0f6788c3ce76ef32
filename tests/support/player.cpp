/*
 * Drives one game through a mid-end as a user would and inspects the result. start and load end in
 * show_board, which sizes and paints the board, and taps, drags and keys all become calls of
 * event. draw_afresh paints the current state on another back end, which lets position describe it
 * and stale_pixels find what the incremental drawing missed. The outcome lives in the shared test
 * host, so two players alive at once overwrite each other's.
 */
#include "tests/support/player.h"

#include "assets/assets.h"
#include "core/printing.h"
#include "core/ps.h"
#include "core/savefile.h"
#include "graphics/decode.h"
#include "tests/support/recorder.h"

#include <algorithm>
#include <sstream>

namespace corvinta::test {
namespace {

// Callers count from the corner of the board, which lies offsetX and offsetY into the picture.
graphics::Pixel pixel_at(const graphics::Image& picture, Point p) {
    return picture.colour({p.x + offsetX, p.y + offsetY});
}

Point random_point(Rect area, RandomState& rs) {
    const int x = random_upto(rs, area.w);
    const int y = random_upto(rs, area.h);
    return area.corner() + Point{x, y};
}

int random_key(RandomState& rs) {
    // Leaves out n and q in both cases, which would start a new game or quit.
    constexpr std::string_view CHARACTERS = "0123456789abcdefghijklmoprstuvwxyzABCDFGHJSM \r\n\b\x7f";
    constexpr std::array MODIFIERS{0, 0, 0, 0, 0, KEYMOD_BIT12, KEYMOD_BIT13, KEYMOD_KEYPAD};
    const bool cursor = random_upto(rs, 2) == 0;
    // Counts on the codes from KEY_UP to KEY_SELECT being consecutive.
    const int key = cursor ? KEY_UP + random_upto(rs, KEY_SELECT - KEY_UP + 1)
                           : CHARACTERS[random_upto(rs, isize(CHARACTERS))];
    return key | MODIFIERS[random_upto(rs, isize(MODIFIERS))];
}

}  // namespace

// display_ is declared before me_, so the back end exists when its address is taken and is
// destroyed after the mid-end that uses it.
Player::Player(const GameDescriptor& game) : me_(midend_new(nullptr, game, &display_.backend)) {}

Player::Player(const GameDescriptor& game, std::string_view id) : Player(game) {
    const Error refused = start(id);
    if (refused)
        fmt::print(stderr, "{}: {}\n", id, refused.message());
    CORVINTA_ASSERT(!refused);
}

void Player::show_board() {
    // The order matters: the mid-end settles the size, the back end starts a board of that size,
    // and only then is there something to draw on.
    board_ = midend_size(*me_, {gameWidth, gameHeight}, false);
    display_.backend.start_board(board_, midend_colours(*me_));
    midend_redraw(*me_);
}

Error Player::start(std::string_view id) {
    if (const Error error = midend_game_id(*me_, id))
        return error;
    // Reset only once the identifier is accepted, so a refusal leaves the old outcome, and before
    // the new game, so that a report made while it starts is kept.
    the_host().outcome = Outcome::playing;
    midend_new_game(*me_);
    show_board();
    return {};
}

Error Player::load(const std::string& file) {
    // Set to playing first, so that a report made during loading can be told apart. A refused file
    // that reported nothing gets the earlier outcome back.
    const Outcome before = std::exchange(the_host().outcome, Outcome::playing);
    std::istringstream in(file);
    const Error error = midend_deserialise(*me_, in);
    if (!error)
        show_board();
    else if (outcome() == Outcome::playing)
        the_host().outcome = before;
    return error;
}

Error Player::load_with_moves(std::span<const std::string_view> moves) {
    std::istringstream saved(save());
    SaveFile file = *read_savefile(saved, me_->game.name);
    // Drops the steps that could be redone. With statepos at 3, two steps stay, and two new moves
    // bring it to 5.
    file.steps.resize(file.statepos - 1);
    for (const std::string_view move : moves)
        file.steps.push_back({MoveType::MOVE, std::string(move)});
    file.statepos = isize(file.steps) + 1;
    std::ostringstream out;
    write_savefile(out, me_->game.name, file);
    return load(out.str());
}

std::string Player::save() const {
    std::ostringstream out;
    midend_serialise(*me_, out);
    return out.str();
}

Result<std::string> Player::print(bool in_colour) const {
    Document doc = document_new(1, 1, 1);
    // An error here means that no solution could be added, so the puzzle is tried alone, and only
    // a refusal of that reaches the caller.
    if (midend_print_puzzle(*me_, doc, true))
        if (const Error error = midend_print_puzzle(*me_, doc, false))
            return error;
    std::ostringstream out;
    PsWriter ps = ps_init(out, in_colour);
    document_print(doc, ps_drawing_api(ps));
    return out.str();
}

void Player::tap(Point at, int press) {
    event(at, press);
    event(at, release_of(press));
}

void Player::drag(Point from, Point to, int press) {
    event(from, press);
    // Passes through the midpoint, so the game sees the pointer on its way and not just at the
    // end.
    event((from + to) / 2, drag_of(press));
    event(to, drag_of(press));
    event(to, release_of(press));
}

void Player::random_gesture(RandomState& rs) {
    constexpr std::array BUTTONS{BUTTON_LEFT_PRESS, BUTTON_LEFT_PRESS, BUTTON_LEFT_PRESS, BUTTON_MIDDLE_PRESS,
                                 BUTTON_RIGHT_PRESS};
    const int press = BUTTONS[random_upto(rs, isize(BUTTONS))];
    // The negative inset widens the board by half a tile, so gestures also start just outside it.
    const Point at = random_point(board_.bounds().inset(-tilesize() / 2), rs);
    // Of eight draws, two give a key, two a drag, one a button left down and three a tap.
    switch (random_upto(rs, 8)) {
    case 0:
    case 1:
        return key(random_key(rs));
    case 2:
    case 3:
        return drag(at, random_point(Rect::around(at, 3 * tilesize()), rs), press);
    case 4:
        // The button stays down through whatever comes next.
        event(at, press);
        return event(random_point(board_.bounds().inset(-offsetY), rs), drag_of(press));
    default:
        return tap(at, press);
    }
}

bool Player::accepts(std::string_view move) const {
    const Rehearsal trying;
    // The game answers a move it refuses with null. The state it makes otherwise is thrown away,
    // so the history stays as it was.
    return me_->game.execute_move(history().current(), move) != nullptr;
}

void Player::draw_afresh(DrawingApi& backend, const GameUi& ui) const {
    const Rehearsal looking;
    const GameDescriptor& game = me_->game;
    Drawing dr = drawing_new(backend);
    // A new draw state remembers nothing as drawn, so the redraw paints the whole board. It is
    // made from the first state and has to be given its size before the redraw.
    GameDrawState ds = game.game_new_drawstate(dr, history().first());
    game.game_set_size(dr, ds, me_->running->cparams, tilesize());
    game.game_redraw(dr, ds, history().current(), ui, {});
}

std::vector<std::string> Player::position() const {
    Recorder recorder;
    // Uses a new ui, so a cursor or a half-made selection does not make equal positions differ.
    draw_afresh(recorder, me_->game.new_ui(history().first()));
    recorder.calls.push_back(text());
    return recorder.calls;
}

bool Player::shows(Point at, int colour) {
    return pixel_at(display_.picture(), at) == pixel_of(midend_colours(*me_).at(colour));
}

std::vector<Point> Player::stale_pixels() {
    const Palette palette = midend_colours(*me_);
    TestScreen fresh;
    fresh.backend.start_board(board_, palette);
    // Takes the running ui this time, as the screen under test shows its cursor and selections
    // too.
    draw_afresh(fresh.backend, me_->running->ui);

    const graphics::Image& expected = fresh.picture();
    const graphics::Image& actual = display_.picture();
    // A colour that no palette entry has can only come from blending at an antialiased edge.
    const auto is_blend = [&](Point p) {
        return std::ranges::count(palette, pixel_at(expected, p), pixel_of) == 0;
    };

    // A board larger than the screen is compared only as far as it can be seen.
    const Size visible{std::min(board_.w, gameWidth), std::min(board_.h, gameHeight)};
    std::vector<Point> stale;
    for (const Point p : visible.bounds()) {
        if (pixel_at(actual, p) == pixel_at(expected, p))
            continue;
        // A difference is excused if a blended pixel lies at or next to it in the fresh picture,
        // since drawing over an edge again can change its shade.
        const Rect near = visible.crop(Rect::around(p, 1));
        if (std::ranges::none_of(near, is_blend))
            stale.push_back(p);
    }
    return stale;
}

platform::Frame Player::screenshot() {
    // The backdrop has a layer of its own, so loading it leaves the board picture that the pixel
    // checks read unchanged.
    display_.screen.XF_BgLoadBitmapEx(LAYER_BACKDROP, graphics::LoadPNG(assets::bkg));
    return display_.screen.compose();
}

}  // namespace corvinta::test
