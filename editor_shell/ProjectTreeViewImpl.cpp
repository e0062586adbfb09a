/*
 * Shows the store's folders as rows of a virtualizing tree and turns the tree's events into store
 * steps and events for listeners. OnCreate copies the window's settings, resolves the services,
 * builds the tree and subscribes; after that OnItemExpanding supplies child rows and
 * OnItemDataBinding fills each row and sets what the user may do with it. Rows carry the store's
 * own shared items wrapped in reflection values, converted by ItemOf and ProjectItemOf. AddItem
 * and ChangeParent change rows only, so the store's Parent and Children must already be up to date
 * when they are called.
 */
#include "editor_shell/ProjectTreeViewImpl.h"

#include <algorithm>

#include "core/ExposeToEditor.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/IContextMenu.h"
#include "editor_shell/ProjectDragDrop.h"
#include "editor_shell/ProjectItemRules.h"
#include "editor_shell/ProjectTreeView.h"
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
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi {

using QvSL::ProjectItem;
using UIControls::ItemList;

namespace {

// A null item becomes an empty value, not a value holding a null pointer, so callers may pass a
// missing parent or selection straight through.
Reflection::Value ItemOf(const std::shared_ptr<ProjectItem>& item) {
  return item ? Reflection::Value(item) : Reflection::Value();
}

std::shared_ptr<ProjectItem> ProjectItemOf(const Reflection::Value& item) { return item.SharedAs<ProjectItem>(); }

// A missing presenter and a missing component both give null, so callers need a single test.
template <class C>
C* FirstIn(const VornEngine::Ref<VornEngine::SceneObject>& presenter) {
  VornEngine::SceneObject* object = presenter.Get();
  return object ? object->GetComponentInChildren<C>(true) : nullptr;
}

}  // namespace

// ---- Set-up ----

void ProjectTreeViewImpl::OnCreate() {
  m_projectTreeView = SceneObject()->GetComponent<ProjectTreeView>();
  ProjectTreeView* view = m_projectTreeView.Get();
  if (view) {
    m_showRootFolder = view->ShowRootFolder;
    m_folderIcon = view->FolderIcon;
  }
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvStudio>(QvCommon::IOC::Resolve<QvCommon::IQvStudio>());
  // Without an editor the set-up ends here: no tree is built, nothing is subscribed, and
  // m_registered stays as it was, so OnDestroy has no registration to take back.
  if (!m_editor) {
    VornEngine::Debug::LogError("Editor is null");
    return;
  }
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(QvCommon::IOC::Resolve<QvCommon::IWindowManager>());
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(QvCommon::IOC::Resolve<QvCommon::ILocalization>());
  if (view && view->TreeViewPrefab) {
    VornEngine::SceneObject* tree = Object::Instantiate(view->TreeViewPrefab.Get(), Transform(), false);
    tree->SetName("ProjectTreeView");
    // The window keeps its template inactive, so that it never runs as a tree of its own.
    tree->SetActive(true);
    if (auto* rect = tree->GetComponent<VornEngine::UI::RectTransform>()) UIControls::RectTransformExtensions::Stretch(*rect);
    m_treeView = tree->GetComponent<UIControls::VirtualizingTreeView>();
  }
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) {
    tree->CanReorder = false;
    // Dragging and moving under another parent follow ShowRootFolder; reordering stays off because
    // rows keep name order, and removal goes through DeleteSelectedItems, which asks first.
    tree->CanReparent = m_showRootFolder;
    tree->CanUnselectAll = false;
    tree->CanSelectAll = false;
    tree->CanDrag = m_showRootFolder;
    tree->CanRemove = false;
  }
  // Subscribing comes before registering, so whoever resolves IProjectTree finds an object that
  // already reacts to its tree and window.
  Subscribe();
  QvCommon::IOC::RegisterFallback<IProjectTree>(static_cast<IProjectTree*>(this));
  m_registered = true;
}

