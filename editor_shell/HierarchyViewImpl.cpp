/*
 * Shows the registry's exposed objects as tree rows and keeps both in step. OnCreate makes the
 * tree and connects its events; OnEnable fills it and then follows the editor's selection and
 * registry until OnDisable. With a blank filter the rows form the hierarchy, and children are
 * fetched when a row expands; with a filter they are a flat list of matching names, which is why
 * the row handlers ask IsFilterEmpty. Selection runs both ways between tree and editor, and
 * m_lockSelection keeps a change from echoing back.
 */
#include "editor_shell/HierarchyViewImpl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ExposeToEditor.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/HierarchyRules.h"
#include "editor_shell/HierarchyView.h"
#include "editor_shell/IContextMenu.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi {

using QvCommon::ExposeToEditor;
using UIControls::ItemList;

namespace {

// Counted from the last change of the filter text, so that the tree is not rebuilt for every
// letter typed.
constexpr float kFilterDelay = 0.3f;

// Gives null for an item that holds no ExposeToEditor, so callers test the result before using it.
ExposeToEditor* ExposedOf(const Reflection::Value& item) { return item.ReferenceAs<ExposeToEditor>(); }

// Beginning and ending a rename must name the same member to the undo, so both take it from here.
const Reflection::MemberInfo* RenamedMember() { return Reflection::TypeOf<ExposeToEditor>().GetMember("Name"); }

ItemList ItemsOf(const std::vector<ExposeToEditor*>& objects) {
  ItemList items;
  items.reserve(objects.size());
  for (ExposeToEditor* object : objects) items.emplace_back(static_cast<VornEngine::Object*>(object));
  return items;
}

}  // namespace

// ---- Set-up ----

