#pragma once

#include "core/drawing.h"

#include <memory>
#include <utility>

namespace corvinta {

/// The piece of the picture that lies under something dragged or moving across the board.
///
/// A redraw begins with `restore`, brings the board up to date, and ends with `save` and the moving thing.
class Underlay {
public:
    /// Keeps what `area` shows now. Whatever is then drawn over it must stay inside.
    void save(Drawing& dr, Rect area) {
        if (!blitter_ || area.w != area_.w || area.h != area_.h)
            blitter_ = blitter_new(dr, {area.w, area.h});
        blitter_save(dr, *blitter_, area.corner());
        area_ = area;
        covered_ = true;
    }

    /// Puts back what was saved, if it has not been put back already.
    void restore(Drawing& dr) {
        if (!std::exchange(covered_, false))
            return;
        blitter_load(dr, *blitter_, area_.corner());
        draw_update(dr, area_);
    }

private:
    std::unique_ptr<Blitter> blitter_;
    Rect area_;
    bool covered_ = false;
};

}  // namespace corvinta
