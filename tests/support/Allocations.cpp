/*
 * Counts heap requests per thread by standing in for the C library's allocation functions, which
 * raise a thread-local counter and forward to glibc's internal entry points. Where a sanitizer
 * owns malloc, its hook raises the same counter instead. countAllocations takes the difference
 * across the call, so frees and other threads' requests do not show in it.
 */
#include "support/Allocations.h"

#include <cstddef>

namespace
{
thread_local int allocationCount = 0;
} // namespace

// NOLINTBEGIN: these names are the C library's and the sanitizers'
extern "C" {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer owns malloc, and reports each call here.
__attribute__ ((visibility ("default"))) void __sanitizer_malloc_hook (const volatile void*, size_t)
{
    ++allocationCount;
}
#else
    #pragma GCC visibility push(default)
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);

void* malloc (size_t size) noexcept
{
    ++allocationCount;
    return __libc_malloc (size);
}

void* calloc (size_t count, size_t size) noexcept
{
    ++allocationCount;
    return __libc_calloc (count, size);
}

void* realloc (void* memory, size_t size) noexcept
{
    // Counts once per call, whether the block moves, grows or shrinks.
    ++allocationCount;
    return __libc_realloc (memory, size);
}

void* aligned_alloc (size_t alignment, size_t size) noexcept
{
    ++allocationCount;
    return __libc_memalign (alignment, size);
}
    #pragma GCC visibility pop
#endif
}
// NOLINTEND

int Korvanth::Testing::countAllocations (const std::function<void()>& function)
{
    const auto before = allocationCount;
    function();
    return allocationCount - before;
}