void HierarchyViewImpl::OnCreate() {
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(QvCommon::IOC::Resolve<QvCommon::ILocalization>());
  m_hierarchyView = SceneObject()->GetComponent<HierarchyView>();
  HierarchyView* view = m_hierarchyView.Get();
  // Without a view or its prefab the method leaves before m_inert is cleared, and OnEnable and
  // OnLateUpdate then return at once.
  if (!view || !view->TreeViewPrefab) {
    VornEngine::Debug::LogError("Set TreeViewPrefab field");
    return;
  }
  m_inert = false;
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvStudio>(QvCommon::IOC::Resolve<QvCommon::IQvStudio>());
  if (VornEngine::UI::InputField* filter = view->FilterInput.Get()) {
    filter->OnValueChanged().AddListener(
        VornEngine::Delegate<void(std::string)>::Bind(this, &HierarchyViewImpl::OnFiltering));
  }
  VornEngine::Transform* parent = view->TreePanel ? view->TreePanel.Get() : Transform();
  VornEngine::SceneObject* tree = Object::Instantiate(view->TreeViewPrefab.Get(), parent, false);
  tree->SetName("HierarchyTreeView");
  // The window keeps its template inactive, so that it never runs as a tree of its own.
  tree->SetActive(true);
  m_treeView = tree->GetComponent<UIControls::VirtualizingTreeView>();
  if (auto* rect = tree->GetComponent<VornEngine::UI::RectTransform>()) UIControls::RectTransformExtensions::Stretch(*rect);
  UIControls::VirtualizingTreeView* treeView = m_treeView.Get();
  // The subscriptions below need the tree component, so a prefab without one gets none of them,
  // nor the window's drag events.
  if (!treeView) return;
  treeView->CanSelectAll = false;
  treeView->SelectOnPointerUp = true;
  using UIControls::ItemArgs;
  using UIControls::ItemDropCancelArgs;
  using UIControls::PointerEventArgs;
  using VornEngine::Object;
  // The handlers capture this, so the connections are kept and must be dropped in OnDestroy,
  // before the component is gone.
  auto& c = m_treeConnections;
  c.emplace_back(treeView->ItemDataBinding.Subscribe(
      [this](Object* s, UIControls::VirtualizingTreeViewItemDataBindingArgs& a) { OnItemDataBinding(s, a); }));
  c.emplace_back(treeView->SelectionChanged.Subscribe(
      [this](Object* s, UIControls::SelectionChangedArgs& a) { OnSelectionChanged(s, a); }));
  AttachRemovalHandlers();
  c.emplace_back(treeView->ItemExpanding.Subscribe(
      [this](Object* s, UIControls::VirtualizingItemExpandingArgs& a) { OnItemExpanding(s, a); }));
  c.emplace_back(treeView->ItemBeginDrag.Subscribe([this](Object* s, ItemArgs& a) { OnItemBeginDrag(s, a); }));
  c.emplace_back(treeView->ItemBeginDrop.Subscribe([this](Object* s, ItemDropCancelArgs& a) { OnItemBeginDrop(s, a); }));
  c.emplace_back(treeView->ItemDrag.Subscribe([this](Object* s, ItemArgs& a) { OnItemDrag(s, a); }));
  c.emplace_back(treeView->ItemDrop.Subscribe([this](Object* s, UIControls::ItemDropArgs& a) { OnItemDrop(s, a); }));
  c.emplace_back(treeView->ItemEndDrag.Subscribe([this](Object* s, ItemArgs& a) { OnItemEndDrag(s, a); }));
  c.emplace_back(treeView->ItemDragEnter.Subscribe([this](Object* s, ItemDropCancelArgs& a) { OnItemDragEnter(s, a); }));
  c.emplace_back(treeView->ItemDragExit.Subscribe([this](Object* s) { OnItemDragExit(s); }));
  c.emplace_back(treeView->ItemDoubleClick.Subscribe([this](Object* s, ItemArgs& a) { OnItemDoubleClicked(s, a); }));
  c.emplace_back(treeView->ItemHold.Subscribe([this](Object* s, ItemArgs& a) { OnItemHold(s, a); }));
  c.emplace_back(treeView->ItemClick.Subscribe([this](Object* s, ItemArgs& a) { OnItemClick(s, a); }));
  c.emplace_back(treeView->ItemBeginEdit.Subscribe(
      [this](Object* s, UIControls::VirtualizingTreeViewItemDataBindingArgs& a) { OnItemBeginEdit(s, a); }));
  c.emplace_back(treeView->ItemEndEdit.Subscribe(
      [this](Object* s, UIControls::VirtualizingTreeViewItemDataBindingArgs& a) { OnItemEndEdit(s, a); }));
  c.emplace_back(treeView->PointerEnter.Subscribe([this](Object* s, PointerEventArgs& a) { OnTreeViewPointerEnter(s, a); }));
  c.emplace_back(treeView->PointerExit.Subscribe([this](Object* s, PointerEventArgs& a) { OnTreeViewPointerExit(s, a); }));
  using VornEngine::UI::PointerEventData;
  m_windowConnections.emplace_back(view->DragEnterEvent.Subscribe([this](PointerEventData& e) { OnDragEnter(e); }));
  m_windowConnections.emplace_back(view->DragLeaveEvent.Subscribe([this](PointerEventData& e) { OnDragLeave(e); }));
  m_windowConnections.emplace_back(view->DragEvent.Subscribe([this](PointerEventData& e) { OnDrag(e); }));
  // OnDrop hands back a task that nobody here waits for; the event goes on while the drop finishes
  // on its own.
  m_windowConnections.emplace_back(view->DropEvent.Subscribe([this](PointerEventData& e) { OnDrop(e).Forget(); }));
}

// This subscription has its own slot rather than a place in m_treeConnections, so it can be
// dropped and made again without touching the others. OnItemsRemoving strikes out objects that may
// not be deleted, a rule meant for removals asked of the tree and not for rows that follow a
// change already made in the scene.
void HierarchyViewImpl::AttachRemovalHandlers() {
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get())
    m_itemsRemoving = tree->ItemsRemoving.Subscribe(
        [this](VornEngine::Object* s, UIControls::ItemsCancelArgs& a) { OnItemsRemoving(s, a); });
}

void HierarchyViewImpl::OnDestroy() {
  HierarchyView* view = m_hierarchyView.Get();
  if (VornEngine::UI::InputField* filter = view ? view->FilterInput.Get() : nullptr) {
    // The delegate is built again from the same object and method as in OnCreate, and that pair is
    // what identifies the listener to remove.
    filter->OnValueChanged().RemoveListener(
        VornEngine::Delegate<void(std::string)>::Bind(this, &HierarchyViewImpl::OnFiltering));
  }
  m_treeConnections.clear();
  m_itemsRemoving.Reset();
  m_windowConnections.clear();
}

void HierarchyViewImpl::OnEnable() {
  if (m_inert) return;
  if (QvCommon::IQvStudio* editor = m_editor.Get()) {
    // Loading events are held apart from m_liveConnections, so DisableHierarchy can drop the live
    // ones while these two stay connected.
    m_sceneLoading = editor->SceneLoading().Subscribe([this] { OnSceneLoading(); });
    m_sceneLoaded = editor->SceneLoaded().Subscribe([this] { OnSceneLoaded(); });
  }
  EnableHierarchy();
}

