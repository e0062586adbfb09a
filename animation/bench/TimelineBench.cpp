// A timeline of 100 rows by 100 keyframes (10,000, a tenth of them selected): recording the keyframes and the grid
// for one redraw, and 1,000 pointer hit tests with one box selection over it. Together they must fit a 60 Hz frame,
// as must a whole engine frame of the timeline control with 1,000 clicks and its one redraw.

#include <benchmark/benchmark.h>

#include <memory>
#include <variant>
#include <vector>

#include "animation/Dopesheet.h"
#include "animation/RegisterAnimationTypes.h"
#include "animation/TimelineBoxSelection.h"
#include "animation/TimelineControl.h"
#include "animation/TimelineGrid.h"
#include "animation/TimelinePointer.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "scene_view/base/QvECamera.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace Arbelt::DaRevadi;
using Tavrin::Testing::BenchEngine;
using VornEngine::Vector2;

// The view's height and interval are derived from these constants, so changing one keeps the whole
// clip in view.
constexpr int kRows = 100;
constexpr int kKeys = 100;
constexpr float kRowHeight = 20;

// Only the row height and the horizontal line count differ from the defaults. Each call makes a
// new object, so parts that are to share parameters must be given the same pointer.
std::shared_ptr<TimelineGridParameters> Parameters() {
  auto parameters = std::make_shared<TimelineGridParameters>();
  parameters->FixedHeight = kRowHeight;
  parameters->HorLines = kRows + 1;
  return parameters;
}

// Builds the same clip on each call. The keyframes are collected first and handed over in one
// call, and they are in the clip before any of them is selected.
std::shared_ptr<DsAnimationClip> FilledClip() {
  // Columns run from 0 to 99, so the clip is given kKeys - 1, the last column used.
  auto clip = std::make_shared<DsAnimationClip>(kKeys - 1, 60);
  std::vector<DsAnimationClip::KeyframePtr> keys, selected;
  for (int row = 0; row < kRows; ++row) {
    auto added = clip->AddRow(true, -1, 0, nullptr);
    for (int col = 0; col < kKeys; ++col) {
      keys.push_back(std::make_shared<DsKeyframe>(added, col, 0.0f));
      // A row adds a multiple of ten to the count, so the selected keys are columns 0, 10 and so
      // on up to 90 of every row: 10 x 100 = 1,000 keyframes.
      if ((row * kKeys + col) % 10 == 0) selected.push_back(keys.back());
    }
  }
  clip->AddKeyframes(keys);
  clip->SelectKeyframes(selected);
  return clip;
}

// The whole clip in view: 100 columns at zoom 5^(log5(100/12)), 100 rows in a 2,000-pixel-high viewport.
const TimelineView kView{{1000, kRows * kRowHeight}, {1000, kRows * kRowHeight}, {0, 1}, {1, 1}, {kKeys / 12.0f, 1}};

// Measures recording alone: the camera, the material and the clip are set up once, and the timed
// loop only repeats the two redraws with an unchanged view.
void BM_RecordKeyframesAndGrid(benchmark::State& state) {
  BenchEngine engine(Arbelt::QvCommon::RegisterAnimationTypes);
  auto* camera = VornEngine::SceneObject::Create("Timeline Camera")->AddComponent<VornEngine::Camera>();
  auto* output = VornEngine::SceneObject::Create("Output");
  auto* dopesheet = output->AddComponent<Dopesheet>();
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/DaRevadi/TimelineGrid"));
  dopesheet->SetQuad(VornEngine::Mesh::Create());
  dopesheet->SetMaterial(material);
  dopesheet->SetSelectionMaterial(material);
  dopesheet->Init(camera);
  dopesheet->SetClip(FilledClip());
  auto* grid = output->AddComponent<TimelineGrid>();
  grid->Init(camera);
  // The keyframes and the grid get the same parameters object, as they are meant to share it.
  const auto parameters = Parameters();
  dopesheet->SetGridParameters(parameters);
  grid->SetGridParameters(parameters);
  // An untimed first redraw, whose recorded draws are counted before the grid has been redrawn.
  dopesheet->UpdateGraphics(kView);
  size_t instances = 0;
  for (auto* holder : camera->SceneObject()->GetComponents<Arbelt::QvCommon::QvECamera>())
    for (const auto& command : holder->CommandBuffer()->Commands())
      if (auto* draw = std::get_if<VornEngine::CommandBuffer::DrawMeshInstancedCommand>(&command))
        instances += draw->matrices.size();
  // Guards against a fast but meaningless result: if some keyframes were left out of the draws,
  // the benchmark reports an error and the timed loop does not run.
  if (instances != static_cast<size_t>(kRows * kKeys)) state.SkipWithError("not every keyframe was recorded");
  for (auto _ : state) {
    dopesheet->UpdateGraphics(kView);
    grid->UpdateGraphics(kView);
  }
  state.SetItemsProcessed(state.iterations() * kRows * kKeys);
}
// Milliseconds compare directly with the 60 Hz budget of about 16.7 ms a frame.
BENCHMARK(BM_RecordKeyframesAndGrid)->Unit(benchmark::kMillisecond);

