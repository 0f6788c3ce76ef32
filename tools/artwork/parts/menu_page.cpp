/*
 * Shrinks nine boards to framed icons and lays them out on a transparent page of screen size. Each
 * board is squared, scaled and sharpened before it gets its frame, and every step returns a new
 * picture. Squaring comes first because scaled derives a single factor from the width and uses it
 * in both directions.
 */
#include "tools/artwork/parts/menu_page.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace corvinta::artwork {
namespace {

constexpr int ICON_SIZE = 50;
constexpr std::array COLUMN_LEFTS{35, 96, 156};
constexpr std::array ROW_TOPS{136, 200, 264};
constexpr Colour FRAME_COLOUR{120, 136, 160};

Picture squared(const Picture& board) {
    const int side = std::max(board.width(), board.height());
    Picture square(side, side, board.at(0, 0));
    square.paste(board, (side - board.width()) / 2, (side - board.height()) / 2);
    return square;
}

/// Each new pixel is the mean of the area it covers, so no thin line is skipped.
Picture scaled(const Picture& square, int side) {
    // From 240 to 48 the scale is 5, so new pixel 1, with its centre at 1.5, covers 5 to 10.
    const double scale = static_cast<double>(square.width()) / side;
    const auto overlap = [](int pixel, double from, double to) {
        return std::min(pixel + 1.0, to) - std::max<double>(pixel, from);
    };
    return {side, side, [&](Vec p) {
                const double left = (p.x - 0.5) * scale, top = (p.y - 0.5) * scale;
                Colour mean;
                double area = 0;
                for (int y = static_cast<int>(top); y < top + scale; ++y) {
                    for (int x = static_cast<int>(left); x < left + scale; ++x) {
                        const double share = overlap(x, left, left + scale) * overlap(y, top, top + scale);
                        area += share;
                        // A running mean: the first share equals the area so far, so it replaces
                        // the initial black entirely.
                        mean = mix(mean, square.at(x, y), share / area);
                    }
                }
                return mean;
            }};
}

/// Gives back some of the contrast that grid lines and digits lose in scaling down.
Picture sharpened(const Picture& picture) {
    constexpr double STRENGTH = 0.5;
    return {picture.width(), picture.height(), [&](Vec p) {
                const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
                const Colour around = mix(mix(picture.at(x - 1, y), picture.at(x + 1, y), 0.5),
                                          mix(picture.at(x, y - 1), picture.at(x, y + 1), 0.5), 0.5);
                // An amount of 1.5 moves away from the neighbours: 80 amid 100 becomes 70.
                // Channels may leave 0 to 255 here, and to_rgb clamps them.
                return mix(around, picture.at(x, y), 1 + STRENGTH);
            }};
}

Picture icon(const Picture& board) {
    Picture framed(ICON_SIZE, ICON_SIZE, FRAME_COLOUR);
    framed.paste(sharpened(scaled(squared(board), ICON_SIZE - 2)), 1, 1);
    return framed;
}

}  // namespace

Picture menu_page(std::span<const Picture> boards) {
    assert(boards.size() == ICONS_PER_PAGE);
    Picture page(platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT, NOTHING);
    auto board = boards.begin();
    // Columns are the outer loop, so board 1 goes to (35, 200) and board 3 to (96, 136).
    for (const int left : COLUMN_LEFTS)
        for (const int top : ROW_TOPS)
            page.paste(icon(*board++), left, top);
    return page;
}

}  // namespace corvinta::artwork
