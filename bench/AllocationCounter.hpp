#pragma once
// Counts heap allocations for the benchmarks that promise none per step or
// per frame. Include it in exactly one source file of a benchmark program:
// it replaces the global allocator (malloc-backed on purpose).
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> gAllocs{0};

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