void HierarchyViewImpl::OnDisable() {
  m_sceneLoading.Reset();
  m_sceneLoaded.Reset();
  DisableHierarchy();
}

// Fills the tree, copies the editor's selection into it and only then subscribes. Because the rows
// are read afresh each time, changes made while the view was disabled need no replay.
void HierarchyViewImpl::EnableHierarchy() {
  BindGameObjects(false, true);
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) {
    // The lock makes OnTreeViewSelectionChanged return early, so selecting rows here does not
    // write the same selection back to the editor.
    m_lockSelection = true;
    tree->SetSelectedItems(SelectableSelection());
    m_lockSelection = false;
  }
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!editor) return;
  m_liveConnections.emplace_back(editor->Selection()->SelectionChanged().Subscribe(
      [this](const QvCommon::ObjectArray& unselected) { OnRuntimeSelectionChanged(unselected); }));
  if (QvCommon::IRuntimeObjects* registry = editor->Object()) {
    // Registry events that pass just the object share this helper; ParentChanged passes three
    // arguments and is therefore subscribed by itself.
    const auto on = [this](QvCommon::ObjectEvent& event, void (HierarchyViewImpl::*handler)(ExposeToEditor*)) {
      m_liveConnections.emplace_back(event.Subscribe([this, handler](ExposeToEditor* o) { (this->*handler)(o); }));
    };
    on(registry->Awaked(), &HierarchyViewImpl::OnObjectAwaked);
    on(registry->Enabled(), &HierarchyViewImpl::OnObjectEnabled);
    on(registry->Disabled(), &HierarchyViewImpl::OnObjectDisabled);
    on(registry->Destroying(), &HierarchyViewImpl::OnObjectDestroying);
    on(registry->MarkAsDestroyedChanged(), &HierarchyViewImpl::OnObjectMarkAsDestroyedChanged);
    m_liveConnections.emplace_back(registry->ParentChanged().Subscribe(
        [this](ExposeToEditor* o, ExposeToEditor* oldParent, ExposeToEditor* newParent) {
          OnParentChanged(o, oldParent, newParent);
        }));
    on(registry->NameChanged(), &HierarchyViewImpl::OnNameChanged);
  }
  m_liveConnections.emplace_back(editor->PlaymodeStateChanged().Subscribe([this] { OnPlaymodeStateChanged(); }));
}

// Cutting the connections is enough: the rows stay as they are and the next EnableHierarchy reads
// them anew.
void HierarchyViewImpl::DisableHierarchy() { m_liveConnections.clear(); }

// ---- Filter and binding ----

bool HierarchyViewImpl::IsFilterEmpty() const { return HierarchyRules::IsBlankFilter(m_filter); }

bool HierarchyViewImpl::Filter(const ExposeToEditor& object) const {
  return HierarchyRules::MatchesFilter(object.SceneObject()->Name(), m_filter);
}

void HierarchyViewImpl::OnFiltering(std::string value) {
  m_filter = std::move(value);
  // Each change moves the deadline on. Text typed at 10.0 and again at 10.2 is applied once, in
  // the first late update after 10.5.
  m_applyFilterTime = VornEngine::Time::SinceStart() + kFilterDelay;
}

void HierarchyViewImpl::OnLateUpdate() {
  if (m_inert) return;
  // The sorted scene roots that SetSiblingIndex gathers are good for one frame only, as roots may
  // be added or reordered later.
  m_rootGameObjects.clear();
  if (VornEngine::Time::SinceStart() > m_applyFilterTime) {
    // An infinite deadline means that no filter is waiting, so the rebuild runs once for each
    // burst of typing.
    m_applyFilterTime = std::numeric_limits<float>::infinity();
    BindGameObjects(true, true);
  }
}

// Replaces all rows with either the roots or the filtered list. While playing, the registry's
// cache is used even if the caller did not ask for it; a filter change forces the cache as well.
void HierarchyViewImpl::BindGameObjects(bool forceUseCache, bool updateSelection) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!tree || !editor || !editor->Object()) return;
  const bool blank = IsFilterEmpty();
  // A blank filter asks the registry for roots only, as their children come later through
  // OnItemExpanding. A real filter needs every object, since a match may sit at any depth.
  std::vector<ExposeToEditor*> objects = editor->Object()->Get(blank, forceUseCache || editor->IsPlaying());
  objects = blank ? HierarchyRules::RootsInSiblingOrder(std::move(objects))
                  : HierarchyRules::FilteredByName(std::move(objects), m_filter);
  tree->SetItems(ItemsOf(objects), updateSelection);
}

