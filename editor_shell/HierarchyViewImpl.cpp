#include "editor_shell/HierarchyViewImpl.h"

#include <algorithm>
#include <cmath>

#include "core/ExposeToEditor.h"
#include "core/GameObjectExtensions.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "editor_shell/HierarchyView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/formats/CultureText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::DaRevadi {

using QvCommon::ExposeToEditor;
using UIControls::ItemList;

namespace {

constexpr float kFilterDelay = 0.3f;

ExposeToEditor* ExposedOf(const Reflection::Value& item) { return item.ReferenceAs<ExposeToEditor>(); }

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
  if (!view || !view->TreeViewPrefab) {
    VornEngine::Debug::LogError("Set TreeViewPrefab field");
    return;
  }
  m_inert = false;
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
  if (!treeView) return;
  treeView->CanSelectAll = false;
  treeView->SelectOnPointerUp = true;
  m_treeConnections.emplace_back(treeView->ItemDataBinding.Subscribe(
      [this](VornEngine::Object* s, UIControls::VirtualizingTreeViewItemDataBindingArgs& a) { OnItemDataBinding(s, a); }));
  m_treeConnections.emplace_back(treeView->SelectionChanged.Subscribe(
      [this](VornEngine::Object* s, UIControls::SelectionChangedArgs& a) { OnSelectionChanged(s, a); }));
  m_treeConnections.emplace_back(treeView->ItemExpanding.Subscribe(
      [this](VornEngine::Object* s, UIControls::VirtualizingItemExpandingArgs& a) { OnItemExpanding(s, a); }));
}

void HierarchyViewImpl::OnDestroy() {
  HierarchyView* view = m_hierarchyView.Get();
  if (VornEngine::UI::InputField* filter = view ? view->FilterInput.Get() : nullptr) {
    filter->OnValueChanged().RemoveListener(
        VornEngine::Delegate<void(std::string)>::Bind(this, &HierarchyViewImpl::OnFiltering));
  }
  m_treeConnections.clear();
}

void HierarchyViewImpl::OnEnable() {
  if (m_inert) return;
  if (QvCommon::IQvStudio* editor = m_editor.Get()) {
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

void HierarchyViewImpl::EnableHierarchy() {
  BindGameObjects(false, true);
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) {
    m_lockSelection = true;
    tree->SetSelectedItems(SelectableSelection());
    m_lockSelection = false;
  }
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!editor) return;
  m_liveConnections.emplace_back(editor->Selection()->SelectionChanged().Subscribe(
      [this](const QvCommon::ObjectArray& unselected) { OnRuntimeSelectionChanged(unselected); }));
  m_liveConnections.emplace_back(editor->PlaymodeStateChanged().Subscribe([this] { OnPlaymodeStateChanged(); }));
}

void HierarchyViewImpl::DisableHierarchy() { m_liveConnections.clear(); }

// ---- Filter and binding ----

bool HierarchyViewImpl::IsFilterEmpty() const {
  return std::all_of(m_filter.begin(), m_filter.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool HierarchyViewImpl::Filter(const ExposeToEditor& object) const {
  const std::string name = Formats::CultureText::ToLowerInvariant(object.SceneObject()->Name());
  return name.find(Formats::CultureText::ToLowerInvariant(m_filter)) != std::string::npos;
}

void HierarchyViewImpl::OnFiltering(std::string value) {
  m_filter = std::move(value);
  m_applyFilterTime = VornEngine::Time::SinceStart() + kFilterDelay;
}

void HierarchyViewImpl::OnLateUpdate() {
  if (m_inert) return;
  if (VornEngine::Time::SinceStart() > m_applyFilterTime) {
    m_applyFilterTime = std::numeric_limits<float>::infinity();
    BindGameObjects(true, true);
  }
}

void HierarchyViewImpl::BindGameObjects(bool forceUseCache, bool updateSelection) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!tree || !editor || !editor->Object()) return;
  const bool blank = IsFilterEmpty();
  std::vector<ExposeToEditor*> objects = editor->Object()->Get(blank, forceUseCache || editor->IsPlaying());
  if (blank) {
    if (!objects.empty()) {
      VornEngine::Transform* parent = objects.front()->SceneObject()->Transform()->Parent();
      for (ExposeToEditor* object : objects) {
        if (object->SceneObject()->Transform()->Parent() != parent) {
          VornEngine::Debug::LogWarning("ExposeToEditor objects have different parents, hierarchy may not work correctly.");
          break;
        }
      }
    }
    std::stable_sort(objects.begin(), objects.end(), [](ExposeToEditor* a, ExposeToEditor* b) {
      return a->SceneObject()->Transform()->GetSiblingIndex() < b->SceneObject()->Transform()->GetSiblingIndex();
    });
  } else {
    std::erase_if(objects, [this](ExposeToEditor* object) { return !Filter(*object); });
    std::stable_sort(objects.begin(), objects.end(), [](ExposeToEditor* a, ExposeToEditor* b) {
      return Formats::CultureText::CompareCulture(a->SceneObject()->Name(), b->SceneObject()->Name()) < 0;
    });
  }
  tree->SetItems(ItemsOf(objects), updateSelection);
}

void HierarchyViewImpl::SelectAll() {
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get(); tree && tree->Items())
    tree->SetSelectedItems(*tree->Items());
}

// ---- Rows ----

void HierarchyViewImpl::OnItemExpanding(VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& args) {
  ExposeToEditor* object = ExposedOf(args.Item);
  if (!object) return;
  if (!object->HasChildren(false)) {
    args.Children = ItemList{};
    return;
  }
  std::vector<ExposeToEditor*> children = object->GetChildren(false);
  std::erase_if(children, [](ExposeToEditor* child) { return child->MarkAsDestroyed(); });
  args.Children = ItemsOf(children);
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
    label->SetColor(object->SceneObject()->ActiveInHierarchy() ? view->EnabledItemColor : view->DisabledItemColor);
  }
  const bool blank = IsFilterEmpty();
  args.SetCanEdit(object->CanRename && blank);
  args.HasChildren = blank && object->HasChildren(false);
  args.SetCanDrag(blank);
}

// ---- Selection ----

UIControls::ItemList HierarchyViewImpl::SelectableSelection() const {
  ItemList items;
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!editor) return items;
  for (const auto& ref : editor->Selection()->GameObjects()) {
    VornEngine::SceneObject* object = ref.Get();
    if (!object || QvCommon::GameObjectExtensions::IsPrefab(object)) continue;
    if (VornEngine::HasFlag(object->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy)) continue;
    if (auto* exposed = object->GetComponent<ExposeToEditor>()) items.emplace_back(static_cast<VornEngine::Object*>(exposed));
  }
  return items;
}

void HierarchyViewImpl::OnRuntimeSelectionChanged(const QvCommon::ObjectArray&) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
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
  if (m_lockSelection || !editor || !tree) return;
  m_lockSelection = true;
  ItemList exposed;
  QvCommon::ObjectArray objects;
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
