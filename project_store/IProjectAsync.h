#pragma once
// The project store's service, resolved from IOC: its operations, facets and lock. Calls made directly here take no
// lock; callers that must not overlap with other users of the store call through Safe(), or hold LockAsync's releaser
// around a series of direct calls. The lock is not re-entrant: a holder must not call through Safe() (it would wait
// for itself).

#include "core/LockReleaser.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"
#include "project_store/IProjectAsyncSafe.h"
#include "project_store/IProjectState.h"
#include "project_store/IProjectUtils.h"

namespace Arbelt::QvSL {

class IProjectAsync : public IProjectAsyncSafe {
 public:
  virtual IProjectState& State() = 0;
  virtual IProjectUtils& Utils() = 0;
  // The locked form of this service.
  virtual IProjectAsyncSafe& Safe() = 0;
  // Completes once this caller holds the project lock; disposing the releaser releases it.
  virtual VornEngine::Task<QvCommon::LockReleaser> LockAsync(VornEngine::CancellationToken ct) = 0;
};

}  // namespace Arbelt::QvSL
