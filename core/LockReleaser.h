#pragma once
// Holds Lock's one slot until disposed or destroyed. It is the platform's move-only releaser, so the slot is freed
// exactly once: a second Dispose does nothing and a copy cannot release it again.

#include "platform/engine/AsyncLock.h"

namespace Arbelt::QvCommon {

using LockReleaser = VornEngine::AsyncLock::Releaser;

}  // namespace Arbelt::QvCommon
