/*
 * Keeps a flat, sorted list of folder contents in step with its callers, the list control's
 * events, and the editor's selection and name changes. m_items mirrors the rows in display order
 * and m_idToItem finds an asset by persistent id, so both must change along with the list. Rows
 * are removed through the list, whose ItemsRemoved event leads back to OnItemsRemoved, where the
 * mirrors are updated. Two flags mute outgoing events while this class causes the change itself.
 * Renames by call, by edit field and by scene object meet in TryRename.
 */
#include "editor_shell/ProjectFolderViewImpl.h"

#include <algorithm>
#include <unordered_set>

#include "core/ExposeToEditor.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/ProjectContents.h"
#include "editor_shell/ProjectDragDrop.h"
#include "editor_shell/ProjectFolderView.h"
#include "editor_shell/ProjectItemRules.h"
#include "editor_shell/ProjectItemView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/CultureText.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::DaRevadi {

using QvSL::ProjectItem;
using UIControls::ItemList;

namespace {

// A null pointer becomes an empty value, not a value that holds a null item.
Reflection::Value ItemOf(const std::shared_ptr<ProjectItem>& item) {
  return item ? Reflection::Value(item) : Reflection::Value();
}

// The search includes inactive children, so a part of the row that is hidden at the moment is
// found as well. An empty presenter gives null.
template <class C>
C* FirstIn(const VornEngine::Ref<VornEngine::SceneObject>& presenter) {
  VornEngine::SceneObject* object = presenter.Get();
  return object ? object->GetComponentInChildren<C>(true) : nullptr;
}

ItemList ValuesOf(const std::vector<std::shared_ptr<ProjectItem>>& items) {
  ItemList values;
  values.reserve(items.size());
  for (const auto& item : items) values.push_back(ItemOf(item));
  return values;
}

}  // namespace

// ---- Set-up ----

void ProjectFolderViewImpl::OnCreate() {
  m_projectFolderView = SceneObject()->GetComponent<ProjectFolderView>();
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvStudio>(QvCommon::IOC::Resolve<QvCommon::IQvStudio>());
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  m_windowManager = QvCommon::InterfaceRef<QvCommon::IWindowManager>(QvCommon::IOC::Resolve<QvCommon::IWindowManager>());
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(QvCommon::IOC::Resolve<QvCommon::ILocalization>());
  // An inactive child is the window's own template, never the list.
  m_listBox = SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(false);
  ProjectFolderView* view = m_projectFolderView.Get();
  // The template is used only when no active list was found, so a list placed in the scene in
  // advance wins.
  if (!m_listBox && view && view->ListBoxPrefab) {
    VornEngine::SceneObject* list = Object::Instantiate(view->ListBoxPrefab.Get(), Transform(), false);
    list->SetName("AssetsListBox");
    list->SetActive(true);
    if (auto* rect = list->GetComponent<VornEngine::UI::RectTransform>()) UIControls::RectTransformExtensions::Stretch(*rect);
    m_listBox = list->GetComponent<UIControls::VirtualizingTreeView>();
  }
  if (UIControls::VirtualizingTreeView* list = m_listBox.Get()) {
    // Reordering stays off because the row order comes from the display sort, and InsertItems
    // computes row indices from m_items; a row moved by hand would put the two out of step.
    list->CanDrag = true;
    list->CanReorder = false;
    list->SelectOnPointerUp = true;
    list->CanRemove = false;
    list->CanSelectAll = false;
  }
  // Comes after the lookups above, since it subscribes only to the services and the list found by
  // then.
  Subscribe();
  QvCommon::IOC::RegisterFallback<IProjectFolder>(static_cast<IProjectFolder*>(this));
  m_registered = true;
}

