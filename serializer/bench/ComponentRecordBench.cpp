// The component records of a scene: 10,000 objects' transform, mesh filter and mesh renderer (three materials
// each), each record written as a top-level object record and read back, against libprotobuf's DynamicMessage over
// descriptors built for the same nesting (proto2, unpacked repeated fields) parsing the same bytes and serializing
// the same content (it orders fields by number, so its bytes differ but not their size); records per second. Also
// the copying of the same 30,000 live components into their records (ReadFrom) and back (WriteTo).

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/reflection/Value.h"
#include "project_store/AssetDB.h"
#include "serializer/QvSLTypeModel.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvSL::QvSLTypeModel;
using Bytes = std::vector<std::uint8_t>;
using Id = std::int64_t;
using Record = Arbelt::QvSL::PersistentObject<Id>;
namespace pb = google::protobuf;

constexpr int OBJECTS = 10'000;
constexpr int RECORDS = 3 * OBJECTS;

// The records of the scene, transform, filter and renderer of each object in turn.
const std::vector<std::shared_ptr<Record>>& Records() {
  static const std::vector<std::shared_ptr<Record>> records = [] {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
    std::vector<std::shared_ptr<Record>> made;
    for (int i = 0; i < OBJECTS; ++i) {
      auto transform = std::make_shared<Arbelt::QvSL::PersistentTransform<Id>>();
      transform->name = "object " + std::to_string(i);
      transform->position = {coordinate(random), coordinate(random), coordinate(random)};
      transform->rotation = VornEngine::Quaternion::Euler(coordinate(random), coordinate(random), 0);
      transform->localScale = {1, 1, 1};
      auto filter = std::make_shared<Arbelt::QvSL::PersistentMeshFilter<Id>>();
      filter->name = transform->name;
      filter->sharedMesh = 1 + i % 100;
      auto renderer = std::make_shared<Arbelt::QvSL::PersistentMeshRenderer<Id>>();
      renderer->name = transform->name;
      renderer->enabled = true;
      renderer->shadowCastingMode = 1;
      renderer->receiveShadows = true;
      renderer->sortingLayerName = "Default";
      renderer->lightmapIndex = -1;
      renderer->lightmapScaleOffset = std::make_shared<Arbelt::QvSL::PersistentVector4<Id>>();
      renderer->lightmapScaleOffset->x = renderer->lightmapScaleOffset->y = 1;
      renderer->sharedMaterials = std::vector<Id>{101 + i % 7, 0, 201 + i % 13};
      made.insert(made.end(), {transform, filter, renderer});
    }
    return made;
  }();
  return records;
}

// The records as written, one message after another, and where each ends.
struct Written {
  Bytes bytes;
  std::vector<std::size_t> ends;
};

void WriteAll(Written& out) {
  out.bytes.clear();
  out.ends.clear();
  for (const auto& record : Records()) {
    Formats::WireWriter writer(out.bytes);
    QvSLTypeModel::Write(*record, writer);
    out.ends.push_back(out.bytes.size());
  }
}

const Written& Source() {
  static const Written written = [] {
    Written w;
    WriteAll(w);
    return w;
  }();
  return written;
}

// ---- The anchor's descriptors: the same nesting, proto2, ids as int64 ----

void AddField(pb::DescriptorProto& message, const char* name, int number, pb::FieldDescriptorProto::Type type,
              const char* typeName = nullptr, bool repeated = false) {
  pb::FieldDescriptorProto& field = *message.add_field();
  field.set_name(name);
  field.set_number(number);
  field.set_type(type);
  field.set_label(repeated ? pb::FieldDescriptorProto::LABEL_REPEATED : pb::FieldDescriptorProto::LABEL_OPTIONAL);
  if (typeName) field.set_type_name(typeName);
}

