#pragma once
// Sets a flag for the duration of a scope and restores what it was, also when a handler throws: the re-entry guards
// and locks of the UI, the undo service, the modelling tool, the item controls and the bindings.

#include <utility>

namespace VornEngine {

class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag, bool value = true) : m_flag(flag), m_was(std::exchange(flag, value)) {}
  ~ScopedFlag() { m_flag = m_was; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  bool& m_flag;
  bool m_was;
};

}  // namespace VornEngine
