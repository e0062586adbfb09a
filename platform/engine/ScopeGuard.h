#pragma once
// Runs a cleanup when the scope ends, on every path out of it, exceptions included.

#include <utility>

namespace VornEngine {

template <class F>
class ScopeGuard {
 public:
  explicit ScopeGuard(F cleanup) : m_cleanup(std::move(cleanup)) {}
  ~ScopeGuard() { m_cleanup(); }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

 private:
  F m_cleanup;
};

}  // namespace VornEngine
