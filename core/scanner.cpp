/*
 * Reads numbers, points and fields by cutting pieces off the front of one view, `rest_`, which
 * `take` and `accept` shorten. Nothing is copied, so the views handed out last only as long as the
 * caller's text. Reads that can fail work on a copy of the scanner, `ahead`, and assign it back
 * only on success. `to_int` and `to_real` run a scanner of their own over the text and drop what
 * follows the number.
 */
#include "core/scanner.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace corvinta {
namespace {

/// The number that `text` holds, a sign and digits, bounded to the type's range.
template <class Int>
Int saturated_value(std::string_view text) {
    Int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow `from_chars` leaves `value` untouched, so the bound is picked by the sign: as an
    // int, "99999999999" gives 2147483647.
    if (error != std::errc::result_out_of_range)
        return value;
    return text.starts_with('-') ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

/// Steps over blanks and a sign, and says whether that was a minus.
bool read_sign(Scanner& in) {
    in.take_while(is_space);
    // After a '+' no minus is looked for, so "+-5" has no digits next and is refused.
    return !in.accept('+') && in.accept('-');
}

template <class Int>
std::optional<Int> read_integer(Scanner& in) {
    Scanner ahead = in;
    const bool negative = read_sign(ahead);
    const std::string_view digits = ahead.take_while(is_digit);
    if (digits.empty())
        return std::nullopt;
    in = ahead;
    // The sign is read with the digits, so that the most negative value is within reach.
    const std::string_view number(digits.data() - (negative ? 1 : 0), digits.size() + (negative ? 1 : 0));
    return saturated_value<Int>(number);
}

bool is_digit_or_point(char c) {
    return is_digit(c) || c == '.';
}

/// Whether the text begins "inf", in any case, as the C library's reading of an infinity does.
bool starts_infinity(std::string_view text) {
    constexpr std::string_view INF = "inf";
    return text.size() >= INF.size() && std::ranges::equal(text.substr(0, INF.size()), INF, {}, [](char c) {
               return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
           });
}

}  // namespace

char Scanner::next() {
    const char c = peek();
    take(1);
    return c;
}

bool Scanner::accept(char literal) {
    return accept(std::string_view(&literal, 1));
}

bool Scanner::accept(std::string_view literal) {
    if (!rest_.starts_with(literal))
        return false;
    rest_.remove_prefix(literal.size());
    return true;
}

std::string_view Scanner::take(int count) {
    // `substr` shortens a count that is too large, and the prefix removed is what was really
    // taken, so `next` at the end moves nothing.
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
}

std::string_view Scanner::take_while(bool (*wanted)(char)) {
    return take(static_cast<int>(std::ranges::find_if_not(rest_, wanted) - rest_.begin()));
}

std::string_view Scanner::take_field(char separator) {
    const std::string_view field =
        take(static_cast<int>(std::ranges::find(rest_, separator) - rest_.begin()));
    accept(separator);
    return field;
}

std::optional<int> Scanner::digits() {
    // The look ahead refuses the blanks and sign that `integer` would accept.
    return is_digit(peek()) ? integer() : std::nullopt;
}

std::optional<int> Scanner::integer() {
    return read_integer<int>(*this);
}

std::optional<std::int64_t> Scanner::integer64() {
    return read_integer<std::int64_t>(*this);
}

std::optional<Point> Scanner::point() {
    Scanner ahead = *this;
    const auto x = ahead.integer();
    // The comma must touch the first number, while blanks may precede either number: "3, -4"
    // reads, "3 ,4" does not.
    if (!x || !ahead.accept(','))
        return std::nullopt;
    const auto y = ahead.integer();
    if (!y)
        return std::nullopt;
    *this = ahead;
    return Point{*x, *y};
}

std::optional<Point> Scanner::cell(Size board) {
    Scanner ahead = *this;
    const auto p = ahead.point();
    if (!p || !board.contains(*p))
        return std::nullopt;
    *this = ahead;
    return p;
}

int Scanner::number() {
    // " 7" gives 7 but stays unread, since the blank stops `take_while`; "12x20" gives 12 and
    // leaves "x20".
    const int value = to_int(rest_);
    take_while(is_digit);
    return value;
}

float Scanner::real() {
    Scanner ahead = *this;
    const bool negative = read_sign(ahead);
    // This also keeps out "nan", which `from_chars` would accept.
    if (!is_digit_or_point(ahead.peek()) && !starts_infinity(ahead.rest()))
        return 0;

    const std::string_view text = ahead.rest();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view read = ahead.take(static_cast<int>(end - text.data()));
    // Further digits and points go too: "1.2.3" reads as 1.2 and leaves nothing.
    ahead.take_while(is_digit_or_point);
    *this = ahead;

    constexpr double LIMIT = std::numeric_limits<float>::max();
    // `value` is still 0 here. The sign was taken earlier, so a '-' can only be the exponent's:
    // "1e-999" gives 0, "1e999" the limit.
    if (error == std::errc::result_out_of_range)
        value = read.find('-') == std::string_view::npos ? LIMIT : 0;
    // Brings down infinity and doubles such as 1e39 before the cast, which is undefined for finite
    // values outside float's range.
    value = std::min(value, LIMIT);
    return static_cast<float>(negative ? -value : value);
}

int to_int(std::string_view text) {
    return Scanner(text).integer().value_or(0);
}

float to_real(std::string_view text) {
    return Scanner(text).real();
}

}  // namespace corvinta
