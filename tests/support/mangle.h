#pragma once

#include "core/random.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvinta::test {

/// `text` with a few characters dropped, changed or repeated, or with a hostile number put in.
std::string mangled(std::string text, RandomState& rs);

/// The numbers just inside and just outside an int, and far beyond it either way.
inline constexpr std::array<std::string_view, 7> EDGE_NUMBERS{
    "-2147483648", "2147483647", "2147483648", "-2147483649", "-99999999999", "99999999999", "4294967296"};

/// `text` with one of its numbers, a sign included, replaced by each of the edge numbers in turn. Where there
/// are more than `places` numbers, the first and the last of them are taken.
std::vector<std::string> with_edge_numbers(std::string_view text, int places = 6);

}  // namespace corvinta::test
