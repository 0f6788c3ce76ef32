/*
 * Files each set under the corner of its window, in buckets ordered by mask, and queues sets for
 * examination, first in, first out. add normalises a set, so equal sets meet in one bucket. remove
 * leaves the queue alone, and next_pending drops the names whose set has gone. remove and adjust
 * need squares in normalised form, of a set that is present.
 */
#include "games/mines/sets.h"

#include <algorithm>
#include <utility>

namespace corvinta {

Mines::SetCollection::Bucket::iterator Mines::SetCollection::place_in(Bucket& bucket, Patch squares) {
    // Gives the first mask that is not smaller. It may belong to another set or be the end, so
    // callers compare it unless they know that the set is there.
    return std::ranges::find_if(bucket, [&](const Entry& entry) { return entry.mask >= squares.mask; });
}

void Mines::SetCollection::clear() {
    for (Bucket& bucket : by_corner_)
        bucket.clear();
    size_ = 0;
    pending_.clear();
}

void Mines::SetCollection::add(MineSet set) {
    if (set.squares.empty())
        return;
    // A window around a square at the board's edge can start outside the board, while the
    // normalised corner is a valid index. Squares (4,4) and (5,4) in the window at (3,3) have mask
    // 0x600, which becomes 3 at (4,4).
    const Patch squares = set.squares.normalised();
    Bucket& bucket = by_corner_[squares.corner];
    const auto place = place_in(bucket, squares);
    if (place != bucket.end() && place->mask == squares.mask)
        return;
    bucket.insert(place, {squares.mask, set.mines, true});
    ++size_;
    pending_.push_back(squares);
}

void Mines::SetCollection::remove(Patch squares) {
    Bucket& bucket = by_corner_[squares.corner];
    bucket.erase(place_in(bucket, squares));
    --size_;
}

void Mines::SetCollection::adjust(Patch squares, int delta) {
    Entry& entry = *place_in(by_corner_[squares.corner], squares);
    entry.mines += delta;
    if (!std::exchange(entry.pending, true))
        pending_.push_back(squares);
}

std::optional<Mines::MineSet> Mines::SetCollection::next_pending() {
    while (!pending_.empty()) {
        const Patch squares = pending_.front();
        pending_.pop_front();
        Bucket& bucket = by_corner_[squares.corner];
        const auto entry = place_in(bucket, squares);
        if (entry != bucket.end() && entry->mask == squares.mask) {
            entry->pending = false;
            return MineSet{squares, entry->mines};
        }
    }
    return std::nullopt;
}

Mines::MineSet Mines::SetCollection::at(int place) const {
    CORVINTA_ASSERT(place >= 0 && place < size_);
    for (int i = 0;; ++i) {
        const Bucket& bucket = by_corner_[i];
        // With buckets of 2, 0 and 3 sets, place 3 comes down to 1, the second set of the third
        // bucket.
        if (place < isize(bucket))
            return {{by_corner_.point(i), bucket[place].mask}, bucket[place].mines};
        place -= isize(bucket);
    }
}

std::span<const Mines::MineSet> Mines::SetCollection::all() {
    listed_.clear();
    for (int y = 0; y < by_corner_.h(); ++y) {
        const std::span<const Bucket> row = std::as_const(by_corner_).row(y);
        for (int x = 0; x < isize(row); ++x)
            for (const Entry& entry : row[x])
                listed_.push_back({{{x, y}, entry.mask}, entry.mines});
    }
    return listed_;
}

std::span<const Mines::MineSet> Mines::SetCollection::overlapping(Patch squares) {
    found_.clear();
    // The windows that start no more than REACH before the squares, and not after them.
    const Rect box = squares.bounds();
    // For the single square (5,5) this covers corners 3 to 5 both ways. Squares span at most three
    // rows, and two before them make the five that the array holds.
    const Rect near = by_corner_.extent().crop(
        {box.x - Patch::REACH, box.y - Patch::REACH, box.w + Patch::REACH, box.h + Patch::REACH});
    std::array<std::span<const Bucket>, 2 * Patch::REACH + 1> rows;
    for (int y = near.y; y <= near.bottom(); ++y)
        rows[y - near.y] = std::as_const(by_corner_).row(y);

    for (int x = near.x; x <= near.right(); ++x) {
        for (int y = near.y; y <= near.bottom(); ++y) {
            const Bucket& bucket = rows[y - near.y][x];
            if (bucket.empty())
                continue;
            const unsigned seen = squares.seen_from({x, y});  // The same for the whole bucket.
            for (const Entry& entry : bucket)
                if ((entry.mask & seen) != 0)
                    found_.push_back({{{x, y}, entry.mask}, entry.mines});
        }
    }
    return found_;
}

}  // namespace corvinta
