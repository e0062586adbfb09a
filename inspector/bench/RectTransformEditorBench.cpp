// The rectangle block's speed bars: building it over 100 rectangles under layout groups, and an anchor preset
// applied to all of them with its undo records.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/AnchorPreset.h"
#include "inspector/EditorsMap.h"
#include "inspector/RectTransformEditor.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

constexpr float kFrame = 1.0f / 30.0f;

RectTransform* MakeRect(const char* name, RectTransform* parent = nullptr) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

// 100 rectangles, a third each under a grid, a horizontal and a vertical group.
Models::ObjectValues Rectangles() {
  RectTransform* grid = MakeRect("Grid");
  grid->SceneObject()->AddComponent<VornEngine::UI::GridLayoutGroup>();
  RectTransform* row = MakeRect("Row");
  row->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>()->SetChildControlWidth(true);
  RectTransform* column = MakeRect("Column");
  column->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>()->SetChildControlHeight(true);
  RectTransform* parents[] = {grid, row, column};
  Models::ObjectValues rects;
  for (int i = 0; i < 100; ++i) rects.emplace_back(MakeRect("Item", parents[i % 3]));
  return rects;
}

RectTransformEditor* Block(EditorsMap& map, const Models::ObjectValues& rects) {
  SceneObject* blockTemplate = map.GetObjectEditor(Reflection::TypeOf<RectTransform>(), false);
  auto* editor = VornEngine::Object::Instantiate(blockTemplate)->GetComponent<RectTransformEditor>();
  editor->SetComponents(rects);
  return editor;
}

// A new block over the rectangles until its first frame has built the rows, the locks, the labels and the
// preview. Bar: 16 ms.
void BM_RectBlockOver100RectanglesUnderLayouts(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes);
  auto* map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  bench.Engine().Tick(kFrame);
  const Models::ObjectValues rects = Rectangles();
  for (auto _ : state) {
    RectTransformEditor* editor = Block(*map, rects);
    bench.Engine().Tick(kFrame);
    state.PauseTiming();
    VornEngine::Object::DestroyImmediate(editor->SceneObject());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RectBlockOver100RectanglesUnderLayouts)->Unit(benchmark::kMillisecond);

// One preset picked over the 100 rectangles: the values before and after and one record each, in one group; the
// presets alternate so each pick changes every rectangle. Bar: 5 ms.
void BM_AnchorPresetOver100Rectangles(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes);
  auto* map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  bench.Engine().Tick(kFrame);
  RectTransformEditor* editor = Block(*map, Rectangles());
  bench.Engine().Tick(kFrame);
  QvCommon::IRuntimeUndo* undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
  AnchorPreset* presets[2];
  for (int i = 0; i < 2; ++i) {
    presets[i] = MakeRect("Preset")->SceneObject()->AddComponent<AnchorPreset>();
    presets[i]->m_template = MakeRect("Template");
    presets[i]->m_template->SetAnchorMin({0, static_cast<float>(i) * 0.5f});
    presets[i]->m_template->SetAnchorMax({1, static_cast<float>(i) * 0.5f});
  }
  int pick = 0;
  for (auto _ : state) {
    editor->m_presetSelector->Selected.Raise(presets[++pick % 2]);
    if (pick % 50 == 0) {
      state.PauseTiming();
      undo->Purge();
      state.ResumeTiming();
    }
  }
  if (!undo->CanUndo() && pick % 50 != 0) state.SkipWithError("the preset recorded nothing");
}
BENCHMARK(BM_AnchorPresetOver100Rectangles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