void ProjectTreeViewImpl::Subscribe() {
  using Object = VornEngine::Object;
  using Binding = UIControls::VirtualizingTreeViewItemDataBindingArgs;
  // The handlers capture this, so their connections are kept in the two member lists that
  // OnDestroy clears. Without a tree or a window the matching group is left out.
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) {
    m_treeConnections.emplace_back(tree->SelectionChanged.Subscribe(
        [this](Object* s, UIControls::SelectionChangedArgs& a) { OnTreeSelectionChanged(s, a); }));
    m_treeConnections.emplace_back(tree->ItemDataBinding.Subscribe([this](Object* s, Binding& a) { OnItemDataBinding(s, a); }));
    m_treeConnections.emplace_back(tree->ItemExpanding.Subscribe(
        [this](Object* s, UIControls::VirtualizingItemExpandingArgs& a) { OnItemExpanding(s, a); }));
    m_treeConnections.emplace_back(
        tree->ItemsRemoving.Subscribe([this](Object* s, UIControls::ItemsCancelArgs& a) { OnItemsRemoving(s, a); }));
    m_treeConnections.emplace_back(
        tree->ItemsRemoved.Subscribe([this](Object* s, UIControls::ItemsRemovedArgs& a) { OnItemsRemoved(s, a); }));
    m_treeConnections.emplace_back(tree->ItemBeginEdit.Subscribe([this](Object* s, Binding& a) { OnItemBeginEdit(s, a); }));
    m_treeConnections.emplace_back(tree->ItemEndEdit.Subscribe([this](Object* s, Binding& a) { OnItemEndEdit(s, a); }));
    m_treeConnections.emplace_back(
        tree->ItemBeginDrag.Subscribe([this](Object* s, UIControls::ItemArgs& a) { OnItemBeginDrag(s, a); }));
    m_treeConnections.emplace_back(
        tree->ItemBeginDrop.Subscribe([this](Object* s, UIControls::ItemDropCancelArgs& a) { OnItemBeginDrop(s, a); }));
    m_treeConnections.emplace_back(
        tree->ItemDragEnter.Subscribe([this](Object* s, UIControls::ItemDropCancelArgs& a) { OnItemDragEnter(s, a); }));
    m_treeConnections.emplace_back(tree->ItemDrag.Subscribe([this](Object* s, UIControls::ItemArgs& a) { OnItemDrag(s, a); }));
    m_treeConnections.emplace_back(tree->ItemDragExit.Subscribe([this](Object* s) { OnItemDragExit(s); }));
    m_treeConnections.emplace_back(tree->ItemDrop.Subscribe([this](Object* s, UIControls::ItemDropArgs& a) { OnItemDrop(s, a); }));
    m_treeConnections.emplace_back(
        tree->ItemEndDrag.Subscribe([this](Object* s, UIControls::ItemArgs& a) { OnItemEndDrag(s, a); }));
    m_treeConnections.emplace_back(
        tree->ItemDoubleClick.Subscribe([this](Object* s, UIControls::ItemArgs& a) { OnItemDoubleClick(s, a); }));
    m_treeConnections.emplace_back(tree->ItemClick.Subscribe([this](Object* s, UIControls::ItemArgs& a) { OnItemClick(s, a); }));
    m_treeConnections.emplace_back(tree->ItemHold.Subscribe([this](Object* s, UIControls::ItemArgs& a) { OnItemHold(s, a); }));
  }
  if (ProjectTreeView* view = m_projectTreeView.Get()) {
    using Pointer = VornEngine::UI::PointerEventData;
    m_windowConnections.emplace_back(view->DragEnterEvent.Subscribe([this](Pointer& e) { OnDragEnter(e); }));
    m_windowConnections.emplace_back(view->DragLeaveEvent.Subscribe([this](Pointer& e) { OnDragLeave(e); }));
    m_windowConnections.emplace_back(view->DragEvent.Subscribe([this](Pointer& e) { OnDrag(e); }));
    m_windowConnections.emplace_back(view->DropEvent.Subscribe([this](Pointer& e) { OnDrop(e); }));
  }
}

void ProjectTreeViewImpl::OnDestroy() {
  // Tree and window events are cut off before m_destroyed is raised, so they cannot reach this
  // object while listeners respond. The registration is withdrawn last, and only if OnCreate got
  // as far as making it.
  m_treeConnections.clear();
  m_windowConnections.clear();
  m_destroyed.Raise(this);
  if (m_registered) QvCommon::IOC::UnregisterFallback<IProjectTree>(static_cast<const IProjectTree*>(this));
  m_registered = false;
}

