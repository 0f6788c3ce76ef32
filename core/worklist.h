// The places that a solver's pass must look at again. A place is an index below the bound given at the
// start, and stands in a list once however often it is put in.
#pragma once

#include "core/assert.h"
#include "core/numeric.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace corvinta {

/// The places in the order they were put in, each with a flag that tells at once whether it is there.
class Worklist {
public:
    explicit Worklist(int places) : is_in_(places) {}

    /// Puts `place` in unless it is there already; says whether it was new.
    bool insert(int place) {
        if (is_in_[place])
            return false;
        is_in_[place] = true;
        places_.push_back(place);
        return true;
    }

    [[nodiscard]] bool contains(int place) const { return is_in_[place]; }
    [[nodiscard]] bool empty() const { return places_.empty(); }
    [[nodiscard]] int size() const { return isize(places_); }

    /// The places that are in, the first put in first.
    [[nodiscard]] std::span<const int> places() const { return places_; }

    /// Takes out the place put in last, which may then be put in again.
    int pop() {
        CORVINTA_ASSERT(!places_.empty());
        const int place = places_.back();
        places_.pop_back();
        is_in_[place] = false;
        return place;
    }

    void clear() {
        for (const int place : places_)
            is_in_[place] = false;
        places_.clear();
    }

private:
    std::vector<int> places_;
    std::vector<std::uint8_t> is_in_;  // Bytes, not std::vector<bool>: the flags are read in tight loops.
};

/// The places taken out first in, first out: for a pass whose deductions must come in the order that they
/// were called for.
class WorkQueue {
public:
    explicit WorkQueue(int places) : ring_(places + 1), is_in_(places) {}

    /// Puts `place` at the back unless it is in already; says whether it was new.
    bool insert(int place) {
        if (is_in_[place])
            return false;
        is_in_[place] = true;
        ring_[back_] = place;
        back_ = after(back_);
        return true;
    }

    [[nodiscard]] bool contains(int place) const { return is_in_[place]; }
    [[nodiscard]] bool empty() const { return front_ == back_; }

    /// Takes out the place at the front, which may then be put in again.
    int take() {
        CORVINTA_ASSERT(!empty());
        const int place = ring_[front_];
        front_ = after(front_);
        is_in_[place] = false;
        return place;
    }

private:
    [[nodiscard]] int after(int slot) const { return slot + 1 < isize(ring_) ? slot + 1 : 0; }

    /// One slot more than there are places, since each is in once at a time: the ring never fills up, and
    /// it is empty just when its front meets its back.
    std::vector<int> ring_;
    std::vector<std::uint8_t> is_in_;
    int front_ = 0, back_ = 0;
};

/// The places as a set of bits, taken out in increasing order: for a pass whose deductions must come in
/// the order of the board, not in the order that the places were put in.
class OrderedWorklist {
public:
    explicit OrderedWorklist(int places) : places_(places), words_(word_of(places) + 1) {}

    void insert_all() {
        std::ranges::fill(words_, ~Word{0});
        words_.back() = bit(places_) - 1;
    }
    void insert(int place) { words_[word_of(place)] |= bit(place); }
    void assign(int place, bool in) {
        words_[word_of(place)] &= ~bit(place);
        words_[word_of(place)] |= in ? bit(place) : 0;
    }
    [[nodiscard]] bool contains(int place) const { return (words_[word_of(place)] & bit(place)) != 0; }

    /// Takes out and visits each place while `bool visit(place)` says to go on. A place put in again during
    /// the sweep is reached in it if it lies ahead, and waits for the next sweep if not.
    void sweep(const auto& visit) {
        for (int i = 0; i < isize(words_); ++i) {
            for (Word ahead = ~Word{0}; const Word due = words_[i] & ahead;) {
                const int place = std::countr_zero(due);
                ahead = ~Word{1} << place;
                words_[i] &= ~(Word{1} << place);
                if (!visit(i * WORD_BITS + place))
                    return;
            }
        }
    }

private:
    using Word = std::uint64_t;
    static constexpr int WORD_BITS = std::numeric_limits<Word>::digits;

    // Places are never negative, and unsigned they find their word and bit by a shift and a mask alone.
    static constexpr std::size_t word_of(int place) { return static_cast<unsigned>(place) / WORD_BITS; }
    static constexpr Word bit(int place) { return Word{1} << static_cast<unsigned>(place) % WORD_BITS; }

    int places_;
    std::vector<Word> words_;
};

}  // namespace corvinta
