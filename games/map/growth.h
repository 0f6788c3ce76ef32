// What each square's eight neighbours hold, as regions grow.
#pragma once

#include "games/map/map.h"

#include <array>
#include <bit>
#include <cstdint>

namespace corvinta {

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
