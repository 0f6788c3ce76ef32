#pragma once

#include "games/zavod/zavod.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace corvinta {

/// A set of the solver's sites that is quick to go through in order.
class Zavod::SiteSet {
public:
    SiteSet() = default;
    explicit SiteSet(int sites) : words_(word_of(sites) + 1) {}

    [[nodiscard]] bool contains(int site) const { return (words_[word_of(site)] & bit_of(site)) != 0; }
    void insert(int site) { words_[word_of(site)] |= bit_of(site); }
    void erase(int site) { words_[word_of(site)] &= ~bit_of(site); }
    void clear() { std::ranges::fill(words_, 0); }

    SiteSet& operator|=(const SiteSet& more) {
        std::ranges::transform(words_, more.words_, words_.begin(), std::bit_or());
        return *this;
    }

    void for_each(const auto& visit) const {
        for (int i = 0; i < isize(words_); ++i)
            for (Word left = words_[i]; left != 0; left &= left - 1)
                visit(first_site(i, left));
    }

    /// Takes out and visits the sites that are also in `wanted`. One that a visit inserts is reached in the
    /// same sweep if it lies ahead.
    void sweep(const SiteSet& wanted, const auto& visit) {
        for (int i = 0; i < isize(words_); ++i) {
            for (Word ahead = ~Word{0}; const Word due = words_[i] & wanted.words_[i] & ahead;) {
                const int site = first_site(i, due);
                ahead = ~(bit_of(site) | (bit_of(site) - 1));
                erase(site);
                visit(site);
            }
        }
    }

private:
    using Word = std::uint64_t;
    static constexpr int WORD_BITS = std::numeric_limits<Word>::digits;

    static constexpr std::size_t word_of(std::size_t site) { return site / WORD_BITS; }
    static constexpr Word bit_of(std::size_t site) { return Word{1} << site % WORD_BITS; }
    static constexpr int first_site(int word, Word bits) { return word * WORD_BITS + std::countr_zero(bits); }

    std::vector<Word> words_;
};

}  // namespace corvinta
