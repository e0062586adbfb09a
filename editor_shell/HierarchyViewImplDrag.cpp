// The Hierarchy window's drag and drop: rows dragged out through the editor's drag service, rows dropped inside the
// tree moving their objects (two undo groups that one undo or redo covers), and object templates dragged in from
// the project made where the drop marker shows.

#include <algorithm>
#include <exception>
#include <utility>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeUndo.h"
#include "core/Record.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/HierarchyRules.h"
#include "editor_shell/HierarchyView.h"
#include "editor_shell/HierarchyViewImpl.h"
#include "editor_shell/IQvStudyoExt.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/ProjectItem.h"
#include "ui_controls/TreeViewItemContainerData.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi {

using QvCommon::ExposeToEditor;
using QvCommon::KnownCursor;
using UIControls::ItemDropAction;

namespace {

// Gives null for an item that is no exposed object, which is how a drop without a target row shows
// up here.
ExposeToEditor* DragExposedOf(const Reflection::Value& item) { return item.ReferenceAs<ExposeToEditor>(); }

// Null gives an empty value, so a missing object can still be compared with a row's item.
Reflection::Value DragItemOf(ExposeToEditor* object) {
  return object ? Reflection::Value(static_cast<VornEngine::Object*>(object)) : Reflection::Value();
}

// Keeps the order of the items and skips those that are not exposed objects, so the result can be
// shorter than the list or empty.
std::vector<ExposeToEditor*> ExposedIn(const UIControls::ItemList& items) {
  std::vector<ExposeToEditor*> objects;
  for (const Reflection::Value& item : items)
    if (ExposeToEditor* object = DragExposedOf(item)) objects.push_back(object);
  return objects;
}

// The object must not be null; callers test it first.
VornEngine::Transform* TransformOf(ExposeToEditor* object) { return object->SceneObject()->Transform(); }

// A drop onto a row with a place beside or inside it; any other drop moves nothing.
bool MovesRows(const UIControls::ItemDropArgs& args) {
  // True also means that the target is not null. OnItemDrop relies on this when it hands the
  // target to MoveDropped.
  return DragExposedOf(args.DropTarget) &&
         (args.Action == ItemDropAction::SetNextSibling || args.Action == ItemDropAction::SetPrevSibling ||
          args.Action == ItemDropAction::SetLastChild);
}

}  // namespace

void HierarchyViewImpl::SetCursor(KnownCursor cursor) {
  if (QvCommon::IQvStudio* editor = m_editor.Get()) editor->DragDrop()->SetCursor(cursor);
}

// ---- Rows dragged out ----

void HierarchyViewImpl::OnItemBeginDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  // The dragged objects go out as plain values with the window as the source. The cursor starts as
  // not allowed and changes when the pointer enters the tree or a row.
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!editor || !args.PointerEventData) return;
  std::vector<Reflection::Value> dragged;
  for (ExposeToEditor* object : ExposedIn(args.Items)) dragged.push_back(DragItemOf(object));
  editor->DragDrop()->RaiseBeginDrag(m_hierarchyView.Get(), ::Binding::Sequence::Of(std::move(dragged)),
                                     *args.PointerEventData, KnownCursor::DropNotAllowed);
}

void HierarchyViewImpl::OnItemDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  if (QvCommon::IQvStudio* editor = m_editor.Get(); editor && args.PointerEventData)
    editor->DragDrop()->RaiseDrag(*args.PointerEventData);
}

void HierarchyViewImpl::OnItemEndDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  QvCommon::IQvStudio* editor = m_editor.Get();
  // A release inside the tree has its drop raised by OnItemDrop, so this one is raised only while
  // the service still reports a drag in progress.
  if (editor && args.PointerEventData && editor->DragDrop()->InProgress())
    editor->DragDrop()->RaiseDrop(*args.PointerEventData);
}

void HierarchyViewImpl::OnItemDragEnter(VornEngine::Object*, UIControls::ItemDropCancelArgs&) {
  SetCursor(KnownCursor::DropAllowed);
}

void HierarchyViewImpl::OnTreeViewPointerEnter(VornEngine::Object*, UIControls::PointerEventArgs&) {
  // Without dragged rows the pointer is merely passing over the tree, and the cursor is left
  // alone.
  if (m_treeView && m_treeView->DragItems()) SetCursor(KnownCursor::DropAllowed);
}

void HierarchyViewImpl::OnTreeViewPointerExit(VornEngine::Object*, UIControls::PointerEventArgs&) {
  if (m_treeView && m_treeView->DragItems()) SetCursor(KnownCursor::DropNotAllowed);
}

// ---- Rows dropped inside the tree ----

