#pragma once
// The test model's hooks: they count their runs, so a test can see that each runs once, in the root routine only.

#include <atomic>
#include <memory>

namespace Arbelt::QvSL {

inline std::atomic<int> g_testBeforeWrites{0};
inline std::atomic<int> g_testAfterReads{0};

template <class Record>
void CountBeforeWrite(Record&) {
  ++g_testBeforeWrites;
}

template <class Record>
void CountAfterRead(const std::shared_ptr<Record>&) {
  ++g_testAfterReads;
}

}  // namespace Arbelt::QvSL