// ---- Helpers ----

std::string ProjectTreeViewImpl::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, std::string(fallback));
}

// Without a store no item counts as static.
bool ProjectTreeViewImpl::IsStatic(const ItemPtr& item) const {
  QvSL::IProjectAsync* project = m_project.Get();
  return project && project->Utils().IsStatic(item);
}

bool ProjectTreeViewImpl::HasDisplayableChild(const ProjectItem& item) const {
  if (!item.Children) return false;
  return std::any_of(item.Children->begin(), item.Children->end(), [this](const ItemPtr& c) { return CanDisplayFolder(c); });
}

void ProjectTreeViewImpl::SetCursor(QvCommon::KnownCursor cursor) const { ProjectDragDrop::SetCursor(m_editor.Get(), cursor); }

// ---- Showing the store ----

ItemList ProjectTreeViewImpl::SortChildren(ProjectItem& item) const {
  ItemList folders;
  if (!item.Children) return folders;
  // The full child list, files included, is sorted by name with extension and written back to the
  // item, so the store's own order changes as well. Just the folders that may be displayed are
  // returned as rows.
  std::vector<ItemPtr> sorted = *item.Children;
  std::stable_sort(sorted.begin(), sorted.end(), [](const ItemPtr& a, const ItemPtr& b) {
    return Formats::CultureText::CompareCulture(a->NameExt(), b->NameExt()) < 0;
  });
  item.Children = sorted;
  for (const ItemPtr& child : sorted)
    if (CanDisplayFolder(child)) folders.push_back(ItemOf(child));
  return folders;
}

void ProjectTreeViewImpl::LoadProject(ItemPtr root) {
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) {
    if (!root) {
      // An empty optional, unlike an empty list, tells the tree that it has no items at all.
      tree->SetItems(std::nullopt);
    } else if (m_showRootFolder) {
      tree->SetItems(ItemList{ItemOf(root)});
    } else if (root->Children) {
      tree->SetItems(SortChildren(*root));
    }
  }
  // Kept even when there is no tree; SetSelectedItem looks items up from this root.
  m_root = std::move(root);
}

void ProjectTreeViewImpl::OnItemExpanding(VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& args) {
  const ItemPtr item = ProjectItemOf(args.Item);
  if (!item || !item->Children) return;
  args.Children = SortChildren(*item);
}

void ProjectTreeViewImpl::OnItemDataBinding(VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  if (const ItemPtr item = ProjectItemOf(args.Item)) {
    if (auto* label = FirstIn<VornEngine::UI::Text>(args.ItemPresenter)) label->SetText(item->Name().value_or(""));
    if (auto* image = FirstIn<VornEngine::UI::Image>(args.ItemPresenter)) {
      image->SetSprite(m_folderIcon.Get());
      image->SetEnabled(true);
    }
    // An item without a living parent, such as the root, can be neither renamed nor dragged, and
    // the same holds for static items. RenameValidateContextMenuCmd later reads this right back
    // from the row.
    const bool movable = !IsStatic(item) && !item->Parent.expired();
    args.SetCanEdit(movable);
    args.SetCanDrag(movable);
    args.HasChildren = HasDisplayableChild(*item);
  }
  // Raised after the row has been filled, so a listener sees the defaults and can replace them. It
  // is raised for rows that hold no project item too.
  if (m_itemDataBinding.HasSubscribers()) m_itemDataBinding.Raise(this, args);
}

void ProjectTreeViewImpl::Expand(const ItemPtr& item) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!item || !tree) return;
  const ItemPtr parent = item->Parent.lock();
  // Collapsed ancestors are opened from the top down. With Root/A/B all collapsed, Expand(B) calls
  // itself for A and then Root, and the tree opens Root, A, B in that order. The climb stops at
  // the first parent that is already expanded.
  if (parent && !tree->IsExpanded(ItemOf(parent))) Expand(parent);
  tree->Expand(ItemOf(item));
}

