// The editable mesh's record: a plane of 100,000 quad faces (400,000 positions and UVs) copied from its live
// component into a record (ReadFrom), written, read back from none and written into a new component (WriteTo), each
// step alone and the whole round trip; and the record's write and read against libprotobuf's DynamicMessage over
// descriptors of the same nesting (proto2, unpacked repeated fields) serializing and parsing the same bytes.

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/reflection/Value.h"
#include "project_store/AssetDB.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/RegisterSerializerTypes.h"
#include "serializer/bench/DescriptorFields.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::PKMesh;
using Arbelt::QvSL::QvSLTypeModel;
using Bytes = std::vector<std::uint8_t>;
using Id = std::int64_t;
using Record = Arbelt::QvSL::PersistentPKMesh<Id>;
namespace pb = google::protobuf;

constexpr int COLUMNS = 250;
constexpr int ROWS = 400;  // 100,000 quads

Reflection::Value ValueOf(VornEngine::Object* object) { return Reflection::Value(object); }

struct Scene {
  Scene()
      : engine([] {
          Arbelt::QvSL::RegisterSerializerTypes();
          Arbelt::PlykitIntegration::RegisterMeshTypes();
        }) {
    Arbelt::QvCommon::IOC::Register<Arbelt::QvSL::IAssetDB<Id>>(&db);
    Plykit::PolyMeshComponent* package = Plykit::CreateMeshObject(
        Plykit::ShapeGenerator::Plane(Plykit::PivotLocation::Center, COLUMNS, ROWS, COLUMNS - 1, ROWS - 1), "Plane");
    mesh = package->SceneObject()->AddComponent<PKMesh>();
    record.ReadFrom(ValueOf(mesh));
    Formats::WireWriter writer(bytes);
    QvSLTypeModel::Write(record, writer);
  }
  ~Scene() {
    VornEngine::Object::DestroyImmediate(mesh->SceneObject());
    Arbelt::QvCommon::IOC::Unregister<Arbelt::QvSL::IAssetDB<Id>>(&db);
  }

  // A new object holding a new editable mesh; the caller destroys it.
  static PKMesh* NewMesh() { return VornEngine::SceneObject::Create("Restored")->AddComponent<PKMesh>(); }

  Tavrin::Testing::BenchEngine engine;
  Arbelt::QvSL::AssetDB<Id> db{[](VornEngine::Object*) { return Id{0}; }};
  PKMesh* mesh = nullptr;
  Record record;
  Bytes bytes;
};

void Count(benchmark::State& state, const Scene& scene) {
  const double megabytes = static_cast<double>(scene.bytes.size()) / 1e6;
  state.counters["MB"] = megabytes;
  state.counters["MB/s"] = benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PKMeshRecordCopyOut(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    Record record;
    record.ReadFrom(ValueOf(scene.mesh));
    benchmark::DoNotOptimize(record.Faces);
  }
}

void BM_PKMeshRecordWrite(benchmark::State& state) {
  Scene scene;
  Bytes out;
  out.reserve(scene.bytes.size());
  for (auto _ : state) {
    out.clear();
    Formats::WireWriter writer(out);
    QvSLTypeModel::Write(scene.record, writer);
    benchmark::DoNotOptimize(out.data());
  }
  if (out != scene.bytes) std::abort();
  Count(state, scene);
}

void BM_PKMeshRecordRead(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    Formats::WireReader reader(scene.bytes);
    benchmark::DoNotOptimize(QvSLTypeModel::Read(std::shared_ptr<Record>(), reader));
  }
  Count(state, scene);
}

void BM_PKMeshRecordCopyIn(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    state.PauseTiming();
    PKMesh* fresh = Scene::NewMesh();
    state.ResumeTiming();
    scene.record.WriteTo(ValueOf(fresh));
    state.PauseTiming();
    VornEngine::Object::DestroyImmediate(fresh->SceneObject());
    state.ResumeTiming();
  }
}

// Copied out, written, read back from none and written into a new component.
void BM_PKMeshRecordRoundTrip(benchmark::State& state) {
  Scene scene;
  Bytes out;
  for (auto _ : state) {
    state.PauseTiming();
    PKMesh* fresh = Scene::NewMesh();
    out.clear();
    state.ResumeTiming();
    Record record;
    record.ReadFrom(ValueOf(scene.mesh));
    Formats::WireWriter writer(out);
    QvSLTypeModel::Write(record, writer);
    Formats::WireReader reader(out);
    QvSLTypeModel::Read(std::shared_ptr<Record>(), reader)->WriteTo(ValueOf(fresh));
    state.PauseTiming();
    VornEngine::Object::DestroyImmediate(fresh->SceneObject());
    state.ResumeTiming();
  }
}

// ---- The anchor: the same message as a DynamicMessage ----

using BenchAnchors::AddField;

struct Anchor {
  Anchor() {
    using F = pb::FieldDescriptorProto;
    pb::FileDescriptorProto file;
    file.set_name("pkmesh.proto");
    file.set_package("bench");
    file.set_syntax("proto2");
    pb::DescriptorProto& vector = *file.add_message_type();
    vector.set_name("Vector");  // the two- and three-float vectors
    for (int i = 0; i < 3; ++i) AddField(vector, std::string(1, "xyz"[i]).c_str(), 256 + i, F::TYPE_FLOAT);
    pb::DescriptorProto& face = *file.add_message_type();
    face.set_name("Face");
    AddField(face, "Indexes", 256, F::TYPE_INT32, nullptr, true);
    AddField(face, "SubmeshIndex", 257, F::TYPE_INT32);
    AddField(face, "TextureGroup", 258, F::TYPE_INT32);
    AddField(face, "IsManualUV", 259, F::TYPE_BOOL);
    pb::DescriptorProto& mesh = *file.add_message_type();
    mesh.set_name("Mesh");
    AddField(mesh, "Faces", 256, F::TYPE_MESSAGE, ".bench.Face", true);
    AddField(mesh, "Positions", 257, F::TYPE_MESSAGE, ".bench.Vector", true);
    AddField(mesh, "Textures", 258, F::TYPE_MESSAGE, ".bench.Vector", true);
    if (!pool.BuildFile(file)) std::abort();
    prototype = factory.GetPrototype(pool.FindMessageTypeByName("bench.Mesh"));
  }

  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
  const pb::Message* prototype = nullptr;
};

void BM_PKMeshDynamicMessageWrite(benchmark::State& state) {
  Scene scene;
  Anchor anchor;
  std::unique_ptr<pb::Message> message(anchor.prototype->New());
  if (!message->ParseFromArray(scene.bytes.data(), static_cast<int>(scene.bytes.size()))) std::abort();
  std::string out;
  for (auto _ : state) {
    out.clear();
    message->AppendToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  if (out.size() != scene.bytes.size()) std::abort();
  Count(state, scene);
}

void BM_PKMeshDynamicMessageRead(benchmark::State& state) {
  Scene scene;
  Anchor anchor;
  for (auto _ : state) {
    std::unique_ptr<pb::Message> message(anchor.prototype->New());
    if (!message->ParseFromArray(scene.bytes.data(), static_cast<int>(scene.bytes.size()))) std::abort();
    benchmark::DoNotOptimize(message.get());
  }
  Count(state, scene);
}

BENCHMARK(BM_PKMeshRecordCopyOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshRecordWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshDynamicMessageWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshRecordRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshDynamicMessageRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshRecordCopyIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshRecordRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