// One iteration is 1,000 hit tests followed by one complete box selection, each taking its pointer
// results through to the clip as a user of these parts would.
void BM_HitTestsAndBoxSelection(benchmark::State& state) {
  BenchEngine engine(Arbelt::QvCommon::RegisterAnimationTypes);
  const auto clip = FilledClip();
  auto* work = VornEngine::SceneObject::Create("Work")->AddComponent<VornEngine::UI::RectTransform>();
  // A pivot at the top-left corner puts the local origin there, which matches the points below: x
  // grows to the right and y is zero or negative.
  work->SetPivot({0, 1});
  work->SetSizeDelta(kView.ViewportSize);
  auto* pointer = work->SceneObject()->AddComponent<TimelinePointer>();
  pointer->SetWorkArea(work);
  pointer->SetGridParameters(Parameters());
  // The hit tests depend on the zoom and sizes of a view, so one is supplied before the loop.
  pointer->UpdateGraphics(kView);
  auto* own = VornEngine::SceneObject::Create("Box Selection")->AddComponent<VornEngine::UI::RectTransform>();
  own->SetPivot({0, 1});
  own->SetSizeDelta(kView.ViewportSize);
  own->SetParent(work, false);
  auto* box = VornEngine::SceneObject::Create("Box")->AddComponent<VornEngine::UI::RectTransform>();
  box->SetParent(own, false);
  auto* selection = own->SceneObject()->AddComponent<TimelineBoxSelection>();
  selection->SetBox(box);
  // The control's part of a box selection: select every keyframe in the covered cells.
  std::vector<DsAnimationClip::KeyframePtr> covered;
  // Both corners belong to the selection, so the loops include max. The list is captured by
  // reference because the timed loop needs it again to undo the selection.
  selection->Selection.Subscribe([&](TimelineCell min, TimelineCell max) {
    covered.clear();
    for (int row = min.y; row <= max.y; ++row) {
      // The box reports visible row indexes while the clip looks keyframes up by the row's own
      // index, so each row is translated first; a row that is not found contributes nothing.
      const auto shown = clip->GetRowByVisibleIndex(row);
      for (int col = min.x; shown && col <= max.x; ++col)
        if (auto keyframe = clip->GetKeyframe(shown->Index, col)) covered.push_back(keyframe);
    }
    clip->SelectKeyframes(covered);
  });

  for (auto _ : state) {
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
      TimelineCell cell;
      // Spreads the points over the 1000 x 2000 viewport without a random generator, so every run
      // tests the same ones. For i = 300, x is 300 and y is -(2100 % 1999) = -101.
      const Vector2 point{static_cast<float>(i % 997), -static_cast<float>((i * 7) % 1999)};
      if (pointer->GetKeyframeCoordinate(point, true, false, cell)) {
        const auto row = clip->GetRowByVisibleIndex(cell.y);
        hits += row && clip->HasKeyframe(row->Index, cell.x);
      }
    }
    // Without a use of the count, the optimizer could drop the hit tests.
    benchmark::DoNotOptimize(hits);
    // The drag covers 300 x 500 pixels. At 10 pixels a column and 20 a row, that is roughly 30
    // columns by 25 rows, or some 750 keyframes to select.
    VornEngine::UI::PointerEventData press(nullptr);
    press.SetPosition({100, -100});
    selection->OnInitializePotentialDrag(press);
    selection->OnBeginDrag(press);
    VornEngine::UI::PointerEventData drag(nullptr);
    drag.SetPosition({400, -600});
    selection->OnDrag(drag);
    selection->OnEndDrag(drag);
    // Undoing the selection is not part of the work being measured.
    state.PauseTiming();
    clip->UnselectKeyframes(covered);  // back to the tenth selected
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HitTestsAndBoxSelection)->Unit(benchmark::kMillisecond);