void HierarchyViewImpl::BeginRecordPlaces(const std::vector<VornEngine::Transform*>& transforms) {
  // The editor must be present, which RecordPlacesBeforeDrop checks. Parent and sibling index are
  // read at once, so this has to run before any object moves; OnItemDrop closes the records with
  // the same pair read after the move.
  QvCommon::IRuntimeUndo* undo = m_editor->Undo();
  for (VornEngine::Transform* transform : transforms)
    undo->BeginRecordTransform(transform, transform->Parent(), transform->GetSiblingIndex());
}

// A drop that moves nothing records nothing: its places alone would be a step that undoes nothing and cuts off the
// redo steps.
void HierarchyViewImpl::OnItemBeginDrop(VornEngine::Object*, UIControls::ItemDropCancelArgs& args) {
  // An outside drag carries none of this tree's rows; OnDrop makes its objects instead.
  if (args.IsExternal || !MovesRows(args)) return;
  RecordPlacesBeforeDrop(args);
}

void HierarchyViewImpl::RecordPlacesBeforeDrop(const UIControls::ItemDropArgs& args) {
  QvCommon::IQvStudio* editor = m_editor.Get();
  ExposeToEditor* target = DragExposedOf(args.DropTarget);
  if (!editor) return;
  // Tells OnItemDrop that the places are already recorded. It is set only past the editor check,
  // so it stays down when nothing was recorded.
  m_dropRecordBegun = true;
  QvCommon::IRuntimeUndo* undo = editor->Undo();
  // The marker, holding false, is the first record of this group, ahead of the transforms. Undo
  // runs backwards and so reaches it last, with every transform back in place.
  undo->BeginRecord();
  undo->CreateRecord(std::any(), std::any(), std::any(false),
                     [this](QvCommon::Record& r) { return RefreshTree(r, true); },
                     [this](QvCommon::Record& r) { return RefreshTree(r, false); });
  BeginRecordPlaces(HierarchyRules::DropRecordOrder(ExposedIn(args.DragItems), target,
                                                    args.Action == ItemDropAction::SetLastChild));
  undo->EndRecord();
}

void HierarchyViewImpl::OnItemDrop(VornEngine::Object*, UIControls::ItemDropArgs& args) {
  QvCommon::IQvStudio* editor = m_editor.Get();
  ExposeToEditor* target = DragExposedOf(args.DropTarget);
  if (args.IsExternal || !editor || !args.PointerEventData) return;
  QvCommon::IDragDrop* dragDrop = editor->DragDrop();
  const bool moves = MovesRows(args);
  // A drop below the last row comes without the tree's begin-drop notice: its places are recorded here, before
  // the objects move, so that undo has them.
  const bool begun = std::exchange(m_dropRecordBegun, false);
  // No row changes place, so no undo group is made, but the drag service still has to hear of the
  // drop.
  if (!moves) {
    dragDrop->RaiseDrop(*args.PointerEventData);
    return;
  }
  if (!begun) RecordPlacesBeforeDrop(args);
  // RecordPlacesBeforeDrop has just raised the flag. Left up, it would make a later drop below the
  // last row look recorded, and its old places would be missing from undo.
  m_dropRecordBegun = false;
  QvCommon::IRuntimeUndo* undo = editor->Undo();
  undo->BeginRecord();
  // MovesRows has left only three actions, so whatever is neither next nor previous sibling is
  // last child.
  const HierarchyRules::DropPlace place = args.Action == ItemDropAction::SetNextSibling ? HierarchyRules::DropPlace::After
                                          : args.Action == ItemDropAction::SetPrevSibling
                                              ? HierarchyRules::DropPlace::Before
                                              : HierarchyRules::DropPlace::LastChild;
  // The callback reads the parent and index a transform has at the moment of the call, which
  // become the end of its record; the begin record holds the old place.
  HierarchyRules::MoveDropped(ExposedIn(args.DragItems), target, place, [undo](VornEngine::Transform* transform) {
    undo->EndRecordTransform(transform, transform->Parent(), transform->GetSiblingIndex());
  });
  // The marker of this group holds true and comes last, after the transforms, so a redo reaches it
  // when all of them have moved again.
  undo->CreateRecord(std::any(), std::any(), std::any(true),
                     [this](QvCommon::Record& r) { return RefreshTree(r, true); },
                     [this](QvCommon::Record& r) { return RefreshTree(r, false); });
  undo->EndRecord();
  dragDrop->RaiseDrop(*args.PointerEventData);
}