void ProjectTreeViewImpl::Toggle(const ItemPtr& item) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!item || !tree) return;
  const Reflection::Value value = ItemOf(item);
  // An item that has no row hands the toggle to its parent, and so on up to the nearest ancestor
  // that has one. If none has, the climb ends at a null parent and nothing happens.
  if (tree->IndexOf(value) < 0) {
    Toggle(item->Parent.lock());
  } else if (tree->IsExpanded(value)) {
    tree->Collapse(value);
  } else {
    tree->Expand(value);
  }
}

// Call it after the store has moved the item: the new parent is read from item->Parent, and
// oldParent must be passed in because the item no longer knows it.
void ProjectTreeViewImpl::ChangeParent(const ItemPtr& item, const ItemPtr& oldParent) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree || !item) return;
  const ItemPtr newParent = item->Parent.lock();
  // During a drop the tree moves the row itself, so a second move is skipped; the expanders below
  // are still updated.
  if (!tree->IsDropInProgress() && tree->IndexOf(ItemOf(item)) >= 0) tree->ChangeParent(ItemOf(newParent), ItemOf(item));
  if (auto* row = oldParent ? tree->GetTreeViewItem(ItemOf(oldParent)) : nullptr) {
    // The old parent keeps its expander only while a folder is left among its children, since
    // files get no rows here. The new parent gains one without a check, having just received a
    // folder.
    const bool hasFolder = oldParent->Children && std::any_of(oldParent->Children->begin(), oldParent->Children->end(),
                                                               [](const ItemPtr& c) { return c && c->IsFolder(); });
    row->SetCanExpand(hasFolder);
  }
  if (auto* row = newParent ? tree->GetTreeViewItem(ItemOf(newParent)) : nullptr) row->SetCanExpand(true);
}

void ProjectTreeViewImpl::UpdateProjectItem(const ItemPtr& item) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // An item without a row container is skipped; OnItemDataBinding fills its row when the tree
  // binds it.
  if (tree && item && tree->GetItemContainer(ItemOf(item))) tree->DataBindItem(ItemOf(item));
}

void ProjectTreeViewImpl::RemoveProjectItemsFromTree(const Items& items) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  // These rows follow a removal that was made elsewhere, so OnItemsRemoved must not report them as
  // deleted by the user. The guard turns reporting back on however the loop is left.
  m_raiseItemsDeleted = false;
  VornEngine::ScopeGuard restore([this] { m_raiseItemsDeleted = true; });
  for (const ItemPtr& item : items) {
    // Files have no rows, so only folders are taken out.
    if (!item || !item->IsFolder()) continue;
    const ItemPtr parent = item->Parent.lock();
    tree->RemoveChild(ItemOf(parent), ItemOf(item));
  }
}

// ---- Selection ----

ProjectTreeViewImpl::ItemPtr ProjectTreeViewImpl::SelectedItem() const {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  return tree ? ProjectItemOf(tree->SelectedItem()) : nullptr;
}

ProjectTreeViewImpl::Items ProjectTreeViewImpl::SelectedFolders() const {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree || !tree->SelectedItems()) return {};
  return ProjectItemRules::ProjectItemsOf(*tree->SelectedItems());
}

void ProjectTreeViewImpl::SetSelectedItem(ItemPtr item) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  if (!item) {
    tree->SetSelectedIndex(-1);
    return;
  }
  // The item is looked up by its ToString text, so the one selected is the instance this tree
  // holds, even if the caller passes another object for the same item. When nothing is found the
  // selection stays as it is.
  const ItemPtr found = m_root ? m_root->Get(item->ToString()) : nullptr;
  if (!found) return;
  const ItemPtr parent = found->Parent.lock();
  // Opening the parent is what gives the item its row; the root has no parent and is expanded
  // itself.
  Expand(parent ? parent : found);
  const Reflection::Value value = ItemOf(found);
  // There can still be no row, for example for the root when its children are the top rows.
  // Selecting is then skipped.
  if (tree->IndexOf(value) < 0) return;
  tree->ScrollIntoView(value);
  tree->SetSelectedItem(value);
}

void ProjectTreeViewImpl::SelectAll() {
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get(); tree && tree->Items()) tree->SetSelectedItems(*tree->Items());
}

void ProjectTreeViewImpl::SelectRootIfNothingSelected() {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // Index 0 is the root folder when it is shown, otherwise its first displayed child folder.
  if (tree && tree->SelectedIndex() < 0) tree->SetSelectedIndex(0);
}

