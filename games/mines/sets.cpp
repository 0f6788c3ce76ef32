#include "games/mines/sets.h"

#include <algorithm>

namespace corvinta {

Mines::SetCollection::Bucket::iterator Mines::SetCollection::place_in(Bucket& bucket, Patch squares) {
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

std::vector<Mines::MineSet> Mines::SetCollection::all() const {
    std::vector<MineSet> sets;
    sets.reserve(size_);
    for (const Point corner : by_corner_.points())
        for (const Entry& entry : by_corner_[corner])
            sets.push_back({{corner, entry.mask}, entry.mines});
    return sets;
}

std::span<const Mines::MineSet> Mines::SetCollection::overlapping(Patch squares) {
    found_.clear();
    const Rect near = by_corner_.extent().crop(Rect::around(squares.corner, Patch::REACH));
    for (int x = near.x; x <= near.right(); ++x)
        for (int y = near.y; y <= near.bottom(); ++y)
            for (const Entry& entry : by_corner_[{x, y}])
                if (const Patch other{{x, y}, entry.mask}; squares.meets(other))
                    found_.push_back({other, entry.mines});
    return found_;
}

}  // namespace corvinta
