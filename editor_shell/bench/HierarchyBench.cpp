// The Hierarchy window's speed bars over 10,000 exposed objects: binding them as roots, a filter rebind over a
// tree five levels deep, one registry event (a new object under an expanded parent, a rename under a filter, a
// reparenting), and 100 selected rows dropped onto another row and undone.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/Tapwell.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/HierarchyViewImpl.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/ScriptedInput.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::ExposeToEditor;
using VornEngine::SceneObject;

// Times the tree of the Hierarchy window against a scene filled with exposed objects.
// HierarchyShell creates the objects first and the editor after them, then finds the view that the
// benchmarks drive directly. DroppedRows adds a scripted mouse on top of a shell and splits a drag
// into the part before the release and the release itself, so that a benchmark can time either the
// drop or its undo. The drop benchmarks undo each drop, because the next iteration needs the rows
// back in their first order.
constexpr int kObjects = 10000;

// The shell with the Hierarchy window and 10,000 exposed objects: all roots, or chains five deep.
class HierarchyShell {
 public:
  // The depth must be at least 1, as it is the divisor of i % depth. With 1 the remainder is
  // always 0 and every object is a root; with 5, objects 0 to 4 form one chain, object 5 starts
  // the next, and 10,000 objects give 2,000 chains.
  explicit HierarchyShell(int depth) : m_bench(Arbelt::QvCommon::RegisterEditorShellTypes) {
    VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
    VornEngine::UI::UIFactory::CreateEventSystem();
    SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    for (int i = 0; i < kObjects; ++i) {
      SceneObject* object = SceneObject::Create("Object " + std::to_string(i));
      // The parent is set before ExposeToEditor is added, so an object is already in its final
      // place when it becomes exposed.
      if (i % depth != 0) object->Transform()->SetParent(last->Transform(), false);
      object->AddComponent<ExposeToEditor>();
      last = object;
      // Keeps the first root found and ignores later ones, so this stays "Object 0".
      if (i % depth == 0) firstRoot = firstRoot ? firstRoot : object;
    }
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = EditorShellTemplates::CreateHierarchyContent();
    EditorShellTemplates::CreateEditor({.windows = {.builtIn = {{"hierarchy", slot}}}});
    Tick();
    Tick();
    impl = VornEngine::FindFirst<HierarchyViewImpl>();
  }
  void Tick(float dt = 1.0f / 30.0f) { m_bench.Engine().Tick(dt); }

