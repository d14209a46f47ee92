#pragma once

#include <cstdlib>
#include <new>

// Replaces the program's allocator, so only one file of a program may include it.

namespace wardwell {

/// How many allocations this thread has made so far.
inline thread_local std::size_t AllocationCount = 0;

} // namespace wardwell

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++wardwell::AllocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
