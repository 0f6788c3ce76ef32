// The coverage-guided fuzz target over all games. tools/fuzz builds and runs it.
#include "tests/support/ordeal.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvinta::test::run_ordeal({reinterpret_cast<const char*>(data), size});
    return 0;
}
