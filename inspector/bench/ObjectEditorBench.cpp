// The object reference editor's speed bar: showing a reference to an object of many components, the type selector
// filled from them.

#include <benchmark/benchmark.h>

#include "editor_shell/EditorShellTemplates.h"
#include "inspector/EditorsMap.h"
#include "inspector/ObjectEditor.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

// Step passed to the single engine tick before the timed loop, a thirtieth of a second.
constexpr float kFrame = 1.0f / 30.0f;

// Holds the reference under test. It is a component so that it can sit on its own scene object,
// apart from the crowded one it points at.
class Referrer : public VornEngine::ScriptBehaviour {
 public:
  // Declared as the base Object, so it can take the Light assigned below. The row is created from
  // the editor for this same declared type, not from one for Light.
  VornEngine::Ref<VornEngine::Object> target;
};

// Handed to the bench engine as its setup function. The target field has to be registered under
// Referrer because the benchmark later asks the registry for its member description to initialise
// the row.
void RegisterBenchTypes() {
  Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Bench.Objects");
  module.Component<Referrer, VornEngine::ScriptBehaviour>("Bench.Objects", "Referrer")
      .Field("target", &Referrer::target);
}

// The text and type selector of a reference to an object of 50 components of five kinds. Bar: 1 ms.
void BM_SetInputFieldOfAnObjectOf50Components(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  EditorShellTemplates::CreateEditor({});
  auto* map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Crowded");
  // Ten rounds of five kinds give the 50 components, so each kind added here occurs ten times.
  for (int i = 0; i < 10; ++i) {
    object->AddComponent<VornEngine::BoxCollider>();
    object->AddComponent<VornEngine::SphereCollider>();
    object->AddComponent<VornEngine::Light>();
    object->AddComponent<VornEngine::MeshFilter>();
    object->AddComponent<VornEngine::MeshRenderer>();
  }
  auto* referrer = VornEngine::SceneObject::Create("Referrer")->AddComponent<Referrer>();
  // The target is a single component of the crowded object, not the object itself.
  referrer->target = object->GetComponent<VornEngine::Light>();
  auto* row = VornEngine::Object::Instantiate(map->GetPropertyEditor(Reflection::TypeOf<VornEngine::Object>(), false))
                  ->GetComponent<ObjectEditor>();
  row->Init(ObjectValues{Reflection::Value(referrer)}, &Reflection::Registry::Member(&Referrer::target), {}, true);
  // One frame passes before timing starts, so work the new row leaves to its first frame stays out
  // of the result.
  bench.Engine().Tick(kFrame);
  // Passes the same target each time, so the figure is the cost of showing an unchanged reference
  // again.
  for (auto _ : state) row->SetInputField(referrer->target.Get());
  state.counters["types"] = static_cast<double>(row->AllowedTypes().size());
}
BENCHMARK(BM_SetInputFieldOfAnObjectOf50Components)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
