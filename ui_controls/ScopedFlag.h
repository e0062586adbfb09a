#pragma once
// Sets a flag for the duration of a scope and restores what it was, also when a handler throws: the selection locks,
// the guards against re-entrant moves of the item controls and the bindings' muted handlers.

#include <utility>

namespace Arbelt::UIControls {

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

}  // namespace Arbelt::UIControls
