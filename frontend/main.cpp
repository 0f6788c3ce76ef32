/*
 * Runs the program from the paged menu of icons through the options screen to one game. Each frame
 * goes either to the menu or, once game_ holds a record, to that game, and ends with a refresh. A
 * tap on an icon sets host::currentGameID, which the options screen and the new Frontend then
 * depend on.
 */
#include "frontend/main.h"

#include "assets/assets.h"
#include "core/host.h"
#include "core/numeric.h"
#include "frontend/checkbox.h"
#include "frontend/frontend.h"
#include "frontend/screen_items.h"
#include "graphics/decode.h"

#include <optional>

namespace corvinta {
namespace {

/// The pixels of one column or row of icons, both ends included.
struct Band {
    int first, last;
};

// The bands leave gaps, such as 84 to 96 between the first two columns, where a tap picks no game.
constexpr std::array<Band, 3> MENU_COLUMNS{{{35, 83}, {97, 144}, {149, 197}}};
constexpr std::array<Band, 3> MENU_ROWS{{{137, 185}, {201, 249}, {265, 313}}};
constexpr int GAMES_PER_PAGE = isize(MENU_COLUMNS) * isize(MENU_ROWS);
// The division drops a remainder, so just full pages count: 27 games make 3 pages, and 28 would
// still make 3. loadMenu needs an icon sheet for each page.
constexpr int MENU_PAGES = gamecount / GAMES_PER_PAGE;

std::optional<int> band_at(std::span<const Band> bands, int position) {
    for (int i = 0; i < isize(bands); ++i)
        if (position >= bands[i].first && position <= bands[i].last)
            return i;
    return std::nullopt;
}

class Program {
public:
    explicit Program(platform::Platform& platform) : screen_(platform) {
        load_layers(screen_);
        loadMenu();
        screen_.XF_CreateSprite(SPRITE_QUIT, graphics::raw_to_sprite(assets::xf_quit, 16), 16, 16, {232, 8});
        screen_.XF_CreateSprite(SPRITE_NEXT_PAGE, graphics::XF_GifToSprite(assets::rightArrow), 32, 32,
                                {224, 304});
        screen_.XF_CreateSprite(SPRITE_PREVIOUS_PAGE, graphics::XF_GifToSprite(assets::leftArrow), 32, 32,
                                {16, 304});
        show_caption(screen_, 0, {"Corvinta v0.1 Alpha", {10, 50}, {240, 100}, FONT_TITLE});
    }

    void run() {
        while (!wants_to_quit(screen_)) {
            if (game_)
                play_frame();
            else if (screen_.Stylus.newpress)
                press_menu();
            screen_.XF_Refresh();
        }
    }

private:
    void loadMenu() {
        const std::array pages{assets::icons_0, assets::icons_1, assets::icons_2};
        screen_.XF_BgLoadBitmapEx(LAYER_MENU, graphics::LoadPNG(pages.at(curMenu)));
    }

    void turn_page(int pages) {
        // Wraps at both ends: back from page 0 leads to page 2, where a plain % would leave -1.
        curMenu = floor_mod(curMenu + pages, MENU_PAGES);
        loadMenu();
    }

    void press_menu() {
        const std::optional<int> column = band_at(MENU_COLUMNS, screen_.Stylus.x);
        const std::optional<int> row = band_at(MENU_ROWS, screen_.Stylus.y);
        if (screen_.XF_SpriteTouched(SPRITE_NEXT_PAGE)) {
            turn_page(+1);
        } else if (screen_.XF_SpriteTouched(SPRITE_PREVIOUS_PAGE)) {
            turn_page(-1);
        } else if (column && row) {
            // Games are numbered down the columns, so a column is worth a whole set of rows. Page
            // 1, column 2, row 0 gives 1 * 9 + 2 * 3 + 0 = 15, which is GAME_PEGS. This must be
            // set before unLoadMenu, which reads it.
            host::currentGameID = curMenu * GAMES_PER_PAGE + *column * isize(MENU_ROWS) + *row;
            unLoadMenu();
        }
    }

    /// Leaves the menu for good: the options screen, and then the game.
    void unLoadMenu() {
        screen_.XF_BgDelete(LAYER_MENU);
        // Clears the page arrows here, and the boxes and play button in the second call below,
        // before the game makes its own sprites.
        hide_sprites();
        const int gametypeselected = displayCheckBoxes(screen_, host::currentGameID);
        screen_.XF_ResetTextBg(LAYER_TEXT);
        hide_sprites();
        game_.emplace(screen_).newGame(gametypeselected);
    }

    void hide_sprites() {
        // Starts just past SPRITE_QUIT, so the quit button stays up on the later screens.
        for (graphics::Sprite& sprite : std::span(screen_.xf_sprites).subspan(SPRITE_QUIT + 1))
            sprite.active = false;
    }

    void play_frame() {
        game_->displayUpdatedChrono();
        const graphics::StylusState& stylus = screen_.Stylus;
        // Turns a screen position into one on the board; it may be negative or beyond the board's
        // edge.
        const Point at{stylus.x - offsetX, stylus.y - offsetY};
        if (stylus.newpress)
            game_->onPress(at, BUTTON_LEFT_PRESS);
        else if (stylus.released)
            game_->onPress(at, BUTTON_LEFT_RELEASE);
        else if (stylus.held)
            game_->onPress(at, BUTTON_LEFT_DRAG);
    }

    // Declared before game_, which keeps a reference to it and so must be destroyed first.
    graphics::Screen screen_;
    int curMenu = 0;
    std::optional<Frontend> game_;  ///< Nothing while the menu is showing.
};

}  // namespace

int main(platform::Platform& platform) {
    Program(platform).run();
    return 0;
}

}  // namespace corvinta
