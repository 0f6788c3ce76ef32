// Draws every image that the program carries. From the project's root: artwork assets

#include "tools/artwork/boards.h"
#include "tools/artwork/parts/files.h"
#include "tools/artwork/parts/images.h"
#include "tools/artwork/parts/menu_page.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace corvinta::artwork {
namespace {

// This times ICONS_PER_PAGE must not exceed the number of poses, because board_of looks its index
// up with `at`, which throws past the end.
constexpr int PAGE_COUNT = 3;

Picture draw_page(int page) {
    std::vector<Picture> boards;
    // Cells count on from page to page, so cell 0 of page 1 is the game at index ICONS_PER_PAGE.
    for (int cell = 0; cell < ICONS_PER_PAGE; ++cell)
        boards.push_back(board_of(page * ICONS_PER_PAGE + cell));
    return menu_page(boards);
}

// The images are written one after another. An exception from one leaves the earlier files in
// place and the later ones unwritten.
void draw_all(const std::filesystem::path& folder) {
    save_png(folder / "bkg.png", backdrop());
    for (int page = 0; page < PAGE_COUNT; ++page)
        save_png(folder / fmt::format("icons_{}.png", page), draw_page(page));
    save_gif(folder / "leftArrow.gif", arrow(Direction::left));
    save_gif(folder / "rightArrow.gif", arrow(Direction::right));
    save_gif(folder / "play.gif", play_button());
    save_gif(folder / "case_select.gif", check_boxes());
    save_gif(folder / "chiffres.gif", chrono_digits());
    save_gif(folder / "solved.gif", solved_banner());
    save_raw(folder / "xf_quit.raw", quit_buttons());
}

}  // namespace
}  // namespace corvinta::artwork

// The try block is the whole function, so the usage error and a failed write both end as one line
// on stderr and a failing status.
int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::runtime_error("usage: artwork FOLDER");
    corvinta::artwork::draw_all(argv[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "artwork: {}\n", error.what());
    return EXIT_FAILURE;
}