void ProjectTreeViewImpl::OnTreeSelectionChanged(VornEngine::Object*, UIControls::SelectionChangedArgs& args) {
  if (!m_selectionChanged.HasSubscribers()) return;
  SelectionChangedArgs<ProjectItem> typed(args, true);
  m_selectionChanged.Raise(this, typed);
}

// ---- Adding rows ----

void ProjectTreeViewImpl::AddItem(const ItemPtr& parent, const ItemPtr& folder) { AddItem(parent, folder, true, true); }

void ProjectTreeViewImpl::AddItem(const ItemPtr& parent, const ItemPtr& folder, bool select, bool expand) {
  std::vector<std::string> names;
  // The new folder may already be among the parent's children, so it is left out; the names must
  // be those of the other folders.
  if (parent && parent->Children)
    for (const ItemPtr& child : *parent->Children)
      if (child && child->IsFolder() && child != folder) names.push_back(child->Name().value_or(""));
  AddItem(parent, folder, names, select, expand);
}

void ProjectTreeViewImpl::AddItem(const ItemPtr& parent, const ItemPtr& folder,
                                  const std::vector<std::string>& existingNames) {
  AddItem(parent, folder, existingNames, true, true);
}

void ProjectTreeViewImpl::AddItem(const ItemPtr& parent, const ItemPtr& folder,
                                  const std::vector<std::string>& existingNames, bool select, bool expand) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree || !parent || !folder) return;
  // The tree adds the row first, and the steps below then move it to its place by name. With no
  // other names there is nothing to order it against.
  tree->AddChild(ItemOf(parent), ItemOf(folder));
  if (!existingNames.empty()) {
    const auto less = [](const std::string& a, const std::string& b) {
      return Formats::CultureText::CompareCulture(a, b) < 0;
    };
    const std::string name = folder->Name().value_or("");
    std::vector<std::string> names = existingNames;
    names.push_back(name);
    std::sort(names.begin(), names.end(), less);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // With existing names Art and Code and a new folder Beta, the sorted names are Art, Beta, Code
    // and i is 1, so Beta goes after siblings[0], Art. A new folder Aaa gets i 0 and goes before
    // siblings[1], Art, because siblings[0] is Aaa itself. This works out only if the folder is
    // already in parent->Children.
    const std::size_t i = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    std::vector<ItemPtr> siblings;
    if (parent->Children)
      for (const ItemPtr& child : *parent->Children)
        if (child && child->IsFolder()) siblings.push_back(child);
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&](const ItemPtr& a, const ItemPtr& b) { return less(a->Name().value_or(""), b->Name().value_or("")); });
    if (i < 1) {
      if (i + 1 < siblings.size()) tree->SetPrevSibling(ItemOf(siblings[i + 1]), ItemOf(folder));
    } else if (i - 1 < siblings.size()) {
      tree->SetNextSibling(ItemOf(siblings[i - 1]), ItemOf(folder));
    }
  }
  // Expanding comes before selecting, so that the new row exists when its index is looked up.
  if (expand) Expand(parent);
  if (select) {
    const Reflection::Value value = ItemOf(folder);
    if (tree->IndexOf(value) >= 0) tree->ScrollIntoView(value);
    tree->SetSelectedItem(value);
  }
}

// ---- Deleting ----

