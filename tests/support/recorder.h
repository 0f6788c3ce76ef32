/*
 * Turns each drawing call it overrides into one line of text, so that what was drawn can be
 * compared as strings. The overrides format their arguments and hand them to one private helper,
 * which appends the line to a public vector. The order of the lines is therefore the order of the
 * calls, and nothing here empties the vector between drawings.
 */
#pragma once

#include "core/descriptor.h"

#include <fmt/core.h>

#include <string>
#include <vector>

namespace corvinta::test {

/// A back end that writes down what it is asked to draw, a line for each call.
class Recorder final : public DrawingApi {
public:
    std::vector<std::string> calls;

    // Font and alignment do not reach the line, so a change in those alone goes unnoticed.
    void draw_text(Point at, FontType /*font*/, int size, int /*align*/, int colour,
                   std::string_view text) override {
        note("text {},{} size {} colour {} {}", at.x, at.y, size, colour, text);
    }
    void draw_rect(Rect r, int colour) override {
        note("rect {},{} {}x{} colour {}", r.x, r.y, r.w, r.h, colour);
    }
    void draw_line(Point a, Point b, int colour) override {
        note("line {},{} {},{} colour {}", a.x, a.y, b.x, b.y, colour);
    }
    void draw_polygon(std::span<const Point> corners, int fill, int outline) override {
        std::string points;
        for (const Point p : corners)
            points += fmt::format("{},{} ", p.x, p.y);
        // Each corner brings its own trailing space, so none stands before "fill".
        note("polygon {}fill {} outline {}", points, fill, outline);
    }
    void draw_circle(Point c, int radius, int fill, int outline) override {
        note("circle {},{} radius {} fill {} outline {}", c.x, c.y, radius, fill, outline);
    }
    void status_bar(std::string_view text) override { note("status {}", text); }
    void begin_doc(int pages) override { note("document of {}", pages); }
    void begin_page(int number) override { note("page {}", number); }
    void begin_puzzle(const PuzzlePlace& p) override {
        // The forced sign is all that parts the numbers of a pair: 0.5 and -3 give "0.5-3".
        note("puzzle {:.3g}{:+.3g} {:.3g}{:+.3g} width {:g}", p.xm, p.xc, p.ym, p.yc, p.wmm);
    }
    void line_width(float width) override { note("line width {:g}", width); }

private:
    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace corvinta::test
