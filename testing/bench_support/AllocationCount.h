#pragma once
// Every allocation of the process, counted, so that a benchmark can show its steady state makes none, and the bytes
// held, so that a benchmark can show its peak memory. The source replaces the global operator new and delete of the
// whole binary, so it is linked (as tavrin_bench_allocations) only into the benchmark binaries that count, and never
// sits in a static library, where any use of operator new would pull it in. Memory C libraries take with malloc
// is not seen.

#include <cstddef>

namespace Tavrin::Testing {

// Allocations since the program started; safe on any thread.
long AllocationCount();

// The most bytes held through operator new at once since the last ResetPeakBytes (or the start), counted as the
// allocator hands them out; safe on any thread.
std::size_t PeakBytes();
// The bytes held through operator new now.
std::size_t HeldBytes();
// Starts a new peak from what is held now.
void ResetPeakBytes();

}  // namespace Tavrin::Testing
