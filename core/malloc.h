// The one road to memory. The program's operator new takes it too, so no container sees a failure.
#pragma once

#include <cstddef>

namespace corvinta {

/// Never null: when memory runs out the host is told and the program ends.
[[nodiscard]] void* smalloc(std::size_t size);
[[nodiscard]] void* srealloc(void* block, std::size_t size);
void sfree(void* block);

}  // namespace corvinta
