// The counting replacements of the global allocation functions (one definition per program).
#include "alloc_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts every call to the replaced array and non-array new, from any thread; relaxed order is
// enough because only the total is read.
std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request asks malloc for one byte, so that a null result is not mistaken for
    // failure and turned into bad_alloc.
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
}  // namespace

uint64_t glimrow::bench::Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
// Each delete form frees with free, since every block came from malloc in Allocate.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
