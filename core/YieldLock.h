#pragma once
// A routine's wait for Lock's slot: frames keep waiting while the acquisition runs, a failed one rethrows in the
// routine, and the releaser is kept until Dispose. The platform's lock wait does exactly this.

#include "platform/engine/AsyncLock.h"

namespace Arbelt::QvCommon {

using YieldLock = VornEngine::LockWait;

}  // namespace Arbelt::QvCommon
