/*
 * Plays drags onto the Hierarchy tree and compares the scene, the undo stack and the drag service
 * before and after. Drags inside the tree go through simulated mouse input, one frame per move,
 * while drags from the project call the window's drag methods directly with items whose types and
 * loads come from a project double. Scene() turns the object hierarchy into a short text, so an
 * expected result is one string. OpenScene must run before the helpers that use the tree or the
 * window. The last fixture adds keyboard chords and counts the editor's duplicate and delete
 * events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/HierarchyView.h"
#include "editor_shell/HierarchyViewInput.h"
#include "editor_shell/tests/HierarchyFixture.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/graphics/Material.h"
#include "platform/input/Cursor.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "project_store/AssetItem.h"
#include "testing/ProjectAsyncDouble.h"
#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using VornEngine::Vector2;
using Objects = QvSL::VornObjects;

// Fractions of a row's height measured from its top edge. A drop at 0.1 lands before the row, at
// 0.5 inside it and at 0.9 after it.
constexpr float kTop = 0.1f;
constexpr float kMiddle = 0.5f;
constexpr float kBottom = 0.9f;

class HierarchyDragTest : public HierarchyViewTest {
 protected:
  void SetUp() override {
    HierarchyViewTest::SetUp();
    // The double is a member of the fixture, so it is registered once the shell is up and
    // unregistered before the shell goes down; its registration never outlasts it.
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    HierarchyViewTest::TearDown();
  }

  // A, B, C and Folder holding X, Folder's row expanded.
  void OpenScene() {
    a = Exposed("A");
    b = Exposed("B");
    c = Exposed("C");
    folder = Exposed("Folder");
    // Folder stands at x = 5 and X at 1 within it, so X is at world x = 6. Moving X out of Folder
    // without correcting its local position would show up as 1.
    folder->SceneObject()->Transform()->SetPosition({5, 0, 0});
    x = Exposed("X", folder->SceneObject());
    x->SceneObject()->Transform()->SetLocalPosition({1, 0, 0});
    Open();
    // X gets a row only while Folder is expanded, and At(x, ...) needs that row.
    impl->TreeView()->Expand(ItemOf(folder));
    Tick();
    window = impl->SceneObject()->GetComponent<HierarchyView>();
  }
  // The cast to the engine's base Object fixes the static type the value is made from, so each
  // lookup passes the tree the same kind of value.
  static Reflection::Value ItemOf(ExposeToEditor* object) {
    return Reflection::Value(static_cast<VornEngine::Object*>(object));
  }
  // The exposed objects as the scene holds them: roots in sibling order, children in brackets.
  std::string Scene() const {
    std::vector<ExposeToEditor*> roots = Editor()->Object()->Get(true, false);
    // Roots are put in sibling order here before they are described; children are printed in the
    // order GetChildren returns them.
    std::stable_sort(roots.begin(), roots.end(), [](ExposeToEditor* l, ExposeToEditor* r) {
      return l->SceneObject()->Transform()->GetSiblingIndex() < r->SceneObject()->Transform()->GetSiblingIndex();
    });
    std::string text;
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse.
    const auto describe = [&](auto& self, const std::vector<ExposeToEditor*>& objects) -> void {
      for (ExposeToEditor* object : objects) {
        // An object marked as destroyed can still exist, for example after its creation was
        // undone, and must not count as part of the scene.
        if (object->MarkAsDestroyed()) continue;
        // A space separates neighbours, but none goes at the start or after an opening bracket: "A
        // B C Folder(X)".
        if (!text.empty() && text.back() != '(') text += ' ';
        text += object->SceneObject()->Name();
        std::vector<ExposeToEditor*> children = object->GetChildren(false);
        // Filtered before the emptiness test, so that a parent whose children are all marked
        // prints without a pair of empty brackets.
        std::erase_if(children, [](ExposeToEditor* child) { return child->MarkAsDestroyed(); });
        if (children.empty()) continue;
        text += '(';
        self(self, children);
        text += ')';
      }
    };
    describe(describe, roots);
    return text;
  }
  // Hides the base's non-const version, so that const helpers such as Scene can reach the editor.
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }
  // A point of the object's row, a fraction of its height below its top edge.
  Vector2 At(ExposeToEditor* object, float fromTop) const {
    UIControls::VirtualizingTreeViewItem* row = impl->TreeView()->GetTreeViewItem(ItemOf(object));
    // ASSERT_NE cannot be used in a function that returns a value, so a missing row is reported
    // here and the zero point is returned to the caller.
    EXPECT_NE(row, nullptr) << object->SceneObject()->Name();
    if (!row) return {};
    std::array<VornEngine::Vector3, 4> corners;
    row->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
    // Corner 0 is the bottom left, 1 the top left and 2 the top right, with y growing upwards. For
    // a row from y = 80 to y = 100, a fraction of 0.9 gives 100 - 20 * 0.9 = 82.
    return {(corners[0].x + corners[2].x) * 0.5f, corners[1].y - (corners[1].y - corners[0].y) * fromTop};
  }
  // Presses on the row's middle and moves to the target's point in small steps; the release is the caller's.
  void DragTo(Vector2 from, Vector2 to) {
    Input().MoveMouse(from);
    Tick();
    Input().PressMouseButton(0);
    Tick();
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
      // The cast avoids integer division, which would leave the pointer at the start until the
      // last step. At step 12 the factor is exactly 1, so the move ends on the target.
      Input().MoveMouse(from + (to - from) * (static_cast<float>(step) / kSteps));
      Tick();
    }
  }
  void Release() {
    Input().ReleaseMouseButton(0);
    Tick();
  }
  std::string CursorName() const {
    const VornEngine::Texture2D* texture = VornEngine::Cursor::Current().texture.Get();
    return texture ? texture->Name() : "";
  }

  // ---- Drags from the project ----
  std::shared_ptr<QvSL::ProjectItem> Asset(const Reflection::TypeInfo* type) {
    // The item carries no type itself; the project double looks it up in itemTypes, which is how a
    // test chooses what the window believes it is being offered.
    auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    project.itemTypes[item] = type;
    return item;
  }
  std::shared_ptr<QvSL::ProjectItem> Template() { return Asset(Reflection::FindTypeOf<SceneObject>()); }
  // The pointer at the point, then a drag of the items entering the window and moving there.
  void DragIn(const std::vector<Reflection::Value>& items, Vector2 at) {
    Input().MoveMouse(at);
    Tick();
    data.SetPosition(at);
    // Kept in a member, because DropIn must hand over the same sequence that the drag began with.
    dragItems = ::Binding::Sequence::Of(items);
    // The drag service learns of the drag before the window does, and starts from the not-allowed
    // cursor, so an allowed cursor later on is the window's doing.
    Editor()->DragDrop()->RaiseBeginDrag(nullptr, dragItems, data, QvCommon::KnownCursor::DropNotAllowed);
    window->DragEnter(*dragItems, data);
    window->Drag(*dragItems, data);
  }
  void DropIn() {
    // The window takes the drop first, while the service still has the drag; the service is told
    // afterwards.
    window->Drop(*dragItems, data);
    Editor()->DragDrop()->RaiseDrop(data);
    Tick();
  }
  // A template whose load hands the prefab back at once.
  SceneObject* Loads(const std::string& name) {
    SceneObject* prefab = SceneObject::CreateTemplate(name);
    // Away from the origin on purpose: a copy that merely kept the template's position would fail
    // the pivot check.
    prefab->Transform()->SetPosition({3, 3, 3});
    // The task is already complete when returned, so nothing has to be waited for. The lambda
    // holds the prefab pointer by value, as it outlives this call.
    project.load = [prefab](const QvSL::ProjectItems&) { return VornEngine::Task<Objects>::FromResult(Objects{prefab}); };
    return prefab;
  }
  bool MarkerShown() const {
    const UIControls::VirtualizingItemDropMarker* marker = impl->TreeView()->DropMarker();
    return marker && marker->Target();
  }

  struct Project : Tavrin::Testing::ProjectAsyncDouble {} project;
  ExposeToEditor *a = nullptr, *b = nullptr, *c = nullptr, *folder = nullptr, *x = nullptr;
  HierarchyView* window = nullptr;
  QvCommon::DragItems dragItems;
  VornEngine::UI::PointerEventData data{nullptr};
};

// Each case starts from "A B C Folder(X)", drags, undoes, redoes and undoes again. The second undo
// is also the clean-up, which is why the next case can rely on the same scene.
TEST_F(HierarchyDragTest, RowsDroppedInTheTreeMoveTheirObjectsAndOneUndoAndOneRedoCoverTheMove) {
  OpenScene();
  const std::string before = Scene();
  ASSERT_EQ(before, "A B C Folder(X)");
  struct Case {
    std::vector<ExposeToEditor*> dragged;
    ExposeToEditor* target;
    float zone;
    std::string after;
  };
  const Case cases[] = {
      {{a}, c, kBottom, "B C A Folder(X)"},     // after a sibling, from above
      {{c}, a, kBottom, "A C B Folder(X)"},     // after a sibling, from below
      {{a}, c, kTop, "B A C Folder(X)"},        // before a sibling, from above
      {{c}, a, kTop, "C A B Folder(X)"},        // before a sibling, from below
      {{a}, folder, kMiddle, "B C Folder(X A)"},  // into a row: its last child
      {{x}, b, kBottom, "A B X C Folder"},      // out of its parent, after a root
      {{a, b}, c, kBottom, "C A B Folder(X)"},  // two siblings after a third
      {{a, x}, c, kTop, "B A X C Folder"},      // from two parents, before a root
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.after);
    std::vector<VornEngine::Ref<VornEngine::Object>> selection;
    // All dragged objects are selected first, since the mouse presses only the first one's row and
    // the other rows come along through the selection.
    for (ExposeToEditor* object : test.dragged) selection.emplace_back(object->SceneObject());
    Editor()->Selection()->SetObjects(selection);
    Tick();
    DragTo(At(test.dragged.front(), kMiddle), At(test.target, test.zone));
    // Stops here if no drag began; the source and item checks below would otherwise read a drag
    // that does not exist.
    ASSERT_TRUE(Editor()->DragDrop()->InProgress()) << "the rows go out to the drag service";
    EXPECT_EQ(Editor()->DragDrop()->Source(), window);
    EXPECT_EQ(Editor()->DragDrop()->DragObjects()->Count(), static_cast<int>(test.dragged.size()));
    Release();
    EXPECT_FALSE(Editor()->DragDrop()->InProgress()) << "the drop reached the drag service";
    EXPECT_EQ(Scene(), test.after);
    // X stays at 5 + 1 = 6 in each case, whether it remains in Folder or becomes a root.
    EXPECT_NEAR(x->SceneObject()->Transform()->Position().x, 6, 1e-4f) << "world positions kept";

    Editor()->Undo()->Undo();
    EXPECT_EQ(Scene(), before) << "one undo";
    for (ExposeToEditor* object : test.dragged) {
      const std::vector<std::string> rows = Rows();
      EXPECT_NE(std::find(rows.begin(), rows.end(), object->SceneObject()->Name()), rows.end())
          << "the moved object is shown again";
    }
    Editor()->Undo()->Redo();
    EXPECT_EQ(Scene(), test.after) << "one redo";
    EXPECT_FALSE(Editor()->Undo()->CanRedo());
    Editor()->Undo()->Undo();
    ASSERT_EQ(Scene(), before);
    // Folder may have lost its only child and come back collapsed, so it is expanded again for the
    // cases that press on X's row.
    impl->TreeView()->Expand(ItemOf(folder));
    Tick();
  }

  // Below the last row the tree gives no begin-drop notice: the move is still undone in one step.
  Editor()->Selection()->SetActiveObject(a->SceneObject());
  Tick();
  // X has the last row, so 60 units below its middle is the empty area. A then follows that last
  // row and therefore becomes Folder's child after X, not a root.
  DragTo(At(a, kMiddle), At(x, kMiddle) - Vector2{0, 60});
  Release();
  EXPECT_EQ(Scene(), "B C Folder(X A)") << "after the last row";
  Editor()->Undo()->Undo();
  EXPECT_EQ(Scene(), before);
}

// A real move is made and undone first, to leave something to redo. Recording any new step would
// throw that redo away, so CanRedo shows whether the second drop recorded one.
TEST_F(HierarchyDragTest, ADropInTheTreeThatMovesNothingMakesNoStepAndKeepsRedo) {
  OpenScene();
  Editor()->Selection()->SetActiveObject(a->SceneObject());
  Tick();
  DragTo(At(a, kMiddle), At(c, kBottom));
  Release();
  ASSERT_EQ(Scene(), "B C A Folder(X)");
  Editor()->Undo()->Undo();
  ASSERT_EQ(Scene(), "A B C Folder(X)");

  // With reordering and reparenting off the marker offers no place: the drop's action is none.
  impl->TreeView()->CanReorder = false;
  impl->TreeView()->CanReparent = false;
  Editor()->Selection()->SetActiveObject(a->SceneObject());
  Tick();
  DragTo(At(a, kMiddle), At(c, kMiddle));
  Release();
  EXPECT_EQ(Scene(), "A B C Folder(X)");
  ASSERT_TRUE(Editor()->Undo()->CanRedo()) << "no step: the undone move can still be redone";
  Editor()->Undo()->Redo();
  EXPECT_EQ(Scene(), "B C A Folder(X)");
}

TEST_F(HierarchyDragTest, TemplatesDroppedFromTheProjectLandWhereTheMarkerShows) {
  OpenScene();
  // With Folder collapsed its row is the last one, so a point 60 units below it hits no row.
  impl->TreeView()->Collapse(ItemOf(folder));
  Tick();
  struct Case {
    const char* name;
    ExposeToEditor* target;  // none: the empty area below the rows
    float zone;
    std::string after;
  };
  const Case cases[] = {
      {"below the rows", nullptr, 0, "A B C Folder(X) Crate"},
      {"before a row", b, kTop, "A Crate B C Folder(X)"},
      {"after a row", b, kBottom, "A B Crate C Folder(X)"},
      {"into a collapsed row", folder, kMiddle, "A B C Folder(X Crate)"},
  };
  const std::string before = Scene();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SceneObject* prefab = Loads("Crate");
    // Remembered because the copy must end up active without the template's own state being
    // changed along the way.
    const bool wasActive = prefab->ActiveSelf();
    Vector2 point = test.target ? At(test.target, test.zone) : At(folder, kMiddle) - Vector2{0, 60};
    DragIn({Reflection::Value(Template())}, point);
    DropIn();
    EXPECT_EQ(Scene(), test.after);
    // Both the tree's external-drag flag and the editor's busy state must be over by the end of
    // the drop's frame.
    EXPECT_FALSE(impl->TreeView()->IsExternalDragInProgress());
    EXPECT_FALSE(Editor()->IsBusy());
    EXPECT_EQ(prefab->ActiveSelf(), wasActive) << "the template is left as it was";
    SceneObject* copy = Editor()->Selection()->ActiveGameObject();
    ASSERT_NE(copy, nullptr) << "the copy is selected";
    EXPECT_EQ(copy->Name(), "Crate");
    EXPECT_TRUE(copy->ActiveSelf());
    if (!test.target) {
      // The squared length would be 27 if the copy had kept the template's position of (3, 3, 3).
      EXPECT_NEAR(copy->Transform()->Position().SqrMagnitude(), 0, 1e-8f) << "at the scene pivot";
    }
    const std::vector<std::string> rows = Rows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Crate"), rows.end()) << "the copy has its row";
    Editor()->Undo()->Undo();
    Tick();
    EXPECT_EQ(Scene(), before) << "one undo removes the copy";
    // A drop into Folder can leave it open, and undoing the copy need not close it, so the
    // starting state is set again.
    impl->TreeView()->Collapse(ItemOf(folder));
    Tick();
  }
}

// Taken or refused is checked in three places: the drop marker, the cursor and the scene after the
// drop. A refused item is dropped all the same, to show that the drop itself does nothing.
TEST_F(HierarchyDragTest, OnlyTemplatesAreTakenAndNothingWhileTheFilterIsSet) {
  OpenScene();
  const std::string before = Scene();
  Loads("Crate");
  struct Case {
    const char* name;
    std::shared_ptr<QvSL::ProjectItem> item;
    bool filtered;
    bool taken;
  };
  const Case cases[] = {
      {"a folder", std::make_shared<QvSL::ProjectItem>(), false, false},
      {"a material", Asset(Reflection::FindTypeOf<VornEngine::Material>()), false, false},
      {"a template", Template(), false, true},
      {"a template under a filter", Template(), true, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The filter "a" matches A and no other name in the scene, so A still has a row to point at.
    // The wait of 0.35 seconds is longer than the filter's delay of 0.3.
    Type(test.filtered ? "a" : "");
    Tick(0.35f);
    Tick();
    DragIn({Reflection::Value(test.item)}, At(a, kBottom));
    EXPECT_EQ(MarkerShown(), test.taken);
    EXPECT_EQ(CursorName(), test.taken ? "QvE_DropAllowed_Cursor" : "QvE_DropNotAllowed_Cursor");
    DropIn();
    EXPECT_EQ(Scene() != before, test.taken);
    if (test.taken) {
      Editor()->Undo()->Undo();
      Tick();
    }
    EXPECT_FALSE(impl->TreeView()->IsExternalDragInProgress());
    // Clears what the service still holds, so that a refused drag does not run into the next case.
    Editor()->DragDrop()->Reset();
  }
}

TEST_F(HierarchyDragTest, AFailedLoadCreatesNothingAndLeavesNoFlagBehind) {
  OpenScene();
  const std::string before = Scene();
  // Lets the test decide when the load ends, so that the busy state can be seen while the task is
  // still open.
  VornEngine::TaskCompletionSource<Objects> pending;
  project.load = [&pending](const QvSL::ProjectItems&) { return pending.GetTask(); };
  DragIn({Reflection::Value(Template())}, At(b, kBottom));
  DropIn();
  EXPECT_TRUE(Editor()->IsBusy()) << "busy while loading";
  pending.TrySetException(std::make_exception_ptr(VornEngine::Exception("disk gone")));
  Tick(2, 1.0f / 30);
  EXPECT_FALSE(Editor()->IsBusy());
  EXPECT_FALSE(impl->TreeView()->IsExternalDragInProgress());
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "disk gone")) << "the drop task's fault";
  EXPECT_EQ(Scene(), before);
  // Objects created during an external drag are held back from the tree; a new row here proves
  // that the failure ended that state.
  Exposed("Later");
  EXPECT_EQ(Rows().back(), "Later") << "registry additions reach the tree again";
}

// ---- Hot keys ----

class HierarchyInputTest : public HierarchyDragTest {
 protected:
  // The scene must exist before the window can be activated. The handlers add up the number of
  // objects, not of events, so one event for two objects counts as 2. The closing Tick gives the
  // window a frame with the focus before a test sends keys.
  void SetUp() override {
    HierarchyDragTest::SetUp();
    OpenScene();
    Editor()->ObjectsDuplicated().Subscribe([this](const QvCommon::GameObjectArray& o) { duplicated += static_cast<int>(o.size()); });
    Editor()->ObjectsDeleted().Subscribe([this](const QvCommon::GameObjectArray& o) { deleted += static_cast<int>(o.size()); });
    Editor()->ActivateWindow(window);
    Tick();
  }

  int duplicated = 0;
  int deleted = 0;
};

TEST_F(HierarchyInputTest, TheWindowsChordsSelectAllDuplicateAndDeleteOnlyWhileItIsActive) {
  using K = VornEngine::KeyCode;
  ASSERT_NE(window->SceneObject()->GetComponent<HierarchyViewInput>(), nullptr) << "added on the first frame";
  Chord({}, K::A);
  EXPECT_EQ(Editor()->Selection()->Length(), 0);
  Chord({K::LeftControl}, K::A);
  // The tree's own select-all is off in this window, so a full selection has to come from the
  // window's shortcut handling.
  EXPECT_EQ(impl->TreeView()->SelectedItemsCount(), impl->TreeView()->ItemsCount());
  EXPECT_EQ(Editor()->Selection()->Length(), impl->TreeView()->ItemsCount()) << "through the tree to the editor";

  // Narrows the selection from everything to B, so that a single duplicate is the expected count.
  Editor()->Selection()->SetActiveObject(b->SceneObject());
  Chord({}, K::D);
  EXPECT_EQ(duplicated, 0) << "no modifier";
  Chord({K::LeftControl}, K::D);
  EXPECT_EQ(duplicated, 1);

  // The cast names the pointer type, so that a bare nullptr does not leave the choice of overload
  // open.
  Editor()->ActivateWindow(static_cast<QvCommon::RuntimeWindow*>(nullptr));
  Tick();
  Chord({}, K::Delete);
  EXPECT_EQ(deleted, 0) << "another window is active";
  Editor()->ActivateWindow(window);
  Tick();
  Chord({}, K::Delete);
  EXPECT_EQ(deleted, 1);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
