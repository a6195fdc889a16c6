/*
 * Counts the heap allocations of the process by standing in for the allocator and handing the real
 * work to glibc. Both totals only ever grow: a free lowers neither, so they tell how often memory
 * was asked for, not how much is live. A block from operator new passes through the malloc defined
 * here and so raises both counters. To measure a stretch of work, read the totals before and after
 * it and subtract.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// glibc's own entry points; the definitions below take the place of the public ones for the
// whole process (Cairo, pixman, Pango and GLib included), so every allocation is counted.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t n, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {
// Constant-initialised, so an allocation made before any static constructor runs is still counted.
// Relaxed order is enough, as no other data is published through the counters.
std::atomic<std::uint64_t> g_count{0};
std::atomic<std::uint64_t> g_newCount{0};
}

namespace bench {
std::uint64_t allocationCount() { return g_count.load(std::memory_order_relaxed); }
std::uint64_t newCount() { return g_newCount.load(std::memory_order_relaxed); }
}  // namespace bench

extern "C" {

void* malloc(std::size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

void* calloc(std::size_t n, std::size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(n, size);
}

void* realloc(void* p, std::size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}

void free(void* p) { __libc_free(p); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  void* p = __libc_memalign(alignment, size);
  // The error is the return value here, and *out keeps its old content.
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}

}  // extern "C"

void* operator new(std::size_t size) {
  g_newCount.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, so an empty request asks for one byte and null can only mean
  // failure.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
