#include "samples/editor_examples/LockedCommand.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BusyScope.h"

namespace Tavrin::Samples {

VornEngine::Task<> RunLocked(Arbelt::QvSL::IProjectAsync& project, std::function<VornEngine::Task<>()> body) {
  const Arbelt::DaRevadi::BusyScope busy(Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>());
  // Tasks awaited by name, not as temporaries of the awaiting expression: the compiler destroys those twice across
  // the suspension.
  VornEngine::Task<Arbelt::QvCommon::LockReleaser> locking = project.LockAsync(VornEngine::CancellationToken::None());
  const Arbelt::QvCommon::LockReleaser releaser = co_await locking;
  VornEngine::Task<> running = body();
  co_await running;
}

}  // namespace Tavrin::Samples
