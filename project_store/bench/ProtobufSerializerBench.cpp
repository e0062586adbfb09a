// The serializer front against the record model's own routines on the same records: what the key lookup, the
// dispatch and the failure guard add to a call. Bars: at most 150 ns more per call for a small record (an asset
// item), within 5% of the routines' MB/s for a large one (a blend-shape frame of three million vectors), writing and
// reading. The bench links the model, which the store's library never does.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/AssetItem.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/RegisterSerializerTypes.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvSL::AssetItem;
using Arbelt::QvSL::ModelValue;
using Arbelt::QvSL::ProjectItem;
using Arbelt::QvSL::ProtobufSerializer;
using Arbelt::QvSL::QvSLTypeModel;
using Bytes = std::vector<std::uint8_t>;
using Frame = Arbelt::QvSL::PersistentBlendShapeFrame<Formats::Guid>;

// Times the same record written and read along two paths, directly through QvSLTypeModel and
// through ProtobufSerializer, so the gap between a pair of results is the cost of the front. The
// benchmarks are templates over the record type and take a maker function, while RoutineBytes
// gives the reference encoding behind the checks and the throughput figures. Each benchmark calls
// Front() before it makes a record, since that call also registers the types. Records are built
// outside the timed loops.
constexpr int VECTORS = 1'000'000;

// The static's initialiser runs on the first call alone, so types are registered once however
// often the library re-enters a benchmark. The serializer is not deleted and stays valid until the
// process ends.
ProtobufSerializer& Front() {
  static ProtobufSerializer* front = [] {
    Arbelt::QvSL::RegisterProjectStoreTypes();
    Arbelt::QvSL::RegisterSerializerTypes();
    return new ProtobufSerializer();
  }();
  return *front;
}

std::shared_ptr<ProjectItem> SmallRecord() {
  auto item = std::make_shared<AssetItem<std::int64_t>>();
  item->ID = 123456789;
  item->m_itemID = 42;
  item->SetName("Cube");
  item->Ext = ".qvprefab";
  return item;
}

// Built once and shared by the four large benchmarks, so none of them may change it. The fixed
// seed gives the same values on every run with one standard library.
std::shared_ptr<Frame> LargeRecord() {
  static const std::shared_ptr<Frame> frame = [] {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(0.5f, 100.0f);
    auto f = std::make_shared<Frame>();
    f->Weight = 0.75f;
    // In **array the first star follows the pointer to the field and the second reaches the array
    // made by emplace, so emplace has to come first.
    for (auto* array : {&f->DeltaVertices, &f->DeltaNormals, &f->DeltaTangents}) {
      array->emplace(VECTORS);
      // Braces evaluate left to right, which fixes the order in which the three coordinates are
      // drawn.
      for (VornEngine::Vector3& v : **array) v = {coordinate(random), coordinate(random), coordinate(random)};
    }
    return f;
  }();
  return frame;
}

template <class R>
Bytes RoutineBytes(const R& record) {
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  QvSLTypeModel::Write(record, writer);
  return bytes;
}

// R is deduced from the maker: &SmallRecord makes it ProjectItem although the object is an
// AssetItem, so the routine is entered through the base type.
template <class R>
void BM_WriteByRoutine(benchmark::State& state, std::shared_ptr<R> (*make)()) {
  // Called for its registration alone; the routine does not use the front.
  Front();
  const std::shared_ptr<R> record = make();
  const auto size = static_cast<std::int64_t>(RoutineBytes(*record).size());
  for (auto _ : state) {
    // A new vector each pass keeps its allocation in the timing, as the front also returns a new
    // vector per call.
    Bytes bytes;
    Formats::WireWriter writer(bytes);
    QvSLTypeModel::Write(*record, writer);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * size);
}

template <class R>
void BM_WriteByFront(benchmark::State& state, std::shared_ptr<R> (*make)()) {
  ProtobufSerializer& front = Front();
  const std::shared_ptr<R> record = make();
  const ModelValue value = ModelValue::Of(record);
  const Reflection::TypeInfo& type = Reflection::TypeOf<R>();
  const Bytes expected = RoutineBytes(*record);
  // Compared once, outside the timing. After SkipWithError the loop below does not run, so a front
  // with different output reports an error instead of a speed.
  if (front.Serialize(value, type) != expected) state.SkipWithError("the front wrote other bytes");
  for (auto _ : state) {
    Bytes bytes = front.Serialize(value, type);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(expected.size()));
}

template <class R>
void BM_ReadByRoutine(benchmark::State& state, std::shared_ptr<R> (*make)()) {
  Front();
  const std::shared_ptr<R> record = make();
  const Bytes bytes = RoutineBytes(*record);
  for (auto _ : state) {
    Formats::WireReader reader(bytes);
    // The empty pointer supplies the type R but no existing record, and the new reader starts
    // again at the first byte.
    auto read = QvSLTypeModel::Read(std::shared_ptr<R>(), reader);
    benchmark::DoNotOptimize(read.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

template <class R>
void BM_ReadByFront(benchmark::State& state, std::shared_ptr<R> (*make)()) {
  ProtobufSerializer& front = Front();
  const std::shared_ptr<R> record = make();
  const Bytes bytes = RoutineBytes(*record);
  const Reflection::TypeInfo& type = Reflection::TypeOf<R>();
  // Records are compared by writing the read one again: a field lost in reading would change the
  // bytes.
  if (front.Serialize(front.DeserializeBytes(bytes, type), type) != bytes) state.SkipWithError("the front read other");
  for (auto _ : state) {
    ModelValue read = front.DeserializeBytes(bytes, type);
    benchmark::DoNotOptimize(read.IsNothing());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

BENCHMARK_CAPTURE(BM_WriteByRoutine, SmallItem, &SmallRecord);
BENCHMARK_CAPTURE(BM_WriteByFront, SmallItem, &SmallRecord);
BENCHMARK_CAPTURE(BM_ReadByRoutine, SmallItem, &SmallRecord);
BENCHMARK_CAPTURE(BM_ReadByFront, SmallItem, &SmallRecord);
// The large runs report milliseconds; the small ones keep the default nanoseconds, the unit of
// their bar.
BENCHMARK_CAPTURE(BM_WriteByRoutine, LargeFrame, &LargeRecord)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteByFront, LargeFrame, &LargeRecord)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadByRoutine, LargeFrame, &LargeRecord)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadByFront, LargeFrame, &LargeRecord)->Unit(benchmark::kMillisecond);

}  // namespace
