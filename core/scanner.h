#pragma once

#include "core/geometry.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvinta {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool is_lower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// Reads untrusted text from left to right. It never passes the end, and numbers too large for their type
/// saturate. A read that can fail consumes nothing when it does.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    [[nodiscard]] bool at_end() const { return rest_.empty(); }
    [[nodiscard]] std::string_view rest() const { return rest_; }

    /// The next character, '\0' at the end.
    [[nodiscard]] char peek() const { return at_end() ? '\0' : rest_.front(); }
    char next();

    /// Steps over the literal if it comes next.
    bool accept(char literal);
    bool accept(std::string_view literal);

    /// The next `count` characters, or as many as are left.
    std::string_view take(int count);
    std::string_view take_while(bool (*wanted)(char));

    /// The text up to the next `separator` or the end. The separator is stepped over.
    std::string_view take_field(char separator);

    /// One or more digits and nothing else.
    std::optional<int> digits();

    /// Blanks, an optional sign, then one or more digits.
    std::optional<int> integer();
    std::optional<std::int64_t> integer64();

    /// Two integers joined by a comma; `cell` also wants them to lie on the board.
    std::optional<Point> point();
    std::optional<Point> cell(Size board);

    /// The lenient read of parameter strings: the integer that comes next, or 0. Only plain digits are
    /// stepped over, so a sign ends the reading of whatever follows it.
    int number();

    /// The decimal fraction that comes next, exponent included, or 0. Always finite: an infinity, or a value
    /// beyond the type's range, reads as the largest float of its sign.
    float real();

private:
    std::string_view rest_;
};

/// The number that `text` starts with, or 0.
int to_int(std::string_view text);
float to_real(std::string_view text);

}  // namespace corvinta
