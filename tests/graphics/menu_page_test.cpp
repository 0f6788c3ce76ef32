/*
 * Lays out a page of plain-coloured boards and samples single pixels to see where each board went
 * and how it was scaled.
 */
#include "tools/artwork/parts/menu_page.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvinta::artwork {
namespace {

TEST(MenuPage, BoardsOfAnySizeRunDownTheColumnsAndKeepTheirShape) {
    constexpr Colour RED{255, 0, 0};
    Picture wide(240, 80, RED);
    wide.paste({1, 1, WHITE}, 0, 0);
    std::vector<Picture> boards(ICONS_PER_PAGE, Picture(7, 31, BLACK));
    boards[1] = wide;

    const Picture page = menu_page(boards);
    // Board 1 is second in the first column. Shrunk to 50 wide it is about 17 high, so y = 225
    // hits it and y = 205 the white above.
    EXPECT_EQ(to_rgb(page.at(60, 225)), to_rgb(RED));
    EXPECT_EQ(to_rgb(page.at(60, 205)), to_rgb(WHITE));
    EXPECT_EQ(to_rgb(page.at(121, 160)), to_rgb(BLACK));
}

}  // namespace
}  // namespace corvinta::artwork
