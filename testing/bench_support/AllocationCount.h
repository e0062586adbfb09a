#pragma once
// Every allocation of the process, counted, so that a benchmark can show its steady state makes none. The source
// replaces the global operator new and delete of the whole binary, so it is linked (as tavrin_bench_allocations)
// only into the benchmark binaries that count, and never sits in a static library, where any use of operator new
// would pull it in.

namespace Tavrin::Testing {

// Allocations since the program started; safe on any thread.
long AllocationCount();

}  // namespace Tavrin::Testing