void ProjectFolderViewImpl::Subscribe() {
  using Object = VornEngine::Object;
  using Binding = UIControls::VirtualizingTreeViewItemDataBindingArgs;
  using UIControls::ItemArgs;
  if (UIControls::VirtualizingTreeView* list = m_listBox.Get()) {
    // The handlers capture this; the stored connections let OnDestroy end them all.
    auto& c = m_listConnections;
    c.emplace_back(list->ItemDataBinding.Subscribe([this](Object* s, Binding& a) { OnItemDataBinding(s, a); }));
    c.emplace_back(list->ItemBeginDrag.Subscribe([this](Object* s, ItemArgs& a) { OnItemBeginDrag(s, a); }));
    c.emplace_back(list->ItemDragEnter.Subscribe(
        [this](Object* s, UIControls::ItemDropCancelArgs& a) { OnItemDragEnter(s, a); }));
    c.emplace_back(list->ItemDrag.Subscribe([this](Object* s, ItemArgs& a) { OnItemDrag(s, a); }));
    c.emplace_back(list->ItemDragExit.Subscribe([this](Object* s) { OnItemDragExit(s); }));
    c.emplace_back(list->ItemDrop.Subscribe([this](Object* s, UIControls::ItemDropArgs& a) { OnItemDrop(s, a); }));
    c.emplace_back(list->ItemEndDrag.Subscribe([this](Object* s, ItemArgs& a) { OnItemEndDrag(s, a); }));
    c.emplace_back(list->ItemsRemoved.Subscribe([this](Object* s, UIControls::ItemsRemovedArgs& a) { OnItemsRemoved(s, a); }));
    c.emplace_back(list->ItemDoubleClick.Subscribe([this](Object* s, ItemArgs& a) { OnItemDoubleClick(s, a); }));
    c.emplace_back(list->ItemBeginEdit.Subscribe([this](Object* s, Binding& a) { OnItemBeginEdit(s, a); }));
    c.emplace_back(list->ItemEndEdit.Subscribe([this](Object* s, Binding& a) { OnItemEndEdit(s, a); }));
    c.emplace_back(list->SelectionChanged.Subscribe(
        [this](Object* s, UIControls::SelectionChangedArgs& a) { OnListSelectionChanged(s, a); }));
    c.emplace_back(list->ItemClick.Subscribe([this](Object* s, ItemArgs& a) { OnItemClick(s, a); }));
    c.emplace_back(list->Click.Subscribe([this](Object* s, UIControls::PointerEventArgs& a) { OnClick(s, a); }));
    c.emplace_back(list->ItemHold.Subscribe([this](Object* s, ItemArgs& a) { OnItemHold(s, a); }));
    c.emplace_back(list->Hold.Subscribe([this](Object* s, UIControls::PointerEventArgs& a) { OnHold(s, a); }));
  }
  if (QvCommon::IQvStudio* editor = m_editor.Get()) {
    if (QvCommon::IRuntimeSelection* selection = editor->Selection())
      m_editorConnections.emplace_back(selection->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) {
        EditorSelectionChanged();
      }));
    // A renamed scene object may belong to a shown asset, so its name is carried over to the item,
    // or put back if refused.
    if (QvCommon::IRuntimeObjects* registry = editor->Object())
      m_editorConnections.emplace_back(
          registry->NameChanged().Subscribe([this](QvCommon::ExposeToEditor* object) { OnNameChanged(object); }));
  }
  if (ProjectFolderView* view = m_projectFolderView.Get()) {
    using Pointer = VornEngine::UI::PointerEventData;
    m_windowConnections.emplace_back(view->DragEnterEvent.Subscribe([this](Pointer& e) { OnDragEnter(e); }));
    m_windowConnections.emplace_back(view->DragLeaveEvent.Subscribe([this](Pointer& e) { OnDragLeave(e); }));
    m_windowConnections.emplace_back(view->DragEvent.Subscribe([this](Pointer& e) { OnDrag(e); }));
    m_windowConnections.emplace_back(view->DropEvent.Subscribe([this](Pointer& e) { OnDrop(e); }));
  }
}

void ProjectFolderViewImpl::OnDestroy() {
  // The subscriptions end first, so no list, editor or window event reaches this object during the
  // rest of the teardown. Listeners of m_destroyed are told while the fallback is still
  // registered.
  m_listConnections.clear();
  m_editorConnections.clear();
  m_windowConnections.clear();
  m_destroyed.Raise(this);
  if (m_registered) QvCommon::IOC::UnregisterFallback<IProjectFolder>(static_cast<const IProjectFolder*>(this));
  m_registered = false;
}

