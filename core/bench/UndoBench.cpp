#include <benchmark/benchmark.h>

#include "core/RuntimeUndo.h"

namespace Arbelt::QvCommon {
namespace {

void RecordOne(RuntimeUndo& undo) {
  undo.CreateRecord([](Record&) { return true; }, [](Record&) { return true; });
}

// A full history recorded, undone and redone, then 10,000 more groups pushed through the full ring.
void BM_UndoRing(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    RuntimeUndo undo(nullptr);
    state.ResumeTiming();
    for (int i = 0; i < RuntimeUndo::Limit; ++i) RecordOne(undo);
    while (undo.CanUndo()) undo.Undo();
    while (undo.CanRedo()) undo.Redo();
    for (int i = 0; i < 10000; ++i) RecordOne(undo);
    benchmark::DoNotOptimize(undo.CanUndo());
  }
}
BENCHMARK(BM_UndoRing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::QvCommon
