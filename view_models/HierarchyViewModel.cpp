#include "view_models/HierarchyViewModel.h"

#include <memory>

#include "core/IOC.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::ViewModels {

using QvCommon::ExposeToEditor;

// ---- Life ----

void HierarchyViewModel::OnEnable() {
  Base::OnEnable();
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  m_placementModel =
      QvCommon::InterfaceRef<Models::IPlacementModel>(QvCommon::IOC::Resolve<Models::IPlacementModel>());
  m_groupingModel = QvCommon::InterfaceRef<Models::IGroupingModel>(QvCommon::IOC::Resolve<Models::IGroupingModel>());
  Enable();
  if (QvCommon::IQvStudio* editor = Editor()) {
    m_sceneLoading = editor->SceneLoading().Subscribe([this] { OnSceneLoading(); });
    m_sceneLoaded = editor->SceneLoaded().Subscribe([this] { OnSceneLoaded(); });
  }
}

void HierarchyViewModel::OnFirstFrame() {
  Base::OnFirstFrame();
  EditorSelectionToSelectedObjects();
}

void HierarchyViewModel::OnDisable() {
  m_sceneLoading.Reset();
  m_sceneLoaded.Reset();
  Disable();
  m_project = nullptr;
  m_placementModel = nullptr;
  m_groupingModel = nullptr;
  Base::OnDisable();
}

void HierarchyViewModel::Enable() {
  // A scene that loads while enabled ends in Enable again: the old connections go first, so none doubles.
  m_liveConnections.clear();
  BindData();
  EditorSelectionToSelectedObjects();
  QvCommon::IQvStudio* editor = Editor();
  if (!editor) return;
  m_liveConnections.emplace_back(editor->PlaymodeStateChanged().Subscribe([this] { OnPlaymodeStateChanged(); }));
  if (QvCommon::IRuntimeSelection* selection = Selection())
    m_liveConnections.emplace_back(selection->SelectionChanged().Subscribe(
        [this](const QvCommon::ObjectArray& unselected) { OnEditorSelectionChanged(unselected); }));
}

void HierarchyViewModel::Disable() { m_liveConnections.clear(); }

// ---- Selection ----

void HierarchyViewModel::EditorSelectionToSelectedObjects() {
  QvCommon::IRuntimeSelection* selection = Selection();
  if (!selection) return;
  auto items = std::make_shared<std::vector<Item>>();
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection->GameObjects())
    if (object)
      if (ExposeToEditor* exposed = object->GetComponent<ExposeToEditor>()) items->emplace_back(exposed);
  m_copyingEditorSelection = true;
  SetSelectedItems(std::move(items));
  m_copyingEditorSelection = false;
  if (const Items& selected = SelectedItems())
    for (const Item& item : *selected) {
      const Item parent = GetParent(item);
      if (parent && !IsExpanded(parent)) ExpandTo(item);
    }
}

void HierarchyViewModel::OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) {
  Base::OnSelectedItemsChanged(oldItems, newItems);
  QvCommon::IRuntimeSelection* selection = Selection();
  if (m_copyingEditorSelection || !selection) return;
  QvCommon::ObjectArray objects;
  if (newItems)
    for (const Item& item : *newItems)
      if (item) objects.emplace_back(item->SceneObject());
  selection->SetObjects(objects);
}

}  // namespace Arbelt::DaRevadi::ViewModels
