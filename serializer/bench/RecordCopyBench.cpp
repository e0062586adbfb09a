// The generated copying between a live component and its record against the same copying written by hand (direct
// member assignments with the same ToID/FromID calls), over a component of ten members: two references and a nested
// vector among them. Each iteration copies one of a thousand components into its record (ReadFrom) and back
// (WriteTo); the time per iteration is the time per record.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/reflection/Value.h"
#include "project_store/AssetDB.h"
#include "serializer/base/BenchRecord.h"
#include "serializer/bench/BenchCopyTypes.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvSL::AssetDB;
using Arbelt::QvSL::BenchRecord;
using Arbelt::QvSL::BenchVector;
using Arbelt::QvSL::IAssetDB;
using Arbelt::QvSL::CopyBench::BenchAsset;
using Arbelt::QvSL::CopyBench::BenchComponent;
using Arbelt::QvSL::CopyBench::Finish;
using Arbelt::QvCommon::IOC;
using Record = BenchRecord<std::int64_t>;
using Tavrin::Testing::BenchEngine;
using VornEngine::Object;

// The two numbers give each component 100 copies, since the loop walks through all thousand in
// turn.
constexpr int COMPONENTS = 1000;
constexpr int COPIES = 100000;

// Handed to BenchEngine, which needs it before a Scene can create anything. The module is declared
// last, as its two types name engine types as their bases.
void RegisterTypes() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("RecordCopyBench");
  module.Component<BenchComponent, VornEngine::Component>("Bench", "BenchComponent");
  module.Component<BenchAsset, VornEngine::DataAsset>("Bench", "BenchAsset");
}

// The value refers to a live object, so a constant value still gives a component that can be
// changed, which WriteByHand needs. A value of another type throws and is never returned as null.
BenchComponent& Saved(const Reflection::Value& object) {
  if (auto* component = object.ReferenceAs<BenchComponent>()) return *component;
  throw VornEngine::InvalidCastException("not a bench component");
}

// The copying by hand: the same steps the generated record takes, member by member.
void ReadByHand(Record& record, const Reflection::Value& object) {
  const BenchComponent& saved = Saved(object);
  record.count = saved.Count();
  record.weight = saved.Weight();
  record.visible = saved.Visible();
  // The record holds the enum as a 32-bit number; WriteByHand casts it back.
  record.finish = static_cast<std::int32_t>(saved.finish);
  record.caption = saved.Caption();
  // References are stored as identifiers, so this step goes through the asset database that Scene
  // registers.
  record.target = record.ToID(saved.Target());
  record.source = record.ToID(saved.Source());
  // A new vector for every read, so one allocation per copy is part of the time by hand.
  record.offset = std::make_shared<BenchVector<std::int64_t>>();
  record.offset->SetFrom(saved.Offset());
  record.scale = saved.Scale();
  record.layer = saved.layer;
}

void WriteByHand(Record& record, const Reflection::Value& object) {
  BenchComponent& saved = Saved(object);
  saved.SetCount(record.count);
  saved.SetWeight(record.weight);
  saved.SetVisible(record.visible);
  saved.finish = static_cast<Finish>(record.finish);
  // The two optional members differ when absent: a missing caption leaves the component's own in
  // place, while a missing offset below overwrites it with the zero vector.
  if (record.caption) saved.SetCaption(*record.caption);
  // The identifier is turned back into an object, with the component's present reference passed
  // along as the second argument.
  saved.SetTarget(record.FromID<Object>(record.target, saved.Target()));
  saved.SetSource(record.FromID<Object>(record.source, saved.Source()));
  saved.SetOffset(record.offset ? record.offset->ToValue() : VornEngine::Vector3{});
  saved.SetScale(record.scale);
  saved.layer = record.layer;
}

// A thousand components on one object, each referring to two of a thousand mapped assets.
struct Scene {
  Scene() {
    holder = VornEngine::SceneObject::Create("holder");
    // All assets exist before the first component, because the loop below picks them by index.
    // Identifiers run from 1 to 1000, which keeps them apart from the 0 that the callback of db
    // returns.
    for (int i = 0; i < COMPONENTS; ++i) {
      auto* asset = VornEngine::DataAsset::Create<BenchAsset>();
      db.RegisterDynamicResource(i + 1, asset);
      assets.push_back(asset);
    }
    for (int i = 0; i < COMPONENTS; ++i) {
      auto* component = holder->AddComponent<BenchComponent>();
      component->SetCount(i);
      component->SetWeight(0.5f * static_cast<float>(i));
      component->SetVisible(i % 2 == 0);
      component->finish = Finish::Gloss;
      component->SetCaption("component " + std::to_string(i));
      component->SetTarget(assets[i]);
      // 7 and 1000 share no factor, so every asset is the source of exactly one component; for i =
      // 150 it is asset 50, since 1050 % 1000 = 50.
      component->SetSource(assets[(i * 7) % COMPONENTS]);
      component->SetOffset({1.0f, 2.0f, static_cast<float>(i)});
      component->SetScale(1.5);
      component->layer = i % 32;
      objects.emplace_back(component);
    }
    IOC::Register<IAssetDB<std::int64_t>>(&db);
  }
  // The database is unregistered first, so the container never holds a pointer to a dead member.
  // The holder goes before the assets that its components refer to.
  ~Scene() {
    IOC::Unregister<IAssetDB<std::int64_t>>(&db);
    Object::DestroyImmediate(holder);
    for (Object* asset : assets) Object::DestroyImmediate(asset);
  }

  AssetDB<std::int64_t> db{[](Object*) { return std::int64_t{0}; }};
  VornEngine::SceneObject* holder = nullptr;
  std::vector<Object*> assets;
  std::vector<Reflection::Value> objects;
};

template <bool Generated>
void CopyComponent(benchmark::State& state) {
  // Declared before the scene and so destroyed after it: the scene's destructor still needs the
  // engine to destroy its objects.
  BenchEngine engine(RegisterTypes);
  Scene scene;
  // One record serves all iterations, so both ways start each copy with the members left from the
  // component before.
  Record record;
  std::size_t i = 0;
  for (auto _ : state) {
    const Reflection::Value& object = scene.objects[i];
    // Decided at compile time, so neither loop carries a branch for the other way.
    if constexpr (Generated) {
      record.ReadFrom(object);
      record.WriteTo(object);
    } else {
      ReadByHand(record, object);
      WriteByHand(record, object);
    }
    benchmark::DoNotOptimize(record);
    i = (i + 1) % scene.objects.size();
  }
  // The bound is only text in the report, to be judged against the other row.
  state.SetLabel(Generated ? "bar: within 1.5x of by hand" : "by hand");
}
void GeneratedCopy(benchmark::State& state) { CopyComponent<true>(state); }
void CopyByHand(benchmark::State& state) { CopyComponent<false>(state); }
// A fixed count makes both ways do the same work, 100 full rounds over the components, where the
// library would otherwise choose a count for each.
BENCHMARK(GeneratedCopy)->Iterations(COPIES)->Unit(benchmark::kNanosecond);
BENCHMARK(CopyByHand)->Iterations(COPIES)->Unit(benchmark::kNanosecond);

}  // namespace
