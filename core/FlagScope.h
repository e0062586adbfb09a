#pragma once
// Sets a flag for the length of a scope and clears it on every way out, also when a callback or a handler throws.

namespace Arbelt::QvCommon {

class FlagScope {
 public:
  explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
  ~FlagScope() { m_flag = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& m_flag;
};

}  // namespace Arbelt::QvCommon
