#pragma once
// A bar of toggles for the modelling tool's object, vertex, edge and face modes and the editor's pivot mode and
// rotation. The toggles follow those settings when they change elsewhere, without writing them back. Any toggle may
// be unset and is then skipped.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace Arbelt::DeDudaziv {

class PlykitToolbar : public VornEngine::ScriptBehaviour {
 public:
  // The toggles and group of the bar's scene data.
  struct Controls {
    VornEngine::UI::Toggle* objectToggle = nullptr;
    VornEngine::UI::Toggle* vertexToggle = nullptr;
    VornEngine::UI::Toggle* edgeToggle = nullptr;
    VornEngine::UI::Toggle* faceToggle = nullptr;
    // On: the pivot at the centre; off: at the object's pivot.
    VornEngine::UI::Toggle* pivotModeToggle = nullptr;
    // On: global rotation; off: local.
    VornEngine::UI::Toggle* pivotRotationToggle = nullptr;
    // Makes the four mode toggles exclusive.
    VornEngine::UI::ToggleGroup* toggleGroup = nullptr;
  };

  PlykitToolbar() = default;
  // A copy takes the scene data only: it subscribes on its own.
  PlykitToolbar& operator=(const PlykitToolbar& other);

  // Set before the bar is created (scene data).
  void SetControls(const Controls& controls);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  using ToggleListener = VornEngine::UI::Toggle::ToggleEvent::Listener;
  template <class Visit>
  void ForEachToggle(Visit visit);

  void OnObjectToggle(bool value);
  void OnVertexToggle(bool value);
  void OnEdgeToggle(bool value);
  void OnFaceToggle(bool value);
  void OnPivotModeToggle(bool value);
  void OnPivotRotationToggle(bool value);
  void SetModeFromToggle(bool value, PlykitToolMode mode);
  void OnPivotModeChanged();
  void OnPivotRotationChanged();
  void OnToolModeChanged();

  VornEngine::Ref<VornEngine::UI::Toggle> m_objectToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_vetexToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_edgeToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_faceToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_pivotModeToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_pivotRotationToggle;
  VornEngine::Ref<VornEngine::UI::ToggleGroup> m_toggleGroup;
  QvCommon::InterfaceRef<IPlykitTool> m_tool;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_rte;

  VornEngine::ScopedConnection m_pivotRotationChanged;
  VornEngine::ScopedConnection m_pivotModeChanged;
  VornEngine::ScopedConnection m_modeChanged;
};

}  // namespace Arbelt::DeDudaziv