void ProjectTreeViewImpl::DeleteSelectedItems() {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree || tree->SelectedItemsCount() == 0) return;
  Items items = SelectedFolders();
  if (m_itemsDeleting.HasSubscribers()) {
    // Listeners get a copy of the list: setting Cancel stops the deletion before any dialog opens,
    // while changes to the copied list have no effect on it.
    ProjectTreeCancelEventArgs args(items);
    m_itemsDeleting.Raise(this, args);
    if (args.Cancel) return;
  }
  QvCommon::IWindowManager* wm = m_wm.Get();
  if (!wm) return;
  // One item without a parent, such as the root, refuses the whole deletion, even if other
  // selected folders could go.
  if (std::any_of(items.begin(), items.end(), [](const ItemPtr& item) { return item->Parent.expired(); })) {
    wm->MessageBox(Text("ID_DaRevadi_ProjectTreeView_UnableToRemove", "Unable to remove"),
                   Text("ID_DaRevadi_ProjectTreeView_UnableToRemoveRootFolder", "Unable to remove root folder"), {});
    return;
  }
  // The dialog is answered later, when the tree may be gone, so the callback holds a Ref and tests
  // it instead of keeping a raw pointer.
  VornEngine::Ref<UIControls::VirtualizingTreeView> treeRef(tree);
  wm->Confirmation(
      Text("ID_DaRevadi_ProjectTreeView_DeleteSelectedAssets", "Delete selected assets"),
      Text("ID_DaRevadi_ProjectTreeView_YouCannotUndoThisAction", "You cannot undo this action"),
      [treeRef](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        if (UIControls::VirtualizingTreeView* t = treeRef.Get()) t->RemoveSelectedItems();
      },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {}, Text("ID_DaRevadi_ProjectTreeView_Btn_Delete", "Delete"),
      Text("ID_DaRevadi_ProjectTreeView_Btn_Cancel", "Cancel"));
}

void ProjectTreeViewImpl::OnItemsRemoving(VornEngine::Object*, UIControls::ItemsCancelArgs& args) {
  if (!args.Items) return;
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!editor || !editor->ActiveWindow()) {
    // Emptying the list is how this handler refuses a removal: without an editor or an active
    // window nothing is let through.
    args.Items->clear();
    return;
  }
  if (args.Items->empty()) return;
  // Walking from the end keeps the indexes still to be visited valid while entries are erased. For
  // three items i takes 2, 1, 0, and the unsigned counter is tested before it is lowered, so an
  // empty range is handled as well.
  for (std::size_t i = args.Items->size(); i-- > 0;) {
    if (IsStatic(ProjectItemOf((*args.Items)[i]))) args.Items->erase(args.Items->begin() + static_cast<std::ptrdiff_t>(i));
  }
  // A list that arrived empty has returned above, so the message appears only when static folders
  // were all that was to be removed.
  if (args.Items->empty()) {
    if (QvCommon::IWindowManager* wm = m_wm.Get())
      wm->MessageBox("Can't remove folder", "Unable to remove folders exposed from editor", {});
  }
}

void ProjectTreeViewImpl::OnItemsRemoved(VornEngine::Object*, UIControls::ItemsRemovedArgs& args) {
  // m_raiseItemsDeleted is off while RemoveProjectItemsFromTree runs, which limits this event to
  // removals that started in the tree.
  if (!m_raiseItemsDeleted || !m_itemsDeleted.HasSubscribers()) return;
  ProjectTreeEventArgs deleted(ProjectItemRules::ProjectItemsOf(args.Items));
  m_itemsDeleted.Raise(this, deleted);
}

// ---- Renaming in place ----

void ProjectTreeViewImpl::OnItemBeginEdit(VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  const ItemPtr item = ProjectItemOf(args.Item);
  if (!item) return;
  const std::string name = item->Name().value_or("");
  auto* input = FirstIn<VornEngine::UI::InputField>(args.EditorPresenter);
  if (input) {
    input->SetText(name);
    input->ActivateInputField();
    input->Select();
  }
  if (auto* image = FirstIn<VornEngine::UI::Image>(args.EditorPresenter)) {
    image->SetSprite(m_folderIcon.Get());
    image->SetEnabled(true);
  }
  auto* label = FirstIn<VornEngine::UI::Text>(args.ItemPresenter);
  if (!label) return;
  // The label gets the current name before its width is read, because that width becomes the
  // preferred width of the input field.
  label->SetText(name);
  auto* layout = input ? input->SceneObject()->GetComponent<VornEngine::UI::LayoutElement>() : nullptr;
  auto* labelRect = label->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  if (layout && labelRect) layout->SetPreferredWidth(labelRect->Rect().width);
}

