/*
 * Drives the editor's drag service by hand and checks which windows hear of a drag. RaiseBeginDrag
 * opens the drag, the pointer enter and exit handlers tell the service what lies under the
 * pointer, and RaiseDrop delivers and ends it. The windows made by the fixture write their events
 * to one shared log, so a test compares both the receivers and their order. The last test takes
 * the editor runtime away and has to put its registration back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DragDropTarget.h"
#include "core/IOC.h"
#include "core/QvEBase.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::SceneObject;
using VornEngine::UI::PointerEventData;

class DragDropTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    editor = IOC::Resolve<IQvE>();
    Tick();
    dragDrop = editor->DragDrop();
  }

  // The name is captured by value because the handlers run long after this call has returned. They
  // write through this, so they rely on the fixture still being there.
  RuntimeWindow* Target(const std::string& name) {
    auto* target = SceneObject::Create(name)->AddComponent<RuntimeWindow>();
    target->DragEnterEvent.Subscribe([this, name](PointerEventData&) { log.push_back(name + ":enter"); });
    target->DragLeaveEvent.Subscribe([this, name](PointerEventData&) { log.push_back(name + ":leave"); });
    target->DropEvent.Subscribe([this, name](PointerEventData&) { log.push_back(name + ":drop"); });
    return target;
  }

  // Each call builds a new sequence, so a test that compares references has to keep the result, as
  // the first test does with items.
  static DragItems Items(std::vector<Reflection::Value> items) { return ::Binding::Sequence::Of(std::move(items)); }

  IQvE* editor = nullptr;
  IDragDrop* dragDrop = nullptr;
  PointerEventData data{nullptr};
  std::vector<std::string> log;
};

TEST_F(DragDropTest, DropReachesEnteredTargetsButNotTheSourceOrALeftOne) {
  RuntimeWindow* source = Target("source");
  RuntimeWindow* left = Target("left");
  RuntimeWindow* kept = Target("kept");
  const DragItems items = Items({std::string("item")});
  dragDrop->RaiseBeginDrag(source, items, data, KnownCursor::None);
  ASSERT_TRUE(dragDrop->InProgress());
  EXPECT_EQ(dragDrop->DragObjects(), items) << "the drag keeps the sequence it was given";

  // The source enters and leaves its own drag here. Neither step may show up in the log.
  source->OnPointerEnter(data);
  left->OnPointerEnter(data);
  kept->OnPointerEnter(data);
  left->OnPointerExit(data);
  source->OnPointerExit(data);
  std::vector<std::string> sourcesSeen;
  DragItems itemsSeen;
  // Source and items are read inside the handler because they are still set while Drop is raised.
  // Once RaiseDrop has returned, both are null.
  dragDrop->Drop().Subscribe([&](PointerEventData&) {
    sourcesSeen.push_back(dragDrop->Source()->Name());
    itemsSeen = dragDrop->DragObjects();
  });
  dragDrop->RaiseDrop(data);

  // "left" was exited before the drop, so it gets enter and leave only. "kept" is still entered,
  // so it gets the drop, with no leave before it.
  EXPECT_EQ(log, (std::vector<std::string>{"left:enter", "kept:enter", "left:leave", "kept:drop"}));
  EXPECT_EQ(sourcesSeen, std::vector<std::string>{"source"});
  EXPECT_EQ(itemsSeen, items) << "the same reference for the whole drag";
  EXPECT_EQ(dragDrop->DragObjects(), nullptr);
  EXPECT_EQ(dragDrop->Source(), nullptr);
}

// Null items and a busy editor stop the begin before its event is raised. An empty sequence goes
// further: the event is raised and the sequence stored, yet no drag counts as in progress.
TEST_F(DragDropTest, EmptyOrRefusedBeginsStartNoDrag) {
  RuntimeWindow* target = Target("target");
  int begun = 0;
  dragDrop->BeginDrag().Subscribe([&](PointerEventData&) { ++begun; });

  dragDrop->RaiseBeginDrag(target, nullptr, data, KnownCursor::None);
  editor->SetIsBusy(true);
  dragDrop->RaiseBeginDrag(target, Items({1}), data, KnownCursor::None);
  // The busy state has to end here, or the begin with the empty sequence would be refused for that
  // reason instead.
  editor->SetIsBusy(false);
  EXPECT_EQ(begun, 0);

  dragDrop->RaiseBeginDrag(target, Items({}), data, KnownCursor::None);
  EXPECT_EQ(begun, 1);
  EXPECT_NE(dragDrop->DragObjects(), nullptr) << "an empty sequence is kept";
  EXPECT_FALSE(dragDrop->InProgress());
  // With no drag in progress, entering a window and raising a drop must both leave the log empty.
  Target("other")->OnPointerEnter(data);
  dragDrop->RaiseDrop(data);
  EXPECT_TRUE(log.empty());
}

TEST_F(DragDropTest, FocusLossEndsTheDragWithoutADropAndKeepsTheSource) {
  RuntimeWindow* source = Target("source");
  RuntimeWindow* target = Target("target");
  dragDrop->RaiseBeginDrag(source, Items({1, 2}), data, KnownCursor::None);
  target->OnPointerEnter(data);
  SimulateFocus(false);
  Tick();
  EXPECT_FALSE(dragDrop->InProgress());
  EXPECT_EQ(dragDrop->DragObjects(), nullptr);
  // Losing focus clears the items but not the source, unlike a completed drop, which clears both.
  EXPECT_EQ(dragDrop->Source(), source);
  dragDrop->RaiseDrop(data);
  // The entered target hears neither a leave when the focus goes nor a drop from the late
  // RaiseDrop.
  EXPECT_EQ(log, std::vector<std::string>{"target:enter"});
}

TEST_F(DragDropTest, ADelegateObjectWithoutReceiversWarnsAndTheTargetReceivesItself) {
  SceneObject* object = SceneObject::Create("target");
  object->SetActive(false);  // so that the delegate is set before the creation step
  auto* target = object->AddComponent<RuntimeWindow>();
  target->DropEvent.Subscribe([this](PointerEventData&) { log.push_back("target:drop"); });
  // The "plain" object has no component that implements the target interface, so the lookup
  // started by activating the object finds no receiver and warns.
  target->m_dragDropTargetGO = SceneObject::Create("plain");
  object->SetActive(true);
  ExpectLog(VornEngine::LogType::Warning,
            "dragDropTargetGO does not contains components with IDragDropTarget interface implemented");

  RuntimeWindow* source = Target("source");
  dragDrop->RaiseBeginDrag(source, Items({std::string("item")}), data, KnownCursor::None);
  target->OnPointerEnter(data);
  dragDrop->RaiseDrop(data);
  EXPECT_EQ(log, std::vector<std::string>{"target:drop"});
}

TEST_F(DragDropTest, TargetWithoutARuntimeStaysInert) {
  // Both steps are needed: the live runtime goes first, then the fallback that resolving would
  // otherwise still use. The orphan created next finds no editor at all.
  VornEngine::Object::DestroyImmediate(editor->Root()->SceneObject());
  IOC::UnregisterFallback<IQvE>();
  auto* orphan = SceneObject::Create("orphan")->AddComponent<RuntimeWindow>();
  ExpectLog(VornEngine::LogType::Error, "QvE is null");
  EXPECT_EQ(orphan->Editor(), nullptr);
  EXPECT_EQ(orphan->CanvasGroup(), nullptr);
  // Puts the editor's fallback registration back, which later tests in the same process resolve in
  // their set-up.
  QvEBase::Init();
}

}  // namespace
}  // namespace Arbelt::QvCommon
