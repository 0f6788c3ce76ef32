// Alone in its file, so that a sanitizer's own operator new can take its place at link time.
#include "core/malloc.h"

#include <new>

void* operator new(std::size_t size) {
    return corvinta::smalloc(size);
}

void operator delete(void* block) noexcept {
    corvinta::sfree(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    corvinta::sfree(block);
}