void ProjectTreeViewImpl::OnItemEndEdit(VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  if (const ItemPtr item = ProjectItemOf(args.Item)) {
    const std::string oldName = item->Name().value_or("");
    auto* input = FirstIn<VornEngine::UI::InputField>(args.EditorPresenter);
    if (input) {
      // With the exact comparison "rock" may become "Rock", since only an identical name clashes.
      // Refused or unchanged text leaves the name alone, so no rename event is raised and the
      // label below goes back to the old name.
      if (std::optional<std::string> name = ProjectItemRules::AcceptedName(*item, input->Text(), NameComparison::Exact)) item->SetName(*name);
    }
    if (item->Name().value_or("") != oldName && m_itemRenamed.HasSubscribers()) {
      // The store item already carries its new name here, so the old one has to travel in the
      // event for listeners to find what was renamed.
      ProjectTreeRenamedEventArgs renamed({item}, {oldName});
      m_itemRenamed.Raise(this, renamed);
    }
    if (auto* label = FirstIn<VornEngine::UI::Text>(args.ItemPresenter)) label->SetText(item->Name().value_or(""));
  }
  auto* events = VornEngine::UI::EventSystem::Current();
  // Ending an edit can itself be part of a selection change, and the event system must not be
  // given a new selection in the middle of one.
  if (events && !events->AlreadySelecting()) events->SetSelectedObject(nullptr);
}

// ---- Pointer gestures and the context menu ----

void ProjectTreeViewImpl::OnItemClick(VornEngine::Object*, UIControls::ItemArgs& args) {
  if (args.PointerEventData && args.PointerEventData->Button() == VornEngine::UI::PointerEventData::InputButton::Right)
    OpenContextMenu(ProjectItemRules::ProjectItemsOf(args.Items));
}

void ProjectTreeViewImpl::OnItemHold(VornEngine::Object*, UIControls::ItemArgs& args) {
  if (args.PointerEventData && args.PointerEventData->PointerId() == 0) OpenContextMenu(ProjectItemRules::ProjectItemsOf(args.Items));
}

void ProjectTreeViewImpl::OnItemDoubleClick(VornEngine::Object*, UIControls::ItemArgs& args) {
  if (!args.PointerEventData || args.PointerEventData->Button() != VornEngine::UI::PointerEventData::InputButton::Left)
    return;
  const Items items = ProjectItemRules::ProjectItemsOf(args.Items);
  // Only the first item is toggled, even when the event carries several.
  if (!items.empty()) Toggle(items.front());
}

void ProjectTreeViewImpl::OpenContextMenu(const Items& items) {
  auto* contextMenu = QvCommon::IOC::Resolve<QvCommon::IContextMenu>();
  UIControls::MenuItemList menuItems;
  // The standard entries are built first and then lent to the listeners, whose changed list is
  // taken back. If they remove everything, no menu opens.
  OnContextMenu(menuItems);
  if (m_contextMenu.HasSubscribers()) {
    ProjectTreeContextMenuEventArgs args(items, std::move(menuItems));
    m_contextMenu.Raise(this, args);
    menuItems = std::move(args.MenuItems);
  }
  if (contextMenu && !menuItems.empty()) contextMenu->Open(menuItems);
}

void ProjectTreeViewImpl::OnContextMenu(UIControls::MenuItemList& menuItems) {
  using Validator = void (ProjectTreeViewImpl::*)(UIControls::MenuItemValidationArgs&);
  using Command = void (ProjectTreeViewImpl::*)(std::string);
  // The text is looked up each time a menu is built, so it follows the language in use. The
  // validator can only turn an entry off by setting IsValid to false; an entry it does not touch
  // keeps its default.
  const auto add = [&](const char* id, const char* fallback, Command command, Validator validator) {
    auto item = std::make_shared<UIControls::MenuItemInfo>();
    item->Path = Text(id, fallback);
    item->Action.AddListener(VornEngine::Delegate<void(std::string)>::Bind(this, command));
    item->Validate.AddListener(VornEngine::Delegate<void(UIControls::MenuItemValidationArgs&)>::Bind(this, validator));
    menuItems.push_back(std::move(item));
  };
  add("ID_DaRevadi_ProjectTreeView_CreateFolder", "Create Folder", &ProjectTreeViewImpl::CreateFolderContextMenuCmd,
      &ProjectTreeViewImpl::CreateFolderValidateContextMenuCmd);
  add("ID_DaRevadi_ProjectTreeView_Duplicate", "Duplicate", &ProjectTreeViewImpl::DuplicateContextMenuCmd,
      &ProjectTreeViewImpl::DuplicateValidateContextMenuCmd);
  add("ID_DaRevadi_ProjectTreeView_Delete", "Delete", &ProjectTreeViewImpl::DeleteFolderContextMenuCmd,
      &ProjectTreeViewImpl::DeleteFolderValidateContextMenuCmd);
  add("ID_DaRevadi_ProjectTreeView_Rename", "Rename", &ProjectTreeViewImpl::RenameFolderContextMenuCmd,
      &ProjectTreeViewImpl::RenameValidateContextMenuCmd);
}