// A row the replay took out of the tree (its object went into a collapsed parent) has left the tree's selection
// too, so the selection is taken from the editor's again before the selected objects are opened into view.
bool HierarchyViewImpl::RefreshTree(QvCommon::Record& record, bool isRedo) {
  // A marker acts in one direction only. An undo passes false: the second group's true is skipped
  // and the first group's false rebinds. A redo passes true and does the reverse. Each replay of
  // the two groups therefore rebinds the tree once. A record without a bool gives null and is
  // ignored.
  const bool* marker = std::any_cast<bool>(&record.OldState());
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!marker || *marker != isRedo || !tree) return false;
  // The selection is not updated by the bind, because it is set separately just below.
  BindGameObjects(true, false);
  {
    // The flag is up for this assignment alone and comes down at the closing brace, before the
    // rows are expanded.
    const VornEngine::ScopedFlag locked(m_lockSelection);
    tree->SetSelectedItems(SelectableSelection());
  }
  if (!tree->SelectedItems() || tree->SelectedItems()->empty()) return false;
  std::vector<std::pair<int, ExposeToEditor*>> selected;
  for (ExposeToEditor* object : ExposedIn(*tree->SelectedItems()))
    selected.emplace_back(TransformOf(object)->GetSiblingIndex(), object);
  // Compares the sibling index alone, so objects with equal indexes under different parents keep
  // their selection order. Indexes 2, 0, 2 become 0, then the first 2, then the second.
  std::stable_sort(selected.begin(), selected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [index, object] : selected) Expand(object);
  return false;
}

// ---- Templates dragged in from the project ----

bool HierarchyViewImpl::CanDrop(const QvCommon::DragItems& dragObjects) {
  QvSL::IProjectAsync* project = m_project.Get();
  // One template among the dragged items is enough; without a project nothing can be dropped.
  return project && !TemplatesIn(dragObjects, *project).empty();
}

void HierarchyViewImpl::OnDragEnter(VornEngine::UI::PointerEventData& eventData) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  // A filtered tree is a flat list without places to drop at, so no outside drag is begun. OnDrag,
  // OnDragLeave and OnDrop make the same test and so never continue or end one that was not
  // started.
  if (IsFilterEmpty()) {
    tree->ExternalBeginDrag({eventData.Position().x, eventData.Position().y, 0});
  } else {
    SetCursor(KnownCursor::DropNotAllowed);
  }
}

void HierarchyViewImpl::OnDrag(VornEngine::UI::PointerEventData& eventData) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!tree || !editor || !IsFilterEmpty()) return;
  tree->ExternalDrag({eventData.Position().x, eventData.Position().y, 0});
  // Read after ExternalDrag, which works out the marker for the new pointer position, and kept in
  // a member because OnAssetItemsLoaded needs it once the load is over.
  m_lastDropAction = tree->DropAction();
  if (CanDrop(editor->DragDrop()->DragObjects())) {
    SetCursor(KnownCursor::DropAllowed);
  } else {
    SetCursor(KnownCursor::DropNotAllowed);
    // The tree has just set a target for this position; it is taken away again because nothing
    // dragged can be placed there.
    tree->ClearTarget();
  }
}

void HierarchyViewImpl::OnDragLeave(VornEngine::UI::PointerEventData&) {
  // Ends the outside drag that OnDragEnter began. No copy is made here; that is left to OnDrop.
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get(); tree && IsFilterEmpty()) tree->ExternalDrop();
  SetCursor(KnownCursor::DropNotAllowed);
}

VornEngine::Task<> HierarchyViewImpl::OnDrop(VornEngine::UI::PointerEventData&) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  QvCommon::IQvStudio* editor = m_editor.Get();
  QvSL::IProjectAsync* project = m_project.Get();
  if (!tree || !editor || !IsFilterEmpty()) co_return;
  const QvCommon::DragItems dragObjects = editor->DragDrop()->DragObjects();
  const QvSL::ProjectItems templates = project ? TemplatesIn(dragObjects, *project) : QvSL::ProjectItems{};
  // The outside drag has to be ended even when there is nothing to load, or the tree would stay in
  // it.
  if (templates.empty()) {
    tree->ExternalDrop();
    co_return;
  }
  // Target and row are held as references across the load, as either may be gone when it ends. A
  // target that has become null makes the copies roots.
  VornEngine::Ref<ExposeToEditor> target(DragExposedOf(tree->DropTarget()));
  VornEngine::Ref<UIControls::VirtualizingTreeViewItem> row(target ? tree->GetTreeViewItem(DragItemOf(target.Get())) : nullptr);
  // A failed load leaves neither the spawning flag nor the busy mark behind, ends the outside drag and is this
  // task's fault.
  struct Spawning {
    // The window may be destroyed during the load, so the destructor looks the owner up again
    // before touching it.
    VornEngine::Ref<HierarchyViewImpl> owner;
    bool placed = false;
    // The flag stays up until the coroutine ends, so it covers the placing of the copies as well
    // as the load.
    explicit Spawning(HierarchyViewImpl* impl) : owner(impl) { impl->m_isSpawningPrefab = true; }
    ~Spawning() {
      HierarchyViewImpl* impl = owner.Get();
      if (!impl) return;
      impl->m_isSpawningPrefab = false;
      // Ends the outside drag only when placing was never reached; otherwise OnAssetItemsLoaded
      // ends it itself.
      if (UIControls::VirtualizingTreeView* tree = impl->m_treeView.Get(); tree && !placed) tree->ExternalDrop();
    }
    Spawning(const Spawning&) = delete;
    Spawning& operator=(const Spawning&) = delete;
  } spawning(this);
  // Declared outside the block so that the result outlives the busy mark, which is lifted before
  // the copies are placed.
  VornEngine::Task<QvSL::VornObjects> load;
  {
    const BusyScope busy(editor);
    load = project->Safe().LoadAsync(templates, VornEngine::CancellationToken());
    // Waits for the end of the load without taking its result; success, failure and cancellation
    // are told apart below.
    co_await load.WhenCompleted();
  }
  // Has to come before any further use of members, since the coroutine can resume after the window
  // is gone.
  if (!spawning.owner) co_return;
  if (!load.IsCompletedSuccessfully()) {
    // A load that did not succeed and holds no exception was cancelled, and falls through to the
    // throw below.
    if (std::exception_ptr failure = load.Exception()) std::rethrow_exception(failure);
    throw VornEngine::OperationCanceledException("The templates' load was cancelled.");
  }
  spawning.placed = true;
  OnAssetItemsLoaded(load.Result(), target.Get(), row.Get());
}