void HierarchyViewImpl::SelectAll() {
  // The lock is not taken here, so the tree's own selection event carries the new selection on to
  // the editor.
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get(); tree && tree->Items())
    tree->SetSelectedItems(*tree->Items());
}

// ---- Rows ----

void HierarchyViewImpl::OnItemExpanding(VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& args) {
  ExposeToEditor* object = ExposedOf(args.Item);
  if (!object) return;
  if (!object->HasChildren(false)) {
    // An empty list tells the tree that there are no children, whereas an item that is no exposed
    // object leaves Children untouched.
    args.Children = ItemList{};
    return;
  }
  std::vector<ExposeToEditor*> children = object->GetChildren(false);
  // Objects marked as destroyed still exist under their parent, but they have no row until the
  // mark is taken off.
  std::erase_if(children, [](ExposeToEditor* child) { return child->MarkAsDestroyed(); });
  args.Children = ItemsOf(children);
  // Puts the tree's present selection through the usual path once more, so that editor and tree
  // agree after the children have been supplied.
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get())
    OnTreeViewSelectionChanged(tree->SelectedItems(), tree->SelectedItems());
}

void HierarchyViewImpl::OnItemDataBinding(VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  ExposeToEditor* object = ExposedOf(args.Item);
  HierarchyView* view = m_hierarchyView.Get();
  if (!object || !view) return;
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  if (auto* label = presenter ? presenter->GetComponentInChildren<VornEngine::UI::Text>(true) : nullptr) {
    label->SetText(object->SceneObject()->Name());
    // The colour follows the state in the hierarchy, so an object that is itself active but lies
    // under an inactive parent is shown as disabled.
    label->SetColor(object->SceneObject()->ActiveInHierarchy() ? view->EnabledItemColor : view->DisabledItemColor);
  }
  // Filtered rows are a flat list without real parents, so they can be neither renamed in place,
  // expanded nor dragged.
  const bool blank = IsFilterEmpty();
  args.SetCanEdit(object->CanRename && blank);
  args.HasChildren = blank && object->HasChildren(false);
  args.SetCanDrag(blank);
}

void HierarchyViewImpl::OnItemsRemoving(VornEngine::Object*, UIControls::ItemsCancelArgs& args) {
  if (!args.Items) return;
  // Walks from the end so that erasing an entry does not shift those still to be looked at. With
  // three items of which the last two may not be deleted, indices 2 and 1 are erased and index 0
  // is then still the first item.
  for (std::size_t i = args.Items->size(); i-- > 0;) {
    ExposeToEditor* object = ExposedOf((*args.Items)[i]);
    if (object && !object->CanDelete) args.Items->erase(args.Items->begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// ---- Registry ----

namespace {

// A null object becomes an empty value, which stands for the top level where a parent is asked
// for. Other objects are wrapped as Object references, the same form that ItemsOf gives the rows.
Reflection::Value ItemOf(ExposeToEditor* object) {
  return object ? Reflection::Value(static_cast<VornEngine::Object*>(object)) : Reflection::Value();
}

}  // namespace

// Returns null when the tree has no row on hand for the object. Callers then do nothing, because
// OnItemDataBinding sets name and colour when a row is bound.
VornEngine::UI::Text* HierarchyViewImpl::VisibleLabel(ExposeToEditor* object) const {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  UIControls::VirtualizingTreeViewItem* row = tree ? tree->GetTreeViewItem(ItemOf(object)) : nullptr;
  return row ? row->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true) : nullptr;
}

void HierarchyViewImpl::OnObjectAwaked(ExposeToEditor* object) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // Skips objects that a prefab spawn is still bringing in, those marked as destroyed and those
  // already listed, so an object never gets a second row here.
  if (!tree || m_isSpawningPrefab || object->MarkAsDestroyed() || tree->IndexOf(ItemOf(object)) != -1) return;
  if (IsFilterEmpty()) {
    tree->AddChild(ItemOf(object->GetParent(false)), ItemOf(object));
  } else if (Filter(*object)) {
    // A match is added without a parent, because the filtered list is flat.
    tree->Add(ItemOf(object));
  }
}

void HierarchyViewImpl::OnObjectEnabled(ExposeToEditor* object) {
  if (VornEngine::UI::Text* label = VisibleLabel(object)) label->SetColor(m_hierarchyView->EnabledItemColor);
}

void HierarchyViewImpl::OnObjectDisabled(ExposeToEditor* object) {
  if (VornEngine::UI::Text* label = VisibleLabel(object)) label->SetColor(m_hierarchyView->DisabledItemColor);
}

void HierarchyViewImpl::OnObjectDestroying(ExposeToEditor* object) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  // The object is going whatever its CanDelete says, so the row is removed without the removal
  // handler, which could otherwise strike it from the list.
  RemovalHandlersDetached detached(*this);
  // Under a filter no row has a parent, so the empty value is passed in place of the object's real
  // one.
  tree->RemoveChild(IsFilterEmpty() ? ItemOf(object->GetParent(false)) : Reflection::Value(), ItemOf(object));
}

