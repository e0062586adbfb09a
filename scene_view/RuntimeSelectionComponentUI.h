#pragma once
// A selectable UI element that reports when it gains or loses the UI selection. Without a background of its own it
// gets a fully transparent image, so that it can still be hit and selected.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace Arbelt::QvCommon {

class RuntimeSelectionComponentUI : public VornEngine::UI::Selectable {
 public:
  // ---- Events ----
  VornEngine::Event<> Selected;
  VornEngine::Event<> Unselected;

  // ---- Set in the scene ----
  VornEngine::Ref<VornEngine::UI::Image> m_background;

  // ---- Selection ----
  bool IsSelected() const { return m_isSelected; }
  // Raises Selected when it becomes true and Unselected when it becomes false; nothing when unchanged.
  void SetIsSelected(bool value);

  // ---- Event handlers (after the toolkit's own handling) ----
  void OnSelect(VornEngine::UI::BaseEventData& eventData) override;
  void OnDeselect(VornEngine::UI::BaseEventData& eventData) override;

 protected:
  void OnCreate() override;

 private:
  bool m_isSelected = false;
};

}  // namespace Arbelt::QvCommon
