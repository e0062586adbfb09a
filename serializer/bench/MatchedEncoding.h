#pragma once
// The bytes a benchmark's two writers give for its source, the model's routines and the hand-written code: their
// timings compare like with like only while both write the same bytes, so the run stops when they do not.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Arbelt::QvSL::Bench {

using Bytes = std::vector<std::uint8_t>;

template <class Source>
Bytes MatchedEncoding(const Source& source, void (*withModel)(const Source&, Bytes&),
                      void (*byHand)(const Source&, Bytes&), const char* routines) {
  Bytes ours;
  Bytes theirs;
  withModel(source, ours);
  byHand(source, theirs);
  if (ours != theirs) {
    std::fprintf(stderr, "The %s routines and the hand-written code give different bytes\n", routines);
    std::abort();
  }
  return ours;
}

}  // namespace Arbelt::QvSL::Bench