// The mark hides an object without destroying it, so its row goes when the mark is set and comes
// back when it is cleared: at its sibling place in the hierarchy, or at its place by name under a
// matching filter.
void HierarchyViewImpl::OnObjectMarkAsDestroyedChanged(ExposeToEditor* object) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  if (object->MarkAsDestroyed()) {
    RemovalHandlersDetached detached(*this);
    tree->RemoveChild(ItemOf(object->GetParent(false)), ItemOf(object));
  } else if (IsFilterEmpty()) {
    tree->AddChild(ItemOf(object->GetParent(false)), ItemOf(object));
    // Must follow AddChild, since only a row that is already in the tree can be moved.
    SetSiblingIndex(object);
  } else if (Filter(*object)) {
    AddSortedByName(object);
  }
}

// Moves the object's row in front of the row of its next sibling. Without a next sibling the row
// stays where AddChild put it.
void HierarchyViewImpl::SetSiblingIndex(ExposeToEditor* object) {
  // Only a root needs the list of scene roots. It is gathered and sorted once and then reused
  // until the next late update, so bringing back many roots in one frame sorts them once.
  if (!object->SceneObject()->Transform()->Parent() && m_rootGameObjects.empty()) {
    for (VornEngine::SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects())
      m_rootGameObjects.push_back(root);
    std::stable_sort(m_rootGameObjects.begin(), m_rootGameObjects.end(), [](auto* a, auto* b) {
      return a->Transform()->GetSiblingIndex() < b->Transform()->GetSiblingIndex();
    });
  }
  if (ExposeToEditor* next = object->NextSibling(m_rootGameObjects))
    m_treeView->SetPrevSibling(ItemOf(next), ItemOf(object));
}

// Follows a change of parent in the tree. Under a filter there are no parents to show, and while
// the play mode is switching the change is ignored.
void HierarchyViewImpl::OnParentChanged(ExposeToEditor* object, ExposeToEditor* oldParent, ExposeToEditor* newParent) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!tree || (editor && editor->IsPlaymodeStateChanging()) || !IsFilterEmpty()) return;
  // All three states are read before the tree is changed, as the move itself can alter what is
  // expanded. The top level (no parent) counts as expanded.
  const bool newExpanded = !newParent || tree->IsExpanded(ItemOf(newParent));
  const bool oldExpanded = !oldParent || tree->IsExpanded(ItemOf(oldParent));
  const bool oldEmptied = oldParent && !oldParent->HasChildren(false);
  // The children of a collapsed parent have no rows yet, so the moved row is dropped and the
  // parent is marked as expandable; OnItemExpanding will supply the object later.
  if (!newExpanded) {
    if (auto* row = newParent ? tree->GetTreeViewItem(ItemOf(newParent)) : nullptr) row->SetCanExpand(true);
    RemovalHandlersDetached detached(*this);
    tree->RemoveChild(ItemOf(oldParent), ItemOf(object));
    return;
  }
  tree->ChangeParent(ItemOf(newParent), ItemOf(object));
  // Moving the only child of a collapsed parent to the top level ends here: the old parent has
  // nothing left to show, so its row must stop offering to expand.
  if (!oldExpanded && oldEmptied) {
    if (auto* row = tree->GetTreeViewItem(ItemOf(oldParent))) row->SetCanExpand(false);
  }
}

