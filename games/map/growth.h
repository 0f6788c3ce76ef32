// The records that regions grow with: the weights of the squares that a region may take next, and what each
// square's eight neighbours hold.
#pragma once

#include "games/map/map.h"

#include <array>
#include <bit>
#include <cstdint>

namespace corvinta {

/// Weights laid end to end, with a sum over each block of 16 of them, a sum over each block of 16 of those,
/// and so on until a level fits in one block. Every square that joins a region changes up to nine weights,
/// which cost an addition on each level; finding a position walks along one block on each level, short steps
/// through memory that lies together, where a binary tree's would each wait for memory. The presets' boards
/// need two levels of sums, the largest boards five.
class Map::CumulativeTable {
public:
    struct Place {
        int index, offset;
    };

    explicit CumulativeTable(int size) {
        for (int count = size; levels_ < 2 || count > BLOCK; count = (count >> SHIFT) + 1) {
            CORVINTA_ASSERT(levels_ < MAX_LEVELS);
            starts_[levels_++] = isize(sums_);
            sums_.resize(sums_.size() + count);
        }
    }

    [[nodiscard]] int total() const { return total_; }
    [[nodiscard]] int weight(int index) const { return sums_[index]; }

    void add(int index, int change) {
        // The weights and the first sums, which every table has, are written out.
        sums_[index] += change;
        sums_[starts_[1] + (index >> SHIFT)] += change;
        for (int level = 2; level < levels_; ++level)
            sums_[starts_[level] + (index >> (SHIFT * level))] += change;
        total_ += change;
    }

    /// The weight that a position below the total falls in, and how far into it.
    [[nodiscard]] Place find(int position) const {
        CORVINTA_ASSERT(position >= 0 && position < total_);
        int index = 0;
        for (int level = levels_ - 1;; --level) {
            const int* const sums = &sums_[starts_[level]];
            for (; position >= sums[index]; ++index)
                position -= sums[index];
            if (level == 0)
                return {index, position};
            index <<= SHIFT;
        }
    }

private:
    static constexpr int SHIFT = 4;
    static constexpr int BLOCK = 1 << SHIFT;
    static constexpr int MAX_LEVELS = 8;  ///< Enough for any size that an int holds.

    std::vector<int> sums_;  ///< The weights, then by level the sums of the level below, block by block.
    std::array<int, MAX_LEVELS> starts_{};  ///< Of each level in the sums.
    int levels_ = 0;
    int total_ = 0;
};

/// What a square's eight neighbours hold, 16 bits each, kept beside the square so that one comparison of two
/// words finds every place that holds a value.
class Map::Surroundings {
public:
    /// The places of a square's eight neighbours, in circular order from the left going down first, a bit
    /// each. The sides are at the even places.
    using Places = unsigned;
    static constexpr int RING_SIZE = 8;

    /// What a neighbour holds where no region is: a square that none has reached yet, or one off the board.
    static constexpr int UNASSIGNED = -1;
    static constexpr int OFF_BOARD = -2;

    /// Regions and the two marks as they are held. The marks become the two highest labels, above every
    /// region number (see below the class).
    using Label = std::uint16_t;
    static constexpr Label label(int value) { return static_cast<Label>(value); }

    [[nodiscard]] Label at(int place) const { return labels_[lane(place)]; }
    void set(int place, Label value) { labels_[lane(place)] = value; }

    /// Where the neighbours hold this value.
    [[nodiscard]] Places where(int value) const {
        const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(labels_);
        const std::uint64_t wanted = EACH_LANE * label(value);
        // A bit for each place that holds the value: the top bit of its lane, shifted to the lane's foot for
        // the first four places and four bits higher for the rest. Place p's bit is thus 16 (p % 4) + 4 (p /
        // 4).
        const std::uint64_t feet = (is_zero(words[0] ^ wanted) >> 15) | (is_zero(words[1] ^ wanted) >> 11);
        // GATHER's bits are 3 + 15 k for k = 0 to 3, so the product's terms for place p lie at bit
        // 15 (p % 4 + k) + p + 3: at 48 + p where p % 4 + k = 3, at 40 or below where it is less, and at 64
        // or above, off the word, where it is more. The terms at 40 or below are at most 32, so they sum to
        // less than 2^46 and carry nothing into bit 48, and the eight terms at 48 + p are distinct bits.
        return static_cast<Places>((feet * GATHER) >> 48);
    }

private:
    static constexpr int LANES = 4;  ///< In a word.
    static constexpr std::uint64_t EACH_LANE = 0x0001'0001'0001'0001;
    static constexpr std::uint64_t LOW_BITS = 0x7FFF'7FFF'7FFF'7FFF;
    static constexpr std::uint64_t GATHER = 0x0001'0002'0004'0008;

    /// The first four places lie in the first word, from its lowest bits up.
    static constexpr int lane(int place) {
        if constexpr (std::endian::native == std::endian::little)
            return place;
        return place / LANES * LANES + LANES - 1 - place % LANES;
    }

    /// The top bit of each lane that is 0. Adding to the low bits alone carries into no other lane.
    static constexpr std::uint64_t is_zero(std::uint64_t lanes) {
        return ~(((lanes & LOW_BITS) + LOW_BITS) | lanes) & ~LOW_BITS;
    }

    std::array<Label, RING_SIZE> labels_{};
};

// Region numbers lie below the most regions that a board may have, and so below both marks.
static_assert(Map::MAX_REGIONS <= Map::Surroundings::label(Map::Surroundings::OFF_BOARD));
static_assert(Map::Surroundings::label(Map::Surroundings::OFF_BOARD) <
              Map::Surroundings::label(Map::Surroundings::UNASSIGNED));

}  // namespace corvinta
