// The inspector window's speed bars: a selection change until the last property editor is bound, an idle frame,
// the grouping of many objects' components, and opening and filtering the add-component list.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/QvEBase.h"
#include "editor_shell/QvEDeps.h"
#include "inspector/AddComponentControl.h"
#include "inspector/EditorsMap.h"
#include "inspector/GameObjectEditor.h"
#include "inspector/GameObjectEditorUtils.h"
#include "inspector/InspectorTemplates.h"
#include "inspector/InspectorView.h"
#include "inspector/LayersEditor.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "project_store/RuntimeShaderUtil.h"
#include "project_store/TypeMapCreator.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kListedTypes = 500;

// Component kinds enough to fill the add-component list.
template <int N>
class Listed : public VornEngine::Component {};

// A list of registrations rather than a fold over the comma: clang nests a fold once per operand, past its limit.
template <int... N>
void RegisterListed(Reflection::ModuleBuilder& module, std::integer_sequence<int, N...>) {
  using Registration = void (*)(Reflection::ModuleBuilder&);
  const Registration registrations[] = {+[](Reflection::ModuleBuilder& into) {
    into.Component<Listed<N>, VornEngine::Component>("Bench.Inspector", "Listed" + std::to_string(N));
  }...};
  for (Registration registration : registrations) registration(module);
}

void RegisterBenchTypes() {
  Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Bench.Inspector");
  RegisterListed(module, std::make_integer_sequence<int, kListedTypes>());
}

// Forgets every registered service before the engine starts and once it is gone: a service an earlier engine's
// teardown made anew (the editor runtime asked for after its own end) must not reach this one, nor this one's the
// next. The fallbacks the libraries' start-up registers, which it does once a process, are put back.
struct ForgetServices {
  ForgetServices() { Forget(); }
  ~ForgetServices() { Forget(); }
  static void Forget() {
    QvCommon::IOC::ClearAll();
    QvCommon::QvEBase::Init();
    QvCommon::QvEDeps::Init();
    QvSL::TypeMapCreator::Register();
    QvSL::RuntimeShaderUtil::Register();
  }
};

// Each case runs a fixed count in one engine: an engine made again in the same process meets services the last one
// left behind.
constexpr int kRuns = 20;

// An editor scene with the inspector window open and the layer list loaded.
struct InspectorScene {
  explicit InspectorScene(Tavrin::Testing::BenchEngine& bench) : bench(bench) {
    SceneObject* services = SceneObject::Create("Services");
    InspectorTemplates::AddInspectorServices(*services);
    canvas = VornEngine::UI::UIFactory::CreateCanvas();
    LayersEditor::ResetForTests(LayersEditor::CreateDefaults({}));
    // A first selection brings up every service the editors ask for (the editor runtime among them), so the
    // measured window is made once they all stand.
    OpenWindow();
    SceneObject* warmUp = SceneObject::Create("WarmUp");
    warmUp->AddComponent<QvCommon::ExposeToEditor>();
    Select({warmUp});
    Frame();
    Select({});
    Frame();
    VornEngine::Object::DestroyImmediate(window->SceneObject());
    VornEngine::Object::DestroyImmediate(warmUp);
    OpenWindow();
  }
  void OpenWindow() {
    window = VornEngine::Object::Instantiate(InspectorTemplates::CreateInspectorContent()->SceneObject(),
                                             canvas->Transform(), false)
                 ->GetComponent<InspectorView>();
    Frame();
    selection = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Selection();
  }
  // The window goes before the engine, so no selection change of the teardown reaches it.
  ~InspectorScene() {
    Select({});
    VornEngine::Object::DestroyImmediate(window->SceneObject());
    Frame();
    LayersEditor::ResetForTests();
  }
  void Frame() { bench.Engine().Tick(kFrame); }
  // The component blocks the shown editor holds: a run that built nothing reports an error, not a figure.
  int Blocks() const {
    VornEngine::SceneObject* shown = window->ObjectEditor();
    auto* editor = shown ? shown->GetComponent<GameObjectEditor>() : nullptr;
    return editor && editor->ComponentsPanel ? editor->ComponentsPanel->ChildCount() : 0;
  }
  // Unsaved changes would make the next selection change save them first and build the editor once that is done.
  void Clean() { QvCommon::IOC::Resolve<QvCommon::IQvE>()->SetIsDirty(false); }
  void Select(const std::vector<SceneObject*>& objects) {
    QvCommon::ObjectArray array(objects.begin(), objects.end());
    selection->Select(objects.empty() ? nullptr : objects.front(), array);
  }

  Tavrin::Testing::BenchEngine& bench;
  VornEngine::UI::Canvas* canvas = nullptr;
  InspectorView* window = nullptr;
  QvCommon::IRuntimeSelection* selection = nullptr;
};

// 20 components: this program's descriptors and the map's rows of the colliders.
SceneObject* MakeObjectOf20Components(const char* name) {
  SceneObject* object = SceneObject::Create(name);
  object->AddComponent<QvCommon::ExposeToEditor>();
  object->AddComponent<VornEngine::MeshFilter>();
  object->AddComponent<VornEngine::MeshRenderer>();
  for (int i = 0; i < 6; ++i) {
    object->AddComponent<VornEngine::BoxCollider>();
    object->AddComponent<VornEngine::SphereCollider>();
    object->AddComponent<VornEngine::CapsuleCollider>();
  }
  return object;
}