void HierarchyViewImpl::OnNameChanged(ExposeToEditor* object) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  // With the filter "cub", renaming Cube to Box removes its row, and renaming Box to Cube adds one
  // at its place by name. A row that matches before and after keeps its place and only changes its
  // label.
  if (!IsFilterEmpty()) {
    RemovalHandlersDetached detached(*this);
    if (!Filter(*object)) {
      tree->RemoveChild(Reflection::Value(), ItemOf(object));
    } else if (!tree->GetItemContainerData(ItemOf(object))) {
      AddSortedByName(object);
      // The object may have been selected in the editor while it had no row, so the selection is
      // applied again now that it has one.
      tree->SetSelectedItems(SelectableSelection());
    }
  }
  if (VornEngine::UI::Text* label = VisibleLabel(object)) label->SetText(object->SceneObject()->Name());
}

void HierarchyViewImpl::AddSortedByName(ExposeToEditor* object) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // A copy taken before the new row is added, so that the anchor's index still points at the right
  // row afterwards.
  const ItemList current = tree->Items() ? *tree->Items() : ItemList{};
  std::vector<std::string> names;
  for (const Reflection::Value& item : current)
    if (ExposeToEditor* exposed = ExposedOf(item)) names.push_back(exposed->SceneObject()->Name());
  const std::ptrdiff_t anchor = HierarchyRules::SortedNameAnchor(std::move(names), object->SceneObject()->Name());
  tree->Add(ItemOf(object));
  // With rows Arm and Cube, a new Box gets anchor 0 and goes after Arm. A new Ace gets -1 and goes
  // before the first row; in an empty list the added row is already in place.
  if (anchor >= 0 && static_cast<std::size_t>(anchor) < current.size()) {
    tree->SetNextSibling(current[static_cast<std::size_t>(anchor)], ItemOf(object));
  } else if (!current.empty()) {
    tree->SetPrevSibling(current.front(), ItemOf(object));
  }
}

// Opens the ancestors from the top down before the item itself, because a row exists only once its
// parent has been expanded. An item without children has its ancestors opened and nothing more.
void HierarchyViewImpl::Expand(ExposeToEditor* item) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!item || !tree || !IsFilterEmpty()) return;
  ExposeToEditor* parent = item->GetParent(false);
  if (parent && !tree->IsExpanded(ItemOf(parent))) Expand(parent);
  if (item->HasChildren(false)) tree->Expand(ItemOf(item));
}

// ---- Pointer actions and the context menu ----

void HierarchyViewImpl::OnItemDoubleClicked(VornEngine::Object*, UIControls::ItemArgs& args) {
  QvCommon::IQvStudio* editor = m_editor.Get();
  ExposeToEditor* object = args.Items.empty() ? nullptr : ExposedOf(args.Items.front());
  if (editor && object) editor->Selection()->SetActiveObject(object->SceneObject());
}

void HierarchyViewImpl::OnItemClick(VornEngine::Object*, UIControls::ItemArgs& args) {
  // The selection is left alone here; the menu works on whatever the tree has selected at that
  // time.
  if (args.PointerEventData && args.PointerEventData->Button() == VornEngine::UI::PointerEventData::InputButton::Right)
    OpenContextMenu();
}

void HierarchyViewImpl::OnItemHold(VornEngine::Object*, UIControls::ItemArgs& args) {
  if (!args.PointerEventData || args.PointerEventData->PointerId() != 0) return;
  QvCommon::IQvStudio* editor = m_editor.Get();
  ExposeToEditor* object = args.Items.empty() ? nullptr : ExposedOf(args.Items.front());
  // The held object is selected before the menu opens, since the menu's checks and commands read
  // the tree's selection. The editor's change event brings it there through
  // OnRuntimeSelectionChanged.
  if (editor && object) editor->Selection()->SetActiveObject(object->SceneObject());
  OpenContextMenu();
}

// The items are built anew at each opening, so their texts follow the current localization.
void HierarchyViewImpl::OpenContextMenu() {
  auto* contextMenu = QvCommon::IOC::Resolve<QvCommon::IContextMenu>();
  if (!contextMenu) return;
  UIControls::MenuItemList items;
  OnContextMenu(items);
  contextMenu->Open(items);
}

