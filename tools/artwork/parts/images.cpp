/*
 * Computes the program's fixed images from formulas and lists of strokes. Most are given to
 * Picture as a function from a point to a colour: it measures a distance to a shape, negative
 * inside, and `ink` lays one colour over another by that distance. Layers are nested calls of
 * `ink`, the innermost at the back. Images with several states are built frame by frame and joined
 * in order, and the banner is pasted together from blocks instead.
 */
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
    // The first frame starts the picture, so `subjects` must not be empty.
    Picture picture = frame(subjects.front());
    for (const auto& subject : std::span(subjects).subspan(1))
        picture.append(frame(subject));
    return picture;
}

}  // namespace

Picture backdrop() {
    constexpr double PITCH = 20, SOFTNESS = 2.4;
    // Whole steps of five bits, so that the greys take no tint on the screen.
    constexpr double STEP = 8, BRIGHTEST = 61;
    // Brightness of a soft line, 0.5 at its centre. The centres lie at 10, 30, 50 and so on, and
    // `remainder` gives the signed distance to the nearest: position 28 is 2 short of 30, so `off`
    // is -2 / 2.4 and the band is about 0.35.
    const auto band = [](double position) {
        const double off = std::remainder(position - PITCH / 2, PITCH) / SOFTNESS;
        return 0.5 * std::exp(-off * off / 2);
    };
    return {platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT, [&](Vec p) {
                // On the centre of one line, far from any crossing, the sum is about 0.5 and the
                // grey 8 * 4 = 32. Where two centres cross it is 1, and 64 is held to 61.
                const double grey = std::min(BRIGHTEST, STEP * std::round(8 * (band(p.x) + band(p.y))));
                return Colour{grey, grey, grey};
            }};
}

Picture arrow(Direction direction) {
    constexpr int SIZE = 32;
    constexpr double BASE = 8, TIP = 26, HALF_HEIGHT = 11;
    return {SIZE, SIZE, [=](Vec p) {
                // The left arrow is the right one with x measured from the other edge.
                const double x = direction == Direction::right ? p.x : SIZE - p.x;
                const double y = std::abs(p.y - SIZE / 2.0), length = TIP - BASE;
                // Signed distance to the slanted edge, which falls from 11 at the base to 0 at the
                // tip. As `y` is absolute, one edge serves both halves. At x = 8 on the middle
                // line it is -18 * 11 / 21.1, about -9.4, well inside.
                const double slope = (y * length - (TIP - x) * HALF_HEIGHT) / std::hypot(length, HALF_HEIGHT);
                // The larger of two signed distances is negative only where both are, so the ink
                // stays right of the base and within the slopes.
                return ink(BLACK, WHITE, std::max(BASE - x, slope));
            }};
}

Picture play_button() {
    constexpr double TOP = 6, FOOT = 21, THICKNESS = 2.1, RIM = 1.3;
    constexpr std::array<Colour, 3> BODY{{{255, 36, 28}, {214, 20, 96}, {122, 30, 200}}};
    constexpr Colour LIGHT_BLUE{160, 216, 255};
    // Each list is one stroke through its points, and letters share the figure. The single point
    // at the end makes the dot of the exclamation mark.
    const Figure word{
        {{5, FOOT}, {5, TOP}},  // P
        curve({{5, TOP}, {10.5, TOP}, {14.2, 7.4}, {15.3, 10.5}, {14.2, 13.6}, {10.5, 15}, {5, 15}}),
        {{23, TOP}, {23, FOOT}, {31, FOOT}},    // L
        {{38, FOOT}, {44.5, TOP}, {51, FOOT}},  // A
        {{40, 18}, {49, 18}},
        {{56, TOP}, {62, 14.5}, {68, TOP}},  // Y
        {{62, 14.5}, {62, FOOT}},
        {{77, TOP}, {77, 14}},  // !
        {{77, FOOT}},
    };
    return {83, 27, [&](Vec p) {
                const double distance = distance_to(word, p) - THICKNESS;
                // The rim is laid first and reaches RIM beyond the letters, then the body covers
                // its inside. The gradient runs from 0 at TOP to 1 at FOOT, so y = 13.5 gives 0.5.
                // Strokes are thicker than their centre lines, so `gradient` is also asked for
                // places a little below 0 and above 1.
                return ink(ink(BLACK, LIGHT_BLUE, distance - RIM), gradient(BODY, (p.y - TOP) / (FOOT - TOP)),
                           distance);
            }};
}

