// The conversions that games need, each under a name that says what it does.
#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

namespace corvinta {

/// The number of elements, as the int that boards are counted in.
constexpr int isize(const auto& container) {
    return static_cast<int>(std::size(container));
}

/// Rounds towards zero. What does not fit an int saturates, and what is no number is 0.
constexpr int truncate(std::floating_point auto value) {
    constexpr int LIMIT = std::numeric_limits<int>::max();
    const double wide = value;
    if (wide > -LIMIT && wide < LIMIT)
        return static_cast<int>(wide);
    return wide > 0 ? LIMIT : (wide < 0 ? -LIMIT : 0);
}

constexpr float to_float(auto value) {
    return static_cast<float>(value);
}
constexpr double to_double(auto value) {
    return static_cast<double>(value);
}

/// For products that may not fit an int.
constexpr std::int64_t widen(int value) {
    return value;
}

template <class E>
concept Enum = std::is_enum_v<E>;

constexpr int to_index(Enum auto value) {
    return static_cast<int>(value);
}

template <Enum E>
constexpr E from_index(int index) {
    return static_cast<E>(index);
}

/// The character `offset` places after `first`: nth_char('a', 2) is 'c'.
constexpr char nth_char(char first, int offset) {
    return static_cast<char>(first + offset);
}

/// -1, 0 or 1.
constexpr int sign(auto value) {
    return (value > 0) - (value < 0);
}

/// Division that rounds down and its remainder, from 0 to `divisor` - 1. The divisor is positive.
constexpr int floor_div(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}
constexpr int floor_mod(int value, int divisor) {
    return value % divisor + (value % divisor < 0 ? divisor : 0);
}

}  // namespace corvinta
