#include "tools/artwork/parts/menu_page.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace corvinta::artwork {
namespace {

constexpr int icon_size = 50;
constexpr std::array column_lefts{35, 96, 156};
constexpr std::array row_tops{136, 200, 264};
constexpr Colour frame_colour{120, 136, 160};

Picture squared(const Picture& board) {
    const int side = std::max(board.width(), board.height());
    Picture square(side, side, board.at(0, 0));
    square.paste(board, (side - board.width()) / 2, (side - board.height()) / 2);
    return square;
}

/// Each new pixel is the mean of the area it covers, so no thin line is skipped.
Picture scaled(const Picture& square, int side) {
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
                        mean = mix(mean, square.at(x, y), share / area);
                    }
                }
                return mean;
            }};
}

/// Gives back some of the contrast that grid lines and digits lose in scaling down.
Picture sharpened(const Picture& picture) {
    constexpr double strength = 0.5;
    return {picture.width(), picture.height(), [&](Vec p) {
                const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
                const Colour around = mix(mix(picture.at(x - 1, y), picture.at(x + 1, y), 0.5),
                                          mix(picture.at(x, y - 1), picture.at(x, y + 1), 0.5), 0.5);
                return mix(around, picture.at(x, y), 1 + strength);
            }};
}

Picture icon(const Picture& board) {
    Picture framed(icon_size, icon_size, frame_colour);
    framed.paste(sharpened(scaled(squared(board), icon_size - 2)), 1, 1);
    return framed;
}

}  // namespace

Picture menu_page(std::span<const Picture> boards) {
    assert(boards.size() == icons_per_page);
    Picture page(platform::screen_width, platform::screen_height, nothing);
    auto board = boards.begin();
    for (const int left : column_lefts)
        for (const int top : row_tops)
            page.paste(icon(*board++), left, top);
    return page;
}

}  // namespace corvinta::artwork
