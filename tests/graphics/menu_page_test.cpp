#include "tools/artwork/parts/menu_page.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvinta::artwork {
namespace {

TEST(MenuPage, BoardsOfAnySizeRunDownTheColumnsAndKeepTheirShape) {
    constexpr Colour red{255, 0, 0};
    Picture wide(240, 80, red);
    wide.paste({1, 1, white}, 0, 0);
    std::vector<Picture> boards(icons_per_page, Picture(7, 31, black));
    boards[1] = wide;

    const Picture page = menu_page(boards);
    EXPECT_EQ(to_rgb(page.at(60, 225)), to_rgb(red));
    EXPECT_EQ(to_rgb(page.at(60, 205)), to_rgb(white));
    EXPECT_EQ(to_rgb(page.at(121, 160)), to_rgb(black));
}

}  // namespace
}  // namespace corvinta::artwork
