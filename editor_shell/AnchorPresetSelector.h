#pragma once
// The anchor-preset picker: a preview preset with two alignment captions and a drop-down grid of presets. Choosing
// a preset copies it into the preview and raises Selected; holding left Shift shows the presets' pivots, holding left
// Alt their positions.

#include <string>

#include "editor_shell/AnchorPreset.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/Vesk_Text.h"

namespace Arbelt::DaRevadi {

class AnchorPresetSelector : public VornEngine::UI::Selectable {
 public:
  struct AlignmentCaptions {
    std::string Left = "left";
    std::string Center = "center";
    std::string Right = "right";
    std::string Top = "top";
    std::string Middle = "middle";
    std::string Bottom = "bottom";
    std::string Stretch = "stretch";
    std::string Custom = "custom";
  };

  // ---- Events ----
  VornEngine::Event<AnchorPreset*> Selected;

  // ---- Template data ----
  VornEngine::Ref<AnchorPreset> m_preview;
  VornEngine::Ref<VornEngine::UI::Vesk_Dropdown> m_dropDown;
  VornEngine::Ref<VornEngine::UI::Vesk_Text> m_horizontalAlignmentLabel;
  VornEngine::Ref<VornEngine::UI::Vesk_Text> m_verticalAlignmentLabel;
  AlignmentCaptions m_captions;

  AnchorPreset* Preview() const { return m_preview.Get(); }
  const AlignmentCaptions& Captions() const { return m_captions; }
  void SetCaptions(const AlignmentCaptions& captions);
  void UpdateCaptions();
  // Bound to every preset button: the pressed object is the preset.
  void OnPresetClick(VornEngine::UI::PointerEventData& eventData);

 protected:
  void OnUpdate() override;
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  template <class Action>
  void ForEachPreset(Action action);
};

}  // namespace Arbelt::DaRevadi
