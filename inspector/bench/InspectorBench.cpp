// The inspector's speed bars: building a panel, a frame of re-reads, a keystroke and an edit over many targets, and
// the editors map's lookups and descriptor scan.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "inspector/EditorsMap.h"
#include "inspector/FloatEditor.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

struct Sample {
  float value = 1;
};

// Five classes deep: the lookup walks every base before the root row answers.
class Level1 {};
class Level2 : public Level1 {};
class Level3 : public Level2 {};
class Level4 : public Level3 {};
class Level5 : public Level4 {};

void RegisterBenchTypes() {
  Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Bench.Inspector");
  module.Class<Sample>("Bench.Inspector", "Sample").Field("value", &Sample::value);
  module.Class<Level1>("Bench.Inspector", "Level1");
  module.Class<Level2>("Bench.Inspector", "Level2").Base<Level1>();
  module.Class<Level3>("Bench.Inspector", "Level3").Base<Level2>();
  module.Class<Level4>("Bench.Inspector", "Level4").Base<Level3>();
  module.Class<Level5>("Bench.Inspector", "Level5").Base<Level4>();
}

const Reflection::DataMemberInfo* Member() { return &Reflection::Registry::Member(&Sample::value); }

ObjectValues Targets(int count) {
  ObjectValues targets;
  for (int i = 0; i < count; ++i) targets.emplace_back(std::make_shared<Sample>());
  return targets;
}

FloatEditor* MakeEditor(VornEngine::SceneObject* row) {
  auto* editor = row->AddComponent<FloatEditor>();
  editor->m_input = VornEngine::SceneObject::Create("Input")->AddComponent<VornEngine::UI::InputField>();
  return editor;
}

// The float editor's built-in row template (label, text field, validator, drag handle) instantiated 200 times and
// bound to two targets. Bar: 33 ms.
void BM_BuildPanelOf200Editors(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  auto* map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  const VornEngine::SceneObject* row = map->GetPropertyEditor(Reflection::TypeOf<float>(), true);
  const ObjectValues targets = Targets(2);
  for (auto _ : state) {
    std::vector<VornEngine::SceneObject*> rows;
    for (int i = 0; i < 200; ++i) {
      auto* copy = static_cast<VornEngine::SceneObject*>(VornEngine::Object::Instantiate(row));
      copy->GetComponent<FloatEditor>()->Init(targets, Member(), {}, true);
      rows.push_back(copy);
    }
    state.PauseTiming();
    for (VornEngine::SceneObject* copy : rows) VornEngine::Object::DestroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildPanelOf200Editors)->Unit(benchmark::kMillisecond);

// One frame in which 200 editors re-read unchanged values. Bar: 1 ms.
void BM_FrameOf200DueReReads(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  const ObjectValues targets = Targets(2);
  for (int i = 0; i < 200; ++i) MakeEditor(VornEngine::SceneObject::Create("Row"))->Init(targets, Member(), {}, true);
  bench.Engine().Tick(kFrame);
  for (auto _ : state) bench.Engine().Tick(0.25f);  // every editor is due each frame
}
BENCHMARK(BM_FrameOf200DueReReads)->Unit(benchmark::kMillisecond);

// One parsed keystroke written to 1,000 targets. Bar: 5 ms.
void BM_KeystrokeOver1000Targets(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  FloatEditor* editor = MakeEditor(VornEngine::SceneObject::Create("Row"));
  bench.Engine().Tick(kFrame);
  int changed = 0;
  editor->Init(Targets(1000), Member(), {}, true, {.valueChanged = [&] { ++changed; }});
  editor->m_input->SetText("0");  // the edit is open from here on
  int keystroke = 0;
  for (auto _ : state) editor->m_input->SetText(std::to_string(++keystroke % 10));
  benchmark::DoNotOptimize(changed);
}
BENCHMARK(BM_KeystrokeOver1000Targets)->Unit(benchmark::kMillisecond);

// The end of an edit recording 1,000 value records. Bar: 10 ms.
void BM_EndEditRecording1000Values(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  FloatEditor* editor = MakeEditor(VornEngine::SceneObject::Create("Row"));
  bench.Engine().Tick(kFrame);
  editor->Init(Targets(1000), Member(), {}, true);
  int keystroke = 0;
  for (auto _ : state) {
    state.PauseTiming();
    editor->m_input->SetText(std::to_string(++keystroke % 10));
    state.ResumeTiming();
    editor->EndEdit(true);
  }
}
BENCHMARK(BM_EndEditRecording1000Values)->Unit(benchmark::kMillisecond);

// 10,000 property-editor lookups of a class five bases deep. Bar: 2 ms.
void BM_10000LookupsFiveBasesDeep(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  auto* map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  const Reflection::TypeInfo& deep = Reflection::TypeOf<Level5>();
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) benchmark::DoNotOptimize(map->IsPropertyEditorEnabled(deep, false));
}
BENCHMARK(BM_10000LookupsFiveBasesDeep)->Unit(benchmark::kMillisecond);

// Creating the map: the descriptor scan and the default table. Bar: 20 ms.
void BM_CreateMapWithDescriptorScan(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  for (auto _ : state) {
    VornEngine::SceneObject* holder = VornEngine::SceneObject::Create("Editors");
    holder->AddComponent<EditorsMap>();
    state.PauseTiming();
    VornEngine::Object::DestroyImmediate(holder);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateMapWithDescriptorScan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
