/*
 * Makes damaged variants of a text. mangled applies one or two random edits, which a seed repeats,
 * while with_edge_numbers works through the numbers in order and needs no chance.
 */
#include "tests/support/mangle.h"

#include "core/numeric.h"
#include "core/scanner.h"

namespace corvinta::test {

std::string mangled(std::string text, RandomState& rs) {
    using namespace std::string_view_literals;
    // The suffix keeps the length with the text, so the zero byte and the character after it can
    // be picked too.
    constexpr auto ALPHABET = "0123456789abcfmuzABCEFLMRS,;:_-./ \0\xff"sv;
    constexpr std::array NUMBERS{
        "0", "-1", "255", "65536", "2147483647", "-2147483648", "99999999999999999999"};

    for (int edits = 1 + random_upto(rs, 2); edits > 0; --edits) {
        // May equal the length, so an edit can append and an empty text is no special case.
        const int at = random_upto(rs, isize(text) + 1);
        const int span = 1 + random_upto(rs, 6);
        // Drawn even for edits that ignore it, so each edit makes the same calls on rs.
        const int pick = random_upto(rs, 1 << 16);
        switch (random_upto(rs, 7)) {
        case 0:
            text.erase(at, span);
            break;
        case 1:
            text.resize(at);
            break;
        case 2:
            text.insert(at, text.substr(at, span));
            break;
        case 3:
            text.replace(at, 1, NUMBERS[pick % NUMBERS.size()]);
            break;
        case 4:
            text.replace(at, 1, 1, ALPHABET[pick % ALPHABET.size()]);
            break;
        default:
            // A character from elsewhere in the text is the likeliest to leave it well formed.
            if (!text.empty())
                text.replace(at, 1, 1, text[pick % text.size()]);
        }
    }
    return text;
}

std::vector<std::string> with_edge_numbers(std::string_view text, int places) {
    struct Span {
        std::size_t at, length;
    };
    std::vector<Span> numbers;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (text[at] == '-')
            ++at;
        // A minus sign counts only with a digit right after it: 3x-4--5 gives 3, -4 and -5.
        const std::size_t digits = at;
        while (at < text.size() && is_digit(text[at]))
            ++at;
        if (at > digits)
            numbers.push_back({start, at - start});
        else
            at = start + 1;
    }
    // Drops the middle. Of 8 numbers with 5 places, the first 2 and the last 3 stay.
    if (isize(numbers) > places)
        numbers.erase(numbers.begin() + places / 2, numbers.end() - (places - places / 2));

    std::vector<std::string> variants;
    // Each replacement is made in a new copy of the text, so the offsets hold whatever the length
    // of the edge number.
    for (const auto [at, length] : numbers)
        for (const std::string_view edge : EDGE_NUMBERS)
            variants.push_back(std::string(text).replace(at, length, edge));
    return variants;
}

}  // namespace corvinta::test
