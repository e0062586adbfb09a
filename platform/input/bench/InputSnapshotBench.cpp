// The per-frame input snapshot: its cost for a busy frame, and that it allocates nothing once warmed up.

#include <benchmark/benchmark.h>

#include "platform/input/InputEvent.h"
#include "platform/input/InputState.h"
#include "testing/bench_support/AllocationCount.h"

namespace {

using namespace VornEngine;
using Tavrin::Testing::AllocationCount;
using Kind = InputEvent::Kind;

// Ten fingers down, moving and up again over three frames, with keys, the mouse, the wheel and typing in each.
void PushBusyFrame(InputState& state, int frame) {
  int step = frame % 3;
  for (int finger = 0; finger < 10; ++finger) {
    Vector2 at{100.0f + 30.0f * finger + static_cast<float>(step), 200.0f};
    Kind kind = step == 0 ? Kind::TouchBegan : step == 1 ? Kind::TouchMoved : Kind::TouchEnded;
    state.Push({.kind = kind, .fingerId = finger - 5, .position = at, .pressure = 0.5f});
  }
  for (KeyCode key : {KeyCode::A, KeyCode::S, KeyCode::LeftShift, KeyCode::UpArrow, KeyCode::Return}) {
    state.Push({.kind = Kind::KeyPressed, .key = key});
    state.Push({.kind = Kind::KeyReleased, .key = key});
  }
  state.Push({.kind = Kind::MouseMoved, .position = Vector2{static_cast<float>(frame % 640), 300.0f}});
  state.Push({.kind = Kind::MouseButtonPressed, .button = 0});
  state.Push({.kind = Kind::MouseButtonReleased, .button = 0});
  state.Push({.kind = Kind::MouseScrolled, .scroll = Vector2{0.0f, 1.0f}});
  state.PushText("typé");
}

void BM_SnapshotOfABusyFrame(benchmark::State& bench) {
  long start = AllocationCount();
  InputState state;
  int frame = 0;
  // Warm-up: every buffer grows to the busiest frame once.
  for (; frame < 6; ++frame) {
    PushBusyFrame(state, frame);
    state.TakeSnapshot(frame / 30.0, 1.0f / 30.0f);
  }
  long before = AllocationCount();
  for (auto _ : bench) {
    PushBusyFrame(state, frame);
    state.TakeSnapshot(frame / 30.0, 1.0f / 30.0f);
    benchmark::DoNotOptimize(state.TouchCount());
    benchmark::DoNotOptimize(state.GetAxis("Horizontal"));
    ++frame;
  }
  long allocations = AllocationCount() - before;
  // Non-zero, which shows the count sees the buffers grow.
  bench.counters["warm-up allocations"] = static_cast<double>(before - start);
  bench.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) bench.SkipWithError("the input snapshot allocated");
}
BENCHMARK(BM_SnapshotOfABusyFrame);

}  // namespace

