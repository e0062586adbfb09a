// The component records of a scene: 10,000 objects' transform, mesh filter and mesh renderer (three materials
// each), then a camera and two lights as a live scene's records hold them, each record written as a top-level object record and read back, against libprotobuf's DynamicMessage over
// descriptors built for the same nesting (proto2, unpacked repeated fields) parsing the same bytes and serializing
// the same content (it orders fields by number, so its bytes differ but not their size); records per second. Also
// the copying of the same 30,003 live components into their records (ReadFrom) and back (WriteTo).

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
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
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
#include "serializer/bench/DescriptorFields.h"
#include "serializer/bench/ObjectRecordRuns.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Id = std::int64_t;
using Record = Arbelt::QvSL::PersistentObject<Id>;
namespace pb = google::protobuf;

// Sizes both halves of the benchmark, the records and the live scene, so that they handle the same
// number of components: 3 * 10,000 + 3 = 30,003. The position of a component in the scene is
// worked out from it too.
constexpr int OBJECTS = 10'000;
// A camera and two lights after the objects' components.
constexpr int RECORDS = 3 * OBJECTS + 3;

// A camera record as one copied from a live camera holds it: every nested record, all 32 layer distances.
std::shared_ptr<Record> CameraRecord() {
  // The lens shift and the scene are created with nothing set in them. That differs from leaving
  // them null: the nested record exists, and the anchor declares a field for each, 284 and 294.
  auto camera = std::make_shared<Arbelt::QvSL::PersistentCamera<Id>>();
  camera->name = "Main Camera";
  camera->enabled = true;
  camera->nearClipPlane = 0.3f;
  camera->farClipPlane = 1000;
  camera->fieldOfView = 60;
  camera->renderingPath = 1;
  camera->allowHDR = camera->allowMSAA = camera->useOcclusionCulling = true;
  camera->orthographicSize = 5;
  camera->transparencySortAxis = std::make_shared<Arbelt::QvSL::PersistentVector3<Id>>();
  camera->transparencySortAxis->z = 1;
  // All 32 bits set, so the masks take in every layer. A negative int32 is sign-extended to 64
  // bits in protobuf's encoding and takes ten bytes as a varint, so these fields weigh more than
  // their small value suggests.
  camera->cullingMask = camera->eventMask = -1;
  camera->cameraType = 1;
  camera->layerCullDistances = std::vector<float>(32, 0.0f);
  camera->backgroundColor = std::make_shared<Arbelt::QvSL::PersistentColor<Id>>();
  camera->backgroundColor->r = 0.19f;
  camera->backgroundColor->g = 0.3f;
  camera->backgroundColor->b = 0.47f;
  camera->clearFlags = 1;
  camera->sensorSize = std::make_shared<Arbelt::QvSL::PersistentVector2<Id>>();
  camera->sensorSize->x = 36;
  camera->sensorSize->y = 24;
  camera->lensShift = std::make_shared<Arbelt::QvSL::PersistentVector2<Id>>();
  camera->focalLength = 50;
  camera->scene = std::make_shared<Arbelt::QvSL::PersistentScene<Id>>();
  camera->stereoSeparation = 0.022f;
  camera->stereoConvergence = 10;
  return camera;
}

// A light record as one copied from a live light holds it.
std::shared_ptr<Record> LightRecord(std::int32_t type) {
  // The type goes into the name as well, so the two lights of the scene are "Light 1" and "Light
  // 2".
  auto light = std::make_shared<Arbelt::QvSL::PersistentLight<Id>>();
  light->name = "Light " + std::to_string(type);
  light->enabled = true;
  light->shadows = 2;
  light->shadowStrength = 1;
  light->shadowResolution = -1;
  light->layerShadowCullDistances = std::vector<float>(32, 0.0f);
  light->cookieSize = 10;
  light->type = type;
  light->spotAngle = 30;
  light->color = std::make_shared<Arbelt::QvSL::PersistentColor<Id>>();
  light->color->r = light->color->g = light->color->b = light->color->a = 1;
  light->colorTemperature = 6570;
  light->intensity = light->bounceIntensity = 1;
  light->shadowCustomResolution = -1;
  light->shadowBias = 0.05f;
  light->shadowNormalBias = 0.4f;
  light->shadowNearPlane = 0.2f;
  light->range = 10;
  light->bakingOutput = std::make_shared<Arbelt::QvSL::PersistentLightBakingOutput<Id>>();
  light->cullingMask = -1;
  return light;
}

