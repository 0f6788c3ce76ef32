// Takes the README's pictures from the real program, run on a scripted screen: screens FOLDER
//
//     screens.png   the menu, an options screen, a game in play and a solved one
//     boards.png    every game's board as its first option starts it, in menu order
#include "frontend/main.h"
#include "core/midend.h"
#include "frontend/frontend.h"
#include "frontend/list.h"
#include "platform/scripted.h"
#include "tools/png_writer/png_writer.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace corvinta::tools {
namespace {

using platform::SCREEN_HEIGHT;
using platform::SCREEN_WIDTH;

constexpr int BOARD_TOP = 80;
constexpr int BOARD_SIDE = 240;
constexpr int GAP = 8;
constexpr Rgba PAPER{255, 255, 255, 255};

/// A sheet of pictures side by side, in rows.
class Sheet {
public:
    Sheet(int columns, int rows, int w, int h)
        : w_(w), h_(h), width_(columns * (w + GAP) - GAP),
          pixels_(std::size_t(width_) * (rows * (h + GAP) - GAP), PAPER) {}

    /// Puts the rows `top` .. `top` + h of a screen into place `index`.
    void place(int index, platform::Frame frame, int top) {
        const int columns = (width_ + GAP) / (w_ + GAP);
        const int left = index % columns * (w_ + GAP);
        const int upper = index / columns * (h_ + GAP);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                pixels_[std::size_t(upper + y) * width_ + left + x] =
                    rgba_of(frame[(top + y) * SCREEN_WIDTH + x]);
    }

    void save(const std::filesystem::path& path) const { write_png(path, pixels_, width_); }

private:
    int w_, h_, width_;
    std::vector<Rgba> pixels_;
};

/// One run of the program, played by a script.
struct Run : platform::ScriptedPlatform {
    Run& tap_at(int x, int y) {
        tap(x, y).wait();
        return *this;
    }

    /// Opens the options screen of a game, from the first menu page.
    Run& open_options(int game) {
        constexpr int NEXT_PAGE_X = 224, NEXT_PAGE_Y = 304;
        for (int page = 0; page < game / 9; ++page)
            tap_at(NEXT_PAGE_X, NEXT_PAGE_Y);
        return tap_at(60 + 58 * (game % 9 / 3), 160 + 64 * (game % 3));
    }

    Run& play() { return tap_at(194, 305); }

    Run& pause(int frames) {
        wait(frames);
        return *this;
    }

    Run& take(Sheet& sheet, int index, int top = 0) {
        then([this, &sheet, index, top] { sheet.place(index, frame(), top); });
        return *this;
    }

    void finish() {
        close();
        if (main(*this) != 0 || !script_done())
            throw std::runtime_error("the program ended before its script did");
    }
};

void take_screens(const std::filesystem::path& folder) {
    Sheet sheet(4, 1, SCREEN_WIDTH, SCREEN_HEIGHT);
    {
        Run run;
        run.pause(1).take(sheet, 0).finish();
    }
    {
        Run run;
        run.open_options(GAME_NET).take(sheet, 1);
        run.play();
        for (const auto& [x, y] : {std::pair{40, 120}, {130, 150}, {130, 150}, {200, 230}, {80, 260}})
            run.tap_at(x, y);
        run.take(sheet, 2).finish();
    }
    {
        Run run;
        run.open_options(GAME_MAP).play();
        run.then([] { std::ignore = fe->solve(); });
        run.pause(2).take(sheet, 3);
        run.finish();
    }
    sheet.save(folder / "screens.png");
}

void take_boards(const std::filesystem::path& folder) {
    constexpr int PER_ROW = 9;
    Sheet sheet(PER_ROW, gamecount / PER_ROW, BOARD_SIDE, BOARD_SIDE);
    for (int game = 0; game < gamecount; ++game) {
        Run run;
        run.open_options(game).play().pause(2).take(sheet, game, BOARD_TOP).finish();
    }
    sheet.save(folder / "boards.png");
}

}  // namespace
}  // namespace corvinta::tools

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::runtime_error("usage: screens FOLDER");
    corvinta::tools::take_screens(argv[1]);
    corvinta::tools::take_boards(argv[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "screens: {}\n", error.what());
    return EXIT_FAILURE;
}
