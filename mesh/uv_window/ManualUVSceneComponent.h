#pragma once
// The UV window's scene: one ManualUVRenderer per selected mesh, kept in step with the tool's selection and mode and
// with the manual UV editor's selections and coordinates; taps and box selections become the editor's select
// operations, and the window's handles drive its move, turn and scale.

#include <unordered_map>
#include <vector>

#include "core/InterfaceRef.h"
#include "core/QvEComponent.h"
#include "mesh/IManualUVEditor.h"
#include "mesh/ManualUVSelection.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "mesh/uv_window/ManualUVRenderer.h"
#include "modelling_tool/base/PlykitToolMode.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {
class IQvECamera;
}

namespace Arbelt::PlykitIntegration {

class ManualUVSceneComponent : public QvCommon::QvEComponent {
 public:
  static constexpr const char* RenderersRootName = "UVRenderers";

  ManualUVSceneComponent() = default;
  // Its subscriptions are its own: a copy would share them.
  ManualUVSceneComponent& operator=(const ManualUVSceneComponent&) = delete;

  // The renderer of a selected mesh, or null.
  ManualUVRenderer* RendererOf(const PKMesh* mesh) const;
  int RendererCount() const { return static_cast<int>(m_uvRenderers.size()); }
  VornEngine::Color SelectionColor() const { return m_selectionColor; }

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroyOverride() override;

 private:
  DeDudaziv::PlykitToolMode Mode() const;
  void CreateRenderers();
  void CreateAndRefreshAll();
  void RefreshAllRenderers();
  void RefreshRenderersCache();
  void MeshToRenderer(const ManualUVSelection& selection);
  void SelectionToRenderer(const ManualUVSelection& selection);
  void OnModeChanged();
  void OnUVChanged();
  void SelectByMode(const IManualUVEditor::PointScore& point, const IManualUVEditor::EdgeScore& edge, bool closest,
                    bool clear);
  void TapSelection();
  void BoxSelection();
  // The window pointer's ray on the drawing plane, in texture space.
  bool RayOnPlane(VornEngine::Vector2& uv) const;
  void BindHandles();

  VornEngine::Color m_selectionColor = VornEngine::Color(1, 0.92156863f, 0.015686275f, 1);
  std::vector<VornEngine::Ref<ManualUVRenderer>> m_uvRenderers;
  VornEngine::Ref<VornEngine::SceneObject> m_uvRenderersRoot;
  QvCommon::InterfaceRef<QvCommon::IQvECamera> m_graphicsCamera;
  VornEngine::Plane m_plane;
  std::unordered_map<VornEngine::Ref<PKMesh>, VornEngine::Ref<ManualUVRenderer>> m_meshToRenderer;
  QvCommon::InterfaceRef<QvCommon::IRuntimeSelectionComponent> m_selectionComponent;
  QvCommon::InterfaceRef<DeDudaziv::IPlykitTool> m_tool;
  QvCommon::InterfaceRef<IManualUVEditor> m_uvEditor;
  std::vector<VornEngine::ScopedConnection> m_enabledConnections;
  std::vector<VornEngine::ScopedConnection> m_handleConnections;
};

}  // namespace Arbelt::PlykitIntegration
