// Costs of the type map on the store's paths: every saved object asks for its record type and Guid, every loaded
// one for the type behind a Guid. Bar: ToPersistentType, ToGuid and ToType < 100 ns each, with the full table.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "mesh/RegisterMeshTypes.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/TypeInfo.h"
#include "project_store/TypeMap.h"
#include "project_store/TypeMapRows.h"
#include "serializer/RegisterSerializerTypes.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvSL::TypeMap;
using Reflection::TypeInfo;

// The keys each lookup is asked for, taken in turn: the saved types, their records for the map's TID, the Guids.
struct Keys {
  std::vector<const TypeInfo*> saved;
  std::vector<const TypeInfo*> records;
  std::vector<Formats::Guid> guids;
};

template <class TID>
Keys KeysOf(TypeMap<TID>& map) {
  namespace Rows = Arbelt::QvSL::TypeMapRows;
  const Arbelt::QvSL::TypeMapRow rows[] = {Rows::Object(),     Rows::SceneObject(), Rows::Component(),
                                           Rows::Transform(),  Rows::RuntimePrefab(), Rows::Vector3(),
                                           Rows::Vector4(),    Rows::Color(),       Rows::Quaternion(),
                                           Rows::VornEvent(), Rows::VornEventBase()};
  Keys keys;
  for (const auto& row : rows) {
    keys.saved.push_back(row.vornType);
    keys.records.push_back(map.ToPersistentType(row.vornType));
    keys.guids.push_back(row.vornTypeGuid);
    keys.guids.push_back(row.persistentTypeGuid);
  }
  return keys;
}

template <class TID>
void Lookups(benchmark::State& state) {
  // The full table names the kinds of every layer, the editor's components among them: the whole start-up runs (it
  // installs the table as well).
  // The full table names the editable mesh's and the palette's types besides the record model's.
  Tavrin::Testing::BenchEngine engine([] {
    Arbelt::QvSL::RegisterSerializerTypes();
    Arbelt::PlykitIntegration::RegisterMeshTypes();
  });
  TypeMap<TID> map;
  const Keys keys = KeysOf(map);
  std::size_t i = 0;
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0: benchmark::DoNotOptimize(map.ToPersistentType(keys.saved[i % keys.saved.size()])); break;
      case 1: benchmark::DoNotOptimize(map.ToGuid(keys.records[i % keys.records.size()])); break;
      default: benchmark::DoNotOptimize(map.ToType(keys.guids[i % keys.guids.size()]));
    }
    ++i;
  }
  state.SetLabel("bar < 100 ns");
}
BENCHMARK(Lookups<std::int64_t>)->ArgName("ToPersistentType_ToGuid_ToType")->DenseRange(0, 2);
BENCHMARK(Lookups<Formats::Guid>)->ArgName("ToPersistentType_ToGuid_ToType")->DenseRange(0, 2);

}  // namespace