// ---- Helpers ----

std::string ProjectFolderViewImpl::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, std::string(fallback));
}

Reflection::Value ProjectFolderViewImpl::PersistentID(const ItemPtr& item) const {
  QvSL::IProjectAsync* project = m_project.Get();
  return project ? project->Utils().ToPersistentID(item) : Reflection::Value();
}

ProjectFolderViewImpl::ItemPtr ProjectFolderViewImpl::FirstFolder() const {
  return m_folders && !m_folders->empty() ? m_folders->front() : nullptr;
}

void ProjectFolderViewImpl::SetCursor(QvCommon::KnownCursor cursor) const {
  ProjectDragDrop::SetCursor(m_editor.Get(), cursor);
}

// No value means there is no list or the list has no selection. An empty result means that
// something is selected but none of it is a project item.
std::optional<ProjectFolderViewImpl::Items> ProjectFolderViewImpl::SelectedItems() const {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  if (!list || !list->SelectedItems()) return std::nullopt;
  return ProjectItemRules::ProjectItemsOf(*list->SelectedItems());
}

// ---- Contents ----

void ProjectFolderViewImpl::SetItems(std::optional<Items> folders, std::optional<Items> items, bool reload) {
  // Either argument missing means that no folder is shown. With m_folders reset, InsertItems and
  // Remove return at once and FirstFolder gives null, whereas an empty but present item list keeps
  // the folders, so items can still be inserted.
  if (!folders || !items) {
    m_folders.reset();
    m_items.clear();
    m_idToItem.clear();
    if (UIControls::VirtualizingTreeView* list = m_listBox.Get()) list->SetItems(std::nullopt);
    return;
  }
  m_folders = std::move(folders);
  Items kept;
  for (const ItemPtr& item : *items)
    if (item && CanDisplayItem(item)) kept.push_back(item);
  // Only assets are mapped, so an object in the editor's selection can never select a folder row.
  // If two items share an id, the later one wins here.
  m_idToItem.clear();
  for (const ItemPtr& item : kept)
    if (!item->IsFolder()) m_idToItem[PersistentID(item)] = item;
  m_items = ProjectContents::Ordered(kept);
  DataBind(reload);
  // DataBind has dropped the list's selection, so the rows that match the editor's selection are
  // selected again.
  EditorSelectionChanged();
}

// With clear set, the list is emptied before it gets the new items, and a missing list is logged
// as an error; without it, a missing list is passed over silently.
void ProjectFolderViewImpl::DataBind(bool clear) {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  if (!list) {
    if (clear) VornEngine::Debug::LogError("ListBox is null");
    return;
  }
  if (m_items.empty()) {
    list->SetSelectedItems(std::nullopt);
    list->SetItems(std::nullopt);
    return;
  }
  if (clear) list->SetItems(std::nullopt);
  list->SetSelectedItems(std::nullopt);
  list->SetItems(ValuesOf(m_items));
}

