#pragma once
// Our work and a reference library's doing the same job, timed by turns inside one benchmark case, so that both
// meet the same load, the same allocator state and the same caches. The order swaps every iteration (whichever runs
// second finds the other's memory already faulted in), and the counters carry each side's median time per run in
// the given unit and their ratio, ours over theirs: the figure the speed bars are set in.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace Tavrin::Bench {

// Seconds that `work` takes.
template <typename Work>
double Timed(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `ours` and `theirs` each run once per call and answer the seconds of what is to be compared (set-up they need
// outside it stays out of the figure); `runs` is how many jobs a call does, `unit` the seconds of the counters'
// unit (1e-3 for ms, 1e-9 for ns).
template <typename Ours, typename Theirs>
void RunSideBySide(benchmark::State& state, Ours&& ours, Theirs&& theirs, double runs, double unit) {
  std::vector<double> oursTimes, theirTimes;
  bool oursFirst = true;
  for (auto _ : state) {
    if (oursFirst) {
      oursTimes.push_back(ours());
      theirTimes.push_back(theirs());
    } else {
      theirTimes.push_back(theirs());
      oursTimes.push_back(ours());
    }
    oursFirst = !oursFirst;
  }
  const auto median = [](std::vector<double>& times) {
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    return times[times.size() / 2];
  };
  if (oursTimes.empty()) return;
  const double oursMedian = median(oursTimes), theirMedian = median(theirTimes);
  state.counters["ours"] = oursMedian / runs / unit;
  state.counters["theirs"] = theirMedian / runs / unit;
  state.counters["ratio"] = oursMedian / theirMedian;
}

}  // namespace Tavrin::Bench
