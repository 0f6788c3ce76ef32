#pragma once

#include "core/random.h"

#include <string>

namespace corvinta::test {

/// `text` with a few characters dropped, changed or repeated, or with a hostile number put in.
std::string mangled(std::string text, RandomState& rs);

}  // namespace corvinta::test