void ProjectFolderViewImpl::InsertItems(const Items& items, bool selectAndScroll) {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  // Without shown folders no parent could match, and without a list m_items would run ahead of the
  // rows.
  if (!m_folders || !list) return;
  std::unordered_set<const ProjectItem*> shown;
  // Holds what is shown before the call and isn't extended in the loop below, so an item passed
  // twice gets through the filter twice; Ordered then drops the repeat.
  for (const ItemPtr& item : m_items) shown.insert(item.get());
  Items added;
  for (const ItemPtr& item : items) {
    const ItemPtr parent = item ? item->Parent.lock() : nullptr;
    if (parent && std::find(m_folders->begin(), m_folders->end(), parent) != m_folders->end() && CanDisplayItem(item) &&
        !shown.contains(item.get()))
      added.push_back(item);
  }
  if (added.empty()) return;
  // The list is in display order already: each new item goes where it sorts, after its equals, so the last one
  // inserted is the last in display order.
  ItemPtr lastInserted;
  // With rows "a" and "c" and new assets "b" and "d", "b" goes in at 1, giving a, b, c, and "d"
  // then goes in at 3. Each index counts the items inserted before it, so the list must receive
  // the inserts in this same order.
  for (const ItemPtr& item : ProjectContents::Ordered(added)) {
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), item, ProjectContents::DisplaysBefore);
    // Taken before the insert below, which may invalidate the iterator.
    const int index = static_cast<int>(at - m_items.begin());
    m_items.insert(at, item);
    list->Insert(index, ItemOf(item));
    // An id that is already mapped keeps its present item, unlike in SetItems.
    if (!item->IsFolder()) m_idToItem.try_emplace(PersistentID(item), item);
    lastInserted = item;
  }
  // The rows already shown are bound again.
  list->DataBindVisible();
  if (lastInserted && selectAndScroll) {
    list->SetSelectedItems(ItemList{ItemOf(lastInserted)});
    list->ScrollIntoView(ItemOf(lastInserted));
  }
}

// Takes away the rows of those items that are no longer in a shown folder; items that still are
// keep their rows. This lets OnItemEndDrag pass everything that was dragged without knowing where
// it ended up.
void ProjectFolderViewImpl::Remove(const Items& items) {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  if (!m_folders || !list) return;
  ItemList gone;
  for (const ItemPtr& item : items) {
    // Membership is read from the folders' child lists, not from the item's parent. A folder
    // without a child list contains nothing.
    const bool inside = std::any_of(m_folders->begin(), m_folders->end(), [&](const ItemPtr& folder) {
      return folder && folder->Children && std::find(folder->Children->begin(), folder->Children->end(), item) != folder->Children->end();
    });
    if (!inside) gone.push_back(ItemOf(item));
  }
  // An item that was moved away isn't deleted. The list's removal event still updates m_items and
  // the map through OnItemsRemoved, but no deletion is announced, and the guard turns announcing
  // on again on every way out.
  m_raiseItemDeletedEvent = false;
  VornEngine::ScopeGuard restore([this] { m_raiseItemDeletedEvent = true; });
  if (!gone.empty()) list->Remove(gone);
}

// The deleted flag is left on here, unlike in Remove, so OnItemsRemoved also announces these items
// as deleted.
void ProjectFolderViewImpl::OnDeleted(const Items& items) {
  if (UIControls::VirtualizingTreeView* list = m_listBox.Get()) list->Remove(ValuesOf(items));
}

void ProjectFolderViewImpl::OnItemsRemoved(VornEngine::Object*, UIControls::ItemsRemovedArgs& args) {
  const Items removed = ProjectItemRules::ProjectItemsOf(args.Items);
  for (const ItemPtr& item : removed) {
    // The mirrors are updated before the flag is tested, because the rows are gone whether or not
    // a deletion is announced.
    std::erase(m_items, item);
    if (!item->IsFolder()) m_idToItem.erase(PersistentID(item));
  }
  if (!m_raiseItemDeletedEvent) return;
  ProjectTreeEventArgs deleted(removed);
  m_itemsDeleted.Raise(this, deleted);
}

// ---- Rows ----

void ProjectFolderViewImpl::OnItemDataBinding(VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  const ItemPtr item = args.Item.SharedAs<ProjectItem>();
  // An empty item blanks the label instead of leaving its former text.
  if (auto* label = FirstIn<VornEngine::UI::Text>(args.ItemPresenter))
    label->SetText(item ? item->Name().value_or("") : std::string());
  if (auto* preview = FirstIn<ProjectItemView>(args.ItemPresenter)) preview->SetProjectItem(item);
  // Raised last, so a subscriber finds the row filled and can change what was set here.
  m_itemDataBinding.Raise(this, args);
}

// Gives null for a null item, for a missing list and for an item that has no row container at the
// moment.
VornEngine::UI::Text* ProjectFolderViewImpl::VisibleLabel(const ItemPtr& item) const {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  UIControls::VirtualizingItemContainer* row = list && item ? list->GetItemContainer(ItemOf(item)) : nullptr;
  return row ? row->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true) : nullptr;
}