void HierarchyViewImpl::OnContextMenu(UIControls::MenuItemList& menuItems) {
  using Validator = void (HierarchyViewImpl::*)(UIControls::MenuItemValidationArgs&);
  using Command = void (HierarchyViewImpl::*)(std::string);
  // Binds a command and its validator to one entry. A validator only ever sets IsValid to false,
  // so an entry is offered unless its check objects.
  const auto add = [&](const char* id, const char* fallback, Command command, Validator validator) {
    auto item = std::make_shared<UIControls::MenuItemInfo>();
    item->Path = QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, std::string(fallback));
    item->Action.AddListener(VornEngine::Delegate<void(std::string)>::Bind(this, command));
    item->Validate.AddListener(VornEngine::Delegate<void(UIControls::MenuItemValidationArgs&)>::Bind(this, validator));
    menuItems.push_back(std::move(item));
  };
  add("ID_DaRevadi_HierarchyViewImpl_Duplicate", "Duplicate", &HierarchyViewImpl::DuplicateContextMenuCmd,
      &HierarchyViewImpl::DuplicateValidateContextMenuCmd);
  add("ID_DaRevadi_HierarchyViewImpl_Delete", "Delete", &HierarchyViewImpl::DeleteContextMenuCmd,
      &HierarchyViewImpl::DeleteValidateContextMenuCmd);
  add("ID_DaRevadi_HierarchyViewImpl_Rename", "Rename", &HierarchyViewImpl::RenameContextMenuCmd,
      &HierarchyViewImpl::RenameValidateContextMenuCmd);
}

// Reads the tree's selection rather than the editor's, leaving out items that hold no exposed
// object.
std::vector<ExposeToEditor*> HierarchyViewImpl::SelectedObjects() const {
  std::vector<ExposeToEditor*> objects;
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (tree && tree->SelectedItems())
    for (const Reflection::Value& item : *tree->SelectedItems())
      if (ExposeToEditor* object = ExposedOf(item)) objects.push_back(object);
  return objects;
}

QvCommon::GameObjectArray HierarchyViewImpl::SelectedGameObjects() const {
  QvCommon::GameObjectArray objects;
  for (ExposeToEditor* object : SelectedObjects()) objects.push_back(object->SceneObject());
  return objects;
}

void HierarchyViewImpl::DuplicateValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args) {
  const std::vector<ExposeToEditor*> objects = SelectedObjects();
  // One object that can be duplicated is enough to keep the entry valid. An empty selection makes
  // it invalid, because none_of is true for an empty range.
  if (std::none_of(objects.begin(), objects.end(), [](ExposeToEditor* o) { return o->CanDuplicate; })) args.IsValid = false;
}

void HierarchyViewImpl::DuplicateContextMenuCmd(std::string) {
  if (QvCommon::IQvStudio* editor = m_editor.Get()) editor->Duplicate(SelectedGameObjects());
}

void HierarchyViewImpl::DeleteValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args) {
  const std::vector<ExposeToEditor*> objects = SelectedObjects();
  // The same rule as for duplicating, with CanDelete: of three selected objects, one that can be
  // deleted keeps the entry valid.
  if (std::none_of(objects.begin(), objects.end(), [](ExposeToEditor* o) { return o->CanDelete; })) args.IsValid = false;
}

void HierarchyViewImpl::DeleteContextMenuCmd(std::string) {
  if (QvCommon::IQvStudio* editor = m_editor.Get()) editor->Delete(SelectedGameObjects());
}

void HierarchyViewImpl::RenameValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // Renaming concerns a single object, so the check looks at the tree's one SelectedItem and not
  // at the whole selection.
  ExposeToEditor* object = tree ? ExposedOf(tree->SelectedItem()) : nullptr;
  if (!object || !object->CanRename) args.IsValid = false;
}

void HierarchyViewImpl::RenameContextMenuCmd(std::string) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  UIControls::VirtualizingTreeViewItem* row = tree ? tree->GetTreeViewItem(tree->SelectedItem()) : nullptr;
  // CanEdit was set when the row was bound and is false under a filter, so the command does
  // nothing there. Starting the edit leads on to OnItemBeginEdit.
  if (row && row->CanEdit()) row->SetIsEditing(true);
}

// ---- Renaming in place ----

void HierarchyViewImpl::OnItemBeginEdit(VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  ExposeToEditor* object = ExposedOf(args.Item);
  VornEngine::SceneObject* editorPresenter = args.EditorPresenter.Get();
  auto* input = editorPresenter ? editorPresenter->GetComponentInChildren<VornEngine::UI::InputField>(true) : nullptr;
  if (!object || !input) return;
  const std::string& name = object->SceneObject()->Name();
  // Remembered so that OnItemEndEdit closes the record on the object it was opened for, whatever
  // item that event carries.
  m_renamed = object;
  // The record has to begin before the name can change, as it needs the old value for undo.
  if (QvCommon::IRuntimeUndo* undo = m_editor ? m_editor->Undo() : nullptr)
    undo->BeginRecordValue(Reflection::Value(static_cast<VornEngine::Object*>(object)), RenamedMember());
  input->SetText(name);
  input->ActivateInputField();
  input->Select();
  VornEngine::SceneObject* itemPresenter = args.ItemPresenter.Get();
  auto* label = itemPresenter ? itemPresenter->GetComponentInChildren<VornEngine::UI::Text>(true) : nullptr;
  if (!label) return;
  label->SetText(name);
  auto* layout = input->SceneObject()->GetComponent<VornEngine::UI::LayoutElement>();
  auto* labelRect = label->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  // The label was given the name just above, so its width is taken over as the preferred width of
  // the input field, which then fits the row.
  if (layout && labelRect) layout->SetPreferredWidth(labelRect->Rect().width);
}

