#pragma once
// The auto-UV panel: nine property editors bound to the modelling tool's current automatic-UV settings (each edit
// one undo step, applied by the tool to the selected texture group) and four buttons for texture groups and resets.
// Every editor and button is optional.

#include "core/InterfaceRef.h"
#include "inspector/BoolEditor.h"
#include "inspector/EnumEditor.h"
#include "inspector/RangeEditor.h"
#include "inspector/Vector2Editor.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Arbelt::PlykitIntegration {

class UVAutoEditorPanel : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene data (set by the page's builder), in the table's order ----
  VornEngine::Ref<DaRevadi::EnumEditor> m_fillModeEditor;
  VornEngine::Ref<DaRevadi::EnumEditor> m_anchorEditor;
  VornEngine::Ref<DaRevadi::Vector2Editor> m_offsetEditor;
  VornEngine::Ref<DaRevadi::RangeEditor> m_rotationEditor;
  VornEngine::Ref<DaRevadi::Vector2Editor> m_tilingEditor;
  VornEngine::Ref<DaRevadi::BoolEditor> m_worldSpaceEditor;
  VornEngine::Ref<DaRevadi::BoolEditor> m_flipUEditor;
  VornEngine::Ref<DaRevadi::BoolEditor> m_flipVEditor;
  VornEngine::Ref<DaRevadi::BoolEditor> m_swapUVEditor;
  VornEngine::Ref<VornEngine::UI::Button> m_btnGroupFaces;
  VornEngine::Ref<VornEngine::UI::Button> m_btnUngroupFaces;
  VornEngine::Ref<VornEngine::UI::Button> m_selectFaceGroup;
  VornEngine::Ref<VornEngine::UI::Button> m_resetUVs;

  DeDudaziv::IPlykitTool* Tool() const { return m_tool.Get(); }
  void SetTool(DeDudaziv::IPlykitTool* tool) { m_tool = QvCommon::InterfaceRef<DeDudaziv::IPlykitTool>(tool); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void InitEditors();
  void GroupFaces();
  void UngroupFaces();
  void SelectFaceGroup();
  void ResetUVs();
  // The four buttons and their handlers, in the table's order.
  template <class F>
  void ForEachButton(F&& visit);

  QvCommon::InterfaceRef<DeDudaziv::IPlykitTool> m_tool;
};

}  // namespace Arbelt::PlykitIntegration
