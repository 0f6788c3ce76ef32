/*
 * Turns drawing calls into PostScript text on a stream. begin_puzzle sets up coordinates in which
 * one unit is one puzzle pixel, and stores the size that later calls need to flip y and to space
 * the hatching. Shapes write a path first and then paint it with fill_path or fill_and_stroke. The
 * begin and end calls, like clip and unclip, save and restore the graphics state, so they have to
 * nest.
 */
#include "core/ps.h"

#include "core/assert.h"
#include "core/numeric.h"

#include <fmt/ostream.h>

#include <algorithm>
#include <ostream>

namespace corvinta {
namespace {

constexpr double POINTS_PER_MM = 72 / 25.4;
constexpr double HATCH_WIDTH_MM = 0.2;
constexpr double ROOT_TWO = 1.414213562;

bool is_plain(Hatch hatch) {
    return hatch == HATCH_SOLID || hatch == HATCH_CLEAR;
}

int grey_of(Hatch hatch) {
    return hatch == HATCH_CLEAR ? 1 : 0;
}

// PostScript strings stand in parentheses, with the backslash as escape character.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

void PsWriter::begin_doc(int pages) {
    fmt::print(file_,
               "%!PS-Adobe-3.0\n"
               "%%Creator: Brannock\n"
               "%%DocumentData: Clean7Bit\n"
               "%%LanguageLevel: 1\n"
               "%%Pages: {}\n"
               "%%DocumentNeededResources:\n"
               "%%+ font Helvetica\n"
               "%%+ font Courier\n"
               "%%EndComments\n"
               "%%BeginSetup\n"
               "%%IncludeResource: font Helvetica\n"
               "%%IncludeResource: font Courier\n"
               "%%EndSetup\n",
               pages);
}

// After the scale one unit is a millimetre, which begin_puzzle relies on.
void PsWriter::begin_page(int number) {
    fmt::print(file_, "%%Page: {0} {0}\ngsave save\n{1:g} dup scale\n", number, POINTS_PER_MM);
}

// The operators move the origin to the lower left of the clip area, then take that area's width
// and height. The puzzle's top left corner is at x = xm * width + xc and y = height - (ym * height
// + yc), as places count down from the top. The last two steps scale to pixels and drop the origin
// to the puzzle's bottom edge.
void PsWriter::begin_puzzle(const PuzzlePlace& place) {
    fmt::print(file_,
               "gsave\n"
               "clippath flattenpath pathbbox pop pop translate\n"
               "clippath flattenpath pathbbox 4 2 roll pop pop\n"
               "exch {:g} mul {:g} add exch dup {:g} mul {:g} add sub translate\n"
               "{:g} dup scale\n"
               "0 -{} translate\n",
               place.xm, place.xc, place.ym, place.yc, place.wmm / to_float(place.pixels.w), place.pixels.h);
    clipped_ = false;
    puzzle_ = place.pixels;
    hatch_width_ = to_float(HATCH_WIDTH_MM * puzzle_.w / place.wmm);
    hatch_spacing_ = to_float(to_double(puzzle_.w) / place.wmm);
}

void PsWriter::end_puzzle() {
    file_ << "grestore\n";
}

void PsWriter::end_page(int /*number*/) {
    file_ << "restore grestore showpage\n";
}

void PsWriter::end_doc() {
    file_ << "%%EOF\n";
}

void PsWriter::line_width(float width) {
    fmt::print(file_, "{:g} setlinewidth\n", width);
}

// `then` follows the colour operator directly, so it brings its own leading space. Without colour,
// only black and white will do here, since hatching needs a path to fill.
void PsWriter::set_colour(int colour, std::string_view then) {
    const auto [hatch, rgb] = print_get_colour(drawing_, colour);
    if (!in_colour_) {
        CORVINTA_ASSERT(is_plain(hatch));
        fmt::print(file_, "{} setgray{}\n", grey_of(hatch), then);
    } else if (rgb == grey(rgb.r)) {
        fmt::print(file_, "{:g} setgray{}\n", rgb.r, then);
    } else {
        fmt::print(file_, "{:g} {:g} {:g} setrgbcolor{}\n", rgb.r, rgb.g, rgb.b, then);
    }
}

void PsWriter::fill_path(int colour) {
    const auto [hatch, rgb] = print_get_colour(drawing_, colour);
    if (in_colour_)
        fmt::print(file_, "{:g} {:g} {:g} setrgbcolor fill\n", rgb.r, rgb.g, rgb.b);
    else if (is_plain(hatch))
        fmt::print(file_, "{} setgray fill\n", grey_of(hatch));
    else
        hatch_path(hatch);
}

/// The lines are ruled across the whole puzzle, so that neighbouring shapes of one colour join up.
void PsWriter::hatch_path(Hatch hatch) {
    const auto [w, h] = puzzle_;
    // Diagonals whose starts lie this far apart along the bottom edge are `hatch_spacing_` apart
    // at right angles.
    const double diagonal_spacing = hatch_spacing_ * ROOT_TWO;

    // The shape becomes the clip, and newpath then drops it from the current path, or the final
    // stroke would draw its outline too.
    file_ << "gsave clip\nnewpath\n";
    if (hatch == HATCH_VERTICAL || hatch == HATCH_GRID)
        fmt::print(file_, "0 {:g} {} {{\n  0 moveto 0 {} rlineto\n}} for\n", hatch_spacing_, w, h);
    if (hatch == HATCH_HORIZONTAL || hatch == HATCH_GRID)
        fmt::print(file_, "0 {:g} {} {{\n  0 exch moveto {} 0 rlineto\n}} for\n", hatch_spacing_, h, w);
    // Starts run from -h, whose line climbs to the top left corner. The other diagonals lean left,
    // so theirs run on to w + h, whose line reaches the top right corner.
    if (hatch == HATCH_DIAGONAL_UP || hatch == HATCH_CROSS)
        fmt::print(file_, "{} {:g} {} {{\n  0 moveto {} dup rlineto\n}} for\n", -h, diagonal_spacing, w,
                   std::max(w, h));
    if (hatch == HATCH_DIAGONAL_DOWN || hatch == HATCH_CROSS)
        fmt::print(file_, "0 {:g} {} {{\n  0 moveto {} neg dup neg rlineto\n}} for\n", diagonal_spacing,
                   w + h, std::max(w, h));
    fmt::print(file_, "0 setgray {:g} setlinewidth stroke grestore\n", hatch_width_);
}

void PsWriter::fill_and_stroke(int fill, int outline) {
    if (fill != COLOUR_NONE) {
        // Filling uses up the path, so it happens inside a saved graphics state and the stroke
        // still finds the path.
        file_ << "gsave\n";
        fill_path(fill);
        file_ << "grestore\n";
    }
    set_colour(outline, " stroke");
}

/// Coordinates name the centres of pixels, and a rectangle covers its pixels whole.
void PsWriter::rectangle_path(Rect rect) {
    // In a puzzle 10 high, pixel (0, 0) has its centre at y = 10 and is covered from 10.5 down to
    // 9.5.
    fmt::print(file_, "newpath {:g} {:g} moveto {} 0 rlineto 0 {} rlineto {} 0 rlineto closepath\n",
               rect.x - 0.5, flip(rect.y) + 0.5, rect.w, -rect.h, -rect.w);
}

void PsWriter::draw_rect(Rect rect, int colour) {
    rectangle_path(rect);
    fill_path(colour);
}

void PsWriter::draw_line(Point from, Point to, int colour) {
    fmt::print(file_, "newpath {} {} moveto {} {} lineto\n", from.x, flip(from.y), to.x, flip(to.y));
    fill_and_stroke(COLOUR_NONE, colour);
}

void PsWriter::draw_polygon(std::span<const Point> corners, int fill, int outline) {
    CORVINTA_ASSERT(!corners.empty());
    fmt::print(file_, "newpath {} {} moveto\n", corners[0].x, flip(corners[0].y));
    for (const Point p : corners.subspan(1))
        fmt::print(file_, "{} {} lineto\n", p.x, flip(p.y));
    file_ << "closepath\n";
    fill_and_stroke(fill, outline);
}

void PsWriter::draw_circle(Point centre, int radius, int fill, int outline) {
    fmt::print(file_, "newpath {} {} {} 0 360 arc closepath\n", centre.x, flip(centre.y), radius);
    fill_and_stroke(fill, outline);
}

void PsWriter::draw_text(Point at, FontType font, int size, int align, int colour, std::string_view text) {
    set_colour(colour, "");
    fmt::print(file_, "/{} findfont {} scalefont setfont\n", font == FONT_MONOSPACE ? "Courier" : "Helvetica",
               size);
    // Centres on the height of a capital X, not of the text itself, so that labels with and
    // without descenders share a baseline. If the X spans 0 to 14 and y is 100, the baseline is at
    // 100 - 7 = 93.
    if ((align & ALIGN_V_CENTRE) != 0)
        fmt::print(file_,
                   "newpath 0 0 moveto (X) true charpath flattenpath pathbbox\n"
                   "3 -1 roll add 2 div {} exch sub {} exch moveto pop pop\n",
                   flip(at.y), at.x);
    else
        fmt::print(file_, "{} {} moveto\n", at.x, flip(at.y));

    fmt::print(file_, "({}) ", escaped(text));
    // The string stays on the stack for show; its width, halved for centring, moves the start to
    // the left.
    if ((align & (ALIGN_H_CENTRE | ALIGN_H_RIGHT)) != 0)
        fmt::print(file_, "dup stringwidth pop {}neg 0 rmoveto ",
                   (align & ALIGN_H_CENTRE) != 0 ? "2 div " : "");
    file_ << "show\n";
}

void PsWriter::clip(Rect rect) {
    // PostScript's clip can only narrow the region in force, so an earlier one is undone first.
    if (clipped_)
        unclip();
    file_ << "gsave\n";
    rectangle_path(rect);
    file_ << "clip\n";
    clipped_ = true;
}

void PsWriter::unclip() {
    CORVINTA_ASSERT(clipped_);
    file_ << "grestore\n";
    clipped_ = false;
}

}  // namespace corvinta
