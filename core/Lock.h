#pragma once
// A one-slot asynchronous lock (the project store's saves and loads take turns through it). Waiters are served in
// the order they asked, on any thread.

#include <functional>

#include "core/LockReleaser.h"
#include "platform/engine/AsyncLock.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"

namespace Arbelt::QvCommon {

class Lock {
 public:
  // ---- Taking the slot ----
  // Completes once the slot is held: locked runs then, released when the releaser is disposed (before the slot is
  // freed); either may be empty. A cancelled token ends the wait cancelled, without the slot.
  VornEngine::Task<LockReleaser> Wait(std::function<void()> locked = {}, std::function<void()> released = {},
                                      VornEngine::CancellationToken cancellation = {}) {
    return toLock.LockAsync(std::move(locked), std::move(released), std::move(cancellation));
  }
  bool IsLocked() const { return toLock.IsLocked(); }

 private:
  VornEngine::AsyncLock toLock;
};

}  // namespace Arbelt::QvCommon
