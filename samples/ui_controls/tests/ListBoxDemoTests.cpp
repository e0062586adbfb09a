/*
 * Loads the list box sample and checks that its rows and the scene's objects stay in step,
 * whichever side changes. Expected results are mostly names and sibling order read from the scene
 * itself, so they do not depend on what the list box believes. Drops are tested both as raised
 * events and as real pointer drags. Both drop tests load the scene again for each case, so that
 * one case cannot affect the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "samples/testing/SampleSceneTest.h"
#include "samples/ui_controls/tests/HierarchyText.h"
#include "samples/ui_controls/ListBoxDemo.h"
#include "testing/UiBox.h"
#include "ui_controls/ItemContainer.h"
#include "ui_controls/ListBox.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::ItemDropAction;
using Arbelt::UIControls::ItemDropArgs;
using Arbelt::UIControls::ItemList;
using Arbelt::UIControls::ListBox;
using Reflection::Value;
using VornEngine::SceneObject;

// The box pointer belongs to the loaded scene. A test that calls LoadSample again must also find
// the box again before using it.
class ListBoxDemoTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample("Arbelt.UIControls.ListBox");
    Advance(2);
    box = FindComponent<ListBox>("Canvas/List Box");
    ASSERT_NE(box, nullptr);
  }

  // Expects each item to wrap a live engine object, since its name is read without a check.
  static std::vector<std::string> Names(const ItemList& items) {
    std::vector<std::string> names;
    for (const Value& item : items) names.push_back(item.EngineObject()->Name());
    return names;
  }
  std::string LabelOf(SceneObject* object) const {
    auto* row = box->GetItemContainer(Value(object));
    // A missing row gives a text that no object bears, so a comparison fails with a readable
    // message and not on a null pointer.
    return row ? row->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true)->GetText() : "<no row>";
  }

  ListBox* box = nullptr;
};

TEST_F(ListBoxDemoTest, RowsAreTheRootObjectsBySiblingIndexNamedInTheirRows) {
  std::vector<std::string> roots;
  for (SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects()) roots.push_back(root->Name());
  ASSERT_TRUE(box->Items());
  EXPECT_EQ(Names(*box->Items()), roots);  // children and the row template are not roots of the scene
  EXPECT_TRUE(box->ItemContainerTemplate->IsTemplate());
  // Tells the template's own children from scene objects: true for a child inside the row
  // template, false for one that hangs below a root object.
  EXPECT_TRUE(Arbelt::UIControls::ListBoxDemo::IsPrefab(*box->ItemContainerTemplate->Transform()->GetChild(0)));
  EXPECT_FALSE(Arbelt::UIControls::ListBoxDemo::IsPrefab(*FindObject("Object 0/Child of Object 0")->Transform()));
  EXPECT_EQ(LabelOf(FindObject("Object 1")), "Object 1");
}

TEST_F(ListBoxDemoTest, EveryRowShowsItsWholeNameInsideTheRow) {
  using Tavrin::Testing::UiBoxOf;
  for (const Value& item : *box->Items()) {
    auto* row = box->GetItemContainer(item);
    ASSERT_NE(row, nullptr);
    const auto* label = row->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
    // Puts the row's name into each failure message, as the checks below otherwise show only
    // numbers.
    SCOPED_TRACE(label->GetText());
    const Tavrin::Testing::UiBox rowBox = UiBoxOf(*row);
    const Tavrin::Testing::UiBox labelBox = UiBoxOf(*label);
    EXPECT_GE(labelBox.left, rowBox.left);
    EXPECT_LE(labelBox.right, rowBox.right);
    // The label must be at least as wide as its text asks for. Lying inside the row alone would
    // also hold for a label too narrow for its name.
    EXPECT_GE(labelBox.Width(), label->PreferredWidth());
    // The vertical axis points up, so the lower edge has the smaller value: a row from 0 to 30
    // holds a label from 5 to 25.
    EXPECT_GE(labelBox.bottom, rowBox.bottom);
    EXPECT_LE(labelBox.top, rowBox.top);
  }
}

TEST_F(ListBoxDemoTest, DropsMoveTheObjectsAsTheRowsMovedKeepingWorldPositions) {
  // The hierarchy text gives each object's world x after its name, cut to a whole number. An
  // object must show the same number wherever it ends up.
  struct Case {
    const char* what;
    std::vector<std::string> dragged;
    std::string target;
    ItemDropAction action;
    std::string hierarchy;
  };
  // The cases with no action and with no target expect the starting hierarchy, which shows that
  // such a drop moves nothing.
  const Case cases[] = {
      {"two objects become the last children, in drag order", {"Object 1", "Object 2"}, "Object 0",
       ItemDropAction::SetLastChild, "Object 0(0)[Child of Object 0(0) Object 1(1)[Child of Object 1(1)] Object 2(2)]"},
      {"a child becomes a root after the target", {"Object 0/Child of Object 0"}, "Object 1",
       ItemDropAction::SetNextSibling,
       "Object 0(0) Object 1(1)[Child of Object 1(1)] Child of Object 0(0) Object 2(2)"},
      {"an object takes the target's index", {"Object 2"}, "Object 0", ItemDropAction::SetPrevSibling,
       "Object 2(2) Object 0(0)[Child of Object 0(0)] Object 1(1)[Child of Object 1(1)]"},
      {"no action", {"Object 2"}, "Object 0", ItemDropAction::None,
       "Object 0(0)[Child of Object 0(0)] Object 1(1)[Child of Object 1(1)] Object 2(2)"},
      {"no target", {"Object 2"}, "", ItemDropAction::SetPrevSibling,
       "Object 0(0)[Child of Object 0(0)] Object 1(1)[Child of Object 1(1)] Object 2(2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadSample("Arbelt.UIControls.ListBox");
    box = FindComponent<ListBox>("Canvas/List Box");
    ItemList dragged;
    for (const std::string& path : c.dragged) dragged.emplace_back(FindObject(path));
    // A drop on nothing is passed as an empty Value, with no object looked up.
    const Value target = c.target.empty() ? Value() : Value(FindObject(c.target));
    ItemDropArgs drop(dragged, target, c.action, false, nullptr);
    // Raising the event reaches the subscribed handlers without any pointer input, so actions can
    // be tried that would be awkward to hit with a drag.
    box->ItemDrop.Raise(box, drop);
    EXPECT_EQ(Hierarchy(), c.hierarchy);
  }
}

TEST_F(ListBoxDemoTest, ADraggedRowMovesItsObjectBeforeTheRowItIsDroppedOn) {
  for (const Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
    SCOPED_TRACE(pointer == Pointer::Mouse ? "mouse" : "touch");
    LoadSample("Arbelt.UIControls.ListBox");
    Advance(2);
    box = FindComponent<ListBox>("Canvas/List Box");
    SceneObject* first = FindObject("Object 0");
    SceneObject* last = FindObject("Object 2");
    // Both points are taken from the rows as laid out after the two frames above, not from fixed
    // coordinates.
    const VornEngine::Vector2 from = CenterOf(*box->GetItemContainer(Value(last))->SceneObject());
    VornEngine::Vector2 to = CenterOf(*box->GetItemContainer(Value(first))->SceneObject());
    to.y += 8;  // the upper part of the row: before it
    Drag(from, to, pointer);
    Advance(2);
    EXPECT_EQ(Hierarchy(), "Object 2(2) Object 0(0)[Child of Object 0(0)] Object 1(1)[Child of Object 1(1)]");
    // The rows must follow as well as the objects: Object 2 now sits directly before Object 0 in
    // the list.
    EXPECT_EQ(box->IndexOf(Value(last)) + 1, box->IndexOf(Value(first)));
  }
}

TEST_F(ListBoxDemoTest, RemovedRowsDestroyTheirObjectsAndSkipTheOnesAlreadyGone) {
  SceneObject* kept = FindObject("Object 2");
  // The reference turns false once its object is destroyed, so it can still be tested at the end,
  // when a plain pointer would dangle.
  VornEngine::Ref<SceneObject> removed(FindObject("Object 0"));
  SceneObject* gone = FindObject("Object 1");
  // Selected while both objects are alive. One is destroyed afterwards, so the removal meets a
  // selection with a dead object in it.
  box->SetSelectedItems(ItemList{Value(removed.Get()), Value(gone)});
  VornEngine::Object::DestroyImmediate(gone);
  box->RemoveSelectedItems();
  Advance(1);
  EXPECT_FALSE(removed);
  // The object that was not selected survives and still has its place in the list.
  EXPECT_TRUE(kept->IsAlive());
  EXPECT_GE(box->IndexOf(Value(kept)), 0);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
