#pragma once
// The smoothing groups panel of the modelling window: one row per selected mesh (at most seven) whose toggles put the
// selected faces into a group, clear it or grow the selection to whole groups, each one undo step, and a coloured
// preview of every selected mesh's groups in the scene while the panel is shown.

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "inspector/PropertyEditor.h"
#include "mesh/PKSmoothGroupData.h"
#include "mesh_editors/base/MeshSelection.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/ui/SmoothGroupEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Arbelt::DeDudaziv {

class SmoothGroupsEditor : public VornEngine::ScriptBehaviour {
 public:
  static constexpr int MaxRows = 7;
  static constexpr const char* NormalsScaleKey = "SmoothGroupsEditor.NormalsScale";
  static constexpr const char* PreviewOpacityKey = "SmoothGroupsEditor.PreviewOpacity";

  SmoothGroupsEditor() = default;
  // A copy (a window made from its template) takes the scene data only: its previews and subscriptions are its own.
  SmoothGroupsEditor& operator=(const SmoothGroupsEditor& other);

  // ---- Scene data (set by the page's builder); the editors are optional ----
  VornEngine::Ref<DaRevadi::PropertyEditor> m_normalsScaleEditor;
  VornEngine::Ref<DaRevadi::PropertyEditor> m_previewOpacityEditor;
  VornEngine::Ref<VornEngine::Transform> m_contentPanel;
  VornEngine::Ref<SmoothGroupEditor> m_groupPrefab;

  // The shared preview values; setting one writes its settings key at once.
  float NormalsScale() const;
  void SetNormalsScale(float value);
  float PreviewOpacity() const;
  void SetPreviewOpacity(float value);

  // The preview of a selected mesh, or null.
  const PlykitIntegration::PKSmoothGroupData* PreviewOf(const PlykitIntegration::PKMesh* mesh) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Data = std::shared_ptr<PlykitIntegration::PKSmoothGroupData>;

  void OnSelectionChanged();
  void OnModeChanged();
  void OnMeshesChanged();
  void ClearSmoothGroups();
  void CreateSmoothGroups();
  void UpdateEditorsPanel();
  // One undo step around the change, the element editor's state before and after.
  template <class Change>
  void Record(const char* actionName, Change&& change);
  void OnSmooth(SmoothGroupEditor* row, const SmoothGroupArgs& args);
  void OnClear(SmoothGroupEditor* row);
  void OnExpandSelection();

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<IPlykitTool> m_plykitTool;
  std::unordered_map<VornEngine::Ref<PlykitIntegration::PKMesh>, Data> m_smoothGroups;
  std::shared_ptr<PlykitIntegration::MeshSelection> m_selection;
  VornEngine::ScopedConnection m_modeChanged;
  VornEngine::ScopedConnection m_meshesChanged;
  VornEngine::ScopedConnection m_selectionChanged;
  std::vector<VornEngine::ScopedConnection> m_rowConnections;
};

}  // namespace Arbelt::DeDudaziv