  HierarchyViewImpl* impl = nullptr;
  SceneObject* last = nullptr;
  SceneObject* firstRoot = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

void BM_BindTenThousandRoots(benchmark::State& state) {
  HierarchyShell shell(1);
  for (auto _ : state) shell.impl->BindGameObjects(true, true);
  // Depth 1 makes each object a root, which is why the item count can be compared with kObjects
  // directly.
  if (!shell.impl || shell.impl->TreeView()->ItemsCount() != kObjects) state.SkipWithError("not every root was bound");
}
BENCHMARK(BM_BindTenThousandRoots)->Unit(benchmark::kMillisecond);

void BM_FilterRebindOverTenThousandFiveLevelsDeep(benchmark::State& state) {
  HierarchyShell shell(5);
  // The names begin with a capital "Object", so hits need a match that ignores case. Matched as a
  // substring, the text fits 1, 10 to 19, 100 to 199 and 1000 to 1999, which is 1,111 names.
  shell.impl->OnFiltering("object 1");
  for (auto _ : state) shell.impl->BindGameObjects(true, true);
  if (shell.impl->TreeView()->ItemsCount() == 0) state.SkipWithError("the filter matched nothing");
}
BENCHMARK(BM_FilterRebindOverTenThousandFiveLevelsDeep)->Unit(benchmark::kMillisecond);

void BM_OneRegistryEventInATreeOfTenThousand(benchmark::State& state) {
  HierarchyShell shell(1);
  shell.impl->TreeView()->Expand(
      Reflection::Value(static_cast<VornEngine::Object*>(shell.firstRoot->GetComponent<ExposeToEditor>())));
  int round = 0;
  for (auto _ : state) {
    // One timed iteration covers creating the object, exposing it under the expanded root and
    // moving it out to the top level. Only its destruction is untimed, which keeps the tree at the
    // same size for the next round.
    SceneObject* made = SceneObject::Create("Made " + std::to_string(round++));
    made->Transform()->SetParent(shell.firstRoot->Transform(), false);
    made->AddComponent<ExposeToEditor>();
    made->Transform()->SetParent(nullptr, false);
    state.PauseTiming();
    SceneObject::DestroyImmediate(made);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OneRegistryEventInATreeOfTenThousand)->Unit(benchmark::kMillisecond);

// 100 selected roots dragged by the mouse onto the top of another row (placed before it): the pointer pressed on the
// first of them and moved onto the target over a few frames; the release frame is the drop.
class DroppedRows {
 public:
  // Needs at least 105 bound rows. The target and the 100 dragged items, 5 to 104, are kept as
  // copies, because a drop reorders the tree's own list. The selection is made once here and has
  // to last through all later drags.
  explicit DroppedRows(HierarchyShell& shell) : m_shell(shell) {
    const UIControls::ItemList& items = *shell.impl->TreeView()->Items();
    m_target = items[2];
    m_dragged.assign(items.begin() + 5, items.begin() + 105);
    shell.impl->TreeView()->SetSelectedItems(m_dragged);
    shell.Tick();
  }
  // Everything up to the release.
  void Drag() {
    const VornEngine::Vector2 from = RowPoint(m_dragged.front(), 0.5f);
    // A tenth of the way down the target row is close to its upper edge, where a drop means
    // "before this row" and not "into it".
    const VornEngine::Vector2 to = RowPoint(m_target, 0.1f);
    m_input.MoveMouse(from);
    m_shell.Tick();
    m_input.PressMouseButton(0);
    m_shell.Tick();
    constexpr int kSteps = 6;
    for (int step = 1; step <= kSteps; ++step) {
      // The fraction goes from 1/6 to 6/6, so the last move ends on the target point, and each
      // move gets a frame of its own.
      m_input.MoveMouse(from + (to - from) * (static_cast<float>(step) / kSteps));
      m_shell.Tick();
    }
  }
  void Release() {
    m_input.ReleaseMouseButton(0);
    m_shell.Tick();
  }
  static QvCommon::IRuntimeUndo* Undo() { return QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo(); }
  // The dragged rows stand before the target.
  bool Moved() const {
    const auto index = [](const Reflection::Value& item) {
      return item.ReferenceAs<ExposeToEditor>()->SceneObject()->Transform()->GetSiblingIndex();
    };
    // Checking the last dragged row shows that the whole selection moved, not just the pressed
    // row. Counted among the bound rows, it goes from 104 to 101 and the target from 2 to 102, so
    // the result turns from false to true.
    return index(m_dragged.back()) < index(m_target);
  }

 private:
  VornEngine::Vector2 RowPoint(const Reflection::Value& item, float fromTop) const {
    UIControls::VirtualizingTreeViewItem* row = m_shell.impl->TreeView()->GetTreeViewItem(item);
    // An item that has no row at the moment yields the zero point; the rows used here are near the
    // top of the list.
    if (!row) return {};
    std::array<VornEngine::Vector3, 4> corners;
    row->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
    // Corner 1 is the top and corner 0 the bottom, with y growing upwards: for a row from 780 to
    // 800, 0.1 gives 798 and 0.5 gives 790.
    return {(corners[0].x + corners[2].x) * 0.5f, corners[1].y - (corners[1].y - corners[0].y) * fromTop};
  }

  HierarchyShell& m_shell;
  Tavrin::Testing::ScriptedInput m_input;
  UIControls::ItemList m_dragged;
  Reflection::Value m_target;
};

void BM_DropHundredRowsOntoARowOfTenThousand(benchmark::State& state) {
  HierarchyShell shell(1);
  DroppedRows rows(shell);
  for (auto _ : state) {
    state.PauseTiming();
    rows.Drag();
    state.ResumeTiming();
    rows.Release();
    state.PauseTiming();
    if (!rows.Moved()) state.SkipWithError("the rows did not move");
    // Without this undo the rows would already stand before the target in the next iteration, and
    // Moved() would be true even if that drop did nothing.
    DroppedRows::Undo()->Undo();
    shell.Tick();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DropHundredRowsOntoARowOfTenThousand)->Unit(benchmark::kMillisecond);

void BM_UndoOfAHundredRowDropWithTheTreeRebound(benchmark::State& state) {
  HierarchyShell shell(1);
  DroppedRows rows(shell);
  for (auto _ : state) {
    state.PauseTiming();
    rows.Drag();
    rows.Release();
    state.ResumeTiming();
    // Only the undo call is timed here; the drag, the drop and the frame after the undo all run
    // while the timer is paused.
    DroppedRows::Undo()->Undo();
    state.PauseTiming();
    if (rows.Moved()) state.SkipWithError("the undo left the rows where they were dropped");
    shell.Tick();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoOfAHundredRowDropWithTheTreeRebound)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
