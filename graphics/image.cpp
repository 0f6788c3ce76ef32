/*
 * Stores an image as two parallel arrays, colours and alphas, and paints on it by replacing or
 * blending. Painting a single point requires it to lie inside, while fills and image transfers are
 * clipped. Both transfers go through for_each_row, which does the clipping and hands out matching
 * runs of indexes.
 */
#include "graphics/image.h"

#include <algorithm>
#include <cassert>

namespace corvinta::graphics {

// The size of `colours_` is read to build `alphas_`, so `colours_` has to be declared first in the
// class.
Image::Image(int width, int height)
    : width_(width), height_(height), colours_(static_cast<std::size_t>(width) * height),
      alphas_(colours_.size(), TRANSPARENT) {
    assert(width >= 0 && height >= 0);
}

void Image::set(Point p, Pixel colour, Alpha alpha) {
    assert(bounds().contains(p));
    colours_[index(p)] = colour;
    alphas_[index(p)] = alpha;
}

void Image::fill(Box box, Pixel colour, Alpha alpha) {
    box = box.cut_to(bounds());
    if (box.empty())
        return;
    // Copying the first row is several times faster than filling each with a two-byte value.
    const std::size_t first = index({box.x, box.y});
    std::fill_n(&colours_[first], box.w, colour);
    std::fill_n(&alphas_[first], box.w, alpha);
    for (int y = box.y + 1; y < box.bottom(); ++y)
        copy_run(*this, first, index({box.x, y}), box.w);
}

// Takes indexes that are already clipped. The two runs must not overlap, which holds in `fill`
// because they are different rows.
void Image::copy_run(const Image& source, std::size_t from, std::size_t to, std::size_t length) {
    std::copy_n(&source.colours_[from], length, &colours_[to]);
    std::copy_n(&source.alphas_[from], length, &alphas_[to]);
}

void Image::for_each_row(const Image& source, Box part, Point at, auto visit) const {
    assert(&source != this);
    const std::int64_t dx = std::int64_t{at.x} - part.x, dy = std::int64_t{at.y} - part.y;
    // The target's bounds are shifted back into source coordinates. For a target 100 wide, a 20 by
    // 20 part from (0, 0) put at (90, -5) shrinks to 10 by 15 from (0, 5), and lands at (90, 0).
    part = part.cut_to(source.bounds()).cut_to(-dx, -dy, width_ - dx, height_ - dy);
    for (int y = part.y; y < part.bottom(); ++y)
        visit(source.index({part.x, y}), index({static_cast<int>(part.x + dx), static_cast<int>(y + dy)}),
              static_cast<std::size_t>(part.w));
}

void Image::copy(const Image& source, Box part, Point at) {
    for_each_row(source, part, at, [&](std::size_t from, std::size_t to, std::size_t length) {
        copy_run(source, from, to, length);
    });
}

void Image::blend_at(std::size_t index, Pixel colour, Alpha alpha) {
    // Also keeps `covered` above zero for the division below.
    if (alpha == TRANSPARENT)
        return;
    // Half cover of 128 over an opaque pixel gives 255 and a mix of 128. Over an empty one it
    // gives 128 and a mix of 255, so the hidden colour underneath does not show.
    const int covered = alpha + alphas_[index] * (OPAQUE - alpha) / OPAQUE;
    colours_[index] = mix(colours_[index], colour, static_cast<Alpha>(alpha * OPAQUE / covered));
    alphas_[index] = static_cast<Alpha>(covered);
}

void Image::blend(Point p, Pixel colour, Alpha alpha) {
    assert(bounds().contains(p));
    blend_at(index(p), colour, alpha);
}

void Image::blend(const Image& source, Box part, Point at) {
    for_each_row(source, part, at, [&](std::size_t from, std::size_t to, std::size_t length) {
        // Layers are nearly all long runs that are either opaque or empty.
        const auto alphas = std::span(source.alphas_).subspan(from, length);
        // Alphas of 255, 255, 0, 0, 0, 128 make three runs: two pixels are copied, three skipped
        // and one blended.
        for (auto run = alphas.begin(); run != alphas.end();) {
            const Alpha alpha = *run;
            const auto next = std::find_if(run, alphas.end(), [alpha](Alpha a) { return a != alpha; });
            const std::size_t begin = run - alphas.begin(), end = next - alphas.begin();
            if (alpha == OPAQUE)
                copy_run(source, from + begin, to + begin, end - begin);
            else if (alpha != TRANSPARENT)
                for (std::size_t i = begin; i < end; ++i)
                    blend_at(to + i, source.colours_[from + i], alpha);
            run = next;
        }
    });
}

}  // namespace corvinta::graphics
