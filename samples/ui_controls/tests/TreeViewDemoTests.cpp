/*
 * Runs the plain and the virtualizing tree view demos in their sample scenes and checks that the
 * tree and the scene's object hierarchy stay in step. Each fixture loads its scene, lets two
 * frames pass and keeps the tree found there. The tests then act through keys, simulated pointer
 * drags or events raised by hand, and compare the hierarchy as text along with the rows' indexes
 * and parents. Tests that go through a table reload the scene for each case, because a drop
 * changes it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "samples/testing/SampleSceneTest.h"
#include "platform/ui/PointerEventData.h"
#include "samples/ui_controls/ExternalDragItem.h"
#include "samples/ui_controls/TreeViewDemo.h"
#include "samples/ui_controls/VirtualizingTreeViewDemo.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/TreeViewItemContainerData.h"
#include "samples/ui_controls/tests/HierarchyText.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/TreeView.h"
#include "ui_controls/TreeViewItem.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::ItemDropAction;
using Arbelt::UIControls::ItemDropArgs;
using Arbelt::UIControls::ItemList;
using Arbelt::UIControls::TreeView;
using Arbelt::UIControls::TreeViewItem;
using Arbelt::UIControls::VirtualizingTreeView;
using Reflection::Value;
using VornEngine::KeyCode;
using VornEngine::SceneObject;

class TreeViewDemoTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    Load();
  }
  // Kept apart from SetUp so that a test can start over with a fresh scene in the middle of its
  // body. A reload also replaces the tree pointer, so objects and rows looked up before it must
  // not be used afterwards.
  void Load() {
    LoadSample("Arbelt.UIControls.TreeView");
    Advance(2);
    tree = FindComponent<TreeView>("Canvas/Tree View");
    ASSERT_NE(tree, nullptr);
  }

  TreeView* tree = nullptr;
};

TEST_F(TreeViewDemoTest, JSelectsTheFirstFiveItemsOrFewerAndKClearsTheSelection) {
  PressKeyForOneFrame(KeyCode::J);
  ASSERT_TRUE(tree->SelectedItems());
  // Needs at least five items in the scene's tree, since begin() + 5 may not pass the end.
  EXPECT_EQ(*tree->SelectedItems(), ItemList(tree->Items()->begin(), tree->Items()->begin() + 5));
  PressKeyForOneFrame(KeyCode::K);
  EXPECT_EQ(tree->SelectedItemsCount(), 0);

  // With three items J can't reach five, so it has to stop at the end of the list and select them
  // all.
  const ItemList three{Value(FindObject("Object 0")), Value(FindObject("Object 1")), Value(FindObject("Object 2"))};
  tree->SetItems(three);
  PressKeyForOneFrame(KeyCode::J);
  EXPECT_EQ(tree->SelectedItems(), three);
}

TEST_F(TreeViewDemoTest, RowsNameTheirObjectsShowTheIconAndExpandIntoTheChildren) {
  TreeViewItem* row = tree->GetTreeViewItem(Value(FindObject("Object 0")));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->CanExpand());
  EXPECT_FALSE(tree->GetTreeViewItem(Value(FindObject("Object 2")))->CanExpand());
  auto* icon = row->Transform()->Find("ItemPresenter")->Find("Icon")->SceneObject()->GetComponent<VornEngine::UI::Image>();
  EXPECT_EQ(icon->Sprite(), VornEngine::Resources::Load<VornEngine::Sprite>("cube"));
  tree->Expand(*row);
  // Expanding puts the children into the flat item list straight after their parent: with Object 0
  // at index i, Child 0 is at i + 1 and Child 1 at i + 2.
  EXPECT_EQ(tree->IndexOf(Value(FindObject("Object 0/Child 0"))), tree->IndexOf(Value(FindObject("Object 0"))) + 1);
  EXPECT_EQ(tree->IndexOf(Value(FindObject("Object 0/Child 1"))), tree->IndexOf(Value(FindObject("Object 0"))) + 2);
}

TEST_F(TreeViewDemoTest, DropsLeaveTheDraggedObjectsBesideTheTargetInDragOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> dragged;
    std::string target;
    ItemDropAction action;
    // The roots or children in order, with an object's children in square brackets. The number in
    // parentheses stays with its object when it moves: Object 1 is still "Object 1(1)" when it
    // comes first.
    std::string hierarchy;
  };
  const std::string children = "[Child 0(0)[Grandchild(0)] Child 1(0)]";
  // The dragged lists run against the scene's order on purpose. Dragging Object 1 and then Object
  // 0 before Object 2 must give 1, 0, 2; keeping the scene's order would give 0, 1, 2 and fail. In
  // the last case the dragged objects also have to come after the Grandchild that is already
  // there.
  const Case cases[] = {
      {"two siblings standing before the target, before it", {"Object 1", "Object 0"}, "Object 2",
       ItemDropAction::SetPrevSibling, "Object 1(1) Object 0(0)" + children + " Object 2(2)"},
      {"two siblings standing after the target, after it", {"Object 2", "Object 1"}, "Object 0",
       ItemDropAction::SetNextSibling, "Object 0(0)" + children + " Object 2(2) Object 1(1)"},
      {"two siblings standing before the target, after it", {"Object 1", "Object 0"}, "Object 2",
       ItemDropAction::SetNextSibling, "Object 2(2) Object 1(1) Object 0(0)" + children},
      {"an object of another parent, after the target", {"Object 0/Child 1"}, "Object 1",
       ItemDropAction::SetNextSibling, "Object 0(0)[Child 0(0)[Grandchild(0)]] Object 1(1) Child 1(0) Object 2(2)"},
      {"into the target, after its children", {"Object 2", "Object 1"}, "Object 0/Child 0",
       ItemDropAction::SetLastChild, "Object 0(0)[Child 0(0)[Grandchild(0) Object 2(2) Object 1(1)] Child 1(0)]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each drop rearranges the scene, so every case starts from a new load, and the paths are
    // looked up only after it.
    Load();
    ItemList dragged;
    for (const std::string& path : c.dragged) dragged.emplace_back(FindObject(path));
    ItemDropArgs drop(dragged, Value(FindObject(c.target)), c.action, false, nullptr);
    // Raising the event directly leaves pointer handling out, so the case fixes the target, the
    // action and the drag order exactly.
    tree->ItemDrop.Raise(tree, drop);
    EXPECT_EQ(Hierarchy(), c.hierarchy);
  }
}

TEST_F(TreeViewDemoTest, AnExternalDragAddsAnObjectAtTheSamePlaceInTreeAndScene) {
  struct Case {
    const char* what;
    float down;  // where on the target's row the drag is released, as a fraction of its height from the top
    std::string hierarchy;
  };
  // The same row gives two outcomes by height: released at its middle the new object becomes a
  // child of Object 1, released a tenth of the way down it becomes a root just before it.
  const Case cases[] = {
      {"into the row", 0.5f, "Object 0(0)[Child 0(0)[Grandchild(0)] Child 1(0)] Object 1(1)[New Object(0)] Object 2(2)"},
      {"before the row", 0.1f, "Object 0(0)[Child 0(0)[Grandchild(0)] Child 1(0)] New Object(0) Object 1(1) Object 2(2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load();
    SceneObject* target = FindObject("Object 1");
    std::array<VornEngine::Vector3, 4> corners;
    tree->GetItemContainer(Value(target))->RectTransform()->GetWorldCorners(corners);
    // Corner 1 is the top left, corner 0 the bottom left and corner 2 is on the right side. With
    // the top at y = 100 and the bottom at 80, a fraction of 0.1 gives y = 98, and 0.5 gives 90.
    const VornEngine::Vector2 at{(corners[0].x + corners[2].x) / 2, corners[1].y - (corners[1].y - corners[0].y) * c.down};
    Drag(CenterOf(*FindObject("Canvas/External Drag Item")), at);
    Advance(2);
    EXPECT_EQ(HierarchyWith("New Object"), c.hierarchy);
    // The new row stands where the new object does: under the target's row, or just before it among the roots.
    SceneObject* added = VornEngine::SceneObject::Find("New Object");
    ASSERT_NE(added, nullptr);
    TreeViewItem* row = tree->GetTreeViewItem(Value(added));
    ASSERT_NE(row, nullptr);
    TreeViewItem* targetRow = tree->GetTreeViewItem(Value(target));
    // The scene decides which check applies: the first case leaves the new object with a parent,
    // the second among the roots.
    if (added->Transform()->Parent() != nullptr) {
      EXPECT_EQ(row->Parent(), targetRow);
    } else {
      EXPECT_EQ(row->Parent(), nullptr);
      // Directly before the target, with no other row in between.
      EXPECT_EQ(tree->IndexOf(Value(added)) + 1, tree->IndexOf(Value(target)));
    }
  }
}

TEST_F(TreeViewDemoTest, ADropOnTheElementItselfAddsOneObjectUnderTheTargetInTreeAndScene) {
  SceneObject* target = FindObject("Object 1");
  VornEngine::SceneObject& element = *FindObject("Canvas/External Drag Item");
  const VornEngine::Vector2 from = CenterOf(element);
  PressPointer(from, Pointer::Mouse);
  MovePointer(from, CenterOf(*tree->GetItemContainer(Value(target))->SceneObject()), Pointer::Mouse, 6);
  VornEngine::UI::PointerEventData drop(nullptr);
  // OnDrop is called while the pointer is still held, and the release below ends the same drag
  // once more. The expected text has a single New Object, so the two endings together must create
  // one object, not two.
  element.GetComponent<Arbelt::UIControls::ExternalDragItem>()->OnDrop(drop);
  ReleasePointer(Pointer::Mouse);
  Advance(2);
  EXPECT_EQ(HierarchyWith("New Object"),
            "Object 0(0)[Child 0(0)[Grandchild(0)] Child 1(0)] Object 1(1)[New Object(0)] Object 2(2)");
  TreeViewItem* targetRow = tree->GetTreeViewItem(Value(target));
  ASSERT_TRUE(targetRow->CanExpand());
  // The target had no children before the drop. It must now be expandable, and it is opened before
  // the child's row is looked up.
  tree->Expand(*targetRow);
  TreeViewItem* row = tree->GetTreeViewItem(Value(FindObject("Object 1/New Object")));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Parent(), targetRow);
}

TEST_F(TreeViewDemoTest, AnExternalDragReleasedOffTheRowsCreatesNothing) {
  const std::string before = Hierarchy();
  // The count of roots backs up the text: it would also notice a new root that the text doesn't
  // list.
  const int objects = static_cast<int>(VornEngine::SceneManager::GetActiveScene().RootObjects().size());
  Drag(CenterOf(*FindObject("Canvas/External Drag Item")), {900.0f, 650.0f});
  Advance(2);
  EXPECT_EQ(Hierarchy(), before);
  EXPECT_EQ(static_cast<int>(VornEngine::SceneManager::GetActiveScene().RootObjects().size()), objects);
  // Even a drag that ends nowhere has to bring the tree out of its drop state, or the tree would
  // still count as being in a drop.
  EXPECT_FALSE(tree->IsDropInProgress());
}

TEST_F(TreeViewDemoTest, ARowTemplateWithThreeImagesShowsNoIconAndSaysSoOnce) {
  Arbelt::UIControls::ItemControlTemplates::Options options;
  // The tree stays inactive while its row template is being changed, and is switched on below once
  // the extra images are in place.
  options.activate = false;
  auto* canvas = FindObject("Canvas")->GetComponent<VornEngine::UI::RectTransform>();
  TreeView* small = Arbelt::UIControls::ItemControlTemplates::CreateTreeView(canvas, options);
  auto* presenter = static_cast<VornEngine::UI::RectTransform*>(
      small->ItemContainerTemplate->Transform()->Find("ItemPresenter"));
  // Three images plus the expander's arrow make four, one short of the fifth that the icon needs.
  for (int i = 0; i < 3; ++i) VornEngine::UI::UIFactory::CreateImage(presenter);
  small->SceneObject()->SetActive(true);
  // The demo gets its tree right after it is added, before the next frame runs.
  SceneObject::Create("Small Demo")->AddComponent<Arbelt::UIControls::TreeViewDemo>()->TreeView = small;
  Advance(3);
  // More than three rows are needed to give "once" a meaning: a warning for each row would leave
  // further entries for the second TakeLog to find.
  EXPECT_GT(small->ItemsCount(), 3);
  // The row's own expander arrow counts among its images too: still fewer than five.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "the icon needs a fifth"));
  // The first call took the entry out of the log, so finding none now shows that there was just
  // one.
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Warning, "the icon needs a fifth"));
}

class VirtualizingTreeViewDemoTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample("Arbelt.UIControls.VirtualizingTreeView");
    Advance(2);
    tree = FindComponent<VirtualizingTreeView>("Canvas/Virtualizing List");
    ASSERT_NE(tree, nullptr);
  }
  // Counts the active scene's roots whose name starts with the prefix. rfind with position 0 can
  // match only at the very start, so it works as a "starts with" test.
  static int Instantiated() {
    int count = 0;
    for (SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects()) {
      count += root->Name().rfind("Instantiated GameObject", 0) == 0 ? 1 : 0;
    }
    return count;
  }

  VirtualizingTreeView* tree = nullptr;
};

TEST_F(VirtualizingTreeViewDemoTest, CreatesItsObjectsAndShowsTheActiveScenesRoots) {
  EXPECT_EQ(Instantiated(), 1000);
  // Numbering starts at 0, so a thousand objects end at 999, and 1000 must not exist.
  EXPECT_NE(FindObject("Instantiated GameObject999"), nullptr);
  EXPECT_EQ(FindObject("Instantiated GameObject1000"), nullptr);
  EXPECT_EQ(tree->ItemsCount(), static_cast<int>(VornEngine::SceneManager::GetActiveScene().RootObjects().size()));
  // The created objects stand in the tree in one unbroken run: the last is 999 places after the
  // first.
  EXPECT_EQ(tree->IndexOf(Value(FindObject("Instantiated GameObject0"))) + 999,
            tree->IndexOf(Value(FindObject("Instantiated GameObject999"))));

  // A demo told to create none creates none.
  SceneObject* holder = SceneObject::Create("No Objects");
  // The object is inactive while the component is added, so the tree and the count of 0 are set
  // before the demo can start. Starting with a default count could create objects and spoil the
  // check.
  holder->SetActive(false);
  auto* none = holder->AddComponent<Arbelt::UIControls::VirtualizingTreeViewDemo>();
  none->TreeView = tree;
  none->GameObjectNum = 0;
  holder->SetActive(true);
  Advance(1);
  EXPECT_EQ(Instantiated(), 1000);
}

// Left and right edges of a part of the canvas, in world units.
std::array<float, 2> Across(const VornEngine::SceneObject& part) {
  std::array<VornEngine::Vector3, 4> corners;
  part.GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
  return {corners[0].x, corners[2].x};
}

TEST_F(VirtualizingTreeViewDemoTest, EachRowsArrowSitsAtItsIndentBeforeTheRowsIcon) {
  // The order matters: Child 0 is listed in the tree only once Object 0 is open.
  ASSERT_TRUE(tree->Expand(Value(FindObject("Object 0"))));
  ASSERT_TRUE(tree->Expand(Value(FindObject("Object 0/Child 0"))));
  Advance(2);
  // The indent is in canvas units and the measured edges are in world units, so the scale factor
  // has to convert between them.
  const float scale = FindObject("Canvas")->GetComponent<VornEngine::UI::Canvas>()->ScaleFactor();
  for (const auto& [path, level] : std::vector<std::pair<std::string, int>>{
           {"Object 0", 0}, {"Object 0/Child 0", 1}, {"Object 0/Child 0/Grandchild", 2}}) {
    SCOPED_TRACE(path);
    auto* row = tree->GetItemContainer(Value(FindObject(path)));
    ASSERT_NE(row, nullptr);
    const auto* expander = row->SceneObject()->GetComponentInChildren<Arbelt::UIControls::TreeViewExpander>(true);
    ASSERT_NE(expander, nullptr);
    const auto rowEdges = Across(*row->SceneObject());
    const auto arrowEdges = Across(*expander->SceneObject());
    // The arrow moves right by one indent per level. With an indent of 20 and a scale of 1.5, for
    // example, the grandchild's arrow at level 2 starts 60 units from the row's left edge, give or
    // take half a unit.
    EXPECT_NEAR(arrowEdges[0], rowEdges[0] + static_cast<float>(level * tree->Indent) * scale, 0.5f);
    // The arrow has to end before the icon starts, with half a unit allowed for rounding;
    // otherwise the two would overlap.
    EXPECT_LE(arrowEdges[1], Across(*row->Transform()->Find("ItemPresenter")->Find("Icon")->SceneObject())[0] + 0.5f);
  }
}

TEST_F(VirtualizingTreeViewDemoTest, AnExternalDragBeforeARowAddsTheObjectThereInTreeAndScene) {
  SceneObject* target = FindObject("Object 1");
  std::array<VornEngine::Vector3, 4> corners;
  tree->GetItemContainer(Value(target))->RectTransform()->GetWorldCorners(corners);
  // A tenth of the way down from the row's top edge, which is close enough to the edge to mean
  // "before this row" and not "into it".
  const VornEngine::Vector2 at{(corners[0].x + corners[2].x) / 2, corners[1].y - (corners[1].y - corners[0].y) * 0.1f};
  Drag(CenterOf(*FindObject("Canvas/External Drag Item")), at);
  Advance(2);
  EXPECT_EQ(HierarchyWith("New Object"),
            "Object 0(0)[Child 0(0)[Grandchild(0)] Child 1(0)] New Object(0) Object 1(1) Object 2(2)");
  SceneObject* added = VornEngine::SceneObject::Find("New Object");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(tree->IndexOf(Value(added)) + 1, tree->IndexOf(Value(target)));
  // The parent is read from the data the tree keeps for the item; null means that it is a root
  // there, as it is in the scene.
  EXPECT_EQ(tree->GetTreeViewItemContainerData(Value(added))->Parent(), nullptr);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
