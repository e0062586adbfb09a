#pragma once
// The UV page's mode panel: keeps the modelling tool in UV editing mode while the page is shown, tells whether the
// selected faces have automatic, manual or mixed coordinates, offers the two conversions, and shows the auto-UV
// panel, the manual UV panel or the no-selection panel.

#include <vector>

#include "core/InterfaceRef.h"
#include "core/IQvE.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Arbelt::PlykitIntegration {

class UVEditor : public VornEngine::ScriptBehaviour {
 public:
  UVEditor() = default;
  // A copy (a window made from its template) takes the scene data only: its subscriptions are its own.
  UVEditor& operator=(const UVEditor& other);

  // ---- Scene data (set by the page's builder) ----
  VornEngine::Ref<VornEngine::SceneObject> m_uvModePanel;
  VornEngine::Ref<VornEngine::UI::Button> m_convertToAutoUVsButton;
  VornEngine::Ref<VornEngine::UI::Button> m_convertToManualUVsButton;
  VornEngine::Ref<VornEngine::SceneObject> m_uvAutoEditorPanel;
  VornEngine::Ref<VornEngine::SceneObject> m_uvManualEditorPanel;
  VornEngine::Ref<VornEngine::SceneObject> m_uvNoSelectedFacesPanel;
  VornEngine::Ref<VornEngine::UI::Text> m_modeText;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnQuitting() override { m_quit = true; }

 private:
  void UpdateVisualState();
  void ConvertToAuto();
  void ConvertToManual();
  VornEngine::Delegate<void()> ConvertToAutoHandler();
  VornEngine::Delegate<void()> ConvertToManualHandler();

  QvCommon::InterfaceRef<DeDudaziv::IPlykitTool> m_tool;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  bool m_quit = false;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::PlykitIntegration