// The records of the scene, transform, filter and renderer of each object in turn.
const std::vector<std::shared_ptr<Record>>& Records() {
  // Built once, on the first call, and kept until the program ends, so the writing and reading
  // cases all work on the same records.
  static const std::vector<std::shared_ptr<Record>> records = [] {
    // The fixed seed repeats the same coordinates from run to run of one build, which keeps the
    // sizes and timings of separate runs comparable.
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
      // Mesh ids run from 1 to 100 and then repeat: object 0 has mesh 1, object 99 has mesh 100
      // and object 100 has mesh 1 again.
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
      // The first id lies in 101 to 107 and the last in 201 to 213; object 20 gets 101 + 6 = 107,
      // 0 and 201 + 7 = 208. The 0 stands in the middle slot, where the live scene below has a
      // null material.
      renderer->sharedMaterials = std::vector<Id>{101 + i % 7, 0, 201 + i % 13};
      made.insert(made.end(), {transform, filter, renderer});
    }
    made.insert(made.end(), {CameraRecord(), LightRecord(1), LightRecord(2)});
    return made;
  }();
  return records;
}

// ---- The anchor's descriptors: the same nesting, proto2, ids as int64 ----

using BenchAnchors::AddField;

// Describes the records to libprotobuf at run time. Each base type's message holds its derived
// types, under numbers from 1025 up: a transform is Object 1029, Component 1026; a camera is
// Object 1029, Component 1028, Behaviour 1025. The numbers and types must follow those the records
// are written with. A field that matches none is kept as an unknown field and written back, so the
// sizes would still agree while the message did less work than it is timed for.
struct Anchor {
  Anchor() {
    using F = pb::FieldDescriptorProto;
    pb::FileDescriptorProto file;
    file.set_name("components.proto");
    // The package is why the type names given to AddField begin with ".bench."; the leading dot
    // marks a full name, which is looked up from the root.
    file.set_package("bench");
    // In proto2 an optional field remembers that it was present, so a zero found in the bytes is
    // written out again. Without that the anchor's output could come out shorter than its input.
    file.set_syntax("proto2");
    pb::DescriptorProto& vector = *file.add_message_type();
    vector.set_name("Vector");  // the three- and four-float vectors and the quaternion
    // Numbers the fields x = 256 to w = 259. One type can serve every vector, since a field that a
    // shorter vector lacks is simply absent. The one-letter string is a temporary that lasts to
    // the end of the statement, long enough because AddField copies the name.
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
    // The nesting runs from base to derived: the shared renderer fields lie in this message, and
    // the mesh renderer's own part hangs below it at 1025.
    pb::DescriptorProto& renderer = *file.add_message_type();
    renderer.set_name("Renderer");
    AddField(renderer, "meshRenderer", 1025, F::TYPE_MESSAGE, ".bench.MeshRenderer");
    AddField(renderer, "enabled", 261, F::TYPE_BOOL);
    AddField(renderer, "shadowCastingMode", 262, F::TYPE_INT32);
    AddField(renderer, "receiveShadows", 263, F::TYPE_BOOL);
    AddField(renderer, "sortingLayerName", 268, F::TYPE_STRING);
    AddField(renderer, "lightmapIndex", 274, F::TYPE_INT32);
    AddField(renderer, "lightmapScaleOffset", 276, F::TYPE_MESSAGE, ".bench.Vector");
    // Unpacked, so each id carries its own tag. The tag 281 * 8 = 2248 takes two bytes; ids 101, 0
    // and 201 take one, one and two, which makes 3 * 2 + 4 = 10 bytes for a renderer.
    AddField(renderer, "sharedMaterials", 281, F::TYPE_INT64, nullptr, true);
    pb::DescriptorProto& color = *file.add_message_type();
    color.set_name("Color");
    for (int i = 0; i < 4; ++i) AddField(color, std::string(1, "rgba"[i]).c_str(), 256 + i, F::TYPE_FLOAT);
    // A nested message that is present but empty still takes room: for the scene, a two-byte tag
    // and a length of 0, three bytes in all.
    file.add_message_type()->set_name("Empty");  // the scene and the baking output
    pb::DescriptorProto& camera = *file.add_message_type();
    camera.set_name("Camera");
    const std::pair<const char*, int> cameraFloats[] = {{"nearClipPlane", 256},     {"farClipPlane", 257},
                                                        {"fieldOfView", 258},       {"orthographicSize", 264},
                                                        {"depth", 269},             {"focalLength", 285},
                                                        {"stereoSeparation", 295},  {"stereoConvergence", 296}};
    for (const auto& [name, number] : cameraFloats) AddField(camera, name, number, F::TYPE_FLOAT);
    const std::pair<const char*, int> cameraInts[] = {
        {"renderingPath", 259}, {"cullingMask", 271}, {"eventMask", 272}, {"cameraType", 274}, {"clearFlags", 279}};
    for (const auto& [name, number] : cameraInts) AddField(camera, name, number, F::TYPE_INT32);
    AddField(camera, "allowHDR", 260, F::TYPE_BOOL);
    AddField(camera, "allowMSAA", 261, F::TYPE_BOOL);
    AddField(camera, "useOcclusionCulling", 276, F::TYPE_BOOL);
    AddField(camera, "transparencySortAxis", 268, F::TYPE_MESSAGE, ".bench.Vector");
    // Each distance takes a two-byte tag and a four-byte float, zeros included, so the 32 of a
    // camera come to 32 * 6 = 192 bytes.
    AddField(camera, "layerCullDistances", 275, F::TYPE_FLOAT, nullptr, true);
    AddField(camera, "backgroundColor", 278, F::TYPE_MESSAGE, ".bench.Color");
    AddField(camera, "sensorSize", 283, F::TYPE_MESSAGE, ".bench.Vector");
    AddField(camera, "lensShift", 284, F::TYPE_MESSAGE, ".bench.Vector");
    AddField(camera, "scene", 294, F::TYPE_MESSAGE, ".bench.Empty");
    pb::DescriptorProto& light = *file.add_message_type();
    light.set_name("Light");
    const std::pair<const char*, int> lightFloats[] = {
        {"shadowStrength", 257}, {"cookieSize", 262}, {"spotAngle", 272},        {"colorTemperature", 274},
        {"intensity", 275},      {"bounceIntensity", 276}, {"shadowBias", 278}, {"shadowNormalBias", 279},
        {"shadowNearPlane", 280}, {"range", 281}};
    for (const auto& [name, number] : lightFloats) AddField(light, name, number, F::TYPE_FLOAT);
    const std::pair<const char*, int> lightInts[] = {{"shadows", 256},
                                                     {"shadowResolution", 258},
                                                     {"type", 271},
                                                     {"shadowCustomResolution", 277},
                                                     {"cullingMask", 284}};
    for (const auto& [name, number] : lightInts) AddField(light, name, number, F::TYPE_INT32);
    AddField(light, "layerShadowCullDistances", 261, F::TYPE_FLOAT, nullptr, true);
    AddField(light, "color", 273, F::TYPE_MESSAGE, ".bench.Color");
    AddField(light, "bakingOutput", 283, F::TYPE_MESSAGE, ".bench.Empty");
    // Camera and light share this level because both have the enabled flag of their base; the
    // renderer has its own, at 261.
    pb::DescriptorProto& behaviour = *file.add_message_type();
    behaviour.set_name("Behaviour");
    AddField(behaviour, "camera", 1025, F::TYPE_MESSAGE, ".bench.Camera");
    AddField(behaviour, "light", 1026, F::TYPE_MESSAGE, ".bench.Light");
    AddField(behaviour, "enabled", 256, F::TYPE_BOOL);
    pb::DescriptorProto& component = *file.add_message_type();
    component.set_name("Component");
    AddField(component, "renderer", 1025, F::TYPE_MESSAGE, ".bench.Renderer");
    AddField(component, "transform", 1026, F::TYPE_MESSAGE, ".bench.Transform");
    AddField(component, "meshFilter", 1027, F::TYPE_MESSAGE, ".bench.MeshFilter");
    AddField(component, "behaviour", 1028, F::TYPE_MESSAGE, ".bench.Behaviour");
    pb::DescriptorProto& object = *file.add_message_type();
    object.set_name("Object");
    AddField(object, "name", 1, F::TYPE_STRING);
    AddField(object, "hideFlags", 2, F::TYPE_INT32);
    AddField(object, "component", 1029, F::TYPE_MESSAGE, ".bench.Component");
    // BuildFile returns null when the description does not hold together, such as a type name that
    // resolves to nothing or a number used twice in one message. There is then nothing to measure
    // against, so the run stops.
    if (!pool.BuildFile(file)) std::abort();
    // The prototype belongs to the factory, so it is a plain pointer here and must not be deleted.
    // Messages made from it have to be gone before the factory is.
    prototype = factory.GetPrototype(pool.FindMessageTypeByName("bench.Object"));
  }