// Transform, mesh filter and renderer and three colliders on each.
std::vector<SceneObject*> MakeObjectsSharing6Types(int count) {
  std::vector<SceneObject*> objects;
  for (int i = 0; i < count; ++i) {
    SceneObject* object = SceneObject::Create("Shared");
    object->AddComponent<QvCommon::ExposeToEditor>();
    object->AddComponent<VornEngine::MeshFilter>();
    object->AddComponent<VornEngine::MeshRenderer>();
    object->AddComponent<VornEngine::BoxCollider>();
    object->AddComponent<VornEngine::SphereCollider>();
    object->AddComponent<VornEngine::CapsuleCollider>();
    objects.push_back(object);
  }
  return objects;
}

// From a bare object's selection to another, then the frame in which every component editor binds its rows.
// Bar: 33 ms.
// Selects the objects, lets the window build in a frame, then clears the selection outside the timing.
void MeasureSelection(benchmark::State& state, InspectorScene& scene, const std::vector<SceneObject*>& objects) {
  SceneObject* rest = SceneObject::Create("Rest");
  double built = 0;
  for (auto _ : state) {
    scene.Select(objects);
    scene.Frame();
    state.PauseTiming();
    built += scene.Blocks();
    scene.Clean();
    scene.Select({rest});
    scene.Frame();
    scene.Clean();
    state.ResumeTiming();
  }
  // Blocks built per selection, on average: the figure holds only while it is the full count.
  state.counters["blocks"] = benchmark::Counter(built, benchmark::Counter::kAvgIterations);
}

void BM_SelectOneObjectOf20Components(benchmark::State& state) {
  ForgetServices forget;
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  InspectorScene scene(bench);
  MeasureSelection(state, scene, {MakeObjectOf20Components("Object")});
}
BENCHMARK(BM_SelectOneObjectOf20Components)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

void BM_Select50ObjectsSharing6Types(benchmark::State& state) {
  ForgetServices forget;
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  InspectorScene scene(bench);
  MeasureSelection(state, scene, MakeObjectsSharing6Types(50));
}
BENCHMARK(BM_Select50ObjectsSharing6Types)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// From one such object to another: the old editor goes and the new one is built. Bar: 33 ms.
void BM_SwitchBetweenObjectsOf20Components(benchmark::State& state) {
  ForgetServices forget;
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  InspectorScene scene(bench);
  SceneObject* objects[] = {MakeObjectOf20Components("First"), MakeObjectOf20Components("Second")};
  scene.Select({objects[0]});
  scene.Frame();
  int next = 1;
  for (auto _ : state) {
    state.PauseTiming();
    scene.Clean();
    state.ResumeTiming();
    scene.Select({objects[next]});
    scene.Frame();
    next = 1 - next;
  }
  state.counters["blocks"] = scene.Blocks();
}
BENCHMARK(BM_SwitchBetweenObjectsOf20Components)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// A frame of the open inspector with nothing changing. Bar: 1 ms.
void BM_IdleInspectorFrame(benchmark::State& state) {
  ForgetServices forget;
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  InspectorScene scene(bench);
  scene.Select({MakeObjectOf20Components("Object")});
  scene.Frame();
  scene.Frame();
  for (auto _ : state) scene.Frame();
  state.counters["blocks"] = scene.Blocks();
}
BENCHMARK(BM_IdleInspectorFrame)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// 100 objects of 20 components each. Bar: 1 ms.
void BM_ComponentGroupsOf100ObjectsBy20Components(benchmark::State& state) {
  ForgetServices forget;
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 100; ++i) objects.push_back(MakeObjectOf20Components("Object"));
  for (auto _ : state) benchmark::DoNotOptimize(GameObjectEditorUtils::GetComponentGroups(objects));
}
BENCHMARK(BM_ComponentGroupsOf100ObjectsBy20Components)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// Opening the list over 500 more component kinds, then one filter pass. Bar: 5 ms.
void BM_OpenAndFilterTheAddComponentList(benchmark::State& state) {
  ForgetServices forget;
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  InspectorScene scene(bench);
  auto* map = static_cast<EditorsMap*>(QvCommon::IOC::Resolve<IEditorsMap>());
  for (int i = 0; i < kListedTypes; ++i) {
    const Reflection::TypeInfo* type =
        Reflection::Registry::FindTypeByFullName("Bench.Inspector.Listed" + std::to_string(i));
    if (type && !map->HasMapping(*type)) map->AddMapping(*type, 21, true, false);
  }
  auto* parent = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  AddComponentControl* control = InspectorTemplates::CreateAddComponentControl(parent);
  scene.Frame();
  for (auto _ : state) {
    control->m_dropDown->Show();
    scene.Frame();
    control->InstantApply("listed4");
    state.PauseTiming();
    control->m_dropDown->Hide();
    scene.Frame();
    scene.Frame();
    state.ResumeTiming();
  }
  state.counters["types"] = static_cast<double>(control->Cache().size());
}
BENCHMARK(BM_OpenAndFilterTheAddComponentList)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}  // namespace
}  // namespace Arbelt::DaRevadi
