#include "tools/artwork/parts/images.h"

#include "tools/artwork/parts/strokes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace corvinta::artwork {
namespace {

/// One frame for each of `subjects`, coloured by `shade(subject, point)`.
Picture frames(int width, int height, const auto& subjects, auto shade) {
    const auto frame = [&](const auto& subject) {
        return Picture(width, height, [&](Vec p) { return shade(subject, p); });
    };
    Picture picture = frame(subjects.front());
    for (const auto& subject : std::span(subjects).subspan(1))
        picture.append(frame(subject));
    return picture;
}

}  // namespace

Picture backdrop() {
    constexpr double pitch = 20, softness = 2.4;
    // Whole steps of five bits, so that the greys take no tint on the screen.
    constexpr double step = 8, brightest = 61;
    const auto band = [](double position) {
        const double off = std::remainder(position - pitch / 2, pitch) / softness;
        return 0.5 * std::exp(-off * off / 2);
    };
    return {platform::screen_width, platform::screen_height, [&](Vec p) {
                const double grey = std::min(brightest, step * std::round(8 * (band(p.x) + band(p.y))));
                return Colour{grey, grey, grey};
            }};
}

Picture arrow(Direction direction) {
    constexpr int size = 32;
    constexpr double base = 8, tip = 26, half_height = 11;
    return {size, size, [=](Vec p) {
                const double x = direction == Direction::Right ? p.x : size - p.x;
                const double y = std::abs(p.y - size / 2.0), length = tip - base;
                const double slope = (y * length - (tip - x) * half_height) / std::hypot(length, half_height);
                return ink(black, white, std::max(base - x, slope));
            }};
}

Picture play_button() {
    constexpr double top = 6, foot = 21, thickness = 2.1, rim = 1.3;
    constexpr std::array<Colour, 3> body{{{255, 36, 28}, {214, 20, 96}, {122, 30, 200}}};
    constexpr Colour light_blue{160, 216, 255};
    const Figure word{
        {{5, foot}, {5, top}},  // P
        curve({{5, top}, {10.5, top}, {14.2, 7.4}, {15.3, 10.5}, {14.2, 13.6}, {10.5, 15}, {5, 15}}),
        {{23, top}, {23, foot}, {31, foot}},    // L
        {{38, foot}, {44.5, top}, {51, foot}},  // A
        {{40, 18}, {49, 18}},
        {{56, top}, {62, 14.5}, {68, top}},  // Y
        {{62, 14.5}, {62, foot}},
        {{77, top}, {77, 14}},  // !
        {{77, foot}},
    };
    return {83, 27, [&](Vec p) {
                const double distance = distance_to(word, p) - thickness;
                return ink(ink(black, light_blue, distance - rim), gradient(body, (p.y - top) / (foot - top)),
                           distance);
            }};
}

// The box is in the middle of its frame, level with the first line of its label.
Picture check_boxes() {
    constexpr Colour border{84, 88, 100}, red{224, 16, 24};
    const Figure tick{{{4.2, 16}, {7, 19.6}, {14, 9}}};
    return frames(16, 32, std::array{false, true}, [&](bool ticked, Vec p) {
        const double distance = distance_to_rounded_square({8, 16}, 14, 2, p);
        const Colour box = ink(ink(black, border, distance), white, distance + 1);
        return ticked ? ink(box, red, distance_to(tick, p) - 1.3) : box;
    });
}