  // Must stay declared before the factory: members are destroyed in reverse order, and the factory
  // works with descriptors that the pool owns.
  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
  const pb::Message* prototype = nullptr;
};

// A function's static is built on its first call. Runs calls this while it builds its own static,
// so the anchor is finished first and destroyed later, after the messages that Runs holds.
Anchor& TheAnchor() {
  static Anchor anchor;
  return anchor;
}

// The first case to call this pays for writing and parsing all the records once. That happens
// before the case enters its timed loop, so it does not show in the result.
const Arbelt::QvSL::Bench::ObjectRecordRuns& Runs() {
  static const Arbelt::QvSL::Bench::ObjectRecordRuns runs(Records(), *TheAnchor().prototype);
  return runs;
}

void BM_ComponentsWrite(benchmark::State& state) { Runs().Write(state); }
void BM_ComponentsWriteDynamicMessage(benchmark::State& state) { Runs().WriteDynamicMessage(state); }
void BM_ComponentsRead(benchmark::State& state) { Runs().Read(state); }
void BM_ComponentsReadDynamicMessage(benchmark::State& state) { Runs().ReadDynamicMessage(state); }

// An iteration is one pass over all 30,003 records, hence milliseconds.
BENCHMARK(BM_ComponentsWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentsWriteDynamicMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentsReadDynamicMessage)->Unit(benchmark::kMillisecond);

