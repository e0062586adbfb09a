#pragma once
// One row of the smoothing groups panel: the mesh's name, 23 group toggles lit in their group colours for the groups
// its faces use, and buttons to clear the selected faces' group or grow the selection to whole groups. The row only
// raises events; the panel changes the mesh.

#include <array>
#include <memory>

#include "mesh/PKSmoothGroupData.h"
#include "modelling_tool/ui/SmoothGroupArgs.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DeDudaziv {

class SmoothGroupEditor : public VornEngine::ScriptBehaviour {
 public:
  static constexpr int GroupCount = 23;

  SmoothGroupEditor() = default;
  // A copy of a row template takes its parts only, never its listeners.
  SmoothGroupEditor& operator=(const SmoothGroupEditor& other);

  // ---- Events (the row is the sender) ----
  VornEngine::Event<SmoothGroupEditor*> ExpandSelection;
  VornEngine::Event<SmoothGroupEditor*> Clear;
  VornEngine::Event<SmoothGroupEditor*, const SmoothGroupArgs&> Smooth;

  // ---- Scene data (set by the template's builder) ----
  VornEngine::Ref<VornEngine::UI::Text> m_txtGroupName;
  VornEngine::Ref<VornEngine::UI::Button> m_btnExpandSelection;
  VornEngine::Ref<VornEngine::UI::Button> m_btnClear;
  // Slot 0 of the toggles; the other 22 are copies of it under its parent.
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggleGroup;

  const std::shared_ptr<PlykitIntegration::PKSmoothGroupData>& Data() const { return m_data; }
  // Also shows the mesh object's name.
  void SetData(std::shared_ptr<PlykitIntegration::PKSmoothGroupData> data);
  VornEngine::UI::Toggle* ToggleAt(int index) const { return m_toggles[static_cast<std::size_t>(index)].Get(); }

  // Without raising the toggle's change; its "GroupColor" child shows the group's colour while on.
  void SetToggleState(int index, bool on);
  void Select(int index, bool on) { SetToggleState(index, on); }
  void UpdateToogleText(int index);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void OnToggleChanged(int index);
  void RaiseClear() { Clear.Raise(this); }
  void RaiseExpandSelection() { ExpandSelection.Raise(this); }
  // All off, then on for every group the mesh's faces use.
  void Redraw();

  std::array<VornEngine::Ref<VornEngine::UI::Toggle>, GroupCount> m_toggles;
  std::shared_ptr<PlykitIntegration::PKSmoothGroupData> m_data;
};

}  // namespace Arbelt::DeDudaziv
