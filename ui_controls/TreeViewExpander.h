#pragma once
// The expand toggle of a tree row, shared by the simple and the virtualizing tree. Expandable, the toggle can be
// switched and OffGraphic shows while collapsed; otherwise the toggle cannot be switched and shows neither state.
// Before its first frame a change waits for the end of the frame, when the row's layout has settled. A switch of the
// toggle away from IsOn (a tap) takes it as IsOn and raises Switched, on which the row expands or collapses; the row
// subscribes when it is created, before this component has found its toggle.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class TreeViewExpander : public VornEngine::UI::UIBehaviour {
 public:
  // Shown while collapsed.
  VornEngine::Ref<VornEngine::UI::Graphic> OffGraphic;

  using SwitchedEvent = VornEngine::Event<bool>;
  // The new state, after a switch that setting IsOn did not make.
  SwitchedEvent Switched;

  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool value);
  bool CanExpand() const { return m_canExpand; }
  void SetCanExpand(bool value);
  VornEngine::UI::Toggle* Toggle() const { return m_toggle.Get(); }

  TreeViewExpander& operator=(const TreeViewExpander& other);

  // The row's selection toggle: its first toggle, inactive ones included, that is no expander's (a row may hold its
  // expander before it).
  static VornEngine::UI::Toggle* SelectionToggleOf(const VornEngine::SceneObject& row);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { m_started = true; }
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnToggleValueChanged(bool isOn);
  void Refresh();
  void Apply();
  VornEngine::Routine ApplyAtEndOfFrame();

  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
  bool m_canExpand = false;
  bool m_isOn = false;
  bool m_started = false;
};

}  // namespace Arbelt::UIControls