// The box is in the middle of its frame, level with the first line of its label.
Picture check_boxes() {
    constexpr Colour BORDER{84, 88, 100}, RED{224, 16, 24};
    const Figure tick{{{4.2, 16}, {7, 19.6}, {14, 9}}};
    // The empty box is the first frame and the ticked one the second.
    return frames(16, 32, std::array{false, true}, [&](bool ticked, Vec p) {
        const double distance = distance_to_rounded_square({8, 16}, 14, 2, p);
        // Adding 1 to the distance shrinks the shape by a pixel on each side, which leaves a
        // border one pixel wide around the white.
        const Colour box = ink(ink(BLACK, BORDER, distance), WHITE, distance + 1);
        return ticked ? ink(box, RED, distance_to(tick, p) - 1.3) : box;
    });
}

namespace {

/// The strokes of 0 to 9 and the dash, in a frame of 19 x 32.
std::array<Figure, 11> chrono_strokes() {
    // The index is the frame number: a digit's strokes stand at its own value, and the dash at 10.
    return {{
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
}

}  // namespace

// The top two rows of a frame lie off the screen.
Picture chrono_digits() {
    constexpr double SLANT = 0.1, THICKNESS = 0.85;
    return frames(19, 32, chrono_strokes(), [](const Figure& digit, Vec p) {
        // The strokes are stored upright and leaned here, about row 17. At row 7 the lookup goes 1
        // to the left, which moves the ink 1 to the right; at row 27 it is the other way round.
        return ink(BLACK, WHITE, distance_to(digit, {p.x + SLANT * (p.y - 17), p.y}) - THICKNESS);
    });
}

// The chrono's digits cover the banner's first 58 columns, so the word stands to the right of them.
Picture solved_banner() {
    // The word is 41 marks wide and 13 high, so it ends at 62 + 41 * 3 = 185 of 186 columns and 2
    // + 13 * 3 = 41 of 43 rows. A longer word or a larger pitch needs a larger banner.
    constexpr int LEFT = 62, TOP = 2, PITCH = 3;
    constexpr std::array<Colour, 3> FLAME{{{255, 96, 192}, {255, 144, 40}, {255, 240, 48}}};
    static constexpr std::array<std::string_view, 13> WORD{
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
    Picture banner(186, 43, BLACK);
    for (int row = 0; row < std::ssize(WORD); ++row) {
        // The 1.0 makes this a floating-point division: row 0 gives 0, row 6 gives 0.5 and row 12
        // gives 1.
        const Colour colour = gradient(FLAME, row / (WORD.size() - 1.0));
        Picture block(PITCH, PITCH, mix(BLACK, colour, 0.4));
        // The bright square is one pixel smaller than the block, so a darker strip remains along
        // two sides and keeps neighbouring marks apart.
        block.paste({PITCH - 1, PITCH - 1, colour}, 0, 0);
        for (int column = 0; column < std::ssize(WORD[row]); ++column)
            if (WORD[row][column] == '#')
                banner.paste(block, LEFT + column * PITCH, TOP + row * PITCH);
    }
    return banner;
}

Picture quit_buttons() {
    constexpr int SIZE = 16;
    constexpr std::array<Colour, 4> COLOURS{{{216, 32, 32}, {32, 160, 56}, {40, 88, 216}, {216, 176, 16}}};
    const Figure cross{{{5, 5}, {11, 11}}, {{11, 5}, {5, 11}}};
    return frames(SIZE, SIZE, COLOURS, [&](Colour colour, Vec p) {
        const double distance = distance_to_rounded_square({SIZE / 2.0, SIZE / 2.0}, SIZE, 4, p);
        // The rounded square fills the frame, so only the corners lie outside. They return early
        // with NOTHING, because blending them with `ink` would need a colour behind the button.
        if (distance > 0.25)
            return NOTHING;
        const Colour face =
            gradient(std::array{mix(colour, WHITE, 0.3), colour, mix(colour, BLACK, 0.2)}, p.y / SIZE);
        // From back to front: a dark rim, the face from one pixel further in, and the white cross.
        return ink(ink(mix(colour, BLACK, 0.45), face, distance + 1), WHITE, distance_to(cross, p) - 1.1);
    });
}

}  // namespace corvinta::artwork