// Runs the assembled control instead of its separate parts, so the engine's own work for a frame
// is included in the time.
void BM_ControlFrameWithClicksAndARedraw(benchmark::State& state) {
  BenchEngine engine(Arbelt::QvCommon::RegisterAnimationTypes);
  auto* canvas =
      VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  auto* root = VornEngine::SceneObject::Create("Timeline");
  // The root stays inactive until the scroll view, the pointer and the output are in place, so the
  // control first becomes active with all its parts assigned.
  root->SetActive(false);
  auto* rootRect = root->AddComponent<VornEngine::UI::RectTransform>();
  rootRect->SetParent(canvas, false);
  auto* view = VornEngine::UI::UIFactory::CreateScrollView(rootRect);
  auto* viewRect = view->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  viewRect->SetAnchorMin({0, 0});
  viewRect->SetAnchorMax({0, 0});
  viewRect->SetSizeDelta(kView.ViewportSize);
  auto* output = VornEngine::SceneObject::Create("Output")->AddComponent<VornEngine::UI::RawImage>();
  output->RectTransform()->SetParent(view->Content(), false);
  auto* dopesheet = output->SceneObject()->AddComponent<Dopesheet>();
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/DaRevadi/TimelineGrid"));
  dopesheet->SetQuad(VornEngine::Mesh::Create());
  dopesheet->SetMaterial(material);
  dopesheet->SetSelectionMaterial(material);
  auto* pointer = view->Viewport()->SceneObject()->AddComponent<TimelinePointer>();
  pointer->SetWorkArea(view->Viewport());
  auto* control = root->AddComponent<TimelineControl>();
  control->SetFixedHeight(kRowHeight);
  control->SetOutput(output);
  root->SetActive(true);
  control->SetClip(std::make_shared<DsAnimationClip>(kKeys - 1, 60));
  for (int row = 0; row < kRows; ++row) control->AddRow(true, false, row == 0 ? -1 : 0, 0, nullptr);
  std::vector<DsAnimationClip::KeyframePtr> keys;
  for (const auto& row : control->Clip()->Rows())
    for (int col = 0; col < kKeys; ++col) keys.push_back(std::make_shared<DsKeyframe>(row, col, 0.0f));
  control->Clip()->AddKeyframes(keys);
  // The first frame after filling the clip runs outside the measurement, which then covers only
  // repeated frames.
  engine.Engine().Tick(1.0f / 60);
  float zoom = 0.01f;
  for (auto _ : state) {
    // 7 and 13 share no factor with 100, so the clicks reach every row and every column, and the
    // pattern repeats after 100 clicks. For i = 15 the cell is row 5, column 95.
    for (int i = 0; i < 1000; ++i) control->OnKeyframePointerDown({(i * 7) % kRows, (i * 13) % kKeys, 2});
    // The sign flips on every iteration, -0.01 then 0.01, so the zoom requests alternate and do
    // not add up in one direction over a long run.
    control->ChangeInterval({zoom = -zoom, 0});  // marks the redraw
    engine.Engine().Tick(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ControlFrameWithClicksAndARedraw)->Unit(benchmark::kMillisecond);

}  // namespace