void HierarchyViewImpl::OnAssetItemsLoaded(const QvSL::VornObjects& loaded, ExposeToEditor* dropTarget,
                                           UIControls::VirtualizingTreeViewItem* dropTargetRow) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!tree || !editor) return;
  // A pooled row may show another item by the time the load ends.
  if (dropTargetRow && dropTargetRow->Item() != DragItemOf(dropTarget)) dropTargetRow = nullptr;
  CopyTemplates(*editor, loaded, [&](ExposeToEditor& exposed) {
    // Each copy is placed twice, its transform in the scene and its item in the tree. The tree is
    // not rebound here, so both have to name the same place.
    VornEngine::Transform* copy = TransformOf(&exposed);
    if (!dropTarget) {
      copy->SetParent(nullptr, true);
      tree->Add(DragItemOf(&exposed));
    } else if (m_lastDropAction == ItemDropAction::SetLastChild) {
      copy->SetParent(TransformOf(dropTarget), true);
      tree->AddChild(DragItemOf(dropTarget), DragItemOf(&exposed));
      // Without a usable row the child is still added; its parent is just not opened.
      if (dropTargetRow) {
        dropTargetRow->SetCanExpand(true);
        dropTargetRow->SetIsExpanded(true);
      }
    } else if (m_lastDropAction == ItemDropAction::SetPrevSibling || m_lastDropAction == ItemDropAction::SetNextSibling) {
      PlaceBeside(&exposed, dropTarget, dropTargetRow, m_lastDropAction == ItemDropAction::SetNextSibling);
    }
  });
  // Runs once after the last copy, and also when nothing was loaded, to end the outside drag.
  tree->ExternalDrop();
}

void HierarchyViewImpl::PlaceBeside(ExposeToEditor* copy, ExposeToEditor* target,
                                    UIControls::VirtualizingTreeViewItem* targetRow, bool after) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  const int shift = after ? 1 : 0;
  // The two indexes count different things: the place in the tree's item list and the place among
  // the siblings. For a target at item 5 and sibling 2, before gives 5 and 2, after gives 6 and 3.
  // Both are read before the copy joins the siblings, which could shift them.
  const int position = tree->IndexOf(DragItemOf(target)) + shift;
  const int siblingIndex = TransformOf(target)->GetSiblingIndex() + shift;
  VornEngine::Transform* moved = TransformOf(copy);
  moved->SetParent(TransformOf(target)->Parent(), true);
  // Follows SetParent, because the index counts among the children of the new parent.
  moved->SetSiblingIndex(siblingIndex);
  tree->Insert(position, DragItemOf(copy));
  // The copy shares the target's parent record. It is read from the target's row, or from the
  // tree's own data when there is no usable row; with no data either, the parent is null.
  const UIControls::VirtualizingTreeView::Record parent =
      targetRow ? targetRow->Parent() : [&] {
        UIControls::VirtualizingTreeView::Record record = tree->GetTreeViewItemContainerData(DragItemOf(target));
        return record ? record->Parent() : nullptr;
      }();
  // Insert is given only a position, so the parent is set afterwards: through the row when the
  // copy has one, otherwise on its data.
  if (UIControls::VirtualizingTreeViewItem* copyRow = tree->GetTreeViewItem(DragItemOf(copy))) {
    copyRow->SetParent(parent);
  } else if (UIControls::VirtualizingTreeView::Record record = tree->GetTreeViewItemContainerData(DragItemOf(copy))) {
    record->SetParent(parent);
  }
}

}  // namespace Arbelt::DaRevadi
