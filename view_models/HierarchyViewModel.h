#pragma once
// The hierarchy window's view model: a tree of the scene's exposed objects, kept in step with the editor. While a
// scene loads it listens to nothing, so the half-loaded scene never reaches the tree; the editor selection is copied
// into the tree without being sent back.

#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "project_store/IProjectAsync.h"
#include "view_models/HierarchicalDataViewModel.h"
#include "view_models/base/IGroupingModel.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class HierarchyViewModel : public HierarchicalDataViewModel<VornEngine::Ref<QvCommon::ExposeToEditor>> {
 public:
  using Item = VornEngine::Ref<QvCommon::ExposeToEditor>;
  using Base = HierarchicalDataViewModel<Item>;

  // The bindable shape of a row; the rows themselves are the exposed objects.
  struct ExposeToEditorViewModel {
    bool ActiveInHierarchy = false;
    bool ActiveSelf = false;
    std::string Name;
  };

  QvSL::IProjectAsync* Project() const { return m_project.Get(); }

 protected:
  virtual void Enable();
  virtual void Disable();
  virtual void OnSceneLoading() { Disable(); }
  virtual void OnSceneLoaded() { Enable(); }
  virtual void OnEditorSelectionChanged(const QvCommon::ObjectArray& /*unselected*/) {
    EditorSelectionToSelectedObjects();
  }
  virtual void OnPlaymodeStateChanged() { BindData(); }

  Models::IPlacementModel* PlacementModel() const { return m_placementModel.Get(); }
  Models::IGroupingModel* GroupingModel() const { return m_groupingModel.Get(); }
  // The selected items become the editor selection's exposed objects; nothing goes back to the editor.
  void EditorSelectionToSelectedObjects();

  void OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) override;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  QvCommon::InterfaceRef<Models::IPlacementModel> m_placementModel;
  QvCommon::InterfaceRef<Models::IGroupingModel> m_groupingModel;
  // Removed by Disable, each from the event it was added to.
  std::vector<VornEngine::ScopedConnection> m_liveConnections;
  VornEngine::ScopedConnection m_sceneLoading;
  VornEngine::ScopedConnection m_sceneLoaded;
  // Set while the editor's selection is copied in, so that the copy is not sent back.
  bool m_copyingEditorSelection = false;
};

}  // namespace Arbelt::DaRevadi::ViewModels
