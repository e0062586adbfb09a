// The project tree window's drags: rows dragged inside the tree, and items or scene objects dragged in from other
// windows (moved into the folder, or made into an object template there).

#include <algorithm>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/ProjectDragDrop.h"
#include "editor_shell/ProjectItemRules.h"
#include "editor_shell/ProjectTreeViewImpl.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

using QvSL::ProjectItem;
using UIControls::ItemList;

namespace {

VornEngine::Vector3 ScreenPoint(const VornEngine::UI::PointerEventData& eventData) {
  return {eventData.Position().x, eventData.Position().y, 0};
}

}  // namespace

// ---- Rows dragged inside the tree ----

void ProjectTreeViewImpl::OnItemBeginDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  ProjectDragDrop::BeginDrag(m_editor.Get(), this, args.Items, args.PointerEventData);
}

// The hover is judged by CanEnter; the release is judged separately by CanDrop in OnItemBeginDrop.
// Cursor and Cancel follow the same answer, so the pointer never promises a drop that this handler
// has just refused.
void ProjectTreeViewImpl::OnItemDragEnter(VornEngine::Object*, UIControls::ItemDropCancelArgs& args) {
  const bool allowed = ProjectItemRules::CanEnter(args.DropTarget.SharedAs<ProjectItem>(), args.DragItems, NameComparison::Exact);
  SetCursor(allowed ? QvCommon::KnownCursor::DropAllowed : QvCommon::KnownCursor::DropNotAllowed);
  if (!allowed) args.Cancel = true;
}

void ProjectTreeViewImpl::OnItemDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  ProjectDragDrop::Drag(m_editor.Get(), args.PointerEventData);
}

void ProjectTreeViewImpl::OnItemDragExit(VornEngine::Object*) {
  SetCursor(QvCommon::KnownCursor::DropNotAllowed);
}

// OnItemDrop makes no check of its own, so for the tree's own rows this is the last veto before
// the store is asked to move them. External drags pass because DropFromOutsideAsync runs CanDrop
// itself.
void ProjectTreeViewImpl::OnItemBeginDrop(VornEngine::Object*, UIControls::ItemDropCancelArgs& args) {
  if (args.IsExternal) return;
  if (!ProjectItemRules::CanDrop(args.DropTarget.SharedAs<ProjectItem>(), args.DragItems, NameComparison::Exact)) args.Cancel = true;
}

void ProjectTreeViewImpl::OnItemDrop(VornEngine::Object*, UIControls::ItemDropArgs& args) {
  ProjectDragDrop::Drop(m_editor.Get(), args.PointerEventData);
  // Only a drop that makes the rows children of the target reaches the store; a drop with another
  // action just ends the shared drag.
  if (args.Action == UIControls::ItemDropAction::SetLastChild)
    MoveAsync(ProjectItemRules::ProjectItemsOf(args.DragItems), args.DropTarget.SharedAs<ProjectItem>()).Forget();
}

// Makes the same Drop call as OnItemDrop, so a drag let go without a drop is closed as well.
void ProjectTreeViewImpl::OnItemEndDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  ProjectDragDrop::Drop(m_editor.Get(), args.PointerEventData);
}

VornEngine::Task<> ProjectTreeViewImpl::MoveAsync(Items items, ItemPtr target) {
  QvSL::IProjectAsync* project = m_project.Get();
  if (!project) co_return;
  // The window may be destroyed while the store works; self then reads as null and the recovery
  // below is skipped.
  VornEngine::Ref<ProjectTreeViewImpl> self(this);
  const ItemPtr selected = SelectedItem();
  // The path is taken before the wait because the reload after a refusal rebuilds the rows; a
  // refused item is then found again by its old path.
  const std::string selectedPath = selected ? selected->ToString() : std::string();
  BusyScope busy(m_editor.Get());
  std::exception_ptr failure;
  try {
    co_await project->Safe().MoveAsync(std::move(items), std::move(target), VornEngine::CancellationToken());
  } catch (...) {
    failure = std::current_exception();
  }
  // The control moved its rows before the store answered: after a refusal the rows follow the store again.
  if (failure && self) {
    LoadProject(m_root);
    if (ItemPtr reselected = m_root && !selectedPath.empty() ? m_root->Get(selectedPath) : nullptr)
      SetSelectedItem(reselected);
  }
  // Thrown on only after the rows are restored, so a caller that waits for the move still learns
  // of the failure.
  if (failure) std::rethrow_exception(failure);
}

// ---- Drags from other windows ----

void ProjectTreeViewImpl::OnDragEnter(VornEngine::UI::PointerEventData& eventData) {
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) tree->ExternalBeginDrag(ScreenPoint(eventData));
}

void ProjectTreeViewImpl::OnDrag(VornEngine::UI::PointerEventData& eventData) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  // Must come before the checks: it moves the control's drop target to the row under the pointer,
  // which DropTarget then returns.
  tree->ExternalDrag(ScreenPoint(eventData));
  const ItemList objects = ProjectDragDrop::DragObjects(m_editor.Get());
  // Scene objects are accepted here by what they are; that the target is a folder is checked on
  // release, in DropFromOutsideAsync.
  if (ProjectItemRules::CanCreatePrefab(objects) || ProjectItemRules::CanDrop(tree->DropTarget().SharedAs<ProjectItem>(), objects, NameComparison::Exact)) {
    SetCursor(QvCommon::KnownCursor::DropAllowed);
  } else {
    // A refused row must not stay the target, since the release reads DropTarget again.
    tree->ClearTarget();
    SetCursor(QvCommon::KnownCursor::DropNotAllowed);
  }
}

// Leaving ends the control's outside drag; coming back starts a new one through OnDragEnter.
void ProjectTreeViewImpl::OnDragLeave(VornEngine::UI::PointerEventData&) {
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) tree->ExternalDrop();
  SetCursor(QvCommon::KnownCursor::DropNotAllowed);
}

void ProjectTreeViewImpl::OnDrop(VornEngine::UI::PointerEventData&) { DropFromOutsideAsync().Forget(); }

VornEngine::Task<> ProjectTreeViewImpl::DropFromOutsideAsync() {
  VornEngine::Ref<UIControls::VirtualizingTreeView> tree = m_treeView;
  if (!tree) co_return;
  // The outside drag ends on every path, a failed move included.
  VornEngine::ScopeGuard endDrag([tree] {
    if (UIControls::VirtualizingTreeView* t = tree.Get()) t->ExternalDrop();
  });
  // Target and objects are read before the first wait and before endDrag runs, while the drag
  // still holds them.
  const ItemPtr target = tree->DropTarget().SharedAs<ProjectItem>();
  const ItemList objects = ProjectDragDrop::DragObjects(m_editor.Get());
  // Moving existing project items is tried first; an object template is made only when that is not
  // possible, and from the first dragged object alone.
  if (ProjectItemRules::CanDrop(target, objects, NameComparison::Exact)) {
    co_await MoveAsync(ProjectItemRules::ProjectItemsOf(objects), target);
  } else if (target && target->IsFolder() && ProjectItemRules::CanCreatePrefab(objects)) {
    QvCommon::ExposeToEditor* first = ProjectDragDrop::ExposedOf(objects.front());
    auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
    if (first && editor) editor->CreatePrefab(target, first, std::nullopt, [](const QvSL::ProjectItems&) {});
  }
}

}  // namespace Arbelt::DaRevadi
