#pragma once
// A toggle whose flyout offers alternative toggles. The visible main toggle is a copy of the chosen alternative;
// switching it on opens the flyout on the overlay layer, and switching an alternative on makes it the main one.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class MultiTogglePanel;

class MultiToggle : public VornEngine::UI::UIBehaviour {
 public:
  // ---- Settings ----
  MultiTogglePanel* Panel() const { return m_panel.Get(); }
  void SetPanel(MultiTogglePanel* panel) { m_panel = panel; }
  // The edge of the toggle the flyout opens against.
  VornEngine::UI::RectTransform::Edge Location() const { return m_location; }
  void SetLocation(VornEngine::UI::RectTransform::Edge edge) { m_location = edge; }
  int MainToggleIndex() const { return m_mainToggleIndex; }
  void SetMainToggleIndex(int index) { m_mainToggleIndex = index; }

  // ---- State ----
  VornEngine::UI::Toggle* MainToggle() const { return m_mainToggle.Get(); }
  const std::vector<VornEngine::Ref<VornEngine::UI::Toggle>>& Toggles() const { return m_toggles; }

  // Makes alternative i the main toggle. An index outside the alternatives is logged and changes nothing.
  void SelectToggle(int index);

  MultiToggle& operator=(const MultiToggle& other);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void OnMainToggleValueChanged(bool isOn);
  void OnToggleValueChanged(bool isOn);
  int FirstShownOn() const;
  void ListenToAlternatives(bool listen);
  void OpenPanel();

  VornEngine::Ref<VornEngine::UI::RectTransform> m_layer;
  VornEngine::UI::RectTransform::Edge m_location = VornEngine::UI::RectTransform::Edge::Bottom;
  VornEngine::Ref<MultiTogglePanel> m_panel;
  VornEngine::Ref<VornEngine::UI::Toggle> m_mainToggle;
  int m_mainToggleIndex = 0;
  std::vector<VornEngine::Ref<VornEngine::UI::Toggle>> m_toggles;
};

}  // namespace Arbelt::UIControls