// ---- Copying the live components ----

void RegisterTypes() {
  // Handed to BenchEngine by the copying case; the four record cases above run without an engine.
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  VornEngine::RegisterGraphicsTypes();
}

// 10,000 objects with a moved transform, a filter of one of 100 meshes and a renderer of three of 20 materials, the
// meshes and materials mapped to identifiers, then a camera, a directional light and a spot light.
struct Scene {
  Scene() {
    // Meshes take places 0 to 99 and materials 100 to 119. The index sums and the static casts
    // below rely on this order.
    for (int i = 0; i < 100; ++i) assets.push_back(VornEngine::Mesh::Create());
    // The cast gives the null a type, so that the call is resolved as one with a shader.
    for (int i = 0; i < 20; ++i) assets.push_back(VornEngine::Material::Create(static_cast<VornEngine::Shader*>(nullptr)));
    // Meshes get the ids 1 to 100 and materials 101 to 120. Starting at 1 keeps them apart from 0,
    // the answer of the database's callback.
    for (std::size_t i = 0; i < assets.size(); ++i) db.RegisterDynamicResource(static_cast<Id>(i + 1), assets[i]);
    for (int i = 0; i < OBJECTS; ++i) {
      VornEngine::SceneObject* object = VornEngine::SceneObject::Create("object " + std::to_string(i));
      object->Transform()->SetLocalPosition({static_cast<float>(i), 0, 1});
      auto* filter = object->AddComponent<VornEngine::MeshFilter>();
      filter->SetSharedMesh(static_cast<VornEngine::Mesh*>(assets[i % 100]));
      auto* renderer = object->AddComponent<VornEngine::MeshRenderer>();
      // Object 7 gets the materials at 107 and, as 21 % 20 = 1, at 101, with a null between them.
      // For every tenth object both sums give the same material: object 10 has 110 twice.
      renderer->SetSharedMaterials({static_cast<VornEngine::Material*>(assets[100 + i % 20]), nullptr,
                                    static_cast<VornEngine::Material*>(assets[100 + (i * 3) % 20])});
      objects.push_back(object);
      // The order transform, filter, renderer is a rule: BM_ComponentsCopy picks the record for a
      // component by its index modulo 3. The casts make each Value from an Object pointer,
      // whatever the component's own type.
      components.insert(components.end(), {Reflection::Value(static_cast<VornEngine::Object*>(object->Transform())),
                                            Reflection::Value(static_cast<VornEngine::Object*>(filter)),
                                            Reflection::Value(static_cast<VornEngine::Object*>(renderer))});
    }
    VornEngine::SceneObject* viewer = VornEngine::SceneObject::Create("Main Camera");
    VornEngine::SceneObject* sun = VornEngine::SceneObject::Create("Sun");
    VornEngine::SceneObject* spot = VornEngine::SceneObject::Create("Spot");
    auto* sunLight = sun->AddComponent<VornEngine::Light>();
    sunLight->SetType(VornEngine::LightType::Directional);
    sunLight->SetShadows(VornEngine::LightShadows::Soft);
    auto* spotLight = spot->AddComponent<VornEngine::Light>();
    spotLight->SetType(VornEngine::LightType::Spot);
    objects.insert(objects.end(), {viewer, sun, spot});
    // Camera first, then the two lights, the order in which BM_ComponentsCopy lists its last three
    // records.
    components.insert(components.end(),
                      {Reflection::Value(static_cast<VornEngine::Object*>(viewer->AddComponent<VornEngine::Camera>())),
                       Reflection::Value(static_cast<VornEngine::Object*>(sunLight)),
                       Reflection::Value(static_cast<VornEngine::Object*>(spotLight))});
    // Registers the address of a member, so the scene must stay where it is until its destructor
    // takes the registration back.
    Arbelt::QvCommon::IOC::Register<Arbelt::QvSL::IAssetDB<Id>>(&db);
  }
  // The registration goes first, while the database still exists, and the objects go before the
  // meshes and materials they refer to.
  ~Scene() {
    Arbelt::QvCommon::IOC::Unregister<Arbelt::QvSL::IAssetDB<Id>>(&db);
    for (VornEngine::Object* object : objects) VornEngine::Object::DestroyImmediate(object);
    for (VornEngine::Object* asset : assets) VornEngine::Object::DestroyImmediate(asset);
  }
  // The callback answers 0 for whatever object it is given; the ids in use come from
  // RegisterDynamicResource.
  Arbelt::QvSL::AssetDB<Id> db{[](VornEngine::Object*) { return Id{0}; }};
  std::vector<VornEngine::Object*> assets;
  std::vector<VornEngine::Object*> objects;
  std::vector<Reflection::Value> components;
};