void HierarchyViewImpl::OnItemEndEdit(VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  ExposeToEditor* object = ExposedOf(args.Item);
  VornEngine::SceneObject* editorPresenter = args.EditorPresenter.Get();
  auto* input = editorPresenter ? editorPresenter->GetComponentInChildren<VornEngine::UI::InputField>(true) : nullptr;
  // An Escape has put the old name back into the field already (its row editor's rule).
  if (object && input) {
    // An empty name is not accepted: the field gets the old name back and the object keeps it.
    if (input->Text().empty()) {
      input->SetText(object->SceneObject()->Name());
    } else {
      object->SetName(input->Text(), false);
      VornEngine::SceneObject* itemPresenter = args.ItemPresenter.Get();
      // The label reads the name back from the object instead of the field, so it shows what the
      // object really holds.
      if (auto* label = itemPresenter ? itemPresenter->GetComponentInChildren<VornEngine::UI::Text>(true) : nullptr)
        label->SetText(object->SceneObject()->Name());
    }
  }
  // A name that ends as it began records nothing.
  if (ExposeToEditor* renamed = std::exchange(m_renamed, VornEngine::Ref<ExposeToEditor>()).Get())
    if (QvCommon::IRuntimeUndo* undo = m_editor ? m_editor->Undo() : nullptr)
      undo->EndRecordValue(Reflection::Value(static_cast<VornEngine::Object*>(renamed)), RenamedMember());
  auto* events = VornEngine::UI::EventSystem::Current();
  // Takes the focus off the input field, but not from inside a selection change that the event
  // system is still carrying out.
  if (events && !events->AlreadySelecting()) events->SetSelectedObject(nullptr);
}

// ---- Selection ----

UIControls::ItemList HierarchyViewImpl::SelectableSelection() const {
  ItemList items;
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!editor) return items;
  for (const auto& ref : editor->Selection()->GameObjects()) {
    VornEngine::SceneObject* object = ref.Get();
    if (!HierarchyRules::IsSelectableInTree(object)) continue;
    if (auto* exposed = object->GetComponent<ExposeToEditor>()) items.emplace_back(static_cast<VornEngine::Object*>(exposed));
  }
  return items;
}

void HierarchyViewImpl::OnRuntimeSelectionChanged(const QvCommon::ObjectArray&) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // A change that began in the tree arrives here with the lock held and stops, as the tree already
  // shows it.
  if (m_lockSelection || !tree) return;
  m_lockSelection = true;
  tree->SetSelectedItems(SelectableSelection());
  m_lockSelection = false;
}

void HierarchyViewImpl::OnSelectionChanged(VornEngine::Object*, UIControls::SelectionChangedArgs& args) {
  OnTreeViewSelectionChanged(args.OldItems, args.NewItems);
}

void HierarchyViewImpl::OnTreeViewSelectionChanged(const std::optional<ItemList>&,
                                                   const std::optional<ItemList>& newItems) {
  QvCommon::IQvStudio* editor = m_editor.Get();
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // The same lock stops the other direction: selecting rows on behalf of the editor must not set
  // the editor's selection again.
  if (m_lockSelection || !editor || !tree) return;
  m_lockSelection = true;
  ItemList exposed;
  QvCommon::ObjectArray objects;
  // No list of new items counts as an empty selection, so both sides are cleared. Items that no
  // longer give an exposed object are dropped from both: of three items with one such, editor and
  // tree each get two.
  if (newItems) {
    for (const Reflection::Value& item : *newItems) {
      if (ExposeToEditor* object = ExposedOf(item)) {
        exposed.push_back(item);
        objects.emplace_back(object->SceneObject());
      }
    }
  }
  editor->Selection()->SetObjects(objects);
  tree->SetSelectedItems(exposed);
  m_lockSelection = false;
}

}  // namespace Arbelt::DaRevadi
