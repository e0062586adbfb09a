/*
 * Routes the global operator new and delete through malloc and free while keeping three
 * process-wide counters. Each allocation adds its malloc_usable_size to the held bytes and offers
 * that total as the peak; a release subtracts the same measure, so the held figure balances.
 */
#include "testing/bench_support/AllocationCount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_allocations{0};
std::atomic<std::size_t> g_held{0};
std::atomic<std::size_t> g_peak{0};

// A failed exchange reloads peak, so the loop ends once another thread has stored a value at least
// as high.
void RaisePeak(std::size_t held) {
  std::size_t peak = g_peak.load(std::memory_order_relaxed);
  while (held > peak && !g_peak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
  }
}

// Out of line: g++ otherwise takes the replaced operator delete's free for a mismatch with operator new.
[[gnu::noinline]] void Release(void* p) noexcept {
  // Measured before free, while the block still exists.
  if (p) g_held.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may answer null, which would look like a failure.
  if (void* p = std::malloc(size ? size : 1)) {
    RaisePeak(g_held.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p));
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

namespace Tavrin::Testing {

long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

std::size_t PeakBytes() { return g_peak.load(std::memory_order_relaxed); }

std::size_t HeldBytes() { return g_held.load(std::memory_order_relaxed); }

void ResetPeakBytes() { g_peak.store(g_held.load(std::memory_order_relaxed), std::memory_order_relaxed); }

}  // namespace Tavrin::Testing
