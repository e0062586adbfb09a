#include "samples/editor_examples/LockedCommand.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BusyScope.h"

namespace Tavrin::Samples {

VornEngine::Task<> RunLocked(Arbelt::QvSL::IProjectAsync& project, std::function<VornEngine::Task<>()> body) {
  const Arbelt::DaRevadi::BusyScope busy(Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>());
  const Arbelt::QvCommon::LockReleaser releaser = co_await project.LockAsync(VornEngine::CancellationToken::None());
  co_await body();
}

}  // namespace Tavrin::Samples