void BM_ComponentsCopy(benchmark::State& state) {
  // Declared before the scene, so the engine is up when the scene creates its objects and still
  // there when the scene's destructor destroys them.
  Tavrin::Testing::BenchEngine engine(RegisterTypes);
  Scene scene;
  Arbelt::QvSL::PersistentTransform<Id> transform;
  Arbelt::QvSL::PersistentMeshFilter<Id> filter;
  Arbelt::QvSL::PersistentMeshRenderer<Id> renderer;
  Arbelt::QvSL::PersistentCamera<Id> camera;
  Arbelt::QvSL::PersistentLight<Id> light;
  // One record of each kind serves all the components of that kind, so creating records is not
  // part of the time. The light stands twice in the second list because two lights end the scene.
  Record* records[] = {&transform, &filter, &renderer};
  Record* last[] = {&camera, &light, &light};
  const std::size_t objectComponents = 3 * OBJECTS;
  for (auto _ : state) {
    for (std::size_t i = 0; i < scene.components.size(); ++i) {
      // Index 4 gives 4 % 3 = 1, the filter; index 30,001 lies past the objects' 30,000 components
      // and gives last[1], the light. A component added to the scene needs its place in these
      // lists.
      Record& record = i < objectComponents ? *records[i % 3] : *last[i - objectComponents];
      // The record is written back to the component it was just read from, so each pass starts
      // from a scene in the same state.
      record.ReadFrom(scene.components[i]);
      record.WriteTo(scene.components[i]);
    }
  }
  // Seconds per component, both copies.
  state.counters["per component"] = benchmark::Counter(
      static_cast<double>(RECORDS), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The time is for all 30,003 components and the counter for one: 30 ms an iteration would read as
// about a microsecond per component.
BENCHMARK(BM_ComponentsCopy)->Unit(benchmark::kMillisecond);

}  // namespace
