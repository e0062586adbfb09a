#pragma once
// The floating context panel's own object: active exactly while a selected object is in view (`IsInView`, set by
// the position updater), `IsActive` holds and this component is enabled. The background and the object section
// are kept first among the panel's children, whatever rows the bindings add or move, one frame after a change.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

class MobileContextPanel : public VornEngine::ScriptBehaviour {
 public:
  MobileContextPanel() = default;
  // A copy (of the panel's template) takes the scene data only.
  MobileContextPanel& operator=(const MobileContextPanel& other);

  bool IsInView() const { return m_isInView; }
  void SetIsInView(bool value);
  bool IsActive() const { return m_isActive; }
  void SetIsActive(bool value);

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::RectTransform> m_background;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_gameObjectSection;

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnChildrenChanged() override;

 private:
  void UpdateIsActive();
  void ScheduleSiblingOrder();
  VornEngine::Routine CoSetSiblingIndex();

  VornEngine::RoutineHandle m_coSetSiblingIndex;
  bool m_siblingOrderPending = false;
  bool m_isInView = false;
  bool m_isActive = true;
};

}  // namespace Arbelt::DaRevadi
