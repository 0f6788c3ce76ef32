// Descriptions write a list of bits as hexadecimal digits, four to a digit, the first in the highest place.
#pragma once

#include "core/scanner.h"

#include <optional>
#include <string>
#include <vector>

namespace corvinta {

enum class HexCase { lower, upper };

/// The last digit is filled up with zeros.
std::string write_hex_bits(const std::vector<bool>& bits, HexCase letters);

/// Reads just the digits that `count` bits take, in either case; nothing if there are too few.
std::optional<std::vector<bool>> read_hex_bits(Scanner& in, int count);

}  // namespace corvinta
