/*
 * Times IOC::Resolve for an interface with a registered instance; registering stays outside the
 * loop and is undone afterwards, so later benches in the process don't find the service.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "core/IOC.h"

namespace Arbelt::QvCommon {
namespace {

class IBenchService {
 public:
  virtual ~IBenchService() = default;
};
class BenchService : public IBenchService {};

void BM_IOCResolveRegistered(benchmark::State& state) {
  auto service = std::make_shared<BenchService>();
  IOC::Register<IBenchService>(service);
  for (auto _ : state) benchmark::DoNotOptimize(IOC::Resolve<IBenchService>());
  IOC::Unregister<IBenchService>(service);
}
BENCHMARK(BM_IOCResolveRegistered);

}  // namespace
}  // namespace Arbelt::QvCommon