// The item must not be null. Success is judged by comparing the name before and after, so setting
// an equal name raises no event. Renaming "Rock" to "Stone" raises the event with "Rock" as the
// old name; if "Stone" is refused, the label goes back to "Rock" and the result is false.
bool ProjectFolderViewImpl::TryRename(const ItemPtr& item, const std::string& text, VornEngine::UI::Text* label) {
  const std::string oldName = item->Name().value_or("");
  if (std::optional<std::string> name = ProjectItemRules::AcceptedName(*item, text, NameComparison::Exact)) item->SetName(*name);
  const bool renamed = item->Name().value_or("") != oldName;
  if (renamed) {
    ProjectTreeRenamedEventArgs args({item}, {oldName});
    m_itemRenamed.Raise(this, args);
  }
  if (label) label->SetText(item->Name().value_or(""));
  return renamed;
}

void ProjectFolderViewImpl::Rename(ItemPtr item, std::string newName) {
  // A label is found only for a non-null item, which meets TryRename's precondition.
  if (VornEngine::UI::Text* label = VisibleLabel(item)) TryRename(item, newName, label);
}

void ProjectFolderViewImpl::OnNameChanged(QvCommon::ExposeToEditor* object) {
  QvSL::IProjectAsync* project = m_project.Get();
  if (!project || !object) return;
  const ItemPtr item = project->Utils().ToProjectItem(object->SceneObject());
  VornEngine::UI::Text* label = VisibleLabel(item);
  if (!label) return;
  const std::string& name = object->SceneObject()->Name();
  // If the new name was refused, the scene object gets the item's name back. That may announce
  // another name change, but then both names are equal, TryRename returns false and the comparison
  // stops the exchange.
  if (!TryRename(item, name, label) && name != item->Name().value_or("")) object->SceneObject()->SetName(item->Name().value_or(""));
}

void ProjectFolderViewImpl::OnItemBeginEdit(VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  const ItemPtr item = args.Item.SharedAs<ProjectItem>();
  if (!item) return;
  const std::string name = item->Name().value_or("");
  auto* input = FirstIn<VornEngine::UI::InputField>(args.EditorPresenter);
  if (input) {
    input->SetText(name);
    input->ActivateInputField();
    input->Select();
  }
  auto* shown = FirstIn<VornEngine::UI::Image>(args.ItemPresenter);
  if (auto* image = FirstIn<VornEngine::UI::Image>(args.EditorPresenter)) {
    // The edit field shows the same picture as the row it stands in for, or none if the row has no
    // image.
    image->SetSprite(shown ? shown->Sprite() : nullptr);
    image->SetEnabled(true);
  }
  auto* label = FirstIn<VornEngine::UI::Text>(args.ItemPresenter);
  if (!label) return;
  label->SetText(name);
  auto* layout = input ? input->SceneObject()->GetComponent<VornEngine::UI::LayoutElement>() : nullptr;
  auto* labelRect = label->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  // Gives the field the width of the row's label, where both have the needed components.
  if (layout && labelRect) layout->SetPreferredWidth(labelRect->Rect().width);
}

void ProjectFolderViewImpl::OnItemEndEdit(VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  const ItemPtr item = args.Item.SharedAs<ProjectItem>();
  auto* input = FirstIn<VornEngine::UI::InputField>(args.EditorPresenter);
  // The typed text is only a proposal: TryRename may refuse it, and it writes the name that
  // finally holds into the row's label.
  if (item && input) TryRename(item, input->Text(), FirstIn<VornEngine::UI::Text>(args.ItemPresenter));
  auto* events = VornEngine::UI::EventSystem::Current();
  // Takes the focus off the edit field, unless the event system is in the middle of a selection
  // change, which must not be started again from within.
  if (events && !events->AlreadySelecting()) events->SetSelectedObject(nullptr);
}

// ---- Selection ----