struct Anchor {
  Anchor() {
    using F = pb::FieldDescriptorProto;
    pb::FileDescriptorProto file;
    file.set_name("components.proto");
    file.set_package("bench");
    file.set_syntax("proto2");
    pb::DescriptorProto& vector = *file.add_message_type();
    vector.set_name("Vector");  // the three- and four-float vectors and the quaternion
    for (int i = 0; i < 4; ++i) AddField(vector, std::string(1, "xyzw"[i]).c_str(), 256 + i, F::TYPE_FLOAT);
    pb::DescriptorProto& transform = *file.add_message_type();
    transform.set_name("Transform");
    AddField(transform, "position", 256, F::TYPE_MESSAGE, ".bench.Vector");
    AddField(transform, "rotation", 263, F::TYPE_MESSAGE, ".bench.Vector");
    AddField(transform, "localScale", 265, F::TYPE_MESSAGE, ".bench.Vector");
    pb::DescriptorProto& filter = *file.add_message_type();
    filter.set_name("MeshFilter");
    AddField(filter, "sharedMesh", 256, F::TYPE_INT64);
    pb::DescriptorProto& meshRenderer = *file.add_message_type();
    meshRenderer.set_name("MeshRenderer");
    AddField(meshRenderer, "additionalVertexStreams", 256, F::TYPE_INT64);
    pb::DescriptorProto& renderer = *file.add_message_type();
    renderer.set_name("Renderer");
    AddField(renderer, "meshRenderer", 1025, F::TYPE_MESSAGE, ".bench.MeshRenderer");
    AddField(renderer, "enabled", 261, F::TYPE_BOOL);
    AddField(renderer, "shadowCastingMode", 262, F::TYPE_INT32);
    AddField(renderer, "receiveShadows", 263, F::TYPE_BOOL);
    AddField(renderer, "sortingLayerName", 268, F::TYPE_STRING);
    AddField(renderer, "lightmapIndex", 274, F::TYPE_INT32);
    AddField(renderer, "lightmapScaleOffset", 276, F::TYPE_MESSAGE, ".bench.Vector");
    AddField(renderer, "sharedMaterials", 281, F::TYPE_INT64, nullptr, true);
    pb::DescriptorProto& component = *file.add_message_type();
    component.set_name("Component");
    AddField(component, "renderer", 1025, F::TYPE_MESSAGE, ".bench.Renderer");
    AddField(component, "transform", 1026, F::TYPE_MESSAGE, ".bench.Transform");
    AddField(component, "meshFilter", 1027, F::TYPE_MESSAGE, ".bench.MeshFilter");
    pb::DescriptorProto& object = *file.add_message_type();
    object.set_name("Object");
    AddField(object, "name", 1, F::TYPE_STRING);
    AddField(object, "hideFlags", 2, F::TYPE_INT32);
    AddField(object, "component", 1029, F::TYPE_MESSAGE, ".bench.Component");
    if (!pool.BuildFile(file)) std::abort();
    prototype = factory.GetPrototype(pool.FindMessageTypeByName("bench.Object"));
  }

  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
  const pb::Message* prototype = nullptr;
};

Anchor& TheAnchor() {
  static Anchor anchor;
  return anchor;
}

// The anchor's messages of the same content, parsed from the routines' bytes once.
const std::vector<std::unique_ptr<pb::Message>>& AnchorMessages() {
  static const std::vector<std::unique_ptr<pb::Message>> messages = [] {
    std::vector<std::unique_ptr<pb::Message>> parsed;
    std::size_t start = 0;
    for (std::size_t end : Source().ends) {
      parsed.emplace_back(TheAnchor().prototype->New());
      if (!parsed.back()->ParseFromArray(Source().bytes.data() + start, static_cast<int>(end - start))) std::abort();
      start = end;
    }
    return parsed;
  }();
  return messages;
}