// Sets no condition of its own; if nothing is selected, CreateFolderAsync returns without doing
// anything.
void ProjectTreeViewImpl::CreateFolderValidateContextMenuCmd(UIControls::MenuItemValidationArgs&) {}

void ProjectTreeViewImpl::CreateFolderContextMenuCmd(std::string) { CreateFolderAsync().Forget(); }

void ProjectTreeViewImpl::DuplicateValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args) {
  const ItemPtr item = SelectedItem();
  if (!item || item->Parent.expired()) args.IsValid = false;
}

void ProjectTreeViewImpl::DuplicateContextMenuCmd(std::string) { DuplicateAsync(SelectedFolders()).Forget(); }

void ProjectTreeViewImpl::DeleteFolderValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args) {
  const ItemPtr item = SelectedItem();
  if (!item || item->Parent.expired()) args.IsValid = false;
}

void ProjectTreeViewImpl::DeleteFolderContextMenuCmd(std::string) { DeleteSelectedItems(); }

void ProjectTreeViewImpl::RenameValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  UIControls::VirtualizingTreeViewItem* row = tree ? tree->GetTreeViewItem(ItemOf(SelectedItem())) : nullptr;
  // The right to rename comes from the row, where OnItemDataBinding set it, so an item without a
  // row cannot be renamed from the menu.
  if (!row || !row->CanEdit()) args.IsValid = false;
}

void ProjectTreeViewImpl::RenameFolderContextMenuCmd(std::string) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  UIControls::VirtualizingTreeViewItem* row = tree ? tree->GetTreeViewItem(ItemOf(SelectedItem())) : nullptr;
  if (row && row->CanEdit()) row->SetIsEditing(true);
}

// ---- Store steps ----

VornEngine::Task<> ProjectTreeViewImpl::CreateFolderAsync() {
  const ItemPtr parent = SelectedItem();
  QvSL::IProjectAsync* project = m_project.Get();
  if (!parent || !project) co_return;
  // Collected before the store adds the folder, so the list holds only the others. It serves
  // twice: to find a free name now and to place the new row in AddItem afterwards.
  std::vector<std::string> names;
  if (parent->Children)
    for (const ItemPtr& child : *parent->Children)
      if (child && child->IsFolder()) names.push_back(child->Name().value_or(""));
  const std::string name = project->Utils().GetUniqueName(Text("ID_DaRevadi_ProjectTreeView_Folder", "Folder"), names);
  // The window can be destroyed while the store works. After the await this reference is tested
  // before any member is used.
  VornEngine::Ref<ProjectTreeViewImpl> self(this);
  BusyScope busy(m_editor.Get());
  Items parents{parent};
  std::vector<std::string> newNames{name};
  const Items made = co_await project->Safe().CreateFoldersAsync(std::move(parents), std::move(newNames),
                                                                  VornEngine::CancellationToken());
  if (!self || made.empty() || !made.front()) co_return;
  // The child must be attached before AddItem runs, because the row's position is worked out from
  // the parent's Children with the new folder among them.
  parent->AddChild(made.front());
  AddItem(parent, made.front(), names);
}

// The list is taken by value, so it lives in the coroutine and does not depend on the caller's
// list, which may be gone before the store has finished. No rows are added here.
VornEngine::Task<> ProjectTreeViewImpl::DuplicateAsync(Items items) {
  if (QvSL::IProjectAsync* project = m_project.Get()) {
    co_await project->Safe().DuplicateAsync(std::move(items), VornEngine::CancellationToken());
  }
}

}  // namespace Arbelt::DaRevadi