void ProjectFolderViewImpl::OnListSelectionChanged(VornEngine::Object*, UIControls::SelectionChangedArgs& args) {
  // Muted while the list follows the editor's selection, so that change isn't reported back as if
  // the user had made it. Without subscribers the conversion of the items is skipped.
  if (!m_raiseSelectionChange || !m_selectionChanged.HasSubscribers()) return;
  ProjectTreeEventArgs selected(args.NewItems ? ProjectItemRules::ProjectItemsOf(*args.NewItems) : Items{});
  m_selectionChanged.Raise(this, selected);
}

void ProjectFolderViewImpl::EditorSelectionChanged() {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!m_handleEditorSelectionChange || !list) return;
  // The guard switches reporting on again on every way out, an exception included.
  m_raiseSelectionChange = false;
  VornEngine::ScopeGuard restore([this] { m_raiseSelectionChange = true; });
  ItemList shown;
  QvSL::IProjectAsync* project = m_project.Get();
  if (editor && editor->Selection() && project) {
    for (const VornEngine::Ref<VornEngine::Object>& object : editor->Selection()->Objects()) {
      if (!object) continue;
      // The editor's selection holds engine objects and the list holds project items; the
      // persistent id links the two. An object with no mapped asset, or whose asset has no row in
      // the list, is passed over.
      auto found = m_idToItem.find(project->Utils().ToPersistentID(object.Get()));
      if (found != m_idToItem.end() && list->IndexOf(ItemOf(found->second)) >= 0) shown.push_back(ItemOf(found->second));
    }
  }
  if (!shown.empty()) {
    list->SetSelectedItems(shown);
  } else if (list->SelectedItemsCount() > 0) {
    // When nothing matches, the rows are deselected, folders included. The count test avoids
    // setting an empty selection over an empty one.
    list->SetSelectedItems(std::nullopt);
  }
}

void ProjectFolderViewImpl::SelectAll() {
  // The reporting flag stays on, so subscribers hear of this selection, unlike one taken over from
  // the editor.
  if (UIControls::VirtualizingTreeView* list = m_listBox.Get(); list && list->Items()) list->SetSelectedItems(*list->Items());
}

// ---- Rows dragged inside the list ----

void ProjectFolderViewImpl::OnItemBeginDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  ProjectDragDrop::BeginDrag(m_editor.Get(), this, args.Items, args.PointerEventData);
}

void ProjectFolderViewImpl::OnItemDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  ProjectDragDrop::Drag(m_editor.Get(), args.PointerEventData);
}

void ProjectFolderViewImpl::OnItemDragEnter(VornEngine::Object*, UIControls::ItemDropCancelArgs& args) {
  // The same rule result drives both the cursor and the cancelling, so what the cursor promises
  // and what the list accepts agree.
  const bool allowed = ProjectItemRules::CanEnter(args.DropTarget.SharedAs<ProjectItem>(), args.DragItems, NameComparison::Exact);
  SetCursor(allowed ? QvCommon::KnownCursor::DropAllowed : QvCommon::KnownCursor::DropNotAllowed);
  if (!allowed) args.Cancel = true;
}

void ProjectFolderViewImpl::OnItemDragExit(VornEngine::Object*) { SetCursor(QvCommon::KnownCursor::DropNotAllowed); }

void ProjectFolderViewImpl::OnItemDrop(VornEngine::Object*, UIControls::ItemDropArgs& args) {
  ProjectDragDrop::Drop(m_editor.Get(), args.PointerEventData);
  const ItemPtr target = args.DropTarget.SharedAs<ProjectItem>();
  const Items dragged = ProjectItemRules::ProjectItemsOf(args.DragItems);
  // An asset can't hold other items, and a folder can't be moved into itself, so neither starts a
  // move. A drop beside the rows has no target and moves nothing.
  if (target && !ProjectItem::IsAssetItem(target.get()) && std::find(dragged.begin(), dragged.end(), target) == dragged.end())
    MoveAsync(dragged, target).Forget();
}

void ProjectFolderViewImpl::OnItemEndDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  ProjectDragDrop::Drop(m_editor.Get(), args.PointerEventData);
  // Rows go only if their items have left the shown folders by now; a drag that was given up
  // therefore changes nothing.
  Remove(ProjectItemRules::ProjectItemsOf(args.Items));
}