void Count(benchmark::State& state) {
  state.counters["records/s"] = benchmark::Counter(RECORDS, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ComponentsWrite(benchmark::State& state) {
  Written out;
  out.bytes.reserve(Source().bytes.size());
  for (auto _ : state) {
    WriteAll(out);
    benchmark::DoNotOptimize(out.bytes.data());
  }
  if (out.bytes != Source().bytes) std::abort();
  Count(state);
}

void BM_ComponentsWriteDynamicMessage(benchmark::State& state) {
  const auto& messages = AnchorMessages();
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (const auto& message : messages) message->AppendToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  if (out.size() != Source().bytes.size()) std::abort();
  Count(state);
}

void BM_ComponentsRead(benchmark::State& state) {
  const Written& source = Source();
  for (auto _ : state) {
    std::size_t start = 0;
    for (std::size_t end : source.ends) {
      Formats::WireReader reader(std::span<const std::uint8_t>(source.bytes.data() + start, end - start));
      benchmark::DoNotOptimize(QvSLTypeModel::Read(std::shared_ptr<Record>(), reader));
      start = end;
    }
  }
  Count(state);
}

void BM_ComponentsReadDynamicMessage(benchmark::State& state) {
  const Written& source = Source();
  const pb::Message* prototype = TheAnchor().prototype;
  for (auto _ : state) {
    std::size_t start = 0;
    for (std::size_t end : source.ends) {
      std::unique_ptr<pb::Message> message(prototype->New());
      if (!message->ParseFromArray(source.bytes.data() + start, static_cast<int>(end - start))) std::abort();
      benchmark::DoNotOptimize(message.get());
      start = end;
    }
  }
  Count(state);
}

BENCHMARK(BM_ComponentsWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentsWriteDynamicMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentsReadDynamicMessage)->Unit(benchmark::kMillisecond);

// ---- Copying the live components ----

void RegisterTypes() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  VornEngine::RegisterGraphicsTypes();
}

// 10,000 objects with a moved transform, a filter of one of 100 meshes and a renderer of three of 20 materials, the
// meshes and materials mapped to identifiers.
struct Scene {
  Scene() {
    for (int i = 0; i < 100; ++i) assets.push_back(VornEngine::Mesh::Create());
    for (int i = 0; i < 20; ++i) assets.push_back(VornEngine::Material::Create(static_cast<VornEngine::Shader*>(nullptr)));
    for (std::size_t i = 0; i < assets.size(); ++i) db.RegisterDynamicResource(static_cast<Id>(i + 1), assets[i]);
    for (int i = 0; i < OBJECTS; ++i) {
      VornEngine::SceneObject* object = VornEngine::SceneObject::Create("object " + std::to_string(i));
      object->Transform()->SetLocalPosition({static_cast<float>(i), 0, 1});
      auto* filter = object->AddComponent<VornEngine::MeshFilter>();
      filter->SetSharedMesh(static_cast<VornEngine::Mesh*>(assets[i % 100]));
      auto* renderer = object->AddComponent<VornEngine::MeshRenderer>();
      renderer->SetSharedMaterials({static_cast<VornEngine::Material*>(assets[100 + i % 20]), nullptr,
                                    static_cast<VornEngine::Material*>(assets[100 + (i * 3) % 20])});
      objects.push_back(object);
      components.insert(components.end(), {Reflection::Value(static_cast<VornEngine::Object*>(object->Transform())),
                                            Reflection::Value(static_cast<VornEngine::Object*>(filter)),
                                            Reflection::Value(static_cast<VornEngine::Object*>(renderer))});
    }
    Arbelt::QvCommon::IOC::Register<Arbelt::QvSL::IAssetDB<Id>>(&db);
  }
  ~Scene() {
    Arbelt::QvCommon::IOC::Unregister<Arbelt::QvSL::IAssetDB<Id>>(&db);
    for (VornEngine::Object* object : objects) VornEngine::Object::DestroyImmediate(object);
    for (VornEngine::Object* asset : assets) VornEngine::Object::DestroyImmediate(asset);
  }
  Arbelt::QvSL::AssetDB<Id> db{[](VornEngine::Object*) { return Id{0}; }};
  std::vector<VornEngine::Object*> assets;
  std::vector<VornEngine::Object*> objects;
  std::vector<Reflection::Value> components;
};

void BM_ComponentsCopy(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterTypes);
  Scene scene;
  Arbelt::QvSL::PersistentTransform<Id> transform;
  Arbelt::QvSL::PersistentMeshFilter<Id> filter;
  Arbelt::QvSL::PersistentMeshRenderer<Id> renderer;
  Record* records[] = {&transform, &filter, &renderer};
  for (auto _ : state) {
    for (std::size_t i = 0; i < scene.components.size(); ++i) {
      Record& record = *records[i % 3];
      record.ReadFrom(scene.components[i]);
      record.WriteTo(scene.components[i]);
    }
  }
  // Seconds per component, both copies.
  state.counters["per component"] = benchmark::Counter(
      static_cast<double>(RECORDS), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ComponentsCopy)->Unit(benchmark::kMillisecond);

}  // namespace
