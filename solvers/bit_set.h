/*
 * Holds a small set of integers as the bits of one 64-bit word, so that union, difference and
 * counting need no loop over members. BitSet is a plain value whose iteration strips the lowest
 * bit, again and again, from a copy of the word. Occurrences builds on it to tell numbers seen
 * once from those seen again.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace corvinta {

/// A set of numbers from 0 to CAPACITY - 1 in one word. As a range, its members in increasing order.
class BitSet {
public:
    // One short of the word's 64 bits, so that below(CAPACITY) shifts by 63; a shift by 64 would
    // be undefined.
    static constexpr int CAPACITY = 63;

    constexpr BitSet() = default;

    static constexpr BitSet of(int member) { return BitSet(std::uint64_t{1} << member); }

    /// The numbers from 0 to `limit` - 1.
    static constexpr BitSet below(int limit) { return BitSet((std::uint64_t{1} << limit) - 1); }

    [[nodiscard]] constexpr bool contains(int number) const { return (bits_ >> number & 1) != 0; }
    [[nodiscard]] constexpr bool empty() const { return bits_ == 0; }
    // Clearing the lowest bit leaves something only if there were two or more: {1, 4} is 18, and
    // 18 & 17 is 16.
    [[nodiscard]] constexpr bool has_several() const { return (bits_ & (bits_ - 1)) != 0; }
    [[nodiscard]] constexpr bool is_single() const { return !empty() && !has_several(); }
    [[nodiscard]] constexpr bool is_pair() const { return BitSet(bits_ & (bits_ - 1)).is_single(); }
    [[nodiscard]] constexpr int size() const { return std::popcount(bits_); }

    /// The set must not be empty.
    [[nodiscard]] constexpr int lowest() const { return std::countr_zero(bits_); }
    [[nodiscard]] constexpr int highest() const { return std::bit_width(bits_) - 1; }

    constexpr BitSet& operator|=(BitSet other) { return *this = *this | other; }
    constexpr BitSet& operator-=(BitSet other) { return *this = *this - other; }
    constexpr BitSet& operator^=(BitSet other) { return *this = BitSet(bits_ ^ other.bits_); }

    friend constexpr BitSet operator|(BitSet a, BitSet b) { return BitSet(a.bits_ | b.bits_); }
    friend constexpr BitSet operator&(BitSet a, BitSet b) { return BitSet(a.bits_ & b.bits_); }
    friend constexpr BitSet operator-(BitSet a, BitSet b) { return BitSet(a.bits_ & ~b.bits_); }
    friend constexpr bool operator==(BitSet, BitSet) = default;

    class Iterator {
    public:
        constexpr explicit Iterator(std::uint64_t rest) : rest_(rest) {}

        constexpr int operator*() const { return std::countr_zero(rest_); }
        constexpr void operator++() { rest_ &= rest_ - 1; }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        std::uint64_t rest_;
    };

    // The iterator has its own copy of the bits, so a loop may change the set it runs over.
    [[nodiscard]] constexpr Iterator begin() const { return Iterator(bits_); }
    [[nodiscard]] constexpr Iterator end() const { return Iterator(0); }

private:
    constexpr explicit BitSet(std::uint64_t bits) : bits_(bits) {}

    std::uint64_t bits_ = 0;
};

/// Which numbers occur in some sets, and which of them in more than one.
struct Occurrences {
    BitSet any, repeated;

    constexpr void add(BitSet set) {
        // This comes before `any` takes the set in, or each member would count as repeated. Adding
        // {1, 2} and then {2, 3} makes unique() {1, 3}.
        repeated |= any & set;
        any |= set;
    }
    [[nodiscard]] constexpr BitSet unique() const { return any - repeated; }
};

}  // namespace corvinta