// Both parameters are taken by value: OnItemDrop doesn't wait for the task, so its own locals may
// be gone while the store is still working.
VornEngine::Task<> ProjectFolderViewImpl::MoveAsync(Items items, ItemPtr target) {
  if (QvSL::IProjectAsync* project = m_project.Get())
    co_await project->Safe().MoveAsync(std::move(items), std::move(target), VornEngine::CancellationToken());
}

// ---- Drops from other windows ----

void ProjectFolderViewImpl::OnDragEnter(VornEngine::UI::PointerEventData& eventData) {
  // The list takes a three-part position; the pointer has only x and y, so z is 0.
  if (UIControls::VirtualizingTreeView* list = m_listBox.Get())
    list->ExternalBeginDrag({eventData.Position().x, eventData.Position().y, 0});
}

void ProjectFolderViewImpl::OnDrag(VornEngine::UI::PointerEventData& eventData) {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  if (!list) return;
  list->ExternalDrag({eventData.Position().x, eventData.Position().y, 0});
  if (ProjectItemRules::CanCreatePrefab(ProjectDragDrop::DragObjects(m_editor.Get()))) {
    const ItemPtr target = list->DropTarget().SharedAs<ProjectItem>();
    // A row that isn't a folder loses its drop mark, yet the cursor still allows the drop, because
    // OnDrop then falls back to the first shown folder.
    if (!target || !target->IsFolder()) list->ClearTarget();
    SetCursor(QvCommon::KnownCursor::DropAllowed);
  } else {
    list->ClearTarget();
    SetCursor(QvCommon::KnownCursor::DropNotAllowed);
  }
}

void ProjectFolderViewImpl::OnDragLeave(VornEngine::UI::PointerEventData&) {
  // Ends the external drag begun in OnDragEnter, so the list doesn't stay in its drag state once
  // the pointer is outside.
  if (UIControls::VirtualizingTreeView* list = m_listBox.Get()) list->ExternalDrop();
  SetCursor(QvCommon::KnownCursor::DropNotAllowed);
}

void ProjectFolderViewImpl::OnDrop(VornEngine::UI::PointerEventData&) {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  if (!list) return;
  const ItemList objects = ProjectDragDrop::DragObjects(m_editor.Get());
  const bool possible = ProjectItemRules::CanCreatePrefab(objects);
  // Read before ExternalDrop at the end, which closes the list's drag and with it the target.
  ItemPtr folder = list->DropTarget().SharedAs<ProjectItem>();
  if (!folder || !folder->IsFolder() || !possible) folder = nullptr;
  QvCommon::ExposeToEditor* first = objects.empty() ? nullptr : ProjectDragDrop::ExposedOf(objects.front());
  // Without a usable folder row the first shown folder takes the prefab, provided the first object
  // permits it. If no folder is shown either, folder stays null and nothing is created.
  if (!folder && first && first->CanCreatePrefab) folder = FirstFolder();
  auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  // Only the first dragged object becomes a template, however many are dragged.
  if (folder && first && editor) editor->CreatePrefab(folder, first, std::nullopt, [](const QvSL::ProjectItems&) {});
  list->ExternalDrop();
}

void ProjectFolderViewImpl::OnItemDoubleClick(VornEngine::Object*, UIControls::ItemArgs& args) {
  // Missing pointer data counts as no left click, so neither event is raised.
  if (!args.PointerEventData || args.PointerEventData->Button() != VornEngine::UI::PointerEventData::InputButton::Left)
    return;
  ProjectTreeEventArgs clicked(ProjectItemRules::ProjectItemsOf(args.Items));
  m_itemDoubleClick.Raise(this, clicked);
  // The open event follows the double-click event and gets arguments of its own, built from the
  // same items.
  ProjectTreeEventArgs opened(clicked.ProjectItems);
  m_itemOpen.Raise(this, opened);
}

}  // namespace Arbelt::DaRevadi
