/*
 * Tests the selection and the undo history as a pair, then the typed selection lists and the
 * search for root objects. With undo enabled, an assigned list is applied through an undo record;
 * with it disabled, the selection changes without leaving one. The stub editor is how the two
 * reach each other, and the fixture keeps the previous list that each SelectionChanged passes on.
 * Results are expected inside the call, so no test here ticks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelectionExtensions.h"
#include "core/RuntimeSelection.h"
#include "core/RuntimeSelectionUtil.h"
#include "core/RuntimeUndo.h"
#include "core/UndoPlaceholder.h"
#include "core/tests/StubEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::Object;
using VornEngine::Ref;
using VornEngine::SceneObject;

class Editor : public StubEditor {
 public:
  IRuntimeSelection* Selection() override { return &selection; }
  IRuntimeUndo* Undo() override { return &undo; }
  // Members are built in declaration order, and both receive the editor while it is still under
  // construction. While selection is being built, Undo() would return the address of a member that
  // does not exist yet.
  RuntimeSelection selection{this};
  RuntimeUndo undo{this};
};

class RuntimeSelectionTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    a = SceneObject::Create("a");
    b = SceneObject::Create("b");
    c = SceneObject::Create("c");
    // The event carries the list as it was before the change, not the new one.
    editor.selection.SelectionChanged().Subscribe([this](const ObjectArray& previous) { changes.push_back(previous); });
  }
  // Null entries are kept, so a test can hand them to the selection and see them dropped there.
  static ObjectArray List(std::initializer_list<Object*> objects) {
    ObjectArray list;
    for (Object* object : objects) list.emplace_back(object);
    return list;
  }

  Editor editor;
  // These references point into editor, which therefore has to be declared before them.
  RuntimeSelection& selection = editor.selection;
  RuntimeUndo& undo = editor.undo;
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
  SceneObject* c = nullptr;
  std::vector<ObjectArray> changes;
};

TEST_F(RuntimeSelectionTest, ActiveObjectFollowsUndoOnOrOff) {
  selection.SetObjects(List({a, b}));
  EXPECT_EQ(selection.ActiveObject(), a);
  EXPECT_TRUE(undo.CanUndo());

  // Undo off: the active object stays while still selected.
  selection.SetEnableUndo(false);
  selection.SetObjects(List({b, a}));
  EXPECT_EQ(selection.ActiveObject(), a);
  // The active object a is no longer in the list, so the first entry, b, takes over.
  selection.SetObjects(List({b, c}));
  EXPECT_EQ(selection.ActiveObject(), b);

  // Undo on: the record applies the list with no active object, so its first entry becomes active.
  selection.SetEnableUndo(true);
  // b is active and still listed, so with undo off it would have stayed active. With undo on, c
  // wins for being first.
  selection.SetObjects(List({c, b}));
  EXPECT_EQ(selection.ActiveObject(), c);
}

TEST_F(RuntimeSelectionTest, AnEqualListChangesAndRecordsNothing) {
  selection.SetObjects(List({a, b}));
  changes.clear();
  int stateChanges = 0;
  // Catches a record being made even when it would leave the selection as it was.
  undo.StateChanged().Subscribe([&] { ++stateChanges; });
  selection.SetObjects(List({a, b}));
  selection.SetObjects(selection.Objects());
  selection.Select(b, List({a, b}));  // not even the active object changes
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(stateChanges, 0);
  EXPECT_EQ(selection.ActiveObject(), a);
}

TEST_F(RuntimeSelectionTest, StoredListsLeaveOutNullAndDestroyedEntries) {
  SceneObject* dead = SceneObject::Create("dead");
  ObjectArray list = List({a, dead, nullptr, b});
  // Destroyed only after it went into the list, so the list holds an entry for a dead object
  // beside the plain null.
  Object::DestroyImmediate(dead);
  selection.SetObjects(list);
  EXPECT_EQ(selection.Objects(), List({a, b}));
  EXPECT_EQ(selection.Length(), 2);
  EXPECT_TRUE(selection.IsSelected(b));
  EXPECT_FALSE(selection.IsSelected(c));
  EXPECT_EQ(selection.GameObjects().size(), 2u);
  EXPECT_EQ(selection.ActiveTransform(), a->Transform());
}

TEST_F(RuntimeSelectionTest, ActiveObjectSetterReplacesTheSelection) {
  selection.SetObjects(List({a, b}));
  changes.clear();
  selection.SetActiveObject(c);
  EXPECT_EQ(selection.Objects(), List({c}));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], List({a, b}));  // the whole previous list
  // Null empties the selection instead of storing a null entry.
  selection.SetActiveGameObject(nullptr);
  EXPECT_TRUE(selection.Objects().empty());
  EXPECT_EQ(selection.ActiveObject(), nullptr);
}

TEST_F(RuntimeSelectionTest, DisabledSelectionIgnoresAssignments) {
  selection.SetObjects(List({a}));
  changes.clear();
  selection.SetEnabled(false);
  selection.SetObjects(List({b}));
  // Enabling again does not catch up on the assignment that was ignored.
  selection.SetEnabled(true);
  EXPECT_EQ(selection.Objects(), List({a}));
  EXPECT_TRUE(changes.empty());
}

TEST_F(RuntimeSelectionTest, UndoRestoresSelectionsAndIgnoresAssignmentsWhileReplaying) {
  selection.SetObjects(List({a}));
  selection.SetObjects(List({b, c}));
  // Tries to select c at the end of the replay. If that took effect, the selection after Undo()
  // would be {c} instead of {a}.
  undo.UndoCompleted().Subscribe([this] { selection.SetObjects(List({c})); });
  undo.Undo();
  EXPECT_EQ(selection.Objects(), List({a}));
  undo.Redo();
  EXPECT_EQ(selection.Objects(), List({b, c}));
  EXPECT_EQ(selection.ActiveObject(), b);
}

TEST_F(RuntimeSelectionTest, UndoPassesOverASelectionGroupThatChangesNothing) {
  selection.SetObjects(List({a}));
  selection.SetObjects(List({b}));
  // The selection moves back without recording, so the top group would only reselect what is selected.
  selection.SetEnableUndo(false);
  selection.SetObjects(List({a}));
  selection.SetEnableUndo(true);
  // The history holds nothing -> a and a -> b. With a selected already, undoing the top group
  // would change nothing, so the same call goes on to the lower one and ends with an empty
  // selection and no steps left.
  undo.Undo();
  EXPECT_TRUE(selection.Objects().empty());
  EXPECT_FALSE(undo.CanUndo());
}

TEST_F(RuntimeSelectionTest, EraseDropsASelectionGroupThatBecameEmptyButKeepsMixedGroups) {
  selection.SetObjects(List({a}));  // nothing -> a: empties under Erase(a)
  // Puts the selection change and the plain record into one group. The plain record keeps the
  // group worth undoing whatever Erase does to the selection part.
  undo.BeginRecord();
  undo.Select(List({a, b}), nullptr);
  undo.CreateRecord([](Record&) { return true; }, [](Record&) { return true; });
  undo.EndRecord();
  // Without a, the first group turns into nothing -> nothing and is dropped, while the mixed group
  // becomes nothing -> b and stays.
  undo.Erase(a, nullptr);

  undo.Undo();  // the mixed group is still there; the emptied one below it is gone
  EXPECT_TRUE(undo.CanRedo());
  EXPECT_FALSE(undo.CanUndo());
}

TEST_F(RuntimeSelectionTest, EraseFromSelectionRemovesObjectsFromStoredStates) {
  selection.SetObjects(List({a, b}));
  selection.SetObjects(List({c}));
  // Rewrites the stored state {a, b} to {b}, which is what the undo then brings back.
  undo.EraseFromSelection(List({a}));
  undo.Undo();
  EXPECT_EQ(selection.Objects(), List({b}));
}

TEST_F(RuntimeSelectionTest, TypedListsNeedAnActiveSceneObjectAndKeepTheSelectionOrder) {
  using Extensions = IRuntimeSelectionExtensions;
  // Nothing is selected yet, so there is no active object and the list is empty.
  EXPECT_TRUE(Extensions::GetTransforms(selection).empty());
  auto* marker = c->AddComponent<ExposeToEditor>();
  selection.SetObjects(List({c, a}));
  EXPECT_EQ(Extensions::GetTransforms(selection),
            (std::vector<Ref<VornEngine::Transform>>{c->Transform(), a->Transform()}));
  // a is selected too but has no marker, so it is left out.
  EXPECT_EQ(Extensions::GetExposedToEditor(selection), ExposeToEditorArray{marker});
  // The active object is no scene object: nothing, although a scene object is selected too.
  selection.SetObjects(List({VornEngine::DataAsset::Create<UndoPlaceholder>(), a}));
  EXPECT_TRUE(Extensions::GetTransforms(selection).empty());
  EXPECT_TRUE(Extensions::GetExposedToEditor(selection).empty());
}

TEST_F(RuntimeSelectionTest, RootsStopBelowTheHierarchyContainerAndComeOnce) {
  SceneObject* container = SceneObject::Create(ExposeToEditor::HierarchyRootTag);
  container->SetTag(ExposeToEditor::HierarchyRootTag);
  a->Transform()->SetParent(container->Transform(), false);
  b->Transform()->SetParent(a->Transform(), false);
  // b and its transform both climb to a, and a is its own root because its parent is the tagged
  // container. Three entries therefore give one root.
  EXPECT_EQ(RuntimeSelectionUtil::GetRoots(List({b, a, b->Transform()})), List({a}));
  // Outside the container the climb goes up to the scene root.
  SceneObject* outer = SceneObject::Create("Outer");
  c->Transform()->SetParent(outer->Transform(), false);
  EXPECT_EQ(RuntimeSelectionUtil::GetRoot(c->Transform()), outer);
  EXPECT_TRUE(RuntimeSelectionUtil::GetRoots({}).empty());
}

}  // namespace
}  // namespace Arbelt::QvCommon
