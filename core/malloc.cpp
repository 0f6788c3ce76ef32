#include "core/malloc.h"

#include "core/host.h"

#include <algorithm>
#include <cstdlib>

namespace corvinta {
namespace {

void* or_die(void* block) {
    if (!block) {
        host::fatal("out of memory");
        std::_Exit(EXIT_FAILURE);
    }
    return block;
}

/// The platform may answer a request for no bytes with null, which would read as a failure.
std::size_t at_least_one(std::size_t size) {
    return std::max<std::size_t>(size, 1);
}

}  // namespace

void* smalloc(std::size_t size) {
    return or_die(std::malloc(at_least_one(size)));
}

void* srealloc(void* block, std::size_t size) {
    return or_die(std::realloc(block, at_least_one(size)));
}

void sfree(void* block) {
    std::free(block);
}

}  // namespace corvinta
