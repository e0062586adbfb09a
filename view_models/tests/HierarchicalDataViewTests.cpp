/*
 * Drives a HierarchicalDataView with a live tree and the drag-and-drop service, then checks what
 * each of them shows. Row drags come from simulated pointer moves, outside drags from events
 * raised on the RuntimeWindow that shares the canvas with the view. The setters called on the view
 * play the part of the view model's answer to a drag. The cursor on show is read back through the
 * textures that the fixture maps, one for each cursor it tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/CursorHelper.h"
#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/Cursor.h"
#include "ui_controls/tests/TreeFixture.h"
#include "view_models/HierarchicalDataView.h"

namespace Arbelt::DaRevadi::Views {
namespace {

using QvCommon::KnownCursor;

// A tree window: the tree of four root rows, inactive when the view starts, with the view on the canvas above it.
class HierarchicalDataViewTest : public UIControls::Testing::TreeTest {
 protected:
  // The tree stays inactive through the first Tick, so the view has to find it in that state; the
  // second Tick runs with the tree active. The window manager is registered before the window and
  // the view are added.
  void SetUp() override {
    TreeTest::SetUp();
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    // Each cursor gets a texture of its own because Cursor() tells them apart by texture pointer
    // alone. A cursor missing from this list reads back as nullopt.
    for (KnownCursor cursor : {KnownCursor::DropAllowed, KnownCursor::DropNotAllowed}) {
      VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(2, 2);
      editor->CursorHelper()->Map(cursor, texture);
      textures.emplace_back(cursor, texture);
    }
    MakeTree({0, 1, 2, 3}, {});
    tree->CanReorder = true;
    tree->SceneObject()->SetActive(false);
    window = canvas->SceneObject()->AddComponent<QvCommon::RuntimeWindow>();
    view = canvas->SceneObject()->AddComponent<HierarchicalDataView>();
    Tick();
    tree->SceneObject()->SetActive(true);
    Tick();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    TreeTest::TearDown();
  }
  std::optional<KnownCursor> Cursor() const {
    const VornEngine::Texture2D* shown = VornEngine::Cursor::Current().texture.Get();
    for (const auto& [cursor, texture] : textures)
      if (texture == shown) return cursor;
    return std::nullopt;
  }
  // The null source and the item 9, which is none of the rows 0 to 3, mark this as a drag that did
  // not start in the tree.
  void BeginOutsideDrag() {
    VornEngine::UI::PointerEventData pointer(nullptr);
    editor->DragDrop()->RaiseBeginDrag(nullptr, ::Binding::Sequence::Of({Reflection::Value(9)}), pointer,
                                       KnownCursor::None);
  }

  QvCommon::Testing::RecordingWindowManager windows;
  QvCommon::IQvE* editor = nullptr;
  std::vector<std::pair<KnownCursor, VornEngine::Texture2D*>> textures;
  QvCommon::RuntimeWindow* window = nullptr;
  HierarchicalDataView* view = nullptr;
};

TEST_F(HierarchicalDataViewTest, TheTreesOwnDragGoesThroughTheServiceWithItsCursors) {
  ASSERT_EQ(view->TreeView(), tree) << "found among the children while inactive";
  view->SetCanDropItems(true);
  EXPECT_FALSE(view->CanDropItems()) << "ignored, not even stored, while the tree drags nothing of its own";

  // The drag stays open until Release, so the checks in between see it in progress. Row 0 holds
  // the item 0, which is what the service has to carry.
  DragTo(PointOn(0), PointOn(2));
  ASSERT_TRUE(tree->DragItems());
  QvCommon::IDragDrop* dragDrop = editor->DragDrop();
  ASSERT_TRUE(dragDrop->InProgress());
  EXPECT_EQ(dragDrop->Source(), window);
  EXPECT_EQ(dragDrop->DragObjects()->At(0), Reflection::Value(0));
  EXPECT_EQ(Cursor(), KnownCursor::DropNotAllowed) << "the view model has not allowed the drop yet";

  view->SetCanDropItems(true);
  EXPECT_TRUE(view->CanDropItems());
  EXPECT_EQ(Cursor(), KnownCursor::DropAllowed);
  view->SetCanDropItems(false);
  EXPECT_EQ(Cursor(), KnownCursor::DropNotAllowed);

  Release();
  EXPECT_FALSE(dragDrop->InProgress()) << "the tree's drop ends the service's drag";
}

TEST_F(HierarchicalDataViewTest, OutsideDragsShowOnTheTreeAndItsCursor) {
  BeginOutsideDrag();
  VornEngine::UI::PointerEventData pointer(nullptr);
  pointer.SetPosition(PointOn(1));
  window->DragEnterEvent.Raise(pointer);
  EXPECT_TRUE(tree->IsExternalDragInProgress());
  EXPECT_EQ(Cursor(), KnownCursor::DropNotAllowed);

  view->SetCanDropExternalObjects(true);
  EXPECT_EQ(Cursor(), KnownCursor::DropAllowed);
  window->DragEvent.Raise(pointer);
  view->SetCanDropExternalObjects(false);
  EXPECT_EQ(Cursor(), KnownCursor::DropNotAllowed);
  EXPECT_TRUE(tree->IsExternalDragInProgress()) << "a refusal clears the target but keeps the drag";

  window->DragLeaveEvent.Raise(pointer);
  EXPECT_FALSE(tree->IsExternalDragInProgress());

  // The leave ended the tree's drag, so a second enter is needed before the drop can be tried.
  window->DragEnterEvent.Raise(pointer);
  view->SetCanDropExternalObjects(true);
  window->DropEvent.Raise(pointer);
  EXPECT_TRUE(tree->IsExternalDragInProgress()) << "an accepted drop keeps the marker for the view model's drop";
  view->SetCanDropExternalObjects(false);
  EXPECT_FALSE(tree->IsExternalDragInProgress()) << "with nothing dragged, a refusal ends the tree's drag";
}

TEST_F(HierarchicalDataViewTest, IsEditingOnlyStartsEditingTheSelectedRow) {
  // Writing true does nothing without a selected row, while writing false below starts editing row
  // 2.
  view->SetIsEditing(true);
  EXPECT_FALSE(view->IsEditing()) << "nothing selected";
  tree->SetSelectedItem(Reflection::Value(2));
  Tick();
  view->SetIsEditing(false);
  EXPECT_TRUE(view->IsEditing()) << "the written value is not consulted";
  EXPECT_TRUE(TreeRowOf(2)->IsEditing());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Views
