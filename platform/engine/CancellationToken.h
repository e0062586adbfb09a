#pragma once
// Cooperative cancellation: a source cancels, the tokens made from it tell their holders, who stop when they look
// or through a registered callback. Sources and tokens are handles to one shared state; copies see the same state.

#include <cstdint>
#include <functional>
#include <memory>

namespace VornEngine {

class CancellationState;

// Unregisters its callback when destroyed or disposed. A callback running on another thread at that moment is
// waited for, so whatever it touches may be torn down right after.
class [[nodiscard]] CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  ~CancellationRegistration();

  void Dispose();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::shared_ptr<CancellationState> state, std::uint64_t id);

  std::shared_ptr<CancellationState> m_state;
  std::uint64_t m_id = 0;
};

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  // ---- Asking ----
  bool IsCancellationRequested() const;
  bool CanBeCanceled() const { return m_state != nullptr; }
  // OperationCanceledException once cancellation was requested.
  void ThrowIfCancellationRequested() const;

  // ---- Being told ----
  // Runs the callback on the thread that cancels, in registration order; one that throws there is logged as an
  // exception and the rest still run. When cancellation was requested already, the callback runs at once on this
  // thread (its exception reaching the caller) and the registration is empty.
  CancellationRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<CancellationState> state) : m_state(std::move(state)) {}

  std::shared_ptr<CancellationState> m_state;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();

  // Callable from any thread; the callbacks run inside the first call, later calls do nothing.
  void Cancel();
  bool IsCancellationRequested() const;
  CancellationToken Token() const { return CancellationToken(m_state); }

  // A source that is cancelled as soon as either token is (at once when one already is), and can also be
  // cancelled by itself.
  static CancellationTokenSource CreateLinked(const CancellationToken& first, const CancellationToken& second);

 private:
  std::shared_ptr<CancellationState> m_state;
};

}  // namespace VornEngine