// The top two rows of a frame lie off the screen.
Picture chrono_digits() {
    constexpr double slant = 0.1, thickness = 0.85;
    const std::array<Figure, 11> digits{{
        {curve({{10.5, 7},
                {6.3, 8.8},
                {4.2, 16.5},
                {5.6, 24.4},
                {9.5, 27},
                {13.3, 24},
                {14.6, 16},
                {13, 8.8},
                {9, 7}})},
        {curve({{5.5, 12.5}, {8.5, 10}, {10.8, 7}}), curve({{10.8, 7}, {10.4, 17}, {10.6, 27}})},
        {curve({{4.5, 11.5}, {6.2, 8}, {10, 7}, {13.3, 9.3}, {13, 14.5}, {8.5, 21}, {4.4, 26.8}}),
         curve({{4.4, 26.8}, {9.5, 26.3}, {15, 26.6}})},
        {curve({{4.8, 9.3}, {9, 7}, {12.8, 8.6}, {12.5, 13.2}, {8, 16}}),
         curve({{8, 16}, {12.8, 17.3}, {14.4, 21.8}, {12.4, 26}, {8, 27}, {4.4, 24.6}})},
        {curve({{9, 7}, {6.8, 14}, {3.6, 20.6}}),
         curve({{3.6, 20.6}, {9.5, 20.6}, {15.6, 20}}),
         {{12, 12.5}, {12.2, 27}}},
        {{{13.8, 7}, {5.8, 7.4}, {5.2, 15.8}},
         curve({{5.2, 15.8}, {9.6, 14.4}, {13.5, 16.6}, {14.4, 21.5}, {12.2, 26}, {8, 27}, {4.5, 24.8}})},
        {curve({{12.4, 7},
                {8, 9.2},
                {5, 15.5},
                {4.8, 22.5},
                {7.6, 26.7},
                {12, 26.4},
                {14.5, 22},
                {13, 17},
                {9, 16.2},
                {4.9, 19.8}})},
        {curve({{4, 7.6}, {9, 7.5}, {14.4, 7}}), curve({{14.4, 7}, {10.6, 16.5}, {8, 27}})},
        {curve({{12.8, 8.6},
                {9.2, 7},
                {5.6, 8.8},
                {5.9, 13},
                {9.6, 16.4},
                {13.8, 20.2},
                {13.8, 25},
                {9.6, 27},
                {5.2, 25},
                {5.2, 20.4},
                {9.6, 16},
                {12.8, 12.4},
                {12.8, 8.6}})},
        {curve({{13.8, 9.4}, {10, 7}, {5.8, 8.4}, {4.3, 13}, {6.6, 17}, {10.8, 16.8}, {13.9, 12.8}}),
         curve({{13.8, 9.4}, {14, 16}, {12.6, 23.4}, {9.4, 26.8}, {5.6, 26}})},
        {curve({{4.5, 17.8}, {9.5, 17.2}, {14.5, 17.2}})},
    }};
    return frames(19, 32, digits, [](const Figure& digit, Vec p) {
        return ink(black, white, distance_to(digit, {p.x + slant * (p.y - 17), p.y}) - thickness);
    });
}

// The chrono's digits cover the banner's first 58 columns, so the word stands to the right of them.
Picture solved_banner() {
    constexpr int left = 62, top = 2, pitch = 3;
    constexpr std::array<Colour, 3> flame{{{255, 96, 192}, {255, 144, 40}, {255, 240, 48}}};
    static constexpr std::array<std::string_view, 13> word{
        " ####   ####  ##   ##    ## ###### ####  ",  //
        "###### ###### ##   ##    ## ###### ##### ",  //
        "##  ## ##  ## ##   ##    ## ##     ## ###",  //
        "##     ##  ## ##   ##    ## ##     ##  ##",  //
        "##     ##  ## ##    ##  ##  ##     ##  ##",  //
        "#####  ##  ## ##    ##  ##  #####  ##  ##",  //
        " ##### ##  ## ##    ##  ##  #####  ##  ##",  //
        "    ## ##  ## ##    ##  ##  ##     ##  ##",  //
        "    ## ##  ## ##     ####   ##     ##  ##",  //
        "    ## ##  ## ##     ####   ##     ##  ##",  //
        "##  ## ##  ## ##     ####   ##     ## ###",  //
        "###### ###### #####   ##    ###### ##### ",  //
        " ####   ####  #####   ##    ###### ####  ",  //
    };
    Picture banner(186, 43, black);
    for (int row = 0; row < std::ssize(word); ++row) {
        const Colour colour = gradient(flame, row / (word.size() - 1.0));
        Picture block(pitch, pitch, mix(black, colour, 0.4));
        block.paste({pitch - 1, pitch - 1, colour}, 0, 0);
        for (int column = 0; column < std::ssize(word[row]); ++column)
            if (word[row][column] == '#')
                banner.paste(block, left + column * pitch, top + row * pitch);
    }
    return banner;
}

Picture quit_buttons() {
    constexpr int size = 16;
    constexpr std::array<Colour, 4> colours{{{216, 32, 32}, {32, 160, 56}, {40, 88, 216}, {216, 176, 16}}};
    const Figure cross{{{5, 5}, {11, 11}}, {{11, 5}, {5, 11}}};
    return frames(size, size, colours, [&](Colour colour, Vec p) {
        const double distance = distance_to_rounded_square({size / 2.0, size / 2.0}, size, 4, p);
        if (distance > 0.25)
            return nothing;
        const Colour face =
            gradient(std::array{mix(colour, white, 0.3), colour, mix(colour, black, 0.2)}, p.y / size);
        return ink(ink(mix(colour, black, 0.45), face, distance + 1), white, distance_to(cross, p) - 1.1);
    });
}

}  // namespace corvinta::artwork
