/*
 * Judges a sketch by its edges alone; the dots that its tiles are assigned to play no part. Tiles
 * that no edge parts are merged into regions, each region is tested against the dots, and each
 * tile gets the dot of its finished galaxy or NO_DOT. The sketch is complete when no tile is left
 * with NO_DOT.
 */
#include "games/galaxies/galaxies.h"

#include "core/dsf.h"

namespace corvinta {
namespace {

using Sketch = Galaxies::Sketch;

constexpr std::array FORWARD_STEPS{STEP_RIGHT, STEP_DOWN};

/// Names each tile's region by the index of one of its tiles.
Grid<int> find_regions(const Sketch& sketch) {
    Grid<int> region(sketch.board());
    Dsf joined = snew_dsf(region.area());
    for (const Point tile : region.points())
        for (const Point side : FORWARD_STEPS)
            if (!sketch.is_walled(tile, side))
                dsf_merge(joined, region.index(tile), region.index(tile + side));
    for (int i = 0; i < region.area(); ++i)
        region[i] = dsf_canonify(joined, i);
    return region;
}

}  // namespace

Grid<int> Galaxies::finished_regions(const Dots& dots, const Sketch& sketch) {
    const Grid<int> region = find_regions(sketch);
    // Both tables are indexed by the tile index that names a region, so the entries of its other
    // tiles stay unused.
    std::vector<int> centre(region.area(), NO_DOT);
    std::vector<bool> spoilt(region.area());

    // A galaxy touches one dot only, and holds all of it.
    for (int dot = 0; dot < isize(dots); ++dot) {
        const Rect touching = tiles_touching(dots[dot].at);
        const bool is_cut = std::ranges::any_of(
            touching, [&](Point tile) { return region[tile] != region[touching.corner()]; });
        for (const Point tile : touching) {
            // A dot on an edge or corner can meet the same region more than once, so finding
            // itself here as the earlier dot is no clash.
            const int before = std::exchange(centre[region[tile]], dot);
            if (is_cut || (before != NO_DOT && before != dot))
                spoilt[region[tile]] = true;
        }
    }

    // It is symmetric about that dot, and no edge lies inside it.
    for (const Point tile : region.points()) {
        const int own = region[tile];
        const auto is_own = [&](Point other) { return region.contains(other) && region[other] == own; };
        const auto is_stray_edge = [&](Point side) {
            return sketch.is_walled(tile, side) && is_own(tile + side);
        };
        // NO_DOT is tested first because centre[own] indexes dots. With a dot at space (2,1), tile
        // (0,0) needs tile (1,0) in its region.
        if (centre[own] == NO_DOT || !is_own(tile_opposite(tile, dots[centre[own]].at)) ||
            std::ranges::any_of(FORWARD_STEPS, is_stray_edge))
            spoilt[own] = true;
    }

    Grid<int> finished(region.extent());
    std::ranges::transform(region, finished.begin(),
                           [&](int own) { return spoilt[own] ? NO_DOT : centre[own]; });
    return finished;
}

bool Galaxies::check_complete(const Dots& dots, const Sketch& sketch) {
    return finished_regions(dots, sketch).count(NO_DOT) == 0;
}

}  // namespace corvinta
